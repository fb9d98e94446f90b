// In-process drag and drop on the GTK back end with real X input
// (xdotool; under xvfb-run, skipped without a display): a press in the
// source window starts the drag loop, the pointer carried over the target
// window enters it and moves over it, and the release drops the data
// object's bytes there. The loop's capture raises no GDK complaint.
#include "platform/com/DragDrop.h"
#include "platform/window/Clipboard.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>

namespace GtkDragDropTestLocal {

const bool kChosen = setenv("LUM_WINDOW_BACKEND", "gtk", 1) == 0;

// Target's calls in the order they came. Both tests that use Target share it, so the later one
// clears it before its drag.
std::vector<std::string> g_log;
// GDK's critical messages, from whichever thread GTK runs on.
std::atomic<int> g_gdkCriticals{0};

// Counts GDK's criticals and warnings, then writes every message as GLib
// would.
GLogWriterOutput CountingWriter(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    // The level is a set of flags, hence the mask. A negative field length marks a zero-terminated
    // string, and only then may the value be read as one.
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))
        for (gsize i = 0; i < count; ++i)
            if (std::string_view(fields[i].key) == "GLIB_DOMAIN" && fields[i].length < 0 &&
                std::string_view(static_cast<const char*>(fields[i].value)) == "Gdk")
                g_gdkCriticals.fetch_add(1);
    return g_log_writer_default(level, fields, count, data);
}
// Set by each test before its drag starts: SourceProc stores the bytes under this format and
// Target::Drop asks for them by it.
CLIPFORMAT g_format = 0;

// Lives on the test's stack, so the reference counts are fixed numbers and Release never deletes.
// The test must revoke the registration before the object goes out of scope.
class Target final : public IDropTarget {
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override
    {
        g_log.push_back("enter");
        *effect &= DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT DragOver(DWORD, POINTL, DWORD* effect) override
    {
        // Moves repeat for as long as the pointer is over the window, so a run of them is logged
        // once and the expected list does not depend on timing. back() needs a non-empty log,
        // which the enter before it provides.
        if (g_log.back() != "over")
            g_log.push_back("over");
        *effect &= DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT DragLeave() override
    {
        g_log.push_back("leave");
        return S_OK;
    }
    HRESULT Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override
    {
        std::string bytes;
        plat::GetDataBytes(data, g_format, bytes);
        g_log.push_back("drop " + bytes);
        *effect &= DROPEFFECT_COPY;
        return S_OK;
    }
};

class Source final : public IDropSource {
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    // Escape is looked at first, so it cancels even while the button is held. Otherwise the drag
    // goes on as long as MK_LBUTTON is set, and the first call without it ends the drag as a drop.
    HRESULT QueryContinueDrag(BOOL escape, DWORD keys) override
    {
        if (escape)
            return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

HRESULT g_result = E_FAIL;
DWORD g_effect = 99;
bool g_done = false;

// DoDragDrop runs its own loop inside this handler and returns when the drag is over, so the
// test's message loop stands still meanwhile. g_done is set last, once the result and effect are
// stored, and also keeps a later press from starting a second drag.
LRESULT SourceProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN && !g_done) {
        IDataObject* data = plat::NewMemoryDataObject();
        // Seven bytes, without the terminating zero, so the target logs exactly "drop dragged".
        plat::SetDataBytes(data, g_format, "dragged", 7);
        Source source;
        g_result = DoDragDrop(data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &g_effect);
        // Released only after the drag has returned, because the drop reads its bytes from this
        // object.
        data->Release();
        g_done = true;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace GtkDragDropTestLocal

TEST(GtkDragDropTest, ThePointerCarriesTheDataToTheTarget)
{
    namespace local = GtkDragDropTestLocal;
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ASSERT_TRUE(local::kChosen);
    ASSERT_STREQ("gtk", plat::CurrentWindowBackend().Name());
    if (std::system("command -v xdotool > /dev/null") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    local::g_format = CLIPFORMAT(RegisterClipboardFormatW(u"GtkDragDropTest"));
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &local::SourceProc;
    wc.lpszClassName = u"GtkDragDropTest";
    ASSERT_TRUE(RegisterClassExW(&wc));
    // The source covers x 100 to 220 and the target x 420 to 540, both y 640 to 720. So 160,680 is
    // the middle of the source, 300,680 lies in the gap, and 470,680 and 480,690 are inside the
    // target.
    HWND source = CreateWindowExW(0, u"GtkDragDropTest", u"source", WS_POPUP | WS_VISIBLE, 100, 640, 120, 80,
                                  nullptr, nullptr, nullptr, nullptr);
    HWND target = CreateWindowExW(0, u"GtkDragDropTest", u"target", WS_POPUP | WS_VISIBLE, 420, 640, 120, 80,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(source && target);
    std::vector<uint8_t> grey(size_t(120) * 80 * 4, 200);
    for (HWND hwnd : {source, target})
        ASSERT_TRUE(plat::PresentWindow(hwnd, RECT{0, 0, 120, 80}, grey.data(), 120 * 4, 120, 80, false));
    local::Target drop;
    ASSERT_EQ(S_OK, RegisterDragDrop(target, &drop));
    // Once per process, before the drag logs anything.
    static const bool kWriter = (g_log_set_writer_func(&local::CountingWriter, nullptr, nullptr), true);
    ASSERT_TRUE(kWriter);
    // Set to zero after the windows are up, so that only complaints from the drag itself are
    // counted.
    local::g_gdkCriticals = 0;

    // The command blocks until its last step, so it runs on its own thread while this one handles
    // messages. The first half second lets the loop below start, and the two stops inside the
    // target give it an enter and then a move.
    std::thread user([] {
        (void)std::system("xdotool sleep 0.5 mousemove 160 680 sleep 0.2 mousedown 1 sleep 0.2 "
                          "mousemove 300 680 sleep 0.2 mousemove 470 680 sleep 0.2 mousemove 480 690 "
                          "sleep 0.2 mouseup 1");
    });
    // GetMessageW blocks while the queue is empty. A tick every 10 ms wakes it, so the loop looks
    // at g_done again and its limit of 1000 messages is reached even if no input arrives.
    SetTimer(source, 7, 10, nullptr);
    MSG msg{};
    for (int i = 0; i < 1000 && !local::g_done && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i)
        DispatchMessageW(&msg);
    KillTimer(source, 7);
    // Joined before the assertions: a failed ASSERT returns at once, and destroying a thread that
    // is still joinable terminates the process.
    user.join();
    ASSERT_TRUE(local::g_done);
    EXPECT_EQ(DRAGDROP_S_DROP, local::g_result);
    // The source offered copy and move, and the target masked that down to copy. The variable
    // starts at 99, so this value shows that the drag wrote it.
    EXPECT_EQ(DWORD(DROPEFFECT_COPY), local::g_effect);
    EXPECT_EQ((std::vector<std::string>{"enter", "over", "drop dragged"}), local::g_log);
    EXPECT_EQ(0, local::g_gdkCriticals.load()) << "the capture grabbed a window GDK does not show";
    // Revoked while both the window and the stack object behind the registration still exist.
    RevokeDragDrop(target);
    DestroyWindow(source);
    DestroyWindow(target);
}

// A drag begun from input a program gave the layer (no button is down on
// the display server) sees no release: once that input is used up and
// nothing comes for a while, the loop ends as released, dropping where the
// pointer last was, instead of waiting for ever.
TEST(GtkDragDropTest, ADragFromGivenInputEndsWhenTheInputRunsOut)
{
    namespace local = GtkDragDropTestLocal;
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ASSERT_TRUE(local::kChosen);
    ASSERT_STREQ("gtk", plat::CurrentWindowBackend().Name());
    local::g_format = CLIPFORMAT(RegisterClipboardFormatW(u"GtkDragDropTest"));
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &local::SourceProc;
    // A class name of its own, since the first test leaves its class registered and registering
    // the same name again would fail.
    wc.lpszClassName = u"GtkGivenInputDragTest";
    ASSERT_TRUE(RegisterClassExW(&wc));
    HWND source = CreateWindowExW(0, u"GtkGivenInputDragTest", u"source", WS_POPUP | WS_VISIBLE, 100, 640, 120, 80,
                                  nullptr, nullptr, nullptr, nullptr);
    HWND target = CreateWindowExW(0, u"GtkGivenInputDragTest", u"target", WS_POPUP | WS_VISIBLE, 420, 640, 120, 80,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(source && target);
    local::Target drop;
    ASSERT_EQ(S_OK, RegisterDragDrop(target, &drop));
    local::g_log.clear();
    // Left true by an earlier drag, this would make SourceProc ignore the press and end the
    // message loop before it began.
    local::g_done = false;
    local::g_result = E_FAIL;

    using plat::window_input::MouseButton;
    // The whole input is given before any message is handled: a press in the middle of the source,
    // a stop in the gap and one over the target. The matching release is given only after the
    // loop, so it cannot be what ends the drag.
    ASSERT_TRUE(plat::window_input::MouseButtonDown(MouseButton::Left, POINT{160, 680}));
    ASSERT_TRUE(plat::window_input::MouseMove(POINT{300, 680}));
    ASSERT_TRUE(plat::window_input::MouseMove(POINT{470, 680}));
    SetTimer(source, 7, 10, nullptr);
    MSG msg{};
    for (int i = 0; i < 1000 && !local::g_done && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i)
        DispatchMessageW(&msg);
    KillTimer(source, 7);
    (void)plat::window_input::MouseButtonUp(MouseButton::Left, POINT{470, 680});
    ASSERT_TRUE(local::g_done) << "the loop still waits for a release that cannot come";
    EXPECT_EQ(DRAGDROP_S_DROP, local::g_result);
    EXPECT_EQ((std::vector<std::string>{"enter", "over", "drop dragged"}), local::g_log);
    RevokeDragDrop(target);
    DestroyWindow(source);
    DestroyWindow(target);
}

namespace GtkDragDropTestLocal {

// A drop target that logs the drag of another program and the bytes it
// takes at the drop.
class OtherProgramTarget final : public IDropTarget {
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override
    {
        const FORMATETC text{CLIPFORMAT(CF_UNICODETEXT), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        const FORMATETC files{CLIPFORMAT(CF_HDROP), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        // Records which formats are on offer at the enter, before any bytes are asked for, giving
        // "enter text" or "enter files".
        log.push_back(std::string("enter") + (data->QueryGetData(&text) == S_OK ? " text" : "") +
                      (data->QueryGetData(&files) == S_OK ? " files" : ""));
        *effect &= DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT DragOver(DWORD, POINTL, DWORD* effect) override
    {
        if (log.back() != "over")
            log.push_back("over");
        *effect &= DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT DragLeave() override
    {
        log.push_back("leave");
        return S_OK;
    }
    HRESULT Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) override
    {
        // All three formats are asked for in both cases. The strings start empty, and the test
        // expects those the source did not offer to stay so.
        plat::GetDataBytes(data, CF_UNICODETEXT, unicode);
        plat::GetDataBytes(data, CF_TEXT, narrow);
        plat::GetDataBytes(data, CF_HDROP, files);
        at = point;
        log.push_back("drop");
        // Ends the test's message loop, so it is set after the bytes and the point have been
        // stored.
        dropped = true;
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    std::vector<std::string> log;
    std::string unicode, narrow, files;
    POINTL at{};
    bool dropped = false;
};

}  // namespace GtkDragDropTestLocal

// Text and files dragged from a GTK program of its own onto a registered
// window: the target hears the enter (the formats promised), the moves
// and the drop, which fetched the bytes from the other program.
TEST(GtkDragDropTest, DragsFromAnotherProgramReachTheDropTarget)
{
    namespace local = GtkDragDropTestLocal;
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ASSERT_TRUE(local::kChosen);
    if (std::system("command -v xdotool > /dev/null") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.lpszClassName = u"GtkOtherProgramDropTest";
    ASSERT_TRUE(RegisterClassExW(&wc));
    HWND window = CreateWindowExW(0, u"GtkOtherProgramDropTest", u"target", WS_POPUP | WS_VISIBLE, 420, 640, 120,
                                  80, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    std::vector<uint8_t> grey(size_t(120) * 80 * 4, 200);
    ASSERT_TRUE(plat::PresentWindow(window, RECT{0, 0, 120, 80}, grey.data(), 120 * 4, 120, 80, false));

    struct Case {
        std::string arguments;
        std::string unicode;  // UTF-16 bytes with the zero
        std::string narrow;
        std::vector<std::u16string> files;
    };
    const std::u16string text = u"peer text \u00e9";
    // The arguments go through a shell, so the quotes keep a path with a space in one piece. The
    // text has 11 UTF-16 units; with the zero that is 12 * 2 = 24 bytes, while the narrow form
    // takes 13, as the last letter needs two bytes in UTF-8.
    const Case cases[] = {
        {"--text 'peer text \xc3\xa9'",
         std::string(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * 2), "peer text \xc3\xa9" + std::string(1, '\0'),
         {}},
        {"'/tmp/a b/form1.jfdl' '/tmp/caf\xc3\xa9.css'", "", "", {u"/tmp/a b/form1.jfdl", u"/tmp/caf\u00e9.css"}},
    };
    for (const Case& c : cases) {
        // A new target for each case, so the log, bytes and dropped flag start afresh. It is
        // registered and revoked within the same turn.
        local::OtherProgramTarget target;
        ASSERT_EQ(S_OK, RegisterDragDrop(window, &target));
        const std::string command = std::string("'") + LUM_GTK_DROP_SOURCE + "' " + c.arguments;
        FILE* source = popen(command.c_str(), "r");
        ASSERT_NE(source, nullptr);
        char line[16] = {};
        // Waits until the other program prints a line, so the pointer does not set off before its
        // window is up. Null means it ended without printing.
        ASSERT_NE(fgets(line, sizeof line, source), nullptr) << "the drag source did not come up";
        std::thread user([] {
            (void)std::system("xdotool sleep 0.3 mousemove 160 680 sleep 0.2 mousedown 1 sleep 0.2 "
                              "mousemove 200 680 sleep 0.2 mousemove 300 680 sleep 0.2 mousemove 470 680 "
                              "sleep 0.2 mousemove 480 690 sleep 0.3 mouseup 1");
        });
        SetTimer(window, 7, 10, nullptr);
        MSG msg{};
        for (int i = 0; i < 1500 && !target.dropped && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i)
            DispatchMessageW(&msg);
        KillTimer(window, 7);
        user.join();
        // Waits for the other program to exit, so its window is gone before the next case starts
        // one.
        pclose(source);
        // Done before the assertions, since a failed one returns and would leave the window
        // registered to a target that no longer exists.
        RevokeDragDrop(window);
        ASSERT_TRUE(target.dropped) << c.arguments;
        EXPECT_EQ(target.log, (std::vector<std::string>{c.files.empty() ? "enter text" : "enter files", "over",
                                                        "drop"}))
            << c.arguments;
        EXPECT_EQ(target.unicode, c.unicode);
        EXPECT_EQ(target.narrow, c.narrow);
        EXPECT_EQ(target.files, c.files.empty() ? std::string() : plat::FileDropBytes(c.files));
        // The point is in screen coordinates, the place of the release; relative to the window at
        // 420,640 it would be 60,50.
        EXPECT_EQ(target.at.x, 480);
        EXPECT_EQ(target.at.y, 690);
    }
    DestroyWindow(window);
}
