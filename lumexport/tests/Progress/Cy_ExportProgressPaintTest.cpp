// What the progress window shows half way through an export: the status
// text "Exporting 1: 4/10" above the bar at 3 of 9, in the window opened
// over the main frame; alone (scenes/progress-window.png) and laid over
// the main frame where the screen shows it (scenes/progress-over-frame.png),
// on the headless back end and, with LUM_WINDOW_BACKEND=gtk on an X
// display (xvfb-run), against the -gtk.png screenshots of the GTK back
// end. LUM_DISPLAY_SCENE_SAVE=<folder> writes what was shown there.
#include "tests/Progress/ProgressScene.h"

#include "tests/Display/WindowShot.h"

#include <fstream>
#include <iterator>

namespace {

using namespace export_progress_test;

class ExportProgressPaint : public ProgressScene {
protected:
    static void CompareWith(const plat::WindowPixels& shown, const std::string& scene)
    {
        lum_display_test::ExpectSceneMatches(shown, "lumexport/tests/Progress/scenes", scene);
    }
};

// The application's theme styles the frame and, by their names, the
// panel's two parts (they take no rules by class).
constexpr char kTheme[] = R"(
ChildFrame { border: 1 solid #5a6b7c; background: #f4f1ea; }
ExportProgress { background: #f4f1ea; }
#statustext { font: antialias 9 DejaVu Sans; color: #202830; }
#progressbar { barcolor: #3c78d8; smooth: true; background: #ffffff;
  border: 1 solid #8a96a3; }
)";

TEST_F(ExportProgressPaint, HalfWayThroughAnExport)
{
    ASSERT_NE(ShowMainFrame(kTheme), nullptr);
    Cy_ExportProgressPeer::Modes(*exporter, 2, 2);
    Cy_ExportMessages& messages = Cy_ExportProgressPeer::Messages(*exporter);
    messages.ready = "Export starts";
    messages.process = "Exporting %d: %d/%d";
    ASSERT_EQ(exporter->OpenProgressWindow(), 1);
    // A sheet cannot say it yet: the bar's keyword rows take another
    // table than the style reader.
    ASSERT_EQ(exporter->ProgressComponent()->GetProgressBar()->set_direction(Cy_Variant(Cy_XString("forward"))), 0);
    Cy_ExportProgressPeer::Items(*exporter, 0, 1);
    Cy_ExportProgressPeer::Records(*exporter, 0, 10);
    (void)exporter->ShowReadyMessage();
    exporter->StartProgress();
    for (int record = 0; record < 4; ++record)
        exporter->RecordProgress();
    Cy_Window* window = exporter->ProgressWindow();
    ASSERT_NE(window, nullptr);
    const lum_display_test::Shot shot = lum_display_test::PaintedShot(*window, [] { Drain(); });
    // The content's 200 x 48 and the frame's border.
    EXPECT_EQ(shot.pixels.width, 202);
    EXPECT_EQ(shot.pixels.height, 50);
    CompareWith(shot.pixels, "progress-window");
    // And as the screen shows it, over the middle of the main frame.
    const lum_display_test::Shot frame = lum_display_test::PaintedShot(*mainFrame->GetWindow(), [] { Drain(); });
    CompareWith(lum_display_test::Over(frame, shot), "progress-over-frame");
}

}  // namespace
