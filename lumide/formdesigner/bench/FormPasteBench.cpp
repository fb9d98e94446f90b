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
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/bench/CanvasBenchScene.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "lumide/formdesigner/edits/FormClipboard.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fc = lumide::formclipboard;

namespace {

using canvas_bench::NowMs;
using canvas_bench::PaintAndRead;

constexpr int kFrameWidth = 1260;
constexpr int kFrameHeight = 980;
constexpr char kEmptyForm[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                              "<FDL version=\"1.5\">\n"
                              "  <Form id=\"pasted\" left=\"0\" top=\"0\" width=\"1240\" height=\"940\">\n"
                              "    <Layout/>\n"
                              "  </Form>\n"
                              "</FDL>\n";

int Fail(const char* what)
{
    std::fprintf(stderr, "lumide_formpaste_bench: %s\n", what);
    return 1;
}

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
    canvas_bench::BenchView view;
    Cy_ObjectPtrT<CTiFDLItem> item;
};

bool MakeHost(Host& host, CWnd& frame, const lumide::CanvasSites& sites, const std::string& file)
{
    host.canvas = std::make_unique<CQDFormCtrl>(&frame, sites);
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
    canvas_bench::Scene scene;
    if (const char* failed = scene.StartEngine(u"FormPasteBench"))
        return Fail(failed);

    // The source form in a frame of its own, off to the side.
    CWnd sourceFrame;
    if (!sourceFrame.CreateEx(0, nullptr, u"Form copy source", WS_OVERLAPPEDWINDOW, CRect(0, 0, kFrameWidth, kFrameHeight),
                              nullptr, 0))
        return Fail("no source frame");
    Host source;
    if (!MakeHost(source, sourceFrame, scene.Sites(), project + "/Base/bench.jfdl"))
        return Fail("the generated form did not load");
    const std::string emptyFile = project + "/Base/pasted.jfdl";
    std::ofstream(emptyFile, std::ios::binary) << kEmptyForm;
    CWnd frame;
    if (!frame.CreateEx(0, nullptr, u"Form paste bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        CRect(0, 0, kFrameWidth, kFrameHeight), nullptr, 0))
        return Fail("no frame window");
    Host target;
    if (!MakeHost(target, frame, scene.Sites(), emptyFile))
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
        canvas_bench::WritePicture(pixels, picture);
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
