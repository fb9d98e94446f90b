// The main frame headless: what creation makes (status bar, menu bar and
// toolbars, shortcuts), a toolbar that fails, the status panes and title,
// and the close that asks first and then saves the layouts.
#include "tests/app/StudioScene.h"

#include "lumide/comments/CQDCommentManager.h"
#include "lumide/controls/toolbox/QDCompToolBox.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/StudioIds.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPTabClientWnd.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPShortcutManager.h"
#include "lumuikit/commandbars/CXTPToolBar.h"

#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace MainFrameTest_ns {

using namespace studio_scene;

// Names the test suite. The helpers and state used below without a declaration, such as Start,
// Close, Pump, app, project, steps and m_exited, come from the scene fixture or its namespace.
class MainFrame : public StudioScene {};

TEST_F(MainFrame, CreationMakesTheStatusBarTheMenuBarAndTheEightToolbars)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    ASSERT_NE(nullptr, frame);
    CXTPStatusBar& status = frame->m_wndStatusBar;
    EXPECT_EQ(static_cast<int>(lumide::ID_STATUS_BAR), status.GetDlgCtrlID());
    const std::vector<UINT> ids = {0, 59143, 59141, 1167, 1168, 1169, 59140, 59137, 59138};
    // Panes are compared in index order, not as a set, because callers address them by index: pane
    // 3 is 1167, pane 4 is 1168 and pane 6 is 59140. Inserting or moving a pane breaks this check
    // and the index-based calls in StatusPanesAndTitle.
    std::vector<UINT> shown;
    for (int i = 0; i < status.GetPaneCount(); ++i)
        shown.push_back(status.GetItemID(i));
    EXPECT_EQ(ids, shown);
    RECT progress{};
    EXPECT_FALSE(status.GetItemRect(1, &progress)) << "the progress pane hides until a progress starts";
    int lower = -1, upper = -1;
    frame->m_wndProgress.GetRange(lower, upper);
    EXPECT_EQ(0, lower);
    EXPECT_EQ(500000, upper);
    EXPECT_TRUE(frame->ShowProgress());
    // The rectangle can be had only while the pane is shown, so this query has to sit between
    // ShowProgress and HideProgress.
    ASSERT_TRUE(status.GetItemRect(1, &progress));
    EXPECT_EQ(150, progress.right - progress.left);
    frame->HideProgress();

    CXTPCommandBars* bars = frame->GetCommandBars();
    ASSERT_NE(nullptr, bars->GetMenuBar());
    EXPECT_EQ(CString(u"Menu Bar"), bars->GetMenuBar()->GetTitle());
    std::vector<std::u16string> titles, visible;
    for (int i = 0; i < bars->GetCount(); ++i)
        if (auto* bar = dynamic_cast<CXTPToolBar*>(bars->GetAt(i)); bar && bar != bars->GetMenuBar()) {
            // Both lists keep the bars' own order, so the expected titles also fix the order of
            // creation. The cast drops bars that are not toolbars, and the pointer comparison
            // keeps the menu bar out even if its class is a toolbar too.
            titles.push_back(bar->GetTitle().str());
            if (bar->IsVisible())
                visible.push_back(bar->GetTitle().str());
        }
    EXPECT_EQ((std::vector<std::u16string>{u"Standard", u"Build", u"Align", u"TextStyle", u"Objects", u"Debug",
                                           u"Bookmark", u"CSS Selector"}),
              titles);
    EXPECT_EQ((std::vector<std::u16string>{u"Standard", u"Build"}), visible) << "a first start";

    CXTPShortcutManager* shortcuts = bars->GetShortcutManager();
    CString key;
    // One key variable serves all the lookups. ASSERT stops the test at a command without an
    // accelerator, which would otherwise be compared with the key left from the lookup before.
    ASSERT_TRUE(shortcuts->FindDefaultAccelerator(32815, key));
    EXPECT_EQ(CString(u"F5"), key);
    ASSERT_TRUE(shortcuts->FindDefaultAccelerator(32108, key));
    EXPECT_EQ(CString(u"Ctrl+F9"), key);
    ASSERT_TRUE(shortcuts->FindDefaultAccelerator(32107, key));
    EXPECT_EQ(CString(u"F9"), key);
    // The keys the File, Edit and Design menus show beside their entries.
    for (const auto& [command, shown] : {std::pair<UINT, const char16_t*>{57600, u"Ctrl+N"},
                                         {32949, u"Ctrl+Shift+N"},
                                         {57601, u"Ctrl+O"},
                                         {32923, u"Ctrl+Shift+O"},
                                         {57603, u"Ctrl+S"},
                                         {34673, u"Ctrl+Shift+V"},
                                         {57636, u"Ctrl+F"},
                                         {57641, u"Ctrl+R"},
                                         {32789, u"Ctrl+G"},
                                         {32799, u"Ctrl+H"},
                                         {25043, u"Ctrl+D"},
                                         {34370, u"Ctrl+B"},
                                         {57635, u"Ctrl+X"},
                                         {57634, u"Ctrl+C"},
                                         {57637, u"Ctrl+V"},
                                         {57643, u"Ctrl+Z"},
                                         {57644, u"Ctrl+Y"},
                                         {57642, u"Ctrl+A"},
                                         {32778, u"Del"}}) {
        ASSERT_TRUE(shortcuts->FindDefaultAccelerator(command, key)) << command;
        EXPECT_EQ(CString(shown), key) << command;
    }
}

TEST_F(MainFrame, TheCommentCatalogueIsReadOnItsFirstUseAfterTheStart)
{
    ASSERT_TRUE(Start());
    Cy_XString text;
    // The lookup comes before the first GetCount, so it is the lookup itself that has to bring the
    // catalogue in.
    EXPECT_EQ(1, GetComponentInfoArray().FindItemComment(_QdCompInfoItem::kProperties, "Grid", "left", text));
    EXPECT_FALSE(text.IsEmpty());
    const int read = GetComponentInfoArray().GetCount();
    EXPECT_GT(read, 0);
    // A second read that appended its entries would raise this count above the first one.
    EXPECT_EQ(read, GetComponentInfoArray().GetCount()) << "never twice";
}

TEST_F(MainFrame, AUsersShortcutSurvivesTheNextStart)
{
    ASSERT_TRUE(Start());
    CXTPShortcutManager* shortcuts = Frame()->GetCommandBars()->GetShortcutManager();
    // The default F5 goes first, because the lookup at the end yields a single key for the
    // command: with both keys present, F7 would not be the only possible answer.
    shortcuts->RemoveShortcuts(32815);
    ASSERT_TRUE(shortcuts->AddShortcut(32815, u"F7"));
    Close();
    m_exited = true;
    // The old application is destroyed before the new one is constructed. Assigning the new one
    // directly would build it while the old one was still alive.
    app.reset();
    app = std::make_unique<CQdStudioApp>();
    // The hooks are members of the application object, so the replacement has to be given them
    // again, and before Start uses them.
    app->m_hooks.sleep = [](int) {};
    app->m_hooks.startManagers = false;
    ASSERT_TRUE(Start());
    CString key;
    ASSERT_TRUE(Frame()->GetCommandBars()->GetShortcutManager()->FindDefaultAccelerator(32815, key));
    EXPECT_EQ(CString(u"F7"), key);
    m_exited = false;
}

// A first start's default shortcuts reach the registry once the frame has
// painted (the first idle), not while the window waits for its first paint.
TEST_F(MainFrame, AFirstStartsShortcutsAreSavedAfterTheFirstPaint)
{
    ASSERT_TRUE(Start());
    std::vector<BYTE> saved;
    EXPECT_FALSE(app->GetProfileBinary(u"CommandBars", u"Shortcuts", saved)) << "nothing written before the paint";
    // Pump and OnIdle are called by hand and in this order, so the check above sees the registry
    // as it is before the paint and the one below sees it after the first idle.
    Pump();
    app->OnIdle(0);
    ASSERT_TRUE(app->GetProfileBinary(u"CommandBars", u"Shortcuts", saved));
    bool ctrlF9 = false;
    // The saved bytes are scanned as 5-byte rows from offset 3: flags at 0, key at 1, and the
    // command at 3 and 4 with its low byte first. Command 32108 is 0x7D6C, so its row holds 0x6C
    // and then 0x7D. The bound row + 5 <= size keeps a cut-off last row from being read, and an
    // empty buffer gives no rows at all.
    for (size_t row = 3; row + 5 <= saved.size(); row += 5)
        ctrlF9 |= saved[row + 1] == VK_F9 && (saved[row] & FCONTROL) && saved[row + 3] == (32108 & 0xFF) &&
                  saved[row + 4] == (32108 >> 8);
    EXPECT_TRUE(ctrlF9);
}

TEST_F(MainFrame, AToolbarThatFailsEndsTheStart)
{
    // The id is a static member and outlives this test. The result of Start is therefore kept in a
    // variable and the id reset before anything is checked, so that a failed check cannot leave
    // later tests with a failing toolbar.
    CMainFrame::s_failToolbarForTest = lumide::IDR_TOOLBAR_BOOKMARK;
    const BOOL started = Start();
    CMainFrame::s_failToolbarForTest = 0;
    EXPECT_FALSE(started);
    EXPECT_EQ("frame failed", steps.back());
    EXPECT_EQ(nullptr, GetMainFrame());
}

TEST_F(MainFrame, StatusPanesAndTitle)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    CXTPStatusBar& status = frame->m_wndStatusBar;
    frame->SetStatusText(0, u"Loading file \"%s\" ...", CString(u"a.jfdl"));
    EXPECT_EQ(CString(u"Loading file \"a.jfdl\" ..."), status.GetPaneText(0));
    // One call fills two panes: the first two numbers become "10,20" in pane 3 and the last two
    // "100x30" in pane 4.
    frame->SetComponentPlace(10, 20, 100, 30);
    EXPECT_EQ(CString(u"10,20"), status.GetPaneText(3));
    EXPECT_EQ(CString(u"100x30"), status.GetPaneText(4));
    struct Row {
        bool editor, overwrite, readOnly;
        const char16_t* text;
        BOOL enabled;
    };
    // The text depends on the editor and overwrite flags, while read-only changes just the enabled
    // state: the second and third rows both show INS, but the third has its pane disabled. Without
    // an editor the text is empty.
    const Row rows[] = {
        {true, true, false, u"OVR", TRUE},
        {true, false, false, u"INS", TRUE},
        {true, false, true, u"INS", FALSE},
        {false, false, false, u"", TRUE},
    };
    for (const Row& row : rows) {
        // Each row starts from an enabled pane. The read-only row leaves it disabled, and without
        // this reset that state would carry over into the last row.
        frame->EnablePane(6, TRUE);
        frame->SetInsertMode(row.editor, row.overwrite, row.readOnly);
        EXPECT_EQ(CString(row.text), status.GetPaneText(6));
        EXPECT_EQ(row.enabled, frame->IsPaneEnabled(6));
    }
    // The bar has nine panes, so 40 is out of range; the answer is FALSE.
    EXPECT_FALSE(frame->IsPaneEnabled(40));

    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(CString(u"lumetra studio"), title);
    ASSERT_TRUE(frame->OpenFile(CString::FromUtf8(WriteFile("p/orders.jprj"))));
    frame->GetWindowText(title);
    // The title takes the file's name without folder or extension: p/orders.jprj gives "orders".
    EXPECT_EQ(CString(u"orders"), title);
}

TEST_F(MainFrame, ACancelledSaveQuestionClosesNothing)
{
    ASSERT_TRUE(Start());
    // 2 is IDCANCEL, the answer that stops the close.
    project.saveAnswer = 2;
    Frame()->SendMessage(WM_CLOSE);
    // Messages the close may have posted are handled first, so a destruction that was merely
    // delayed would show in the checks below.
    Pump();
    ASSERT_NE(nullptr, Frame());
    EXPECT_TRUE(::IsWindow(Frame()->GetSafeHwnd()));
    EXPECT_EQ(0, project.closed);
    EXPECT_TRUE(app->GetProfileString(u"DockingPaneLayouts", u"NormalLayout", nullptr).IsEmpty()) << "nothing saved";
}

TEST_F(MainFrame, ClosingSavesTheConfigurationTheBarsAndTheLayout)
{
    ASSERT_TRUE(Start());
    GetOptionItems().startUp.whatsnew = 1;
    GetOptionItems().startUp.whatsnew = 0;  // as every start leaves it
    Close();
    EXPECT_EQ(1, project.closed);
    EXPECT_FALSE(app->GetProfileString(u"DockingPaneLayouts", u"NormalLayout", nullptr).IsEmpty());
    std::vector<BYTE> state;
    EXPECT_TRUE(app->GetProfileBinary(u"CommandBars", u"CommandBarsState", state));
    EXPECT_FALSE(state.empty());
    // The file is read back from disk, so the check covers what was written and not just the
    // options in memory.
    std::ifstream in(Folder("config/lumetra/14/lumetra_configure.xml"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("whatsnew=\"0\"")) << text.str().substr(0, 400);
}

// A frame whose recovery answers are the test's: whether auto-recovery is
// on and how many views it wrote copies of.
class RecoveryFrame : public CMainFrame {
public:
    bool AutoRecoveryWanted() const override { return wanted; }
    int WriteRecoveryCopies() override
    {
        // Counts the calls, not the copies. A round without views still counts as one, which is
        // why the row with wanted and 0 views expects 1 write.
        ++writes;
        return views;
    }
    bool wanted = false;
    int views = 0;
    int writes = 0;
};

TEST_F(MainFrame, TimerWritesRecoveryCopiesOnlyWhenOnWithAViewAndThenRunsAgain)
{
    ASSERT_TRUE(Start());
    GetOptionItems().autoRecover.autosavetime = 3;
    const struct {
        bool wanted;
        int views;
        int writes;
        bool armedAgain;
    } rows[] = {
        {false, 2, 0, false},  // off: nothing written, the timer stays off
        {true, 0, 1, false},   // on without a view: nothing to keep going for
        {true, 2, 1, true},    // on with views: written, armed for the next round
    };
    for (const auto& row : rows) {
        auto* frame = new RecoveryFrame;  // deletes itself with its window
        ASSERT_TRUE(frame->LoadFrame(lumide::IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        // The answers are set after LoadFrame, so the frame is created with recovery off and
        // without views in every row.
        frame->wanted = row.wanted;
        frame->views = row.views;
        const HWND window = frame->GetSafeHwnd();
        ::SetTimer(window, lumide::kAutoRecoveryTimer, 60000, nullptr);
        // The tick is sent by hand, so nothing waits for the 60000 ms, and SendMessage returns
        // after the handler has run, so its effects can be read at once.
        frame->SendMessage(WM_TIMER, lumide::kAutoRecoveryTimer);
        EXPECT_EQ(row.writes, frame->writes) << row.wanted << " " << row.views;
        // KillTimer succeeds only if the timer exists, so it serves as the probe and also clears
        // the timer away. The test armed it above, so a failure here means that the handler
        // stopped it and did not set it again.
        EXPECT_EQ(row.armedAgain, ::KillTimer(window, lumide::kAutoRecoveryTimer) != FALSE)
            << row.wanted << " " << row.views;
        // The frame deletes itself here, so its counters are read before this and the pointer must
        // not be used afterwards.
        frame->DestroyWindow();
    }
}

TEST_F(MainFrame, AClosingFrameWritesTheRecoveryCopiesBeforeItAsks)
{
    ASSERT_TRUE(Start());
    // The question is cancelled, so the frames stay and are taken down here.
    project.saveAnswer = 2;
    for (const bool wanted : {false, true}) {
        auto* frame = new RecoveryFrame;  // deletes itself with its window
        ASSERT_TRUE(frame->LoadFrame(lumide::IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        // This frame stands beside the scene's own one and needs the port itself, so that its
        // close puts the question to the fake project, which answers Cancel.
        frame->SetProjectPort(&project);
        frame->wanted = wanted;
        frame->views = 1;
        frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(wanted ? 1 : 0, frame->writes) << "auto-recovery " << wanted;
        EXPECT_TRUE(::IsWindow(frame->GetSafeHwnd())) << "Cancel keeps the frame";
        // The port is taken off first, so the frame no longer refers to the test's project while
        // it is being destroyed.
        frame->SetProjectPort(nullptr);
        frame->DestroyWindow();
    }
}

// A screen point on the strip over tab index, or (-1, -1).
CPoint PointOnTab(CXTPTabClientWnd& tabs, int index)
{
    CWnd* strip = tabs.GetStripWnd();
    if (strip == nullptr)
        return CPoint(-1, -1);
    CRect client;
    strip->GetClientRect(&client);
    // Probes the strip at half its height, pixel by pixel from the left, and returns the first
    // point that hits the tab. A strip 200 wide and 24 high is tried at y 12 for x 0 to 199.
    // HitTest takes screen points and ClientToScreen converts in place, so each step starts from a
    // new client point. An empty strip ends in (-1, -1).
    for (int x = 0; x < client.Width(); ++x) {
        CPoint at(x, client.Height() / 2);
        strip->ClientToScreen(&at);
        if (tabs.HitTest(at) == index)
            return at;
    }
    return CPoint(-1, -1);
}

TEST_F(MainFrame, ARightClickOnATabActivatesItAndShowsTheTabPopup)
{
    ASSERT_TRUE(Start());
    const std::string first = WriteFile("one.css", "a {}");
    const std::string second = WriteFile("two.css", "b {}");
    ASSERT_TRUE(Frame()->OpenFile(CString::FromUtf8(first.c_str())));
    ASSERT_TRUE(Frame()->OpenFile(CString::FromUtf8(second.c_str())));
    Pump();
    CXTPTabClientWnd& tabs = Frame()->m_wndTabClient;
    tabs.Refresh();
    ASSERT_EQ(2, tabs.GetItemCount());
    // The tab that is not current is clicked, so the selection has to change for the activation to
    // show.
    const int other = tabs.GetCurSel() == 0 ? 1 : 0;
    const CPoint at = PointOnTab(tabs, other);
    ASSERT_NE(-1, at.x);

    std::vector<std::pair<int, std::string>> shown;
    // The script has to be registered before the click is sent, because SendMessage does not
    // return while the popup is open. It runs during that wait, copies the entries and closes the
    // popup. Without an open popup the list stays empty and the comparison below fails.
    plat::headless::ScriptWhenBlocked([&shown] {
        if (CXTPPopupBar* popup = CXTPCommandBars::GetOpenPopup())
            for (int i = 0; i < popup->GetControlCount(); ++i) {
                CXTPControl* control = popup->GetControl(i);
                // An entry that begins a group gets "| " in front, so the separators are compared
                // along with ids and captions: Save becomes "| &Save".
                shown.emplace_back(control->GetID(), (control->GetBeginGroup() ? "| " : "") +
                                                         CString(control->GetCaption()).ToUtf8());
            }
        // Escape leaves the popup without choosing an entry, so no command runs and the blocked
        // call can return.
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    });
    EXPECT_EQ(1, Frame()->SendMessage(XTPWM_TABCLIENT_MOUSEMSG, WM_RBUTTONDOWN, MAKELPARAM(at.x, at.y)));
    EXPECT_EQ(other, tabs.GetCurSel()) << "the tab under the click is activated first";
    const std::vector<std::pair<int, std::string>> expected = {
        {41001, "Copy Full &Path"}, {41002, "Open Containing &Folder"}, {57603, "| &Save"},
        {32807, "Cl&ose"},          {32811, "Close All But &This"},     {32808, "Close Al&l"},
        {57650, "| &Cascade"},      {57651, "&Tile"},                   {57649, "&Arrange Icons"},
        {35000, "| &Window List"}};
    EXPECT_EQ(expected, shown);

    // Off the tabs the frame leaves the click to the strip.
    EXPECT_EQ(0, Frame()->SendMessage(XTPWM_TABCLIENT_MOUSEMSG, WM_RBUTTONDOWN, MAKELPARAM(1, 1)));
    Frame()->m_viewManager.CloseAllViews();
}

TEST_F(MainFrame, TheToolboxPaneIsTheComponentToolBoxOverImageListZero)
{
    ASSERT_TRUE(Start());
    CQDCompToolBox* box = Frame()->GetComponentToolBox();
    ASSERT_NE(nullptr, box) << "pane 3904 holds the component toolbox";
    EXPECT_EQ(111, box->GetDlgCtrlID());
    ASSERT_EQ(1, box->GetGroupCount()) << "filled without a project: Select alone";
    CXTPTaskPanelGroup* basic = box->FindGroup(CQDCompToolBox::kGroupId);
    ASSERT_NE(nullptr, basic);
    EXPECT_EQ(CString(u"Basic"), basic->GetCaption());
    ASSERT_EQ(1, basic->GetItemCount());
    EXPECT_EQ(CQDCompToolBox::kSelectId, basic->GetAt(0)->GetID());
    // Without a form design view the notifications change nothing.
    box->SetFocusedItem(basic->GetAt(0));
    EXPECT_EQ(0, Frame()->SendMessage(XTPWM_TASKPANEL_NOTIFY, XTP_TPN_DBLCLICK, 0));
    // The group is converted to its item base before it becomes an LPARAM. The integer carries no
    // type, so it must hold the address of the base that a receiver casts back to.
    EXPECT_EQ(0, Frame()->SendMessage(XTPWM_TASKPANEL_NOTIFY, XTP_TPN_GROUPEXPANDED,
                                      reinterpret_cast<LPARAM>(static_cast<CXTPTaskPanelItem*>(basic))));
    // The rebuild replaces the group, so basic must not be used after this call; only the count is
    // asked for.
    Frame()->RebuildComponentToolBox();
    EXPECT_EQ(1, box->GetGroupCount()) << "a rebuild replaces the group";
}

}  // namespace MainFrameTest_ns
