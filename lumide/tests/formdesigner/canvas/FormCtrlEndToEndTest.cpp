// The design canvas end to end: the design-time tools build the engine
// from the fixture project, a canvas host inside a plain frame loads the
// project's form (a button, an edit, a div holding an edit, a tab of two
// pages, a grid and a dataset); the form object exists, the
// invisible-object pane lists the dataset, the canvas shows its reference
// picture, and Control with "+" from the keyboard zooms to 110. Headless
// with injected keys, then on the GTK back end under a display with real X
// input through xdotool, the screen read back where the canvas is. A second
// project names no theme: its form draws with the engine's default theme.
#include "tests/formdesigner/canvas/FormCtrlScene.h"
#include "tests/designsurface/TiScreen.h"
#include "tests/controls/ControlScenes.h"
#include "tests/controls/XInputRunner.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "platform/image/ImageCodecs.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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
        FormCtrlFixture::SetUp();
        OpenProject(Project(), "sample", {"lumwidgets", "lumsheet"});
    }
    // The design-time engine of a fixture project (folder, application
    // and form named name) and its form, opened where the project keeps it.
    void OpenProject(const std::string& folder, const std::string& name, std::vector<std::string> modules)
    {
        tools.emplace(std::move(modules));
        tools->SetPaths(Cy_XString((folder + name + ".jadl").c_str()),
                        Cy_XString((folder + "typedefinition.xml").c_str()),
                        Cy_XString((folder + "globalvars.xml").c_str()));
        ASSERT_NE(tools->GetPlatformGlobal(), nullptr);
        frameSites.platformGlobal = [this](const Cy_XString&) { return tools->GetPlatformGlobal(); };
        CQDPIDFormBase::Site().defaultGlobal = [this] { return tools->GetPlatformGlobal(); };
        item = new CTiFDLItem();
        ASSERT_TRUE(item->Open(Cy_XString((folder + "Base/" + name + ".jfdl").c_str()), 127));
    }
    // The canvas as the screen shows it, its children laid over it.
    plat::headless::Image Composed()
    {
        CQDPIDFormBase* form = canvas->GetDesignForm();
        TiScreen::Screen screen(form->GetWindowHandle());
        canvas->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        (void)TiScreen::Repainted(form->GetFormBaseWnd(), screen);
        plat::headless::Image composed;
        EXPECT_TRUE(plat::headless::GetComposedImage(canvas->GetSafeHwnd(), &composed));
        return composed;
    }
    // The form window's part of a picture of the canvas: the pane's
    // caption below depends on which string tables the run registered.
    plat::headless::Image FormWindowPart(const plat::headless::Image& composed)
    {
        RECT formRect{};
        ::GetWindowRect(canvas->GetDesignForm()->GetWindowHandle(), &formRect);
        POINT bottom{0, formRect.bottom};
        ::ScreenToClient(canvas->GetSafeHwnd(), &bottom);
        plat::headless::Image top = composed;
        top.height = std::min(composed.height, int(bottom.y));
        top.bgra.resize(size_t(top.width) * size_t(top.height) * 4);
        return top;
    }
    void TearDown() override
    {
        if (canvas && canvas->GetSafeHwnd())
            canvas->DestroyWindow();
        canvas.reset();
        tools.reset();
        FormCtrlFixture::TearDown();
    }
    // The road; xInput: real X input on the display, else injected keys.
    void SampleForm(bool xInput);
    std::optional<CQDPlatformGlobalTools> tools;
};

namespace FormCtrlEndToEndTest {

// The canvas as the screen shows it: composed headless, read back from the
// display's screen on GTK.
bool ShownCanvas(HWND canvas, plat::headless::Image* shown)
{
    if (!controlscenes::OnDisplay())
        return plat::headless::GetComposedImage(canvas, shown);
    plat::WindowPixels pixels;
    if (!plat::ReadWindowPixels(canvas, &pixels))
        return false;
    shown->width = pixels.width;
    shown->height = pixels.height;
    shown->bgra = std::move(pixels.bgra);
    for (size_t i = 3; i < shown->bgra.size(); i += 4)
        shown->bgra[i] = 255;
    return true;
}

using wizardharness::ServeUntil;

// A committed picture's pixels; empty when it does not decode.
plat::headless::Image ReadPicture(const std::string& path)
{
    struct Heap final : cy_image::FrameAllocator {
        bool Allocate(cy_image::Frame& frame) override
        {
            frame.pixels = static_cast<uint8_t*>(std::malloc(size_t(frame.size)));
            frame.owner = frame.pixels;
            return frame.pixels != nullptr;
        }
        void Release(cy_image::Frame& frame) override { std::free(frame.owner); }
    } heap;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    plat::headless::Image out;
    cy_image::FrameSink sink(heap, int64_t(1) << 26);
    cy_image::DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sink);
    if (cy_image::Frame* frame = sink.At(0)) {
        out.width = frame->width;
        out.height = frame->height;
        out.bgra.assign(frame->pixels, frame->pixels + frame->size);
        heap.Release(*frame);
    }
    return out;
}

// What the screen shows against a headless reference: written beside it
// in the temporary folder, and where they differ, how many pixels, inside
// which rectangle and by how much at most (a third picture marks them).
void ExpectScreenReference(const plat::headless::Image& shown, const std::string& name)
{
    std::string flat = name;
    std::replace(flat.begin(), flat.end(), '/', '-');
    const std::string folder = ::testing::TempDir();
    ASSERT_TRUE(plat::headless::SaveImagePng(shown, folder + "lumide-" + flat + "-screen.png"));
    const plat::headless::Image reference = ReadPicture(std::string(LUM_IDE_CONTROL_SCENES) + "/" +
                                                       name.substr(0, name.rfind('/')) + "/scenes/" +
                                                       name.substr(name.rfind('/') + 1) + ".png");
    ASSERT_EQ(shown.width, reference.width) << name;
    ASSERT_EQ(shown.height, reference.height) << name;
    plat::headless::Image marks = reference;
    int differing = 0, most = 0;
    RECT box{shown.width, shown.height, 0, 0};
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const size_t at = (size_t(y) * size_t(shown.width) + size_t(x)) * 4;
            int step = 0;
            for (int c = 0; c < 3; ++c)
                step = std::max(step, std::abs(int(shown.bgra[at + c]) - int(reference.bgra[at + c])));
            if (step == 0)
                continue;
            ++differing;
            most = std::max(most, step);
            box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                       std::max<LONG>(box.bottom, y + 1)};
            marks.bgra[at] = 0, marks.bgra[at + 1] = 0, marks.bgra[at + 2] = 255;
        }
    if (differing == 0)
        return;
    (void)plat::headless::SaveImagePng(marks, folder + "lumide-" + flat + "-marks.png");
    ADD_FAILURE() << name << ": " << differing << " pixels differ on the screen, inside (" << box.left << ", "
                  << box.top << ")-(" << box.right << ", " << box.bottom << "), by at most " << most
                  << "; the screen and the marks are in " << folder;
}

}  // namespace FormCtrlEndToEndTest

TEST_F(FormCtrlEndToEnd, SampleFormOnTheCanvas)
{
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "the headless road";
    SampleForm(false);
}

TEST_F(FormCtrlEndToEnd, TheSameFormOnTheDisplayByXInput)
{
    if (!controlscenes::CanDriveXInput())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    SampleForm(true);
}

void FormCtrlEndToEnd::SampleForm(bool xInput)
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
    ASSERT_TRUE(ShownCanvas(canvas->GetSafeHwnd(), &composed));
    EXPECT_GT(TextPixels(composed), 40) << "the components' texts";
    // Their faces too: the div's background and the button's border.
    EXPECT_GT(PixelsOf(composed, 0xee, 0xf2, 0xf6), 270 * 60) << "the div's background";
    EXPECT_GE(PixelsOf(composed, 0x9a, 0xa7, 0xb6), 2 * 90 + 2 * 28) << "the button's border";
    // The form window's part against its reference: the pane's caption
    // below depends on which string tables the run registered.
    if (controlscenes::OnDisplay())
        ExpectScreenReference(FormWindowPart(composed), "canvas/sample-canvas");
    else
        controlscenes::ExpectReference(FormWindowPart(composed), "canvas/sample-canvas");

    // Control with "+" typed on the form's window.
    ::SetFocus(form->GetWindowHandle());
    ASSERT_EQ(form->GetZoom(), 100);
    if (xInput) {
        // The X focus follows the pointer where no window manager runs.
        POINT over{40, 40};
        ::ClientToScreen(form->GetWindowHandle(), &over);
        controlscenes::XInputRunner x;
        x.Run("mousemove " + std::to_string(over.x) + " " + std::to_string(over.y) + " sleep 0.2 key ctrl+plus");
        EXPECT_TRUE(ServeUntil([&] { return !x.Busy() && form->GetZoom() == 110; }));
    } else {
        ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
        ASSERT_TRUE(plat::headless::KeyDown(VK_OEM_PLUS));
        (void)plat::headless::KeyUp(VK_OEM_PLUS);
        (void)plat::headless::KeyUp(VK_CONTROL);
        wizardharness::PumpPreTranslated();
    }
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


// A project that names no theme, its form without sheets of its own: the
// designer draws it as the application would run, with the engine's
// default theme (the default package's Button face #f7f9fb and border
// #9aa7b6; nothing at all drew before). The reference's form area is, pixel
// for pixel, lumrun's picture of the same form in a main frame.
class FormCtrlThemeless : public FormCtrlEndToEnd {
protected:
    void SetUp() override
    {
        if (TiScreen::OnGtk())
            GTEST_SKIP() << "the composed picture is the headless back end's";
        FormCtrlFixture::SetUp();
        OpenProject(std::string(LUM_IDE_FIXTURES) + "/canvas-themeless/", "themeless", {"lumwidgets"});
    }
};

TEST_F(FormCtrlThemeless, TheDefaultThemeDrawsAFormOfAProjectWithoutOne)
{
    MakeCanvas();
    ASSERT_NE(canvas->GetDesignForm(), nullptr);
    const plat::headless::Image composed = Composed();
    // The 90 x 30 button less its border, and the border's four sides.
    EXPECT_GE(PixelsOf(composed, 0xf7, 0xf9, 0xfb), 80 * 24) << "the button's face";
    EXPECT_GE(PixelsOf(composed, 0x9a, 0xa7, 0xb6), 2 * 90 + 2 * 28) << "the button's border";
    EXPECT_GT(TextPixels(composed), 10) << "the button's text";
    controlscenes::ExpectReference(FormWindowPart(composed), "canvas/themeless-canvas");
}

// A theme the IDE already built on the engine (the project's own) is the
// one the form draws with: the canvas builds the sheet only when nobody has.
TEST_F(FormCtrlThemeless, AThemeBuiltBeforeTheLoadStays)
{
    Cy_CSSObject& sheet = tools->GetPlatformGlobal()->GetStyleSheets();
    (void)sheet.AddStyleSheet("Button { background: #203040; border: 1 solid #405060; }");
    MakeCanvas();
    EXPECT_EQ(sheet.GetRuleCount(), 1);
    const plat::headless::Image composed = Composed();
    EXPECT_GE(PixelsOf(composed, 0x20, 0x30, 0x40), 80 * 24) << "the built theme's face";
    EXPECT_EQ(PixelsOf(composed, 0xf7, 0xf9, 0xfb), 0) << "the default theme's face";
}
