// One measured copy and paste of a whole form, the program the paste
// bench (paste_bench.sh beside it) runs round after round beside its GTK 3
// peer (peer_gtk.c given the clipboard's document): the generated form is
// loaded on a first canvas host, a plain frame of 1260 x 980 shows a
// second canvas host holding an empty form, painted once. Then, timed from
// the copy to the frame's first complete paint after it: every component
// of the first form selected and copied (the clipboard's document built
// and put on the clipboard), the clipboard pasted into the empty form (the
// document read back, the components made with their elements written),
// the frame painted and what reached the screen read back (the paint
// checked: the pasted components drew).
//
//   lumide_formpaste_bench PROJECT-FOLDER [--text FILE] [--picture FILE.ppm]
//
// --text keeps the clipboard's document (the peer's input), --picture what
// reached the screen after the paste. Prints "ours: components N",
// "ours: paste-ms N" and, of that time, where the copy and the making of
// the components ended ("ours: copied-at-ms N", "ours: made-at-ms N");
// exits 1 with the reason when a step fails.
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumdesignkit/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/edits/FormClipboard.h"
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
#include <vector>

namespace fc = lumide::formclipboard;

namespace {

constexpr int kFrameWidth = 1260;
constexpr int kFrameHeight = 980;
constexpr char kEmptyForm[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                              "<FDL version=\"1.5\">\n"
                              "  <Form id=\"pasted\" left=\"0\" top=\"0\" width=\"1240\" height=\"940\">\n"
                              "    <Layout/>\n"
                              "  </Form>\n"
                              "</FDL>\n";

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

// The pixels that differ from the top-left one (a blank paint has none).
long Differing(const plat::WindowPixels& pixels)
{
    long differing = 0;
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        differing += pixels.bgra[i] != pixels.bgra[0] || pixels.bgra[i + 1] != pixels.bgra[1] ||
                     pixels.bgra[i + 2] != pixels.bgra[2];
    return differing;
}

long PaintAndRead(CWnd& frame, plat::WindowPixels& pixels)
{
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    if (!plat::ReadWindowPixels(frame.GetSafeHwnd(), &pixels) || pixels.bgra.size() < 4)
        return -1;
    return Differing(pixels);
}

void WritePicture(const plat::WindowPixels& pixels, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << pixels.width << ' ' << pixels.height << "\n255\n";
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        out << char(pixels.bgra[i + 2]) << char(pixels.bgra[i + 1]) << char(pixels.bgra[i]);
}

int Fail(const char* what)
{
    std::fprintf(stderr, "lumide_formpaste_bench: %s\n", what);
    return 1;
}

class BenchView : public FormCtrlView {
public:
    CTiUndoItemList* GetDesignUndoList() override { return &undo; }
    Cy_XString GetServiceId() const override { return Cy_XString("Base"); }
    CTiUndoItemList undo;
};

// The paste as the form view makes it, without a dialog: records into the
// second canvas's pending group, closed at the end.
class BenchPastePort : public fc::FormPastePort {
public:
    explicit BenchPastePort(CQDFormCtrl& canvas) : m_canvas(canvas) {}
    bool ShowPasteSpecial(fc::PasteOptions&) override { return true; }
    void CommitUndoGroup() override { (void)m_canvas.CommitUndoGroup(); }
    lumide::formbindings::BindItemsPort& Binds() override { return m_binds; }

private:
    CQDFormCtrl& m_canvas;
    lumide::formbindings::BindItemsPort m_binds;
};

struct Host {
    std::unique_ptr<CQDFormCtrl> canvas;
    BenchView view;
    Cy_ObjectPtrT<CTiFDLItem> item;
};

bool MakeHost(Host& host, CWnd& frame, const std::string& file)
{
    host.canvas = std::make_unique<CQDFormCtrl>(&frame);
    if (!host.canvas->Create(QDFORMCTRL_DIALOG, &frame))
        return false;
    host.canvas->SetView(&host.view);
    CRect client;
    frame.GetClientRect(&client);
    host.canvas->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    host.item = new CTiFDLItem();
    return host.item->Open(Cy_XString(file.c_str()), 127) && host.canvas->LoadForm(host.item.Get(), nullptr) == 1;
}

int Run(const std::string& project, const char* textFile, const char* picture)
{
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
    CAppProfile profile;
    profile.SetRegistryKey(u"Lumetra");
    profile.m_pszProfileName = u"FormPasteBench";
    CQDFormCtrl::Site().profile = [&profile] { return &profile; };
    Cy_PlatformApp::SetDesignMode(1);
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal());
    global->SetDesignMode(1);
    plat::ModuleHandle widgets = plat::LoadModule("lumwidgets");
    if (global->InitClassRegistry() != 0 || !widgets || global->RegisterModuleClasses(widgets) != 0)
        return Fail("no design-time engine with the component library");
    CQDFormCtrl::Site().platformGlobal = [&global](const Cy_XString&) { return global.Get(); };
    CQDPIDFormBase::Site().defaultGlobal = [&global] { return global.Get(); };

    // The source form in a frame of its own, off to the side.
    CWnd sourceFrame;
    if (!sourceFrame.CreateEx(0, nullptr, u"Form copy source", WS_OVERLAPPEDWINDOW, CRect(0, 0, kFrameWidth, kFrameHeight),
                              nullptr, 0))
        return Fail("no source frame");
    Host source;
    if (!MakeHost(source, sourceFrame, project + "/Base/bench.jfdl"))
        return Fail("the generated form did not load");
    const std::string emptyFile = project + "/Base/pasted.jfdl";
    std::ofstream(emptyFile, std::ios::binary) << kEmptyForm;
    CWnd frame;
    if (!frame.CreateEx(0, nullptr, u"Form paste bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        CRect(0, 0, kFrameWidth, kFrameHeight), nullptr, 0))
        return Fail("no frame window");
    Host target;
    if (!MakeHost(target, frame, emptyFile))
        return Fail("the empty form did not load");
    plat::WindowPixels pixels;
    if (PaintAndRead(frame, pixels) < 0)
        return Fail("the empty form never reached the screen");
    CQDPIDFormBase* from = source.canvas->GetDesignForm();
    CQDPIDFormBase* into = target.canvas->GetDesignForm();
    if (!from || !into)
        return Fail("no design forms");

    const double started = NowMs();
    std::vector<Cy_Object*> all;
    for (int i = 0; i < from->GetComponentObjectCount(); ++i)
        all.push_back(from->GetComponentObject(i));
    if (fc::CopyComponents(source.item.Get(), from, all) != 1)
        return Fail("the copy failed");
    const double copied = NowMs() - started;
    BenchPastePort port(*target.canvas);
    int special = 0;
    fc::PasteResult made;
    if (fc::PasteClipboard(target.item.Get(), into, fc::PasteOptions(), special, port, &made) != 1)
        return Fail("the paste failed");
    const double made_ms = NowMs() - started;
    const long painted = PaintAndRead(frame, pixels);
    const double pasted = NowMs() - started;
    if (made.components.size() != all.size() || painted <= 0)
        return Fail("the pasted components are not on the screen");
    if (textFile) {
        Cy_XString text;
        if (fc::GetClipboardText(text) != 1)
            return Fail("the clipboard's document cannot be read back");
        std::ofstream(textFile, std::ios::binary) << (text.GetString() ? text.GetString() : "");
    }
    if (picture)
        WritePicture(pixels, picture);
    std::printf("ours: components %zu\nours: paste-ms %.1f\nours: copied-at-ms %.1f\nours: made-at-ms %.1f\n",
                made.components.size(), pasted, copied, made_ms);
    std::fflush(stdout);
    for (Host* host : {&target, &source}) {
        host->canvas->DestroyWindow();
        host->canvas.reset();
        host->item = nullptr;
    }
    frame.DestroyWindow();
    sourceFrame.DestroyWindow();
    CQDFormCtrl::Site() = FormCtrlSite();
    CQDPIDFormBase::Site() = CQDFormSite();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* text = nullptr;
    const char* picture = nullptr;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--text")
            text = argv[i + 1];
        else if (std::string(argv[i]) == "--picture")
            picture = argv[i + 1];
        else
            argc = 0;
    }
    if (argc < 2 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: lumide_formpaste_bench PROJECT-FOLDER [--text FILE] [--picture FILE.ppm]\n");
        return 2;
    }
    return Run(argv[1], text, picture);
}
