// The style pane's showing over recording pages: an object's set style
// values loaded part by part in the property pane's pseudo state, null
// keeping the current object, a class that is not a visible component
// emptying the pane, a CSS view disabling both combos, the parts enabled by
// the object's property map (a group box has no alignment), and the read-only bit acting only when it
// changes.
#include "lumide/views/style/CBarStyleProperty.h"
#include "lumide/tests/views/style/StylePageHarness.h"

#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/Headless.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "tests/TiDesignForm.h"
#include "tests/wizards/base/WizardHarness.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace StylePaneTest_ns {

using namespace lumide::style;

struct RecordingPages : StylePages {
    void ResetParts() override
    {
        ++resets;
        loaded.clear();
    }
    void EnablePart(const std::string& key, bool enable) override { parts[key] = enable; }
    void EnableAllControls(bool enable) override { all.push_back(enable); }
    void EnablePageWindows(bool enable) override { windows = enable; }
    void LoadPart(const std::string& part, Cy_PropertyValue_Interface& value) override
    {
        (void)value;
        loaded.push_back(part);
    }
    int resets = 0;
    std::map<std::string, bool> parts;
    std::vector<bool> all;
    bool windows = true;
    std::vector<std::string> loaded;
};

struct Site : StylePaneSite {
    bool HasActiveView() override { return true; }
    bool IsCssViewActive() override { return css; }
    int PseudoStatus() override { return status; }
    bool css = false;
    int status = 0;
};

constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="b" left="10" top="10" width="80" height="24" text="OK"
 style="color:#ff0000; border:1 dotted #000000; :focused {align:center middle;}"/>
<GroupBox id="g" left="10" top="70" width="80" height="24"/>
</Layout></Form></FDL>)";

class StylePaneSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        ASSERT_TRUE(form.Open(kForm));
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 600, nullptr, nullptr));
        pane = std::make_unique<CBarStyleProperty>(site);
        pane->SetPages(&pages);
        ASSERT_TRUE(pane->Create(kStylePaneDialogId, &holder));
    }
    void TearDown() override
    {
        pane->DestroyWindow();
        pane.reset();
        holder.DestroyWindow();
        wizardharness::DestroyAllWindows();
        plat::headless::Reset();
    }
    Cy_Object* Object(const char* id) { return form.Item(id)->GetObject(); }

    TiDesignForm form;
    Site site;
    RecordingPages pages;
    CWnd holder;
    std::unique_ptr<CBarStyleProperty> pane;
};

TEST_F(StylePaneSuite, AnObjectsSetValuesLoadInItsPseudoState)
{
    pane->ShowObject(Object("b"));
    EXPECT_EQ(Object("b"), pane->GetCurrentObject());
    EXPECT_EQ((std::vector<std::string>{"color", "border"}), pages.loaded);
    EXPECT_TRUE(pages.windows);
    EXPECT_TRUE(pane->AreCombosEnabled());
    // "focused" sets the alignment and takes the rest from the normal state.
    site.status = 12;
    pane->ShowObject(Object("b"));
    EXPECT_EQ((std::vector<std::string>{"color", "align", "border"}), pages.loaded);
}

TEST_F(StylePaneSuite, ShowingNullOrAnInvisibleClass)
{
    pane->ShowObject(Object("b"));
    const int resets = pages.resets;
    pane->ShowObject(nullptr);
    EXPECT_EQ(resets + 1, pages.resets);
    EXPECT_TRUE(pages.loaded.empty());
    EXPECT_TRUE(pages.windows);
    EXPECT_EQ(Object("b"), pane->GetCurrentObject());
    EXPECT_EQ(0u, pane->GetStatus() & CQDPane::kStatusEnabled);
    // A value object is no visible component: the pane is empty.
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
    pane->ShowObject(font.Get());
    EXPECT_EQ(CQDPane::kStatusEnabled, pane->GetStatus() & CQDPane::kStatusEnabled);
    EXPECT_FALSE(pages.windows);
    EXPECT_FALSE(pane->AreCombosEnabled());
    EXPECT_EQ(Object("b"), pane->GetCurrentObject());
    // The next object fills it again.
    pane->ShowObject(Object("b"));
    EXPECT_TRUE(pages.windows);
}

TEST_F(StylePaneSuite, ACssViewDisablesBothCombosAndUsesTheNormalState)
{
    site.css = true;
    site.status = 12;
    pane->ShowObject(Object("b"));
    EXPECT_FALSE(pane->AreCombosEnabled());
    EXPECT_EQ("enabled", pane->Rows().PseudoName());
    EXPECT_EQ(2u, pages.loaded.size());
}

TEST_F(StylePaneSuite, PartsFollowThePropertyMapAndTheReadOnlyBitActsOnChange)
{
    pane->ShowObject(Object("b"));
    for (const char* key : kEnableKeys)
        EXPECT_TRUE(pages.parts[key]) << key;
    // A group box has no alignment row: that part alone is off.
    pane->ShowObject(Object("g"));
    for (const char* key : kEnableKeys)
        EXPECT_EQ(std::string(key) != "align", pages.parts[key]) << key;
    pane->SetStatusBit100(1);
    pane->SetStatusBit100(1);
    EXPECT_EQ((std::vector<bool>{false}), pages.all);
    pages.parts.clear();
    pane->ShowObject(Object("b"));
    EXPECT_TRUE(pages.parts["border"]);
    pane->SetStatusBit100(0);
    EXPECT_EQ((std::vector<bool>{false, true}), pages.all);
}

}  // namespace StylePaneTest_ns

namespace style_page_keys_test {

class StylePageKeys : public stylepagetest::PageFixture {};

// Keys other than Tab and Enter go to the main frame's accelerators by
// each page's rule: the text and border pages offer all but Delete, the
// background page none, the appearance page all.
TEST_F(StylePageKeys, EachPageOffersTheFramesAcceleratorsItsKeys)
{
    std::vector<std::string> offered;
    pages->SetFrameAccelerators([&offered](MSG* msg) {
        offered.push_back(msg->wParam == VK_DELETE ? "Delete" : "S");
        return true;
    });
    const struct {
        int index;
        std::vector<std::string> keys;
    } rows[] = {{0, {"S"}}, {1, {"S"}}, {2, {}}, {3, {"S", "Delete"}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        CWnd* page = Make(row.index, 130);
        ASSERT_NE(page, nullptr);
        CWnd* control = page->GetWindow(GW_CHILD);
        ASSERT_NE(control, nullptr);
        offered.clear();
        for (UINT key : {UINT('S'), UINT(VK_DELETE)}) {
            MSG down{control->GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {}};
            const BOOL taken = page->PreTranslateMessage(&down);
            const bool wasOffered = std::find(row.keys.begin(), row.keys.end(), key == VK_DELETE ? "Delete" : "S") !=
                                    row.keys.end();
            if (wasOffered)
                EXPECT_TRUE(taken) << key;
        }
        EXPECT_EQ(offered, row.keys);
    }
}

}  // namespace style_page_keys_test
