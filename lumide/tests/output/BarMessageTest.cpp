// The output pane: the kinds and their prefixes, the two line endings,
// refused lines, Clear, lines from two threads, the caret left where the
// user put it, the jump from a script error line, the bounded send and the
// editor's set-up.
#include "tests/controls/ControlsHarness.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace wizardharness;

namespace BarMessageTest {

// Drives a real output pane, from the thread that made it and from workers. Accepted lines enter a
// queue and reach the editor when a message is handled, so the tests check return values and
// QueuedLines, pump, then compare the editor's whole text. Navigator records the jumps a double
// click asks for, while a hook fills g_sent with what the editor was sent.
struct Navigator : lumide::ISourceNavigator {
    BOOL GoToSource(const std::string& file, int line) override
    {
        calls.emplace_back(file, line);
        return TRUE;
    }
    std::vector<std::pair<std::string, int>> calls;
};

// Messages sent to one window, through the send hook.
std::vector<std::pair<UINT, WPARAM>> g_sent;
HWND g_watched = nullptr;
// Windows calls this for sent messages before their window gets them; posted ones do not pass
// here. Every call is handed on, so other hooks in the chain still run.
LRESULT WatchSends(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent->hwnd == g_watched)
        g_sent.emplace_back(sent->message, sent->wParam);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class BarMessageSuite : public controlsharness::HolderTest {
protected:
    void SetUp() override
    {
        // The base comes first because the pane is created inside its holder window. TearDown goes
        // the other way round, so the pane is gone before the base cleans up.
        HolderTest::SetUp();
        ASSERT_TRUE(pane.Create(lumide::kBarMessageDialogId, &holder));
        pane.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_SHOWWINDOW);
    }
    void TearDown() override
    {
        pane.DestroyWindow();
        HolderTest::TearDown();
    }
    std::string Text() { return pane.Editor().GetTextUtf8(); }

    CBarMessage pane{nullptr};
};

TEST_F(BarMessageSuite, KindsPrefixTheirLinesAndAnyOtherKindIsRefused)
{
    struct Row {
        int kind;
        int result;
        const char* shown;
    } rows[] = {
        {0, 1, "[Error:] text\n"}, {1, 1, "[Warning:] text\n"}, {2, 1, "text\n"}, {3, -1, ""}, {-1, -1, ""},
    };
    for (const Row& row : rows) {
        pane.Clear();
        EXPECT_EQ(pane.AddMessage(row.kind, "%s", "text"), row.result) << row.kind;
        EXPECT_EQ(pane.QueuedLines(), row.result == 1 ? 1u : 0u) << row.kind;
        Pump();
        EXPECT_EQ(Text(), row.shown) << row.kind;
    }
    pane.Clear();
    EXPECT_EQ(pane.PostLine(1, "n=%d", 5), 1);
    EXPECT_EQ(pane.SendLine(0, "s"), 1);  // the UI thread's own send runs at once
    // Both calls share one queue, and a handled message shows the front line, whichever call added
    // it. With n=5 posted and then s sent, the send shows n=5 and s waits for the pump. This keeps
    // the order, but a result of 1 does not prove that the sent line is visible.
    EXPECT_EQ(Text(), "[Warning:] n=5\n");  // the send showed the front line at once
    Pump();
    EXPECT_EQ(Text(), "[Warning:] n=5\n[Error:] s\n");
}

TEST_F(BarMessageSuite, LineEndingsStringIdsAndRefusals)
{
    EXPECT_EQ(pane.AddMessage("a\n"), 1);
    Pump();
    EXPECT_EQ(Text(), "a\n");
    // The two calls treat a final newline differently: AddMessage kept the same text as one line,
    // while PostLine adds its own ending regardless, which leaves an empty line.
    EXPECT_EQ(pane.PostLine("a\n"), 1);
    Pump();
    EXPECT_EQ(Text(), "a\na\n\n");

    static const STRINGTABLEROW rows[] = {{29401, u"Fail to open file : \"%s\""}, {29402, u""}};
    lummfc::RegisterStringTable(nullptr, rows, 2);
    pane.Clear();
    EXPECT_EQ(pane.AddMessage(lumide::StringId{29401}, "/p/x"), 1);
    EXPECT_EQ(pane.AddMessage(0, lumide::StringId{29401}, "/p/y"), 1);
    // An id can lack text in two ways: 29402 is registered with none, 29499 is not in the table.
    // Neither may add a line.
    EXPECT_EQ(pane.AddMessage(lumide::StringId{29402}), -1);
    EXPECT_EQ(pane.AddMessage(lumide::StringId{29499}), -1);
    EXPECT_EQ(pane.AddMessage(7, lumide::StringId{29401}, "z"), -1);
    EXPECT_EQ(pane.AddMessage(nullptr), -1);
    Pump();
    EXPECT_EQ(Text(), "Fail to open file : \"/p/x\"\n[Error:] Fail to open file : \"/p/y\"\n");

    // Clear empties the editor, not the queue.
    pane.AddMessage("q1");
    pane.AddMessage("q2");
    pane.Clear();
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(pane.QueuedLines(), 2u);
    EXPECT_FALSE(pane.Editor().GetModify());
    Pump();
    EXPECT_EQ(Text(), "q1\nq2\n");

    // No editor window: refused, nothing queued.
    CBarMessage unmade(nullptr);
    EXPECT_EQ(unmade.AddMessage(2, "x"), -1);
    EXPECT_EQ(unmade.PostLine("x"), -1);
    EXPECT_EQ(unmade.QueuedLines(), 0u);
}

TEST_F(BarMessageSuite, LinesFromTwoThreadsShowWholeOnceInQueueOrder)
{
    auto writer = [this](char who) {
        for (int i = 0; i < 1000; ++i)
            pane.AddMessage("%c%04d-%s", who, i, "the rest of the line");
    };
    std::thread a(writer, 'a'), b(writer, 'b');
    // Both writers finish before this thread handles a message, so AddMessage must not wait for
    // the UI thread, or these joins would stall.
    a.join();
    b.join();
    Pump();
    const std::string text = Text();
    int next[2] = {0, 0};
    size_t lines = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(at, end - at);
        // One letter, four digits, a dash and the 20 characters of the fixed text make 26; a torn
        // or mixed line would differ.
        ASSERT_EQ(line.size(), 26u) << line;
        const int who = line[0] - 'a';
        ASSERT_TRUE(who == 0 || who == 1) << line;
        // Each writer has its own counter: the two may interleave freely, but each one's numbers
        // must run 0, 1, 2 without gap or repeat.
        EXPECT_EQ(std::stoi(line.substr(1, 4)), next[who]++) << line;
        EXPECT_EQ(line.substr(5), "-the rest of the line");
        ++lines;
        at = end + 1;
    }
    EXPECT_EQ(lines, 2000u);
    EXPECT_EQ(next[0], 1000);
    EXPECT_EQ(next[1], 1000);
}

TEST_F(BarMessageSuite, TheCaretFollowsTheEndOnlyWhenItStoodThere)
{
    pane.AddMessage("first");
    pane.AddMessage("second");
    Pump();
    EXPECT_EQ(pane.Editor().GetCurrentPos(), pane.Editor().GetLength());
    pane.Editor().SetCurrentPos(2);
    pane.AddMessage("third");
    Pump();
    EXPECT_EQ(pane.Editor().GetCurrentPos(), 2);
    EXPECT_EQ(Text(), "first\nsecond\nthird\n");
}

TEST_F(BarMessageSuite, ADoubleClickOnAScriptErrorLineOpensItsSource)
{
    Navigator navigator;
    pane.SetSourceNavigator(&navigator);
    pane.AddMessage("plain line");
    pane.AddMessage("Demo: Script Error : x is not defined [/p/a.jfdl][line:12]");
    Pump();
    const HWND editor = pane.Editor().GetSafeHwnd();
    g_watched = editor;
    g_sent.clear();
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchSends, nullptr, GetCurrentThreadId());

    pane.Editor().SetCurrentPos(0);
    MSG click{editor, WM_LBUTTONDBLCLK, 0, 0, 0, {}};
    EXPECT_FALSE(pane.PreTranslateMessage(&click));
    EXPECT_TRUE(navigator.calls.empty());

    pane.Editor().SetCurrentPos(pane.Editor().GetPositionFromLine(1) + 3);
    EXPECT_TRUE(pane.PreTranslateMessage(&click));
    ASSERT_EQ(navigator.calls.size(), 1u);
    EXPECT_EQ(navigator.calls[0], (std::pair<std::string, int>{"/p/a.jfdl", 12}));
    EXPECT_NE(std::find(g_sent.begin(), g_sent.end(), std::pair<UINT, WPARAM>{2422, 2}), g_sent.end());
    UnhookWindowsHookEx(hook);
    g_watched = nullptr;
}

TEST_F(BarMessageSuite, ASendFromAWorkerLapsesAfter500MsAndTheLineStillShows)
{
    int answer = -1;
    std::thread worker([&] { answer = pane.SendLine("from the worker"); });
    worker.join();  // this thread takes no message meanwhile
    // 0 means the wait ran out, unlike -1 for a refused line: the text stays queued and the pump
    // below shows it.
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(pane.QueuedLines(), 1u);
    Pump();
    EXPECT_EQ(Text(), "from the worker\n");
    EXPECT_EQ(pane.QueuedLines(), 0u);
}

TEST_F(BarMessageSuite, TheEditorIsReadOnlyAndFillsThePane)
{
    CLumcodeedit& editor = pane.Editor();
    EXPECT_TRUE(editor.GetReadOnly());
    EXPECT_EQ(editor.GetCodePage(), 65001u);
    EXPECT_EQ(editor.GetDlgCtrlID(), lumide::kBarMessageEditorId);
    // A size other than the 300 by 200 of SetUp, so the editor matches only if it follows the
    // pane's resizing.
    pane.SetWindowPos(nullptr, 0, 0, 420, 260, SWP_NOZORDER | SWP_NOMOVE);
    Pump();
    CRect client;
    pane.GetClientRect(&client);
    EXPECT_EQ(ChildRect(pane.GetSafeHwnd(), lumide::kBarMessageEditorId), client);
    // The user cannot type into it.
    editor.SetFocus();
    editor.SendMessage(WM_CHAR, 'x', 0);
    EXPECT_EQ(pane.Editor().GetTextUtf8(), "");
}

}  // namespace BarMessageTest
