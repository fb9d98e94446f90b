// The design canvas end to end, headless: the design-time tools build the
// engine from the fixture project, a canvas host inside a plain frame
// loads the project's form (a button, an edit, a div holding an edit, a
// tab of two pages, a grid and a dataset); the form object exists, the
// invisible-object pane lists the dataset, and Control with "+" from the
// keyboard zooms to 110.
#include "tests/formdesigner/canvas/FormCtrlScene.h"
#include "tests/designsurface/TiScreen.h"
#include "tests/controls/ControlScenes.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

namespace FormCtrlEndToEndTest {

std::string Project() { return std::string(LUM_IDE_FIXTURES) + "/canvas/"; }

// Pixels of the theme's slate text (#1f2933, smoothed over white) in a
// picture: darker than light grey and bluer than red by at least 12. The
// rulers' figures, the grid's dots and the pane's list are neutral.
int TextPixels(const plat::headless::Image& shown)
{
    int n = 0;
    for (size_t i = 0; i + 3 < shown.bgra.size(); i += 4)
        n += shown.bgra[i + 2] < 160 && shown.bgra[i] >= shown.bgra[i + 2] + 12;
    return n;
}

// Pixels of exactly one colour (r, g, b) in a picture.
int PixelsOf(const plat::headless::Image& shown, int r, int g, int b)
{
    int n = 0;
    for (size_t i = 0; i + 3 < shown.bgra.size(); i += 4)
        n += shown.bgra[i] == b && shown.bgra[i + 1] == g && shown.bgra[i + 2] == r;
    return n;
}

}  // namespace FormCtrlEndToEndTest

using namespace FormCtrlEndToEndTest;

class FormCtrlEndToEnd : public FormCtrlFixture {
protected:
    void SetUp() override
    {
        if (TiScreen::OnGtk())
            GTEST_SKIP() << "the composed picture and injected input are the headless back end's";
        FormCtrlFixture::SetUp();
        tools.emplace(std::vector<std::string>{"lumwidgets", "lumsheet"});
        tools->SetPaths(Cy_XString((Project() + "sample.jadl").c_str()),
                        Cy_XString((Project() + "typedefinition.xml").c_str()),
                        Cy_XString((Project() + "globalvars.xml").c_str()));
        ASSERT_NE(tools->GetPlatformGlobal(), nullptr);
        CQDFormCtrl::Site().platformGlobal = [this](const Cy_XString&) { return tools->GetPlatformGlobal(); };
        CQDPIDFormBase::Site().defaultGlobal = [this] { return tools->GetPlatformGlobal(); };
        // The fixture's form, opened where the project keeps it.
        item = new CTiFDLItem();
        ASSERT_TRUE(item->Open(Cy_XString((Project() + "Base/sample.jfdl").c_str()), 127));
    }
    void TearDown() override
    {
        if (canvas && canvas->GetSafeHwnd())
            canvas->DestroyWindow();
        canvas.reset();
        tools.reset();
        FormCtrlFixture::TearDown();
    }
    std::optional<CQDPlatformGlobalTools> tools;
};

TEST_F(FormCtrlEndToEnd, SampleFormOnTheCanvas)
{
    SetDesignOptions({8, 1, 0, 1, 1, 1, 1, 1, 1, 1024});
    MakeCanvas();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    ASSERT_NE(form, nullptr);
    for (const char* id : {"btnOk", "edtName", "divBox", "tabPages", "grdRows"})
        EXPECT_NE(form->GetComponentObject(Cy_XString(id)), nullptr) << id;
    CBarInvisibleObject* pane = canvas->GetInvisiblePane();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->List().GetItemCount(), 1);
    EXPECT_EQ(pane->List().GetItemText(0, 0), CString(u"dsOrders"));

    // The canvas as the screen shows it, its children laid over it: the
    // components' texts in the theme's colour and their faces are on the
    // surface, and the picture is its reference's.
    TiScreen::Screen screen(form->GetWindowHandle());
    canvas->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    (void)TiScreen::Repainted(form->GetFormBaseWnd(), screen);
    plat::headless::Image composed;
    ASSERT_TRUE(plat::headless::GetComposedImage(canvas->GetSafeHwnd(), &composed));
    EXPECT_GT(TextPixels(composed), 40) << "the components' texts";
    // Their faces too: the div's background and the button's border.
    EXPECT_GT(PixelsOf(composed, 0xee, 0xf2, 0xf6), 270 * 60) << "the div's background";
    EXPECT_GE(PixelsOf(composed, 0x9a, 0xa7, 0xb6), 2 * 90 + 2 * 28) << "the button's border";
    // The form window's part against its reference: the pane's caption
    // below depends on which string tables the run registered.
    RECT formRect{};
    ::GetWindowRect(form->GetWindowHandle(), &formRect);
    POINT bottom{0, formRect.bottom};
    ::ScreenToClient(canvas->GetSafeHwnd(), &bottom);
    plat::headless::Image top = composed;
    top.height = std::min(composed.height, int(bottom.y));
    top.bgra.resize(size_t(top.width) * size_t(top.height) * 4);
    controlscenes::ExpectReference(top, "canvas/sample-canvas");

    // Control with "+" typed on the form's window.
    ::SetFocus(form->GetWindowHandle());
    ASSERT_EQ(form->GetZoom(), 100);
    ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
    ASSERT_TRUE(plat::headless::KeyDown(VK_OEM_PLUS));
    (void)plat::headless::KeyUp(VK_OEM_PLUS);
    (void)plat::headless::KeyUp(VK_CONTROL);
    wizardharness::PumpPreTranslated();
    EXPECT_EQ(form->GetZoom(), 110);
}

// The form opened where the project keeps it, by a path relative to the
// working folder, as the test finds its fixtures: the whole form loads.
TEST_F(FormCtrlEndToEnd, SampleFormFromTheProjectFolder)
{
    Cy_ObjectPtrT<CTiFDLItem> direct(new CTiFDLItem());
    // The fixture folder's path is relative to the working folder.
    ASSERT_TRUE(direct->Open(Cy_XString((Project() + "Base/sample.jfdl").c_str()), 127));
    item = direct;
    MakeCanvas();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetComponentObjectCount(), 5);
    EXPECT_EQ(form->GetInvisibleObjectCount(), 1);
}
