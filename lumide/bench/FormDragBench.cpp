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
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/app/CAppProfile.h"
#include "lummfc/controls/ControlClasses.h"
#include "platform/module/Module.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFrameWidth = 1260;
constexpr int kFrameHeight = 980;

double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// What is invalid in the frame and its children painted, and served until
// it is on the screen.
void PaintToScreen(CWnd& frame)
{
    frame.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    plat::WaitUntilShown(frame.GetSafeHwnd());
}

int Fail(const char* what)
{
    std::fprintf(stderr, "lumide_formdrag_bench: %s\n", what);
    return 1;
}

class BenchView : public FormCtrlView {
public:
    CTiUndoItemList* GetDesignUndoList() override { return &undo; }
    Cy_XString GetServiceId() const override { return Cy_XString("Base"); }
    CTiUndoItemList undo;
};

int Number(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    (void)object->GetProperty(Cy_XString(name), value);
    return std::atoi(value.ToString().GetString());
}

void WritePicture(const plat::WindowPixels& pixels, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << pixels.width << ' ' << pixels.height << "\n255\n";
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        out << char(pixels.bgra[i + 2]) << char(pixels.bgra[i + 1]) << char(pixels.bgra[i]);
}

int Run(const std::string& project, int steps, const char* picture)
{
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
    CAppProfile profile;
    profile.SetRegistryKey(u"Lumetra");
    profile.m_pszProfileName = u"FormDragBench";
    CQDFormCtrl::Site().profile = [&profile] { return &profile; };
    Cy_PlatformApp::SetDesignMode(1);
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal());
    global->SetDesignMode(1);
    plat::ModuleHandle widgets = plat::LoadModule("lumwidgets");
    if (global->InitClassRegistry() != 0 || !widgets || global->RegisterModuleClasses(widgets) != 0)
        return Fail("no design-time engine with the component library");
    CQDFormCtrl::Site().platformGlobal = [&global](const Cy_XString&) { return global.Get(); };
    CQDPIDFormBase::Site().defaultGlobal = [&global] { return global.Get(); };

    CWnd frame;
    if (!frame.CreateEx(0, nullptr, u"Form drag bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        CRect(0, 0, kFrameWidth, kFrameHeight), nullptr, 0))
        return Fail("no frame window");
    auto canvas = std::make_unique<CQDFormCtrl>(&frame);
    if (!canvas->Create(QDFORMCTRL_DIALOG, &frame))
        return Fail("no canvas host");
    BenchView view;
    canvas->SetView(&view);
    CRect client;
    frame.GetClientRect(&client);
    canvas->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    Cy_ObjectPtrT<CTiFDLItem> item(new CTiFDLItem());
    if (!item->Open(Cy_XString((project + "/Base/bench.jfdl").c_str()), 127))
        return Fail("the form file did not open");
    if (canvas->LoadForm(item.Get(), nullptr) != 1)
        return Fail("LoadForm did not load the form");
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
            WritePicture(pixels, picture);
    }
    canvas->DestroyWindow();
    canvas.reset();
    item = nullptr;
    frame.DestroyWindow();
    CQDFormCtrl::Site() = FormCtrlSite();
    CQDPIDFormBase::Site() = CQDFormSite();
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
