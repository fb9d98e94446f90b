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
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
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
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kFrameWidth = 1260;
constexpr int kFrameHeight = 980;

double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long ResidentKb()
{
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * 4;
}

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The pixels that differ from the top-left one (a blank paint has none).
long Differing(const plat::WindowPixels& pixels)
{
    long differing = 0;
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        differing += pixels.bgra[i] != pixels.bgra[0] || pixels.bgra[i + 1] != pixels.bgra[1] ||
                     pixels.bgra[i + 2] != pixels.bgra[2];
    return differing;
}

// What reached the screen of the window, served until its paint is there;
// the differing pixels, -1 when the screen could not be read.
long ReadScreen(HWND window, plat::WindowPixels& pixels)
{
    if (!plat::ReadWindowPixels(window, &pixels) || pixels.bgra.size() < 4)
        return -1;
    return Differing(pixels);
}

// The frame painted now, every child with it; what reached the screen.
long PaintAndRead(CWnd& frame, plat::WindowPixels& pixels)
{
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    return ReadScreen(frame.GetSafeHwnd(), pixels);
}

// The screen's picture as a binary PPM, to look at.
void WritePicture(const plat::WindowPixels& pixels, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << pixels.width << ' ' << pixels.height << "\n255\n";
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        out << char(pixels.bgra[i + 2]) << char(pixels.bgra[i + 1]) << char(pixels.bgra[i]);
}

int Fail(const char* what)
{
    std::fprintf(stderr, "lumide_formopen_bench: %s\n", what);
    return 1;
}

// The form view as a canvas in the bench sees it.
class BenchView : public FormCtrlView {
public:
    CTiUndoItemList* GetDesignUndoList() override { return &undo; }
    Cy_XString GetServiceId() const override { return Cy_XString("Base"); }
    CTiUndoItemList undo;
};

int Run(const std::string& project, const char* picture)
{
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
    CAppProfile profile;
    profile.SetRegistryKey(u"Lumetra");
    profile.m_pszProfileName = u"FormOpenBench";
    CQDFormCtrl::Site().profile = [&profile] { return &profile; };
    // The design-time engine with the component library's classes, as the
    // IDE's engine tools make it for a project of plain components.
    Cy_PlatformApp::SetDesignMode(1);
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal());
    global->SetDesignMode(1);
    plat::ModuleHandle widgets = plat::LoadModule("lumwidgets");
    if (global->InitClassRegistry() != 0 || !widgets || global->RegisterModuleClasses(widgets) != 0)
        return Fail("no design-time engine with the component library");
    CQDFormCtrl::Site().platformGlobal = [&global](const Cy_XString&) { return global.Get(); };
    CQDPIDFormBase::Site().defaultGlobal = [&global] { return global.Get(); };

    CWnd frame;
    if (!frame.CreateEx(0, nullptr, u"Form open bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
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
    // The empty canvas on the screen first: the load starts in a shown view.
    plat::WindowPixels pixels;
    if (PaintAndRead(frame, pixels) < 0)
        return Fail("the empty canvas never reached the screen");
    const long before = ResidentKb();

    const double started = NowMs();
    Cy_ObjectPtrT<CTiFDLItem> item(new CTiFDLItem());
    if (!item->Open(Cy_XString((project + "/Base/bench.jfdl").c_str()), 127))
        return Fail("the form file did not open");
    if (canvas->LoadForm(item.Get(), nullptr) != 1)
        return Fail("LoadForm did not load the form");
    const long painted = PaintAndRead(frame, pixels);
    const double firstPaint = NowMs() - started;
    const long loaded = ResidentKb();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    if (!form || !form->GetComponentObject(Cy_XString("button0")) || painted <= 0)
        return Fail("the form's components are not on the canvas");

    const double repaintStarted = NowMs();
    form->InvalidateForm();
    ::UpdateWindow(form->GetWindowHandle());
    Pump();
    plat::WindowPixels again;
    const long repainted = ReadScreen(frame.GetSafeHwnd(), again);
    const double repaint = NowMs() - repaintStarted;
    if (repainted != painted)
        return Fail("the repaint shows another picture");
    if (picture)
        WritePicture(pixels, picture);

    std::printf("ours: first-paint-ms %.1f\nours: repaint-ms %.1f\nours: load-rss-kb %ld\nours: rss-kb %ld\n",
                firstPaint, repaint, loaded - before, loaded);
    std::fflush(stdout);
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
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--picture")) {
        std::fprintf(stderr, "usage: lumide_formopen_bench PROJECT-FOLDER [--picture FILE.ppm]\n");
        return 2;
    }
    return Run(argv[1], argc == 4 ? argv[3] : nullptr);
}
