// The pane manager headless: the first start's arrangement, the empty
// panes that stand for unbuilt ones until their factory registers, the
// normal and debugging arrangements, the hide-all toggle, saved layouts
// that are damaged, name panes this version does not have or float panes
// off every monitor, and the View commands that bring a pane back.
#include "tests/app/StudioScene.h"

#include "lumide/controls/pane/QDPane.h"
#include "lumide/resources/StudioIds.h"
#include "lumuikit/docking/CXTPDockingPane.h"
#include "lumuikit/docking/CXTPDockingPaneLayout.h"
#include "lummfc/controls/CStatic.h"
#include "lumuikit/docking/DockingArrangement.h"

namespace PaneManagerTest_ns {

using namespace studio_scene;

// Runs the docking panes inside a started application frame and checks which panes are open, where
// they stand and what survives a restart. Each test calls Start, changes panes through Panes() or
// through a command sent to the frame, and compares the result, often with OpenPanes. Pane
// factories must be registered before Start, which makes the windows. Tests of saved layouts call
// Close, which stores the layout in the profile, then put a new app in place and call Start again
// to load it.
class PaneManager : public StudioScene {
protected:
    // The ids of the panes that show (not closed), in table order.
    std::vector<UINT> OpenPanes()
    {
        std::vector<UINT> open;
        // A table entry may have no pane at all, as 3917 has none after a first start, so FindPane
        // is asked before IsPaneClosed. The result keeps table order, which the comparisons rely
        // on.
        for (const lumide::PaneInfo& info : lumide::PaneTable())
            if (Panes().FindPane(static_cast<int>(info.id)) != nullptr &&
                !Panes().IsPaneClosed(static_cast<int>(info.id)))
                open.push_back(info.id);
        return open;
    }
    // Fetched through Frame() at each call, so after a restart the next call reaches the new
    // frame's manager. A reference kept across Close would not follow it.
    CQDPaneManager& Panes() { return Frame()->m_paneManager; }
};

TEST_F(PaneManager, ShowingTheToolboxSetsItsOptionsByTheDesignViewsLayout)
{
    ASSERT_TRUE(Start());
    int state = -1;
    Panes().SetToolBoxStateHook([&state] { return state; });
    const struct {
        int state;
        int enabled;
    } rows[] = {{-1, xtpPaneEnabled}, {1, 7}, {0, 3}, {-1, 3}};
    // The rows build on each other: -1 leaves the options alone, so it gives the default at first,
    // but 3 at the end because the row before it set 3.
    for (const auto& row : rows) {
        state = row.state;
        Panes().OnShowPane(3904);
        CXTPDockingPane* toolbox = Panes().FindPane(3904);
        ASSERT_NE(nullptr, toolbox);
        EXPECT_EQ(row.enabled, toolbox->GetEnabled()) << "state " << row.state;
    }
    // Another pane is only shown.
    Panes().OnShowPane(3902);
    EXPECT_EQ(3, Panes().FindPane(3904)->GetEnabled());
}

TEST_F(PaneManager, AFirstStartShowsTheExplorerPropertiesAndOutputOnly)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ((std::vector<UINT>{3901, 3902, 3903}), OpenPanes());
    EXPECT_EQ(nullptr, Panes().FindPane(3917)) << "the animation editor has no pane";
    CXTPDockingPane* output = Panes().FindPane(3903);
    ASSERT_NE(nullptr, output);
    EXPECT_EQ(CString(u"Output"), output->GetTitle());
    auto* empty = dynamic_cast<CQDEmptyPane*>(Panes().GetPaneWindow(3903));
    ASSERT_NE(nullptr, empty) << "no output pane registered: an empty one stands in";
    EXPECT_EQ(3903u, empty->m_nPaneID);
    EXPECT_EQ(CString(u"Output"), empty->m_strCaption);
    EXPECT_EQ(CString(u"CBarMessage"), empty->m_strClassName);
    // Having a window does not depend on showing: closed panes have one, and so does 3917, which
    // has no pane.
    for (const lumide::PaneInfo& info : lumide::PaneTable())
        EXPECT_NE(nullptr, Panes().GetPaneWindow(info.id)) << info.id;
}

TEST_F(PaneManager, TheAnimationEditorIsMadeAgainWhenAskedFor)
{
    ASSERT_TRUE(Start());
    ASSERT_EQ(nullptr, Panes().FindPane(3917));
    CWnd* window = Panes().GetPaneWindow(3917);
    ASSERT_NE(nullptr, window) << "its window outlives the pane";
    // The pane's id is also its command, so this takes the menu's route. The new pane must adopt
    // the window kept above, not make a second one.
    Frame()->SendMessage(WM_COMMAND, 3917);
    CXTPDockingPane* pane = Panes().FindPane(3917);
    ASSERT_NE(nullptr, pane);
    EXPECT_FALSE(Panes().IsPaneClosed(3917));
    EXPECT_EQ(CString(u"Animation Editor"), pane->GetTitle());
    EXPECT_EQ(window, pane->GetChild());
    // Asked again, the same pane shows.
    Panes().OnShowPane(3917);
    EXPECT_EQ(pane, Panes().FindPane(3917));
}

// A pane that answers whether it may close.
class RefusingPane : public CQDPane {
public:
    explicit RefusingPane(CWnd* parent) : CQDPane(0, parent) {}
    bool CanClosePane() override
    {
        // Counted so that a refusal can be told from a close that never asked.
        ++asked;
        return mayClose;
    }
    bool mayClose = false;
    int asked = 0;
};

// Closing a pane asks its window first; a refusal keeps it open.
TEST_F(PaneManager, APaneThatRefusesToCloseStaysOpen)
{
    // The output pane's id, whose template every scene has.
    constexpr UINT kPane = 3903;
    RefusingPane* made = nullptr;
    // Registered before Start, so that the frame finds it when it makes the panes' windows. The
    // returned pointer hands over ownership; made merely borrows the window for later checks.
    lumide::RegisterPaneFactory(kPane, [&made](const lumide::PaneInfo& info) -> std::unique_ptr<CWnd> {
        auto pane = std::make_unique<RefusingPane>(GetMainFrame());
        // A plain window will do: only its answer is asked.
        if (!pane->CreateEx(0, nullptr, u"pane", WS_CHILD, CRect(0, 0, 10, 10), GetMainFrame(), info.id))
            return nullptr;
        made = pane.get();
        return pane;
    });
    const BOOL started = Start();
    // Removed before the assertions, which can leave the test early: the factory refers to the
    // local variable made and must not be run by a later test.
    lumide::RemovePaneFactory(kPane);
    ASSERT_TRUE(started);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(Panes().GetPaneWindow(kPane), made);
    Panes().ShowPane(int(kPane));
    ASSERT_FALSE(Panes().IsPaneClosed(int(kPane)));
    Panes().ClosePane(int(kPane));
    EXPECT_EQ(made->asked, 1);
    EXPECT_FALSE(Panes().IsPaneClosed(int(kPane)));
    made->mayClose = true;
    Panes().ClosePane(int(kPane));
    EXPECT_TRUE(Panes().IsPaneClosed(int(kPane)));
}

TEST_F(PaneManager, ARegisteredFactoryMakesThePanesWindow)
{
    CStatic* made = nullptr;
    lumide::RegisterPaneFactory(3903, [&made](const lumide::PaneInfo& info) -> std::unique_ptr<CWnd> {
        auto window = std::make_unique<CStatic>();
        if (!window->Create(info.caption, WS_CHILD, CRect(0, 0, 10, 10), GetMainFrame(), info.id))
            return nullptr;
        made = window.get();
        return window;
    });
    const BOOL started = Start();
    lumide::RemovePaneFactory(3903);
    ASSERT_TRUE(started);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(made, Panes().GetPaneWindow(3903));
    EXPECT_FALSE(lumide::HasPaneFactory(3903));
}

TEST_F(PaneManager, DebuggingSwitchesArrangementsAndEachIsKept)
{
    ASSERT_TRUE(Start());
    // The normal arrangement is stored under its own name before the switch, so that it can come
    // back as it was after the debug one has been altered.
    Panes().SaveLayout(CQDPaneManager::kNormalLayout);
    Panes().LoadLayout(CQDPaneManager::kDebugLayout);
    EXPECT_EQ(CQDPaneManager::kDebugLayout, Panes().GetCurrentLayout());
    EXPECT_EQ((std::vector<UINT>{3901, 3902, 3903, 3905, 3908, 3909, 3912}), OpenPanes());
    Panes().ClosePane(3908);
    Panes().SaveLayout(CQDPaneManager::kDebugLayout);
    Panes().LoadLayout(CQDPaneManager::kNormalLayout);
    EXPECT_EQ((std::vector<UINT>{3901, 3902, 3903}), OpenPanes());
    Panes().LoadLayout(CQDPaneManager::kDebugLayout);
    EXPECT_EQ((std::vector<UINT>{3901, 3902, 3903, 3905, 3909, 3912}), OpenPanes()) << "the user's change kept";
}

TEST_F(PaneManager, HideAllFoldsTheListedPanesAndBringsThemBack)
{
    ASSERT_TRUE(Start());
    Panes().ToggleAllPanesHidden();
    EXPECT_TRUE(Panes().IsAllHidden());
    for (int id : {3901, 3902, 3903})
        EXPECT_TRUE(Panes().IsPaneHidden(id)) << id;
    EXPECT_TRUE(Panes().IsPaneClosed(3904)) << "closed panes are never touched";
    Frame()->SendMessage(WM_COMMAND, CQDPaneManager::kToggleAllPanesCommand);
    EXPECT_FALSE(Panes().IsAllHidden());
    for (int id : {3901, 3902, 3903})
        EXPECT_FALSE(Panes().IsPaneHidden(id)) << id;
    Panes().ToggleAllPanesHidden();
    Close();
    // The frame unfolds before it saves: the next start shows them pinned.
    app = std::make_unique<CQdStudioApp>();
    app->m_hooks.sleep = [](int) {};
    app->m_hooks.startManagers = false;
    m_exited = false;
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Panes().IsPaneHidden(3901));
}

TEST_F(PaneManager, ThePanesTakeTheirIconsFromTheStrip)
{
    ASSERT_TRUE(Start());
    for (UINT id : {3901u, 3902u, 3903u, 3916u, 3921u})
        EXPECT_NE(nullptr, Panes().GetImageManager()->GetImage(id, 16)) << id;
    EXPECT_EQ(nullptr, Panes().GetImageManager()->GetImage(3913, 16)) << "no icon of its own";
}

TEST_F(PaneManager, APinnedPaneStaysOnItsSideAndAnActivatedOneEmptiesInsertMode)
{
    ASSERT_TRUE(Start());
    Panes().HidePane(3903);
    ASSERT_TRUE(Panes().IsPaneHidden(3903));
    Panes().ToggleAutoHide(3903);
    EXPECT_FALSE(Panes().IsPaneHidden(3903));
    CRect frame, output;
    Frame()->GetWindowRect(&frame);
    Panes().GetPaneWindow(3903)->GetWindowRect(&output);
    // Both rectangles are in screen coordinates, so a top edge below the frame's middle means the
    // pane returned to the lower side.
    EXPECT_GT(output.top, frame.CenterPoint().y) << "back at the bottom";

    Frame()->SetInsertMode(true, true, false);
    CXTPStatusBar& status = Frame()->m_wndStatusBar;
    const int insert = status.CommandToIndex(lumide::ID_INDICATOR_OVR_PANE);
    ASSERT_EQ(CString(u"OVR"), status.GetPaneText(insert));
    // TRUE asks for activation as well as showing, and activation is what must clear the OVR text
    // set above.
    Panes().ShowPane(3902, TRUE);
    EXPECT_EQ(CString(), status.GetPaneText(insert)) << "no editor has the focus now";
}

TEST_F(PaneManager, ADamagedOrForeignSavedLayoutStillGivesTheIdesPanes)
{
    struct Row {
        const char* name;
        bool extraPane;
        const char16_t* text;  // written over the saved layout, null: kept
    };
    const Row rows[] = {
        {"a layout naming an extra pane", true, nullptr},
        {"a damaged layout", false, u"\x01garbage(((3901"},
        {"an empty layout", false, u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fixture has already opened a scene, so each row closes the standing one and opens
        // another; the framework's own TearDown closes the last. This keeps one row's layout out
        // of the next.
        TearDown();
        SetUp();
        ASSERT_TRUE(Start());
        if (row.extraPane)
            ASSERT_NE(nullptr, Panes().CreatePane(3950, CRect(0, 0, 100, 100), xtpPaneDockLeft));
        Close();
        // Written after Close, because closing saves the layout and would overwrite this text.
        // Null leaves what Close saved, here with pane 3950 in it.
        if (row.text != nullptr)
            app->WriteProfileString(u"DockingPaneLayouts", u"NormalLayout", row.text);
        app = std::make_unique<CQdStudioApp>();
        app->m_hooks.sleep = [](int) {};
        app->m_hooks.startManagers = false;
        m_exited = false;
        ASSERT_TRUE(Start());
        EXPECT_EQ(nullptr, Panes().FindPane(3950));
        EXPECT_EQ((std::vector<UINT>{3901, 3902, 3903}), OpenPanes());
    }
}

// Floating panes saved at places no monitor shows (the user could never
// take them back) make a layout that does not load: the first start's
// arrangement is used.
TEST_F(PaneManager, ALayoutFloatingPanesOffEveryMonitorGivesTheFirstStartsArrangement)
{
    ASSERT_TRUE(Start());
    // Taken as text so that the whole arrangement can be compared after the restart, not just
    // which panes are open.
    const std::u16string firstStart = lumuikit::docking::Write(Panes().GetArrangement());
    Close();
    // A float row gives left, top, right and bottom, then the pane: -346 to -146 lies wholly left
    // of 0, and -93 puts the other's top above 0. Pane 3901 is not floating, yet the layout is
    // refused as a whole.
    app->WriteProfileString(u"DockingPaneLayouts", u"NormalLayout",
                            u"LumDockingLayout 1\nstrip 0 200\ngroup 100 3901 3901\n"
                            u"float -346 383 -146 583 3902 3902\nfloat 232 -93 432 107 3903 3903\nend\n");
    app = std::make_unique<CQdStudioApp>();
    app->m_hooks.sleep = [](int) {};
    app->m_hooks.startManagers = false;
    m_exited = false;
    ASSERT_TRUE(Start());
    EXPECT_EQ(firstStart, lumuikit::docking::Write(Panes().GetArrangement()));
}

// View > Properties, as its menu item sends it, shows the pane wherever it
// went: closed, folded into its side, or floating off every monitor.
TEST_F(PaneManager, TheViewCommandBringsThePaneBackOnScreen)
{
    ASSERT_TRUE(Start());
    struct Row {
        const char* what;
        std::function<void(CXTPDockingPane*)> lose;
    };
    const Row rows[] = {
        {"closed", [this](CXTPDockingPane* pane) { Panes().ClosePane(pane); }},
        {"folded", [this](CXTPDockingPane* pane) { Panes().HidePane(pane); }},
        {"floating off screen", [this](CXTPDockingPane* pane) { Panes().FloatPane(pane, CRect(-346, 383, -146, 583)); }},
        {"floating above it", [this](CXTPDockingPane* pane) { Panes().FloatPane(pane, CRect(232, -93, 432, 107)); }},
    };
    for (const Row& row : rows) {
        // Looked up again for each row, so that no pointer is carried across the reset at the
        // loop's end.
        CXTPDockingPane* properties = Panes().FindPane(3902);
        ASSERT_NE(nullptr, properties);
        row.lose(properties);
        Frame()->SendMessage(WM_COMMAND, 3902);
        // Lets messages posted by the command be handled before visibility and position are read.
        Pump();
        EXPECT_FALSE(Panes().IsPaneClosed(3902)) << row.what;
        // The same pane object must come back and be the active one; a replacement would fail
        // here.
        EXPECT_EQ(properties, Panes().GetActivePane()) << row.what;
        CWnd* window = Panes().GetPaneWindow(3902);
        ASSERT_NE(nullptr, window);
        EXPECT_TRUE(window->IsWindowVisible()) << row.what;
        CRect shown;
        window->GetWindowRect(&shown);
        EXPECT_TRUE(CXTPDockingPaneManager::IsOnAMonitor(shown)) << row.what;
        // Back to the normal arrangement, so the next row loses the pane from its usual place and
        // not from where this row left it.
        Panes().ResetLayout(CQDPaneManager::kNormalLayout);
    }
}

}  // namespace PaneManagerTest_ns
