// The breakpoints pane over the headless window layer: F9 and Ctrl+F9 on
// a script editor with the store checked after each key, deletes while a
// run exists, Enable/Disable All, the go-to-source roads and their two
// messages, the start-up send of every ticked row, and the markers put on
// an editor as it opens a file.
#include "lumide/debugger/ui/CBarBreakpoint.h"

#include "tests/debugger/RecordingDebugHost.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/base/IdeState.h"
#include "lumide/debugger/core/CQDDebugCtrl.h"
#include "lumide/images/CQDImageListArray.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

using namespace lumide::debugger;
using wizardharness::Pump;

namespace breakpointpanetest {

// Records the commands sent and answers each, as the runtime does.
class SentCommands : public IDebugControl {
public:
    bool StartDebug(int, const char*) override { return true; }
    void DebugCommand(const char* command) override
    {
        std::lock_guard<std::mutex> hold(lock);
        sent.push_back(command);
        // Counts the replies still owed, so that each command is answered once and GetDebugMessage
        // stays empty when nothing was sent.
        ++unanswered;
    }
    std::string GetDebugMessage() override
    {
        // Sleeps before taking the lock: the reader loop polls this, and it should neither spin
        // nor keep DebugCommand waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard<std::mutex> hold(lock);
        if (unanswered == 0)
            return std::string();
        --unanswered;
        // The same text answers any command; the tests look at what was sent, not at what the
        // reply says.
        return "cleared breakpoint #0";
    }
    void RunDebug() override {}
    bool IsRunning() override { return false; }
    bool IsTerminate() override { return terminate; }
    std::vector<std::string> Sent()
    {
        std::lock_guard<std::mutex> hold(lock);
        return sent;
    }

    // Guards sent and unanswered, which the sender, the reader and the test thread share.
    std::mutex lock;
    std::vector<std::string> sent;
    // Ends the controller's loops when true. It is atomic because it is read without the lock, and
    // starts true so that no run exists until StartSender clears it.
    std::atomic<bool> terminate{true};
    int unanswered = 0;
};

class Site : public BreakpointPaneSite {
public:
    _xmlNode* BreakpointsRoot() override { return root; }
    std::string ProjectFolder() override { return folder; }
    CQDDebugCtrl* Controller() override { return controller; }
    IScriptMapSite& MapSite() override { return *host; }
    CLumcodeedit* ActiveScriptEditor(std::string& path, bool& focused) override
    {
        // The path is filled in even when there is no editor; an empty activeFile stands for no
        // script editor being active.
        path = activeFile;
        focused = true;
        return activeFile.empty() ? nullptr : editor;
    }
    CLumcodeedit* OpenEditorOf(const std::string& file) override { return file == openFile ? editor : nullptr; }
    SourceOpen OpenSource(const std::string& path, CLumcodeedit*& out) override
    {
        // The attempt is recorded and the editor handed out before the outcome is decided, so
        // callers must go by the result and not by the pointer. Only a successful open changes
        // openFile.
        opened.push_back(path);
        out = editor;
        if (missing.count(path))
            return SourceOpen::NotInProject;
        if (path == adlWithSourceOpen)
            return SourceOpen::AdlSourceOpen;
        openFile = path;
        return SourceOpen::Opened;
    }
    std::string ResolveServiceName(const std::string& name) override
    {
        // A single service name is known. Others resolve to an empty text, which GoToSource has to
        // take as a file it cannot open.
        return name == "Base::f.jfdl" ? "file://" + host->project + "/f.jfdl" : std::string();
    }
    void ShowErrorBox(const std::string& title, const std::string& text, uint32_t flags) override
    {
        boxes.push_back(title + "|" + text + "|" + std::to_string(flags));
    }
    void AddDebugMessage(const std::string& text, int kind) override
    {
        debugLines.push_back(std::to_string(kind) + " " + text);
    }
    // Dropped here; the messages about lines beyond the end reach the tests through OutputLines
    // instead.
    void AddOutputMessage(const std::string& text, int kind) override {}
    CImageList* RowImages() override { return images; }

    // The pointers below are borrowed: the test fixture owns what they refer to and sets them in
    // SetUp before the pane is created.
    _xmlNode* root = nullptr;
    std::string folder;
    CQDDebugCtrl* controller = nullptr;
    test::RecordingDebugHost* host = nullptr;
    CLumcodeedit* editor = nullptr;
    CImageList* images = nullptr;
    std::string activeFile, openFile, adlWithSourceOpen;
    std::set<std::string> missing;
    std::vector<std::string> opened, boxes, debugLines;
};

// The output pane's lines (the store reports lines beyond a file's end).
class OutputLines : public lumide::IdeOutputLines {
public:
    void AddMessage(int kind, uint32_t, const Cy_XString& text) override
    {
        lines.push_back(std::to_string(kind) + " " + text.GetString());
    }
    std::vector<std::string> lines;
};

// Puts a real pane and a real script editor into one holder window, with a real controller behind
// them whose commands end in SentCommands. Most tests stay on one thread; those that need commands
// to go out call StartSender, and TearDown stops the threads again.
class BreakpointPane : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // The lists have to be built before GetImageList can supply the row images to the site.
        ASSERT_TRUE(lists.BuildImageLists());
        doc = xmlNewDoc(BAD_CAST "1.0");
        site.root = xmlNewNode(nullptr, BAD_CAST "Breakpoints");
        // The document takes the node over, so freeing the document in TearDown frees the store as
        // well.
        xmlDocSetRootElement(doc, site.root);
        // The project folder carries a trailing slash, while host.project has none; the saved
        // filename therefore reads "P/".
        site.folder = host.project + "/";
        site.images = lists.GetImageList(3);
        form = host.project + "/f.jfdl";
        host.items.insert(form);
        host.WriteScript(host.project + "/gen/f.jfdl.js", 5);

        auto owned = std::make_unique<SentCommands>();
        // The plain pointer is taken before ownership moves to the controller, and it is valid
        // only as long as the controller lives.
        control = owned.get();
        controller = std::make_unique<CQDDebugCtrl>(host, std::move(owned));
        host.controller = controller.get();
        site.host = &host;
        site.controller = controller.get();

        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 700, 300, nullptr, nullptr));
        ASSERT_TRUE(editor.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &holder, 7));
        editor.SetTextUtf8("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
        site.editor = &editor;
        pane = std::make_unique<CBarBreakpoint>(site, &holder);
        ASSERT_TRUE(pane->Create(kIdBreakpointPane, &holder));
        pane->MoveWindow(0, 100, 700, 200);
        pane->ShowWindow(SW_SHOW);
        // The output is a setting of the whole process. The old value is kept, because leaving a
        // pointer to this fixture's member would break whatever runs next.
        savedOutput = lumide::IdeState::Get().output;
        lumide::IdeState::Get().output = &output;
        Pump();
    }
    void TearDown() override
    {
        lumide::IdeState::Get().output = savedOutput;
        // The threads run loops of the controller, so they must be joined before it is destroyed.
        // The pane goes before the document, whose nodes it reaches through the site.
        StopSender();
        pane->DestroyWindow();
        pane.reset();
        editor.DestroyWindow();
        holder.DestroyWindow();
        controller.reset();
        xmlFreeDoc(doc);
        ReleaseLineOffsetCache();
        WizardTest::TearDown();
    }
    // The store as XML, the project's folder written "P".
    std::string Store()
    {
        xmlBufferPtr buffer = xmlBufferCreate();
        xmlNodeDump(buffer, doc, site.root, 0, 0);
        std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
        xmlBufferFree(buffer);
        // Searching from the start again is fine, since "P" cannot contain the folder's path and
        // each round removes one occurrence.
        for (size_t at = text.find(host.project); at != std::string::npos; at = text.find(host.project))
            text.replace(at, host.project.size(), "P");
        return text;
    }
    int Icon(int row)
    {
        LVITEMW item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        pane->List().GetItem(&item);
        return item.iImage;
    }
    void Caret(int line)
    {
        // The tests count lines from one, the editor's calls from zero: Caret(3) goes to 2, and
        // the marker is then expected on 2.
        editor.GotoLine(line - 1);
        site.activeFile = form;
        site.openFile = form;
    }
    void StartSender()
    {
        // Cleared before the threads start; otherwise a loop could see true at once and end.
        control->terminate = false;
        sender = std::thread([this] { controller->SenderLoop(); });
        reader = std::thread([this] { controller->ReaderLoop(); });
    }
    void StopSender()
    {
        control->terminate = true;
        // A test that never started the threads comes through here too, and joining a thread that
        // is not joinable would throw.
        if (sender.joinable())
            sender.join();
        if (reader.joinable())
            reader.join();
    }
    bool WaitSent(size_t n)
    {
        // Commands leave on another thread, so the test polls for up to five seconds. The count is
        // read once more at the end, so a command arriving at the deadline still counts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (control->Sent().size() < n && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return control->Sent().size() >= n;
    }
    // The context menu's items: id and caption.
    std::vector<std::string> MenuItems()
    {
        std::vector<std::string> items;
        HMENU menu = pane->BuildContextMenu();
        for (int k = 0; k < ::GetMenuItemCount(menu); ++k) {
            char16_t caption[64] = {};
            ::GetMenuStringW(menu, UINT(k), caption, 64, MF_BYPOSITION);
            // A separator has id 0 and no caption, so it shows up as "0 " in the expected lists.
            items.push_back(std::to_string(::GetMenuItemID(menu, k)) + " " + CString(caption).ToUtf8());
        }
        ::DestroyMenu(menu);
        return items;
    }
    void Select(std::initializer_list<int> rows)
    {
        // Clears the whole selection first, so that exactly the named rows are selected whatever
        // went before.
        for (int row = 0; row < pane->List().GetItemCount(); ++row)
            pane->List().SetItemState(row, 0, LVIS_SELECTED);
        for (int row : rows)
            pane->List().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }

    test::RecordingDebugHost host;
    Site site;
    OutputLines output;
    lumide::IdeOutputLines* savedOutput = nullptr;
    CQDImageListArray lists;
    xmlDocPtr doc = nullptr;
    std::string form;
    SentCommands* control = nullptr;
    std::unique_ptr<CQDDebugCtrl> controller;
    std::thread sender, reader;
    CWnd holder;
    CLumcodeedit editor;
    std::unique_ptr<CBarBreakpoint> pane;
};

TEST_F(BreakpointPane, F9AndCtrlF9KeepListMarkersAndStoreInStep)
{
    Caret(3);
    pane->RunCommand(kCmdToggleBreakpointKey);
    ASSERT_EQ(pane->List().GetItemCount(), 1);
    EXPECT_EQ(Icon(0), kIconBreakpoint);
    EXPECT_TRUE(pane->List().GetCheck(0));
    EXPECT_TRUE(editor.HasMarker(2, codeedit::kMarkerBreakpoint));
    EXPECT_EQ(Store(), "<Breakpoints><Project filename=\"P/\">"
                       "<Breakpoint filename=\"P/f.jfdl\" line=\"3\" enable=\"true\"/></Project></Breakpoints>");

    // Ctrl+F9 switches the breakpoint off without removing it: the row stays, and the editor
    // exchanges one marker for the other so that both are never on the line.
    pane->RunCommand(kCmdEnableBreakpointKey);
    EXPECT_EQ(Icon(0), kIconBreakpointDisabled);
    EXPECT_FALSE(pane->List().GetCheck(0));
    EXPECT_TRUE(editor.HasMarker(2, codeedit::kMarkerBreakpointDisabled));
    EXPECT_FALSE(editor.HasMarker(2, codeedit::kMarkerBreakpoint));
    EXPECT_EQ(Store(), "<Breakpoints><Project filename=\"P/\">"
                       "<Breakpoint filename=\"P/f.jfdl\" line=\"3\" enable=\"false\"/></Project></Breakpoints>");

    pane->RunCommand(kCmdEnableBreakpointKey);
    EXPECT_EQ(Icon(0), kIconBreakpoint);
    EXPECT_TRUE(editor.HasMarker(2, codeedit::kMarkerBreakpoint));

    // A tick in the list is the same switch.
    pane->SendMessage(WM_CHECKLIST_CHANGED, 0, 0);
    EXPECT_TRUE(editor.HasMarker(2, codeedit::kMarkerBreakpointDisabled));

    // F9 removes a breakpoint that is there even if it is disabled, as it is at this point. The
    // Project node stays behind, empty.
    pane->RunCommand(kCmdToggleBreakpointKey);
    EXPECT_EQ(pane->List().GetItemCount(), 0);
    EXPECT_FALSE(editor.HasBreakpoint(2));
    EXPECT_EQ(Store(), "<Breakpoints><Project filename=\"P/\"/></Breakpoints>");

    // Without a project F9 marks nothing.
    site.folder.clear();
    // With no project folder the store has no place for a breakpoint, so the editor must not show
    // a marker that could not be saved.
    pane->RunCommand(kCmdToggleBreakpointKey);
    EXPECT_FALSE(editor.HasBreakpoint(2));
}

TEST_F(BreakpointPane, DeletesWhileDebuggingClearTheRuntimesBreakpointsFirst)
{
    for (int line : {3, 4, 6})
        pane->AddBreakpointNode(form, line, true);
    StartSender();
    for (auto [id, line] : {std::pair{"4", 8}, std::pair{"5", 9}, std::pair{"6", 11}})
        controller->HandleReply("set breakpoint #" + std::string(id) + ",file://" + host.project + "/gen/f.jfdl.js," +
                                std::to_string(line));
    ASSERT_EQ(controller->GetBreakpoints().size(), 3u);

    Select({0, 2});
    pane->RunCommand(kCmdDeleteBreakpoints);
    ASSERT_TRUE(WaitSent(2));
    // Rows 0 and 2 hold ids 4 and 6. They are worked off from the last row up, so that removing
    // one does not shift the index of the next.
    EXPECT_EQ(control->Sent(), (std::vector<std::string>{"d 6", "d 4"}));
    ASSERT_EQ(pane->List().GetItemCount(), 1);
    EXPECT_EQ(pane->List().GetItemText(0, 1).ToUtf8(), "4");

    pane->RunCommand(kCmdDeleteAllBreakpoints);
    ASSERT_TRUE(WaitSent(3));
    EXPECT_EQ(control->Sent().back(), "d 5");
    EXPECT_EQ(pane->List().GetItemCount(), 0);
    EXPECT_EQ(Store(), "<Breakpoints><Project filename=\"P/\"/></Breakpoints>");
    EXPECT_FALSE(pane->IsCommandEnabled(kCmdDeleteAllBreakpoints));
}

TEST_F(BreakpointPane, EnableDisableAllEnablesTheUntickedOrDisablesAll)
{
    for (int line : {1, 2, 3})
        pane->AddBreakpointNode(form, line, true);
    // The last caption depends on the ticks: with every row ticked the command can only disable,
    // and the caption says so. Once a row is unticked it changes to "&Enable/Disable All".
    EXPECT_EQ(MenuItems(), (std::vector<std::string>{"34302 Go To So&urce", "0 ", "34303 &Delete", "34304 Delete &All",
                                                     "0 ", "34305 E&nable/Disable", "34306 Disable All Breakpoints"}));
    pane->RunCommand(kCmdEnableDisableAllBreakpoints);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(pane->List().GetCheck(row)) << row;
    EXPECT_EQ(MenuItems().back(), "34306 &Enable/Disable All");

    pane->SetRowEnabled(0, 1);
    pane->SetRowEnabled(1, 1);
    // Row 0 and 1 ticked, row 2 not: only row 2 changes.
    pane->RunCommand(kCmdEnableDisableAllBreakpoints);
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(pane->List().GetCheck(row)) << row;

    Select({1});
    pane->RunCommand(kCmdEnableDisableBreakpoints);
    EXPECT_FALSE(pane->List().GetCheck(1));
    EXPECT_EQ(Icon(1), kIconBreakpointDisabled);
}

TEST_F(BreakpointPane, GoToSourceOpensTheFileAtTheLineOrSaysWhy)
{
    // The file is not open yet, so this only reaches the store. The marker checked below is put on
    // by GoToSource.
    pane->AddBreakpointNode(form, 2, false);
    ASSERT_EQ(pane->GoToSource("Base::f.jfdl", 4, 1), 1);
    EXPECT_EQ(site.opened.back(), form);
    EXPECT_EQ(editor.GetCurrentLineNumber(), 4);
    // The caret line counts from one and the marker line from zero, hence 4 above and 3 here. The
    // last argument of GoToSource, 1, asks for this marker.
    EXPECT_EQ(editor.FindMarker(0, int(codeedit::MarkerMask(codeedit::kMarkerCurrentLine)), 1), 3);
    EXPECT_TRUE(editor.HasMarker(1, codeedit::kMarkerBreakpointDisabled)) << "the file's breakpoints applied";
    // A second stop moves the marker; clearing forgets it.
    ASSERT_EQ(pane->GoToSource("file://" + form, 6, 1), 1);
    EXPECT_EQ(editor.FindMarker(0, int(codeedit::MarkerMask(codeedit::kMarkerCurrentLine)), 1), 5);
    pane->ClearCurrentLineMarker();
    EXPECT_EQ(editor.FindMarker(0, int(codeedit::MarkerMask(codeedit::kMarkerCurrentLine)), 1), -1);
    EXPECT_EQ(pane->CurrentLine(), -1);

    site.missing.insert("/w/gone.jfdl");
    site.adlWithSourceOpen = "/w/start.jadl";
    struct Row {
        const char* file;
        const char* box;
    } rows[] = {
        {"/w/gone.jfdl", "Error|File is not exist. Cannot open.\n\"/w/gone.jfdl\"|16"},
        {"/w/start.jadl", "Error|Cannot open file. ADL source editor opened.\n\"/w/start.jadl\"|16"},
        {"/w/picture.png", nullptr},
        {"Unknown::f.jfdl", nullptr},
    };
    // All four return 0, but only files that could have been opened give a box: a picture is not a
    // source, and an unknown service yields no path. Clearing the boxes keeps the rows
    // independent.
    for (const Row& row : rows) {
        site.boxes.clear();
        EXPECT_EQ(pane->GoToSource(row.file, 1, 0), 0) << row.file;
        EXPECT_EQ(site.boxes, row.box ? std::vector<std::string>{row.box} : std::vector<std::string>{}) << row.file;
    }
}

TEST_F(BreakpointPane, StartUpSendsEveryTickedRowOrSaysWhichCannotBeSet)
{
    pane->AddBreakpointNode(form, 3, true);
    pane->AddBreakpointNode(form, 4, false);
    // A generated script without its registered body maps no line.
    const std::string unmapped = host.project + "/g.jfdl";
    host.items.insert(unmapped);
    host.WriteScript(host.project + "/gen/g.jfdl.js", 0);
    pane->AddBreakpointNode(unmapped, 3, true);

    StartSender();
    pane->SendAllBreakpoints();
    ASSERT_TRUE(WaitSent(1));
    // WaitSent returns at the first command. The extra wait gives a wrongly sent second one time
    // to show up before the exact comparison.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(control->Sent(), (std::vector<std::string>{"b file://" + host.project + "/gen/f.jfdl.js|8|1"}));
    EXPECT_EQ(site.debugLines, (std::vector<std::string>{"0 Fail to set breakpoint (line 3) : \"" + unmapped + "\""}));
}

TEST_F(BreakpointPane, OpeningAFilePutsItsBreakpointsOnTheEditor)
{
    editor.AddBreakpoint(7);
    pane->AddBreakpointNode(form, 2, true);
    pane->AddBreakpointNode(form, 120, true);
    pane->ApplyBreakpoints(form, editor);
    EXPECT_TRUE(editor.HasMarker(1, codeedit::kMarkerBreakpoint));
    EXPECT_FALSE(editor.HasBreakpoint(7)) << "markers the store does not hold go";
    EXPECT_EQ(output.lines, (std::vector<std::string>{"0 Cannot find line 120 : \"" + form + "\""}));

    // Lines moved in the editor: the stored lines follow the markers.
    editor.RemoveBreakpoint(1);
    editor.AddBreakpoint(4);
    // Names another file, so the breakpoints of this form must be untouched by it.
    pane->RemoveFileBreakpoints(host.project + "/other.jfdl");
    pane->UpdateContents(form, editor);
    EXPECT_EQ(pane->List().GetItemText(0, 1).ToUtf8(), "5");
    // The editor without markers: the file's breakpoints go.
    editor.RemoveBreakpoint(4);
    // The editor is taken as the truth here. Calling this with an editor whose markers were not
    // applied yet would therefore delete the file's stored breakpoints.
    pane->UpdateContents(form, editor);
    EXPECT_EQ(pane->List().GetItemCount(), 0);
}

} // namespace breakpointpanetest
