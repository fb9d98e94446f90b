// The export's progress window end to end: the report form's export object
// (ExportEndToEndScene.h) shows its progress panel while it writes the
// report's HTML file; once the export is done the panel's window holds the
// complete message over a full bar. Shown again, alone
// (scenes/progress-done.png) and laid over the application's main frame
// where the screen shows it (scenes/progress-done-over-frame.png), on the
// headless back end and, with LUM_WINDOW_BACKEND=gtk on an X display
// (xvfb-run), against the -gtk.png screenshots of the GTK back end.
// LUM_DISPLAY_SCENE_SAVE=<folder> writes what was shown there.
#include "tests/EndToEnd/ExportEndToEndScene.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "tests/Display/WindowShot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using export_e2e::kHancel;

class ExportEndToEndPaint : public export_e2e::ExportEndToEndScene {
protected:
    static void CompareWith(const plat::WindowPixels& shown, const std::string& scene)
    {
        lum_display_test::ExpectSceneMatches(shown, "lumexport/tests/EndToEnd/scenes", scene);
    }
};

TEST_F(ExportEndToEndPaint, ProgressWindowHoldsTheCompleteMessageOverAFullBar)
{
    ASSERT_TRUE(BuildReport({.records = 6}));
    ASSERT_EQ(Export({.type = kHancel, .file = Path("report.cell")}), 6);
    Cy_ExportObjectAsync* exporter = Exporter();
    Cy_Window* window = exporter->ProgressWindow();
    ASSERT_NE(window, nullptr);
    // Hidden once the export ended; the panel keeps what it showed last.
    EXPECT_FALSE(IsWindowVisible(window->GetWindowHandle()));
    exporter->ShowProgressWindow(1);
    ASSERT_TRUE(IsWindowVisible(window->GetWindowHandle()));

    const lum_display_test::Shot shot = lum_display_test::PaintedShot(*window, [] { Pump(); });
    CompareWith(shot.pixels, "progress-done");
    // And as the screen shows it, over the middle of the main frame.
    const lum_display_test::Shot frame = lum_display_test::PaintedShot(*MainFrame()->GetWindow(), [] { Pump(); });
    CompareWith(lum_display_test::Over(frame, shot), "progress-done-over-frame");
    exporter->ShowProgressWindow(0);
}

}  // namespace
