// One measured open of a form on the design canvas, the program the
// form-open bench (bench.sh beside it) runs round after round beside its
// GTK 3 peer (peer_gtk.c): a plain frame of 1260 x 980 holding a canvas
// host is made and shown on the window back end in force (GTK under the
// bench), then, timed from the form file's open to the frame's first
// complete paint: the file read into its form item as the project pane
// reads it, CQDFormCtrl::LoadForm, the frame painted and what reached the
// screen read back (the paint checked: the form drew its components).
// Then one full repaint (the form invalidated, the paint, the screen read
// back) and the resident memory the load added.
//
//   lumide_formopen_bench PROJECT-FOLDER [--picture FILE.ppm]
//
// PROJECT-FOLDER as make_form.py wrote it; --picture keeps what reached the
// screen after the load, to look at.
//
// Prints "ours: first-paint-ms N", "ours: repaint-ms N",
// "ours: load-rss-kb N" (resident memory after the load less before it)
// and "ours: rss-kb N"; exits 1 with the reason when a step fails.
#include "lumide/formdesigner/bench/CanvasBenchScene.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

using canvas_bench::NowMs;
using canvas_bench::PaintAndRead;
using canvas_bench::ReadScreen;

constexpr int kFrameWidth = 1260;
constexpr int kFrameHeight = 980;

long ResidentKb()
{
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * 4;
}

int Fail(const char* what)
{
    std::fprintf(stderr, "lumide_formopen_bench: %s\n", what);
    return 1;
}

int Run(const std::string& project, const char* picture)
{
    canvas_bench::Scene scene;
    if (const char* failed = scene.Start(u"Form open bench", u"FormOpenBench", kFrameWidth, kFrameHeight))
        return Fail(failed);
    CWnd& frame = scene.frame;
    // The empty canvas on the screen first: the load starts in a shown view.
    plat::WindowPixels pixels;
    if (PaintAndRead(frame, pixels) < 0)
        return Fail("the empty canvas never reached the screen");
    const long before = ResidentKb();

    const double started = NowMs();
    if (const char* failed = scene.Load(project + "/Base/bench.jfdl"))
        return Fail(failed);
    const long painted = PaintAndRead(frame, pixels);
    const double firstPaint = NowMs() - started;
    const long loaded = ResidentKb();
    CQDPIDFormBase* form = scene.canvas->GetDesignForm();
    if (!form || !form->GetComponentObject(Cy_XString("button0")) || painted <= 0)
        return Fail("the form's components are not on the canvas");

    const double repaintStarted = NowMs();
    form->InvalidateForm();
    ::UpdateWindow(form->GetWindowHandle());
    canvas_bench::Pump();
    plat::WindowPixels again;
    const long repainted = ReadScreen(frame.GetSafeHwnd(), again);
    const double repaint = NowMs() - repaintStarted;
    if (repainted != painted)
        return Fail("the repaint shows another picture");
    if (picture)
        canvas_bench::WritePicture(pixels, picture);

    std::printf("ours: first-paint-ms %.1f\nours: repaint-ms %.1f\nours: load-rss-kb %ld\nours: rss-kb %ld\n",
                firstPaint, repaint, loaded - before, loaded);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--picture")) {
        std::fprintf(stderr, "usage: lumide_formopen_bench PROJECT-FOLDER [--picture FILE.ppm]\n");
        return 2;
    }
    return Run(argv[1], argc == 4 ? argv[3] : nullptr);
}
