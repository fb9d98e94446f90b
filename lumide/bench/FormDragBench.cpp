// One measured select-and-drag on the design canvas, the program the IDE
// bench (bench.sh beside it) runs beside its GTK 3 peer (peer_gtk_drag.c):
// a plain frame of 1260 x 980 holding a canvas host is made and shown on
// the window back end in force (GTK under the bench), the generated form
// loaded (make_drag_form.py), every component selected (Select All), then
// the mouse pressed on the first component, moved STEPS times by one pixel
// right and down with the button held, the frame repainted after each move
// until what it drew is on the screen, and released. Timed from the press
// to the release's repaint on the screen. Checked: every component of the
// form moved by the same offset, the drag's.
//
//   lumide_formdrag_bench PROJECT-FOLDER STEPS [--picture FILE.ppm]
//
// Prints "ours: components N", "ours: moved N", "ours: drag-ms N" and
// "ours: step-ms N" (the drag's time over its steps); exits 1 with the
// reason when a step fails.
#include "lumbase/value/Cy_Variant.h"
#include "lumide/formdesigner/bench/CanvasBenchScene.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kFrameWidth = 1260;
constexpr int kFrameHeight = 980;

double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What is invalid in the frame and its children painted, and served until
// it is on the screen.
void PaintToScreen(CWnd& frame)
{
    frame.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    canvas_bench::Pump();
    plat::WaitUntilShown(frame.GetSafeHwnd());
}

int Fail(const char* what)
{
    std::fprintf(stderr, "lumide_formdrag_bench: %s\n", what);
    return 1;
}

int Number(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    (void)object->GetProperty(Cy_XString(name), value);
    return std::atoi(value.ToString().GetString());
}

int Run(const std::string& project, int steps, const char* picture)
{
    canvas_bench::Scene scene;
    if (const char* failed = scene.Start(u"Form drag bench", u"FormDragBench", kFrameWidth, kFrameHeight))
        return Fail(failed);
    if (const char* failed = scene.Load(project + "/Base/bench.jfdl"))
        return Fail(failed);
    CWnd& frame = scene.frame;
    CQDFormCtrl* canvas = scene.canvas.get();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    if (form == nullptr)
        return Fail("no design form");
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PaintToScreen(frame);

    std::vector<Cy_Object*> components;
    std::vector<std::pair<int, int>> before;
    for (int i = 0; i < form->GetComponentObjectCount(); ++i)
        if (Cy_Object* component = form->GetComponentObject(i)) {
            components.push_back(component);
            before.emplace_back(Number(component, "left"), Number(component, "top"));
        }
    if (components.empty() || canvas->SelectAll() != 1)
        return Fail("Select All selected nothing");
    PaintToScreen(frame);

    // The press lands on the first component: found on the design window
    // as the surface hit-tests it.
    HWND surface = form->GetWindowHandle();
    Cy_Object* first = form->GetComponentObject(Cy_XString("button0"));
    int x = -1, y = -1;
    for (int py = 0; py < 200 && x < 0; ++py)
        for (int px = 0; px < 200; ++px)
            if (form->HitTest(Cy_Point(px, py)) == first) {
                x = px + 4;
                y = py + 4;
                break;
            }
    if (x < 0 || surface == nullptr)
        return Fail("the first component is not on the design window");

    const double started = NowMs();
    ::SendMessageW(surface, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PaintToScreen(frame);
    for (int step = 1; step <= steps; ++step) {
        ::SendMessageW(surface, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + step, y + step));
        PaintToScreen(frame);
    }
    ::SendMessageW(surface, WM_LBUTTONUP, 0, MAKELPARAM(x + steps, y + steps));
    PaintToScreen(frame);
    const double took = NowMs() - started;

    // Every component moved by the one offset the drag gave the first.
    const int dx = Number(components[0], "left") - before[0].first;
    const int dy = Number(components[0], "top") - before[0].second;
    int moved = 0;
    for (size_t i = 0; i < components.size(); ++i)
        moved += Number(components[i], "left") - before[i].first == dx &&
                 Number(components[i], "top") - before[i].second == dy;
    std::printf("ours: components %zu\nours: moved %d\nours: offset %d,%d\nours: drag-ms %.1f\nours: step-ms %.3f\n",
                components.size(), (dx != 0 || dy != 0) ? moved : 0, dx, dy, took, took / steps);
    std::fflush(stdout);
    if (picture) {
        plat::WindowPixels pixels;
        if (plat::ReadWindowPixels(frame.GetSafeHwnd(), &pixels))
            canvas_bench::WritePicture(pixels, picture);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--picture")) {
        std::fprintf(stderr, "usage: lumide_formdrag_bench PROJECT-FOLDER STEPS [--picture FILE.ppm]\n");
        return 2;
    }
    const int steps = std::atoi(argv[2]);
    if (steps < 1)
        return Fail("STEPS is a count of one or more");
    return Run(argv[1], steps, argc == 5 ? argv[4] : nullptr);
}
