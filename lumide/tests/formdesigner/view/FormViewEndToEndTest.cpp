// The form view end to end, headless: the design-time tools build the
// engine from a copy of the canvas's fixture project and a form view in a
// main frame opens the project's form: the picture of the whole view (the
// design page with the form, the page tabs with the zoom controls on
// their strip).
#include "tests/formdesigner/view/FormViewScene.h"
#include "tests/designsurface/TiScreen.h"
#include "tests/controls/ControlScenes.h"

#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace form_view_end_to_end_test {

std::string FixtureProject() { return std::string(LUM_IDE_FIXTURES) + "/canvas/"; }

// Pixels of exactly one colour (r, g, b) inside a rectangle of a picture.
int PixelsOf(const plat::headless::Image& shown, const CRect& area, int r, int g, int b)
{
    int n = 0;
    for (int y = std::max(0, int(area.top)); y < std::min(shown.height, int(area.bottom)); ++y)
        for (int x = std::max(0, int(area.left)); x < std::min(shown.width, int(area.right)); ++x) {
            const size_t at = (size_t(y) * size_t(shown.width) + size_t(x)) * 4;
            n += shown.bgra[at] == b && shown.bgra[at + 1] == g && shown.bgra[at + 2] == r;
        }
    return n;
}

}  // namespace form_view_end_to_end_test

using namespace form_view_end_to_end_test;

class FormViewEndToEnd : public form_design_view_test::FormViewFixture {
protected:
    void SetUp() override
    {
        if (TiScreen::OnGtk())
            GTEST_SKIP() << "the composed picture and injected input are the headless back end's";
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The project copied, so the pages may change its form.
        project = Path("project") + "/";
        std::filesystem::copy(FixtureProject(), project, std::filesystem::copy_options::recursive);
        tools.emplace(std::vector<std::string>{"lumwidgets", "lumsheet"});
        tools->SetPaths(Cy_XString((project + "sample.jadl").c_str()),
                        Cy_XString((project + "typedefinition.xml").c_str()),
                        Cy_XString((project + "globalvars.xml").c_str()));
        ASSERT_NE(tools->GetPlatformGlobal(), nullptr);
        CQDFormCtrl::Site().platformGlobal = [this](const Cy_XString&) { return tools->GetPlatformGlobal(); };
        CQDPIDFormBase::Site().defaultGlobal = [this] { return tools->GetPlatformGlobal(); };
    }
    void TearDown() override
    {
        for (CFormDesignView* view : views)
            if (::IsWindow(view->GetSafeHwnd()))
                view->DestroyWindow();
        views.clear();
        tools.reset();
        FormViewFixture::TearDown();
    }
    // The project's form, with its text changed first when given.
    CFormDesignView* OpenSample(const std::string& text = std::string())
    {
        const std::string path = project + "Base/sample.jfdl";
        if (!text.empty())
            std::ofstream(path, std::ios::binary) << text;
        others.push_back(item);
        item = new CTiFDLItem();
        if (!item->Open(Cy_XString(path.c_str()), 127))
            return nullptr;
        host.fileItem = item.Get();
        return OpenView(900, 640);
    }
    plat::headless::Image Picture(CFormDesignView& view)
    {
        CQDPIDFormBase* form = view.GetDesignForm();
        TiScreen::Screen screen(form->GetWindowHandle());
        view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        (void)TiScreen::Repainted(form->GetFormBaseWnd(), screen);
        plat::headless::Image composed;
        EXPECT_TRUE(plat::headless::GetComposedImage(view.GetSafeHwnd(), &composed));
        return composed;
    }

    std::string project;
    std::optional<CQDPlatformGlobalTools> tools;
};

TEST_F(FormViewEndToEnd, TheViewOfTheSampleForm)
{
    CFormDesignView* view = OpenSample();
    ASSERT_NE(view, nullptr) << outputLines;
    CQDPIDFormBase* form = view->GetDesignForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetComponentObjectCount(), 5);

    const plat::headless::Image shown = Picture(*view);
    ASSERT_EQ(shown.width, 900);
    ASSERT_EQ(shown.height, 640);
    const auto written = std::filesystem::temp_directory_path() / "lumide-formview-sample.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(shown, written.string()));

    // The zoom bar sits on the tab strip at the bottom right, on its own
    // charcoal ground, with the button left of it.
    CRect bar;
    view->GetZoomScrollBar().GetWindowRect(&bar);
    view->ScreenToClient(&bar);
    EXPECT_EQ(bar, CRect(900 - 5 - 150, 640 - 19, 900 - 5, 640 - 2));
    EXPECT_GT(PixelsOf(shown, bar, 57, 57, 60), 150 * 17 / 4) << written;
    CRect button;
    view->GetZoomButton()->GetWindowRect(&button);
    view->ScreenToClient(&button);
    EXPECT_EQ(button.right, bar.left);
    // The design page shows the form's div in its theme's ground.
    EXPECT_GT(PixelsOf(shown, CRect(0, 0, 900, 600), 0xee, 0xf2, 0xf6), 270 * 60) << written;

    // The page tab strip against its reference: the pane above it has a
    // caption that depends on the string tables the run registered.
    plat::headless::Image strip;
    strip.width = shown.width;
    strip.height = 24;
    const size_t row = size_t(shown.width) * 4;
    strip.bgra.assign(shown.bgra.end() - std::ptrdiff_t(row * 24), shown.bgra.end());
    controlscenes::ExpectReference(strip, "formview/form-view-strip");
}
