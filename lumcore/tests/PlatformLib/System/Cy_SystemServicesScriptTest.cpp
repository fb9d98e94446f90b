// The system services end to end, as one form's own script uses them on
// the headless window layer: the screen of the first monitor through the
// system object, a SEED round trip through Crypto, Key and Buffer objects
// the script makes itself, a key constant, and the application's tooltip
// shown and hidden through its script methods.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Application/Cy_Tooltip.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "platform/window/Headless.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The script joins the bytes of a Buffer in decimal.
constexpr char kDefinition[] = R"(<FDL><Form id="main">
  <Layout><LoadTestButton id="btn" text="OK"/></Layout>
  <Script type="vexlang4.0"><![CDATA[
    function bytes(buffer) {
      var text = "";
      for (var i = 0; i < buffer.length; i++)
        text += (i ? "," : "") + buffer.getByte(i);
      return text;
    }
    function services() {
      var r = system.getScreenRect(1);
      var screen = r.left + " " + r.top + " " + r.right + " " + r.bottom;
      var crypto = new Crypto();
      crypto.init("seed", 128);
      var key = crypto.getKey("lumetra");
      var sealed = crypto.encrypt("abc", key);
      var plain = crypto.decrypt(sealed, key);
      return screen + "|" + bytes(sealed) + "|" + plain.length + " " + plain.getUTF8(0, 3) + " " + plain.getByte(3)
             + "|" + VirtualKey.escape;
    }
    function showTip(tip) {
      tip.text = "Save the form";
      tip.showTooltip(10, 20);
      return tip.isShow();
    }
    function hideTip(tip) {
      tip.hideTooltip();
      return tip.isShow();
    }
  ]]></Script>
</Form></FDL>)";

// SEED of "abc" and its zero bytes under the key text "lumetra".
constexpr unsigned char kSealed[] = {0x45, 0x58, 0x4b, 0xa9, 0xbf, 0x9b, 0xfe, 0x2c,
                                     0x45, 0x7f, 0x98, 0x28, 0xf0, 0x6b, 0xf1, 0x8e};

std::string Decimal(const unsigned char* bytes, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += (i ? "," : "") + std::to_string(bytes[i]);
    return text;
}

}  // namespace

class Cy_SystemServicesScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::SetMonitors({{RECT{0, 0, 800, 600}, RECT{0, 0, 800, 570}, true}});
        m_previous = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        ASSERT_EQ(global->InitClassRegistry(), 0);
        ASSERT_TRUE(classes.Register(global.Get(), form.Get()));
        Cy_ObjectPtrT<Cy_XmlDoc> doc = new Cy_XmlDoc();
        ASSERT_TRUE(doc->LoadXML(kDefinition, int(sizeof kDefinition - 1)));
        ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
    }
    void TearDown() override
    {
        form->Destroy();
        // The application's tooltip and its popup window go with the
        // global's own end.
        global->OnDestroy();
        global->Close();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previous);
        plat::headless::Reset();
    }
    std::string Call(const char* function, std::vector<Cy_Variant> args = {})
    {
        Cy_Variant result;
        const int32_t code = form->CallMethod(Cy_XString(function), args.data(), int(args.size()), result);
        if (code != 0)
            return "failed " + std::to_string(code);
        return result.Deref().ToString().GetString();
    }

    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previous = nullptr;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
};

TEST_F(Cy_SystemServicesScriptTest, AFormScriptUsesTheSystemServices)
{
    EXPECT_EQ(Call("services"), "0 0 800 600|" + Decimal(kSealed, sizeof kSealed) + "|16 abc 0|27");

    Cy_ApplicationObject* application = global->GetApplication();
    ASSERT_NE(application, nullptr);
    Cy_Tooltip* tooltip = application->GetTooltipPopup();
    ASSERT_NE(tooltip, nullptr);
    Cy_Variant tip;
    tip.SetObject(tooltip, 0);

    EXPECT_EQ(Call("showTip", {tip}), "1");
    EXPECT_EQ(application->IsShowTooltipPopup(), 1);
    EXPECT_EQ(tooltip->GetPopupRect().left, 10);
    EXPECT_EQ(tooltip->GetPopupRect().top, 20);
    EXPECT_STREQ(tooltip->GetTooltipText().GetString(), "Save the form");

    EXPECT_EQ(Call("hideTip", {tip}), "0");
    EXPECT_EQ(application->IsShowTooltipPopup(), 0);
}
