// The layout strip's road in the real form view, once with injected input
// headless and once on the GTK back end with real X input (xdotool): a
// layout added from the view's command brings the strip, a click on "+"
// adds Phone through the Add Layout popup, clicks on Default and Phone
// switch the layout, the strip as drawn equals its reference on both back
// ends, and Undo takes Phone away again to the byte.
#include "tests/formdesigner/view/FormViewScene.h"
#include "tests/formdesigner/view/LayoutStripRoadSteps.h"

#include "tests/controls/ControlScenes.h"

#include <algorithm>

namespace layout_strip_road_test {

using form_design_view_test::FormViewFixture;
using layoutstripsteps::ServeUntil;

class LayoutStripRoad : public FormViewFixture {
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        display = name.find("ByXInput") != std::string::npos;
        road.display = display;
        if (controlscenes::OnDisplay() != display)
            GTEST_SKIP() << (display ? "needs the GTK back end on a display" : "the headless road");
        if (display && !controlscenes::CanDriveXInput())
            GTEST_SKIP() << "needs xdotool";
        FormViewFixture::SetUp();
    }
    // The strip's tabs and the top of the form, as the back end shows them.
    plat::headless::Image StripPicture(CFormDesignView& view)
    {
        view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        (void)ServeUntil([] { return true; });
        plat::headless::Image shown;
        if (display) {
            plat::WindowPixels pixels;
            EXPECT_TRUE(plat::ReadWindowPixels(view.GetSafeHwnd(), &pixels));
            shown.width = pixels.width;
            shown.height = pixels.height;
            shown.bgra = std::move(pixels.bgra);
            for (size_t i = 3; i < shown.bgra.size(); i += 4)
                shown.bgra[i] = 255;
        } else {
            EXPECT_TRUE(plat::headless::GetComposedImage(view.GetSafeHwnd(), &shown));
        }
        CRect strip;
        view.GetLayoutBar().GetWindowRect(&strip);
        view.ScreenToClient(&strip);
        strip.IntersectRect(strip, CRect(0, 0, shown.width, std::min(shown.height, int(strip.top) + 240)));
        plat::headless::Image cut;
        cut.width = strip.Width();
        cut.height = strip.Height();
        for (int y = strip.top; y < strip.bottom; ++y) {
            const auto row = shown.bgra.begin() + (ptrdiff_t(y) * shown.width + strip.left) * 4;
            cut.bgra.insert(cut.bgra.end(), row, row + ptrdiff_t(cut.width) * 4);
        }
        return cut;
    }
    void RunTheRoad()
    {
        UseForm(form_design_view_test::FormWith("FDL", "1.5"));
        CFormDesignView* view = OpenView();
        ASSERT_NE(view, nullptr);
        if (display) {
            mainFrame->SetForegroundWindow();
            ASSERT_TRUE(ServeUntil([&] { return view->IsWindowVisible() != FALSE; }));
        }
        CDlgLayout& strip = view->GetLayoutBar();
        const std::string wide = road.AddAndSwitch(*view, [&] { return DocumentText(*view); });
        controlscenes::ExpectReference(StripPicture(*view), "formview/layout-strip-road");

        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), wide) << "one step, to the byte";
        EXPECT_EQ(strip.GetTabCount(), 3);
        EXPECT_EQ(strip.GetSelectedIndex(), 0) << "the layout shown went: Default";
    }

    bool display = false;
    layoutstripsteps::StripRoad road;
};

TEST_F(LayoutStripRoad, AddSwitchAndUndo) { RunTheRoad(); }

TEST_F(LayoutStripRoad, TheSameRoadByXInput) { RunTheRoad(); }

}  // namespace layout_strip_road_test
