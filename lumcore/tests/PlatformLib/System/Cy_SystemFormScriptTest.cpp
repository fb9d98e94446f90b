// A form's own script reading the system object and the constant classes
// by name, as an application's forms do: the platform global answers
// "system", its class registry "VirtualKey" and "DeviceButton", and the
// coordinate methods take the form's components.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "platform/window/Headless.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char kDefinition[] = R"(<FDL><Form id="main">
  <Layout><LoadTestButton id="btn" text="OK"/></Layout>
  <Script type="vexlang4.0"><![CDATA[
    function screen() { var r = system.getScreenRect(1); return r.left + "," + r.top + "," + r.right + "," + r.bottom; }
    function keys() { return VirtualKey.escape + "," + VirtualKey.kana + "," + DeviceButton.CANCEL; }
    function facts() { return system.navigatorversion + "," + system.monitorcount + "," + system.getScreenResolution(2); }
    function button() { return "" + system.screenToClientX(btn, 40) + "," + system.clientToScreenY("btn", 1); }
  ]]></Script>
</Form></FDL>)";

}  // namespace

class Cy_SystemFormScriptTest : public ::testing::Test {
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
        global->Close();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previous);
        plat::headless::Reset();
    }
    std::string Call(const char* function)
    {
        Cy_Variant result;
        const int32_t code = form->CallMethod(Cy_XString(function), nullptr, 0, result);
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

TEST_F(Cy_SystemFormScriptTest, FormScriptsReadTheSystemObjectAndTheConstants)
{
    EXPECT_EQ(Call("screen"), "0,0,800,600");
    EXPECT_EQ(Call("keys"), "27,21,2");
    EXPECT_EQ(Call("facts"), "9.2,1,0 0");
}

// The component itself converts (it has no window yet, so nothing is
// added); its name as text is no component, a warning that leaves the
// script running with no value.
TEST_F(Cy_SystemFormScriptTest, CoordinateMethodsTakeTheFormsComponents)
{
    EXPECT_EQ(Call("button"), "40,undefined");
}
