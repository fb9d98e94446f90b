// The call stack pane over the headless window layer, with a controller
// whose library is a recording stand-in: rows and icons from a backtrace
// reply, frame selection, the double click's two roads and a missing file.
#include "lumide/debugger/ui/CBarCallStack.h"

#include "tests/debugger/RecordingDebugHost.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/images/CQDImageListArray.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

using namespace lumide::debugger;
using wizardharness::Pump;

namespace {

// Records the commands the sender hands the library.
class SentCommands : public IDebugControl {
public:
    bool StartDebug(int, const char*) override { return true; }
    // The sender thread writes here while the test thread polls through Sent(), so both sides take
    // the lock.
    void DebugCommand(const char* command) override
    {
        std::lock_guard<std::mutex> hold(lock);
        sent.push_back(command);
    }
    std::string GetDebugMessage() override { return std::string(); }
    void RunDebug() override {}
    bool IsRunning() override { return running; }
    bool IsTerminate() override { return terminate; }
    std::vector<std::string> Sent()
    {
        std::lock_guard<std::mutex> hold(lock);
        return sent;
    }

    std::mutex lock;
    std::vector<std::string> sent;
    std::atomic<bool> running{false};
    // True stands for no debug run, so a pane starts out without one; StartSender clears it and
    // StopSender sets it again.
    std::atomic<bool> terminate{true};
};

class Site : public CallStackSite {
public:
    CQDDebugCtrl* Controller() override { return controller; }
    IScriptMapSite& MapSite() override { return *host; }
    bool HasStoredBreakpoint(const std::string& file, int line) override
    {
        return breakpoints.count(file + ":" + std::to_string(line)) > 0;
    }
    CLumcodeedit* OpenEditorFor(const std::string& file) override
    {
        opened.push_back(file);
        return editor;
    }
    // Each file counts as present unless a test names it in missing, so the made-up paths need
    // nothing on disk.
    bool FileExists(const std::string& file) override { return missing.count(file) == 0; }
    void ShowErrorBox(const std::string& title, const std::string& text, uint32_t flags) override
    {
        boxes.push_back(title + "|" + text + "|" + std::to_string(flags));
    }
    CImageList* FrameImages() override { return images; }
    void ShowSource(const std::string& function, const std::string& source) override
    {
        shown.push_back(function + "|" + source);
    }

    // Borrowed pointers: the fixture owns what they point to. SetUp fills in all but editor, which
    // MakeEditor sets.
    test::RecordingDebugHost* host = nullptr;
    CQDDebugCtrl* controller = nullptr;
    CLumcodeedit* editor = nullptr;
    CImageList* images = nullptr;
    std::set<std::string> breakpoints;
    std::set<std::string> missing;
    std::vector<std::string> opened, boxes, shown;
};

const std::string kThreeFrames = "inner|file:///w/a.js|3|function inner() {}[frame end]\n"
                                 "registerScript.outer|file:///w/b.js|9|\nouter();[frame end]\n"
                                 "main|file:///w/c.js|0|\nmain();[frame end]\n"
                                 "lost|file:///w/d.js|1|\nno marker after it";

class CallStackPane : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        ASSERT_TRUE(lists.BuildImageLists());
        site.images = lists.GetImageList(3);
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 700, 200, nullptr, nullptr));
        auto owned = std::make_unique<SentCommands>();
        // The controller takes ownership below, so this plain pointer is the test's way to the
        // commands and flags; it holds good until controller is reset.
        control = owned.get();
        controller = std::make_unique<CQDDebugCtrl>(host, std::move(owned));
        host.controller = controller.get();
        site.host = &host;
        site.controller = controller.get();
        pane = std::make_unique<CBarCallStack>(site, &holder);
        ASSERT_TRUE(pane->Create(kIdCallStackPane, &holder));
        pane->MoveWindow(0, 0, 700, 200);
        pane->ShowWindow(SW_SHOW);
        pane->EnableWindow(TRUE);
        Pump();
    }
    void TearDown() override
    {
        // The thread runs inside the controller, so it is joined before anything it could reach
        // goes away. The pane follows, then the holder that is its parent, and the controller the
        // site still points to goes after both.
        StopSender();
        pane->DestroyWindow();
        pane.reset();
        if (editor.GetSafeHwnd())
            editor.DestroyWindow();
        holder.DestroyWindow();
        controller.reset();
        WizardTest::TearDown();
    }
    // A debug run exists; its sender hands the queued commands on.
    void StartSender()
    {
        // Cleared before the thread starts, so the loop finds a run from its first look; set the
        // other way round, it could end at once.
        control->terminate = false;
        sender = std::thread([this] { controller->SenderLoop(); });
    }
    void StopSender()
    {
        // The flag goes up before the join, since the loop has to see the run as over to return. A
        // test that never started a sender has nothing to join.
        control->terminate = true;
        if (sender.joinable())
            sender.join();
    }
    // Commands arrive from the other thread some time after a frame is selected. Polls each
    // millisecond for at most five seconds, and a command that never comes gives false instead of
    // a hang.
    bool WaitSent(size_t n)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (control->Sent().size() < n && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return control->Sent().size() >= n;
    }
    int Icon(int row, int column = 0)
    {
        LVITEMW item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        item.iSubItem = column;
        EXPECT_TRUE(pane->List().GetItem(&item));
        return item.iImage;
    }
    std::string Cell(int row, int column) { return pane->List().GetItemText(row, column).ToUtf8(); }
    void DoubleClick(int row, int column)
    {
        // Selects and focuses the row first, as a real click would, then sends the notification
        // the list gives its parent. SendMessage returns after the pane has handled it, so a test
        // can check results at once.
        pane->List().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        NMITEMACTIVATE activate{};
        activate.hdr.hwndFrom = pane->List().GetSafeHwnd();
        activate.hdr.idFrom = kIdCallStackList;
        activate.hdr.code = NM_DBLCLK;
        activate.iItem = row;
        activate.iSubItem = column;
        pane->SendMessage(WM_NOTIFY, kIdCallStackList, reinterpret_cast<LPARAM>(&activate));
    }
    void MakeEditor()
    {
        ASSERT_TRUE(editor.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &holder, 7));
        editor.SetTextUtf8("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
        site.editor = &editor;
    }

    CQDImageListArray lists;
    CWnd holder;
    test::RecordingDebugHost host;
    SentCommands* control = nullptr;
    std::unique_ptr<CQDDebugCtrl> controller;
    Site site;
    std::unique_ptr<CBarCallStack> pane;
    std::thread sender;
    CLumcodeedit editor;
};

TEST_F(CallStackPane, FillListsTheClosedFramesInReplyOrder)
{
    pane->Fill(kThreeFrames);
    ASSERT_EQ(3, pane->List().GetItemCount());
    const char* rows[3][3] = {{"inner", "/w/a.js", "4"}, {"outer", "/w/b.js", "10"}, {"main", "/w/c.js", "1"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(rows[row][column], Cell(row, column)) << row << "," << column;
        EXPECT_EQ("", Cell(row, 3));
        EXPECT_EQ(kIconFrameSource, Icon(row, 3));
    }
    EXPECT_EQ(kIconTopFrame, Icon(0));
    EXPECT_EQ(kIconFrame, Icon(1));
    EXPECT_EQ(kIconFrame, Icon(2));

    // A fill replaces what was there.
    pane->Fill("only|file:///w/a.js|0|\nx[frame end]\n");
    EXPECT_EQ(1, pane->List().GetItemCount());
}

TEST_F(CallStackPane, TopFrameShowsTheBreakpointIconOnlyForItsExactLine)
{
    site.breakpoints = {"/w/a.js:5", "/w/b.js:4"};
    pane->Fill(kThreeFrames);
    EXPECT_EQ(kIconTopFrame, Icon(0));
    site.breakpoints.insert("/w/a.js:4");
    pane->Fill(kThreeFrames);
    EXPECT_EQ(kIconFrameAtBreakpoint, Icon(0));
}

TEST_F(CallStackPane, SelectingFramesMovesTheSelectedIcon)
{
    pane->Fill(kThreeFrames);
    // No debug run: nothing changes.
    pane->SelectFrame(2);
    EXPECT_EQ(kIconFrame, Icon(2));
    EXPECT_EQ(0, pane->SelectedFrame());

    StartSender();
    // Row 2 is selected and then given up for row 1, so it has to fall back to the plain icon,
    // while row 0 keeps the top icon throughout.
    pane->SelectFrame(2);
    pane->SelectFrame(1);
    EXPECT_EQ(kIconTopFrame, Icon(0));
    EXPECT_EQ(kIconSelectedFrame, Icon(1));
    EXPECT_EQ(kIconFrame, Icon(2));
    EXPECT_EQ(1, pane->SelectedFrame());
    pane->SelectFrame(0);
    EXPECT_EQ(kIconTopFrame, Icon(0));
    EXPECT_EQ(kIconFrame, Icon(1));
    ASSERT_TRUE(WaitSent(1));
    EXPECT_EQ("frame 2", control->Sent()[0]);

    site.breakpoints.insert("/w/a.js:4");
    pane->Fill(kThreeFrames);
    pane->SelectFrame(2);
    Pump();
    wizardharness::ExpectReferencePicture(pane->GetSafeHwnd(), "call_stack");
}

TEST_F(CallStackPane, DoubleClickGoesToTheFrameOrShowsItsSource)
{
    MakeEditor();
    pane->Fill(kThreeFrames);
    StartSender();

    // Column 3 holds the source icon, so this click shows the source and opens no file; the
    // newline in front of outer(); is gone.
    DoubleClick(1, 3);
    EXPECT_EQ(std::vector<std::string>{"outer|outer();"}, site.shown);
    EXPECT_TRUE(site.opened.empty());

    DoubleClick(1, 0);
    EXPECT_EQ(std::vector<std::string>{"/w/b.js"}, site.opened);
    EXPECT_EQ(9, editor.FindMarker(0, 8, 1));
    EXPECT_EQ(10, editor.GetCurrentLineNumber());
    EXPECT_EQ("/w/b.js", pane->FrameFile());
    EXPECT_EQ(10, pane->FrameLine());
    EXPECT_EQ(kIconSelectedFrame, Icon(1));
    ASSERT_TRUE(WaitSent(1));
    EXPECT_EQ("frame 1", control->Sent()[0]);

    // Row 0 takes the current-line marker; the frame marker goes.
    DoubleClick(0, 1);
    EXPECT_EQ(-1, editor.FindMarker(0, 8, 1));
    EXPECT_EQ(3, editor.FindMarker(0, 4, 1));

    pane->ClearFrameMarker();
    EXPECT_EQ("", pane->FrameFile());
    EXPECT_EQ(-1, pane->FrameLine());
}

TEST_F(CallStackPane, MissingFileIsReportedAndNothingOpens)
{
    MakeEditor();
    site.missing = {"/w/c.js"};
    pane->Fill(kThreeFrames);
    StartSender();
    pane->GoToFrame(2);
    EXPECT_EQ(std::vector<std::string>{"Error|This file is not exist. \n\"/w/c.js\"|16"}, site.boxes);
    EXPECT_TRUE(site.opened.empty());
    EXPECT_EQ(-1, pane->FrameLine());
}

TEST_F(CallStackPane, AddFrameOnlyWhileTheRuntimeRuns)
{
    pane->AddFrame("f", "file:///w/a.js", 7);
    EXPECT_EQ(0, pane->List().GetItemCount());
    control->running = true;
    pane->AddFrame("f", "file:///w/a.js", 7);
    ASSERT_EQ(1, pane->List().GetItemCount());
    EXPECT_EQ("/w/a.js", Cell(0, 1));
    // AddFrame lists the line as given, 7 as 7, where Fill adds one to the reply's line.
    EXPECT_EQ("7", Cell(0, 2));
    // Without a source record the source icon shows nothing.
    DoubleClick(0, 3);
    EXPECT_TRUE(site.shown.empty());
}

} // namespace
