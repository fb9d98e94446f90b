// The pane manager on a frame, as the IDE drives it: its panes created in
// the IDE's order make a left, a right and a bottom strip; its fixed
// arrangement; showing, closing, folding and pinning back; the owner's
// notifications (a window attached when asked, a close refused, a pinned
// pane docked by the owner); enable options; layouts saved and loaded by
// name; and a pane floated by dragging its caption and docked back.
#include "DockingScene.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/resources/KitResources.h"
#include "platform/window/Headless.h"

#include <algorithm>

namespace DockingPaneManagerTest_ns {

using namespace docking_scene;
namespace dk = lumuikit::docking;

using DockingManager = DockingScene;

// Lists a group's pane ids in the order GetPanes() gives them, so the comparisons below check tab
// order as well as membership. The group is dereferenced unchecked: a caller has to know that the
// pane is in a tab group first.
std::vector<int> GroupPanes(const CXTPDockingPaneTabbedContainer* group)
{
    std::vector<int> ids;
    for (const CXTPDockingPane* pane : group->GetPanes())
        ids.push_back(pane->GetID());
    return ids;
}

// Strips are listed outermost first, the reverse of the order in which their sides were docked.
// Each takes its depth from what the ones before it left: the bottom strip takes 200 of 600 in
// height over the whole width, then the right and left strips take 200 each from the 400 high
// rest, and the view gets the 400 by 400 in the middle.
TEST_F(DockingManager, TheIdesCreationOrderGivesLeftRightAndBottomStrips)
{
    CreateIdePanes();
    const auto strips = manager->GetStrips();
    ASSERT_EQ(3u, strips.size());
    // The last side docked lies outermost: the bottom strip spans the
    // frame, the right and left ones stand on it.
    EXPECT_EQ(xtpPaneDockBottom, strips[0]->GetPosition());
    EXPECT_EQ(xtpPaneDockRight, strips[1]->GetPosition());
    EXPECT_EQ(xtpPaneDockLeft, strips[2]->GetPosition());
    EXPECT_EQ(CRect(0, 400, 800, 600), InFrame(strips[0]->GetSafeHwnd()));
    EXPECT_EQ(CRect(600, 0, 800, 400), InFrame(strips[1]->GetSafeHwnd()));
    EXPECT_EQ(CRect(0, 0, 200, 400), InFrame(strips[2]->GetSafeHwnd()));
    EXPECT_EQ(CRect(200, 0, 600, 400), ViewRect()) << "the view keeps what the strips leave";
    // The groups add up to 2 + 6 + 10 = 18, the number of panes in the list below, so every pane
    // starts in a group of its own even when its side already has a strip.
    EXPECT_EQ(2u, strips[2]->GetGroups().size());
    EXPECT_EQ(6u, strips[1]->GetGroups().size());
    EXPECT_EQ(10u, strips[0]->GetGroups().size());
    EXPECT_EQ(std::vector<int>{3901}, GroupPanes(strips[2]->GetGroups()[0]));
    EXPECT_EQ(nullptr, manager->CreatePane(3901, CRect(0, 0, 200, 200), xtpPaneDockLeft)) << "the id is taken";
    // The count is taken after the refused second 3901, so it also shows that the refusal added
    // nothing to the list.
    EXPECT_EQ(18u, manager->GetPaneList().size());
}

TEST_F(DockingManager, TheFixedArrangementShowsExplorerPropertiesAndOutput)
{
    CreateIdePanes();
    ResetIdeLayout();
    const auto strips = manager->GetStrips();
    ASSERT_EQ(3u, strips.size());
    // Keyed by side, so the checks do not depend on the order of the strips. A side without a
    // strip would give an empty list here and fail its comparison instead of crashing.
    std::map<int, std::vector<int>> shown;
    for (auto* strip : strips) {
        ASSERT_EQ(1u, strip->GetGroups().size());
        shown[strip->GetPosition()] = GroupPanes(strip->GetGroups()[0]);
    }
    EXPECT_EQ(std::vector<int>{3901}, shown[xtpPaneDockLeft]);
    EXPECT_EQ(std::vector<int>{3902}, shown[xtpPaneDockRight]);
    EXPECT_EQ(std::vector<int>{3903}, shown[xtpPaneDockBottom]);
    for (int id : {3916, 3904, 3918, 3915, 3917, 3919, 3910, 3905, 3920})
        EXPECT_TRUE(manager->IsPaneClosed(id)) << id;
    // A closed tab of the Properties group comes back beside it.
    manager->ShowPane(3915);
    // The cast holds because a docked pane's container is its tab group. A folded pane's container
    // is an auto-hide panel, for which the same cast would be wrong.
    auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(manager->FindPane(3902)->GetContainer());
    ASSERT_NE(nullptr, group);
    EXPECT_EQ((std::vector<int>{3902, 3915}), GroupPanes(group));
}

// Closing hides the attached window but keeps it with its pane, so one ShowPane call has to bring
// back the place, the selection, the activation, the visibility and the focus together.
TEST_F(DockingManager, ShowPaneShowsAndActivatesAClosedPane)
{
    CreateIdePanes();
    ResetIdeLayout();
    CWnd* properties = MakePaneWindow(3902);
    manager->FindPane(3902)->Attach(properties);
    manager->ClosePane(3902);
    EXPECT_TRUE(manager->IsPaneClosed(3902));
    EXPECT_FALSE(properties->IsWindowVisible());
    // ActionsHeard reads everything recorded so far. Cleared here, after the close, the record
    // holds what ShowPane causes and nothing earlier.
    frame->heard.clear();

    manager->ShowPane(3902);
    CXTPDockingPane* pane = manager->FindPane(3902);
    EXPECT_FALSE(manager->IsPaneClosed(3902));
    EXPECT_TRUE(pane->IsSelected());
    EXPECT_EQ(pane, manager->GetActivePane());
    EXPECT_TRUE(properties->IsWindowVisible());
    EXPECT_EQ(properties->GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(std::vector<int>{3902}, ActionsHeard(xtpPaneActionActivated));
    // Back in the right strip, at its place beside the view.
    const CRect inside = InFrame(properties->GetSafeHwnd());
    // The right strip spans 600 to 800 in the frame, so the window has to lie between these edges.
    // The view ending at 600 shows that the strip took its room back.
    EXPECT_GE(inside.left, 600);
    EXPECT_LE(inside.right, 800);
    EXPECT_EQ(600, ViewRect().right);

    manager->ShowPane(3917 + 1000);  // no such pane: nothing happens
    EXPECT_EQ(pane, manager->GetActivePane());
}

// Activation follows the focus: no call to the manager names 3903 after its window is attached.
// The container has to notice the focus arriving in a window it does not own the code of.
TEST_F(DockingManager, TheFocusMovingIntoAPanesWindowActivatesIt)
{
    CreateIdePanes();
    ResetIdeLayout();
    CWnd* explorer = MakePaneWindow(3901);
    CWnd* output = MakePaneWindow(3903);
    manager->FindPane(3901)->Attach(explorer);
    manager->FindPane(3903)->Attach(output);
    // Makes 3902 the active pane first, so that the move of the focus has a pane to deactivate as
    // well as one to activate.
    manager->ShowPane(3902);
    frame->heard.clear();
    // As a click or a key in the pane's window moves the focus there.
    ::SetFocus(output->GetSafeHwnd());
    EXPECT_EQ(manager->FindPane(3903), manager->GetActivePane());
    EXPECT_EQ(std::vector<int>{3903}, ActionsHeard(xtpPaneActionActivated));
    EXPECT_EQ(std::vector<int>{3902}, ActionsHeard(xtpPaneActionDeactivated));
    ::SetFocus(output->GetSafeHwnd());
    // The record was not cleared since the first SetFocus, so a list that still holds one 3903
    // means that the second call, to a window that already has the focus, sent nothing.
    EXPECT_EQ(std::vector<int>{3903}, ActionsHeard(xtpPaneActionActivated)) << "told once";
}

// A pane window tells its parent, the container that holds it, as the
// toolbox's task panel does; the frame is who hears it, and its answer
// comes back. A pane slid out of its auto-hide panel passes it on too.
TEST_F(DockingManager, APaneWindowsTaskPanelNotificationsReachTheFrame)
{
    CreateIdePanes();
    ResetIdeLayout();
    CWnd* toolbox = MakePaneWindow(3901);
    manager->FindPane(3901)->Attach(toolbox);
    // The parent must be a container and not the frame itself, or the message would reach the
    // frame directly and prove nothing about the passing on.
    HWND parent = ::GetParent(toolbox->GetSafeHwnd());
    ASSERT_NE(parent, frame->GetSafeHwnd());
    // The 9 travels as the wParam and turns up in the frame's list; the 7 is the frame's answer,
    // which the container has to return unchanged to the sender.
    EXPECT_EQ(7, ::SendMessageW(parent, XTPWM_TASKPANEL_NOTIFY, 9, 0));
    EXPECT_EQ(std::vector<int>{9}, frame->taskPanelCodes);

    manager->HidePane(3901);
    manager->ShowPane(3901);
    // Asked for again because folding and sliding out moved the window to another parent; the
    // handle taken above names the container it had while docked.
    parent = ::GetParent(toolbox->GetSafeHwnd());
    ASSERT_NE(parent, frame->GetSafeHwnd());
    EXPECT_NE(nullptr, dynamic_cast<CXTPDockingPaneAutoHideWnd*>(CWnd::FromHandle(parent)));
    EXPECT_EQ(7, ::SendMessageW(parent, XTPWM_TASKPANEL_NOTIFY, 7, 0));
    EXPECT_EQ((std::vector<int>{9, 7}), frame->taskPanelCodes);
}

// Closed and hidden are separate states: a hidden pane is folded into a side panel, a closed one
// is nowhere on the frame. HidePane must not turn the first kind of absence into the other, and
// ToggleAutoHide must not reopen a closed pane.
TEST_F(DockingManager, ClosedPanesStayClosedThroughHidePaneAndHiddenOnesPinBack)
{
    CreateIdePanes();
    ResetIdeLayout();
    // The fixed arrangement has already closed 3904, so this call meets a closed pane.
    manager->HidePane(3904);
    EXPECT_TRUE(manager->IsPaneClosed(3904));
    EXPECT_FALSE(manager->IsPaneHidden(3904));

    const CRect before = ViewRect();
    manager->HidePane(3901);
    EXPECT_TRUE(manager->IsPaneHidden(3901));
    EXPECT_FALSE(manager->IsPaneClosed(3901));
    CXTPDockingPaneAutoHidePanel* panel = manager->GetAutoHidePanel(xtpPaneDockLeft);
    EXPECT_TRUE(panel->IsWindowVisible());
    ASSERT_EQ(1u, panel->GetPanes().size());
    // With its one group folded the left strip is gone, and the view starts right after the panel:
    // its left edge moves from the strip's depth to the panel's thickness.
    EXPECT_EQ(CXTPDockingPanePaintManager::kPanelThickness, ViewRect().left) << "the left strip folded to a panel";
    EXPECT_LT(ViewRect().left, before.left);
    EXPECT_EQ(xtpPaneTypeAutoHidePanel, manager->FindPane(3901)->GetContainer()->GetType());

    manager->ToggleAutoHide(3901);
    EXPECT_FALSE(manager->IsPaneHidden(3901));
    EXPECT_FALSE(panel->IsWindowVisible());
    // Compares the whole view rectangle, so the strip has to come back with its old depth and at
    // its old place among the strips, not merely on the left side.
    EXPECT_EQ(before, ViewRect()) << "pinned back where it was";
    EXPECT_EQ(std::vector<int>{3901}, ActionsHeard(xtpPaneActionPinned));

    manager->ClosePane(3903);
    manager->ToggleAutoHide(3903);
    EXPECT_TRUE(manager->IsPaneClosed(3903)) << "toggling leaves a closed pane closed";
}

// The owner may dock the pane itself from inside the pinned notification. The manager must then
// leave the pane where the owner put it and not dock it a second time.
TEST_F(DockingManager, APinnedPaneTheOwnerDocksStaysOnItsPanelsSide)
{
    CreateIdePanes();
    ResetIdeLayout();
    frame->dockPinnedAtPanelSide = true;
    manager->HidePane(3903);
    // The owner's walk finds the bottom panel and docks the pane there.
    manager->ToggleAutoHide(3903);
    EXPECT_FALSE(manager->IsPaneHidden(3903));
    // Locate gives a state and an index, and the state says which list the index belongs to:
    // strips for a docked pane, floats for a floating one. Hence the state is asserted before the
    // index is used.
    const dk::PanePlace place = dk::Locate(manager->GetArrangement(), 3903);
    ASSERT_EQ(dk::PaneState::Docked, place.state);
    EXPECT_EQ(xtpPaneDockBottom, manager->GetArrangement().strips[place.index].side);
    const auto pinned = std::find_if(frame->heard.begin(), frame->heard.end(), [](const Heard& h) {
        return h.code == XTP_DPN_ACTION && h.action == xtpPaneActionPinned;
    });
    ASSERT_NE(frame->heard.end(), pinned);
    // The container type was recorded when the notification came. It has to be the panel still,
    // because the owner finds the side by walking the panels; told after the pane had left, it
    // would find none.
    EXPECT_EQ(xtpPaneTypeAutoHidePanel, pinned->containerType);
}

TEST_F(DockingManager, CodeOneLetsTheOwnerAttachItsWindow)
{
    CWnd* invisible = MakePaneWindow(3913);
    // Set before the pane is created, so the owner has a window to hand over whenever the manager
    // first asks for it.
    frame->windowsToAttach[3913] = invisible;
    CXTPDockingPane* pane = manager->CreatePane(3913, CRect(0, 0, 200, 90), xtpPaneDockBottom);
    ASSERT_NE(nullptr, pane);
    manager->RedrawPanes();
    EXPECT_TRUE(pane->IsValid());
    EXPECT_EQ(invisible, pane->GetChild());
    ASSERT_FALSE(frame->heard.empty());
    // The request for a window has to come before every other notification about the pane, so the
    // first one recorded is checked and not just any.
    EXPECT_EQ(static_cast<UINT>(XTP_DPN_SHOWWINDOW), frame->heard.front().code);
    EXPECT_EQ(3913, frame->heard.front().pane);
    // The window fills the group below its caption, at the bottom strip of
    // depth 90.
    auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer());
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(group->GetSafeHwnd(), ::GetParent(invisible->GetSafeHwnd()));
    EXPECT_TRUE(invisible->IsWindowVisible());
    // A strip of depth 90 at the bottom of the 600 high frame starts at 600 - 90 = 510.
    EXPECT_EQ(CRect(0, 510, 800, 600), InFrame(manager->GetStrips()[0]->GetSafeHwnd()));
    CRect child;
    invisible->GetWindowRect(&child);
    // Of the strip's 90 pixels, 4 go to the edge that resizes it, kCaptionHeight to the caption
    // and 2 more are kept from the window; the rest is the window's height.
    EXPECT_EQ(90 - 4 - CXTPDockingPanePaintManager::kCaptionHeight - 2, child.Height());

    // Asked once: a pane that has its window is not asked again.
    const size_t asked = std::count_if(frame->heard.begin(), frame->heard.end(),
                                       [](const Heard& h) { return h.code == XTP_DPN_SHOWWINDOW; });
    manager->ClosePane(pane);
    manager->ShowPane(pane);
    EXPECT_EQ(asked, static_cast<size_t>(std::count_if(frame->heard.begin(), frame->heard.end(), [](const Heard& h) {
                  return h.code == XTP_DPN_SHOWWINDOW;
              })));
}

// An owner that destroys the pane it is told about.
class DestroyingFrame : public OwnerFrame {
public:
    // Stands in for the base class's handler in the message map and calls it itself. The base runs
    // first, while the pane surely still exists, and its answer is returned even when the pane has
    // been destroyed since. For XTP_DPN_ACTION the lParam points to a structure that holds the
    // pane; for the other codes it is the pane.
    LRESULT OnPaneNotify(WPARAM wParam, LPARAM lParam)
    {
        const LRESULT answer = OnDockingPaneNotify(wParam, lParam);
        CXTPDockingPane* pane = wParam == XTP_DPN_ACTION ? reinterpret_cast<XTP_DOCKINGPANE_ACTION*>(lParam)->pPane
                                                         : reinterpret_cast<CXTPDockingPane*>(lParam);
        // FindPane tells whether the manager still has the pane, so a pane no longer listed is not
        // destroyed twice. The manager pointer is tested too, as a notification could come before
        // the test sets it.
        if (pane && static_cast<int>(wParam) == codeToDestroyOn && manager && manager->FindPane(pane->GetID()))
            manager->DestroyPane(pane);
        return answer;
    }
    // Compared with the wParam of each notification; the test sets it anew for each round.
    int codeToDestroyOn = 0;
    LUM_DECLARE_MESSAGE_MAP()
};

// The derived map is searched before the base's, so this entry takes the message away from
// OwnerFrame. That is why OnPaneNotify has to call OnDockingPaneNotify itself.
LUM_BEGIN_MESSAGE_MAP(DestroyingFrame, OwnerFrame)
    LUM_ON_MESSAGE(XTPWM_DOCKINGPANE_NOTIFY, OnPaneNotify)
LUM_END_MESSAGE_MAP()

TEST_F(DockingManager, AnOwnerThatDestroysThePaneItIsToldAboutStopsTheChange)
{
    // The scene's frame gives way to one that destroys panes.
    manager.reset();
    // The manager went first, so it does not outlive its site here. The frame deletes itself when
    // its window is destroyed, which leaves the frame and main window pointers stale until they
    // are set again below.
    frame->DestroyWindow();
    auto* destroying = new DestroyingFrame;
    ASSERT_TRUE(destroying->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
    frame = destroying;
    app->m_pMainWnd = frame;
    manager = std::make_unique<CXTPDockingPaneManager>();
    // Set before the manager is installed and any pane is created, since the handler needs it to
    // destroy the pane from within a notification.
    destroying->manager = manager.get();
    ASSERT_TRUE(manager->InstallDockingPanes(frame));

    // Each round destroys the pane at the first notification with that code, whichever of the four
    // calls sends it. The calls after that name an id the manager no longer has and must do
    // nothing. The second round can use 3901 again only if the first one left no trace of it.
    for (int code : {XTP_DPN_SHOWWINDOW, XTP_DPN_ACTION}) {
        destroying->codeToDestroyOn = code;
        // The returned pointer is not kept: the owner may destroy the pane later in the round, so
        // the calls that follow go by id.
        manager->CreatePane(3901, CRect(0, 0, 200, 200), xtpPaneDockLeft);
        manager->ClosePane(3901);
        manager->ShowPane(3901);
        manager->HidePane(3901);
        // Serves whatever the calls left queued before the state is checked, so a message still
        // under way for the destroyed pane would show its effect here.
        Pump();
        EXPECT_EQ(nullptr, manager->FindPane(3901)) << code;
        EXPECT_FALSE(dk::Contains(manager->GetArrangement(), 3901));
        EXPECT_TRUE(manager->GetStrips().empty());
    }
}

// The options are seen from two sides: whether the attached window is enabled and whether a click
// on the caption's close button works. The middle row sets them apart, with a live window under a
// dead caption.
TEST_F(DockingManager, EnableOptionsGateTheWindowAndTheCaption)
{
    CXTPDockingPane* pane = manager->CreatePane(3904, CRect(0, 0, 200, 200), xtpPaneDockRight);
    CWnd* toolbox = MakePaneWindow(3904);
    pane->Attach(toolbox);
    auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer());
    CRect caption = group->GetCaptionRect();
    // Taken once for all rows: the pane is the only one on the frame and comes back to the same
    // strip each time, so its button stays at the same point.
    CPoint close = CXTPDockingPanePaintManager::CloseButtonRect(caption).CenterPoint();
    ::ClientToScreen(group->GetSafeHwnd(), &close);

    struct Row {
        int options;
        bool windowEnabled;
        bool closes;
    };
    const Row rows[] = {{xtpPaneDisabled, false, false}, {xtpPaneEnableClientOnly, true, false},
                        {xtpPaneEnabled, true, true}};
    for (const Row& row : rows) {
        // Brings the pane back if the row before closed it, so every row starts with the pane on
        // show.
        manager->ShowPane(pane, FALSE);
        pane->SetEnabled(row.options);
        EXPECT_EQ(row.windowEnabled, ::IsWindowEnabled(toolbox->GetSafeHwnd()) != FALSE) << row.options;
        plat::headless::Click(close.x, close.y);
        Pump();
        EXPECT_EQ(row.closes, manager->IsPaneClosed(pane) != FALSE) << row.options;
    }

    // A close the owner refuses keeps the pane.
    manager->ShowPane(pane, FALSE);
    // The last row left the pane fully enabled, so the click does reach the close; what keeps the
    // pane open is the owner's answer of -1 alone.
    frame->closeAnswer = -1;
    plat::headless::Click(close.x, close.y);
    Pump();
    EXPECT_FALSE(manager->IsPaneClosed(pane));
}

// Arrangements are compared by the text dk::Write makes of them, which takes in strips, groups,
// floats and closed panes in one step.
TEST_F(DockingManager, ALayoutSavedByNameLoadsTheSameArrangement)
{
    CreateIdePanes();
    ResetIdeLayout();
    std::unique_ptr<CXTPDockingPaneLayout> saved(manager->CreateLayout());
    manager->GetLayout(saved.get());
    ASSERT_TRUE(saved->Save(u"NormalLayout"));
    const std::u16string first = dk::Write(manager->GetArrangement());
    const CRect firstView = ViewRect();

    // Three kinds of change, a pane floated, one folded and a closed one shown, so that loading
    // has to undo each of them.
    manager->FloatPane(manager->FindPane(3901), CRect(100, 100, 300, 400));
    manager->HidePane(3903);
    manager->ShowPane(3905);
    EXPECT_NE(first, dk::Write(manager->GetArrangement()));

    // A new layout object, so that what it holds can only have come from the stored text and not
    // from the one saved above.
    std::unique_ptr<CXTPDockingPaneLayout> loaded(manager->CreateLayout());
    ASSERT_TRUE(loaded->Load(u"NormalLayout"));
    manager->SetLayout(loaded.get());
    EXPECT_EQ(first, dk::Write(manager->GetArrangement()));
    EXPECT_EQ(firstView, ViewRect());
    EXPECT_FALSE(manager->FindPane(3901)->IsFloating());
    Pump();

    // A name never stored fails to load, and the layout stays invalid, which is how a caller can
    // tell that it has nothing to apply.
    std::unique_ptr<CXTPDockingPaneLayout> debug(manager->CreateLayout());
    EXPECT_FALSE(debug->Load(u"DebugLayout")) << "absent: the caller resets";
    EXPECT_FALSE(debug->IsValid());
}

TEST_F(DockingManager, ALayoutThatDoesNotLoadChangesNothing)
{
    CreateIdePanes();
    ResetIdeLayout();
    const std::u16string now = dk::Write(manager->GetArrangement());
    struct Row {
        const char16_t* text;
        bool loads;
    };
    // A strip line gives the side and the depth; a group line its share of the length, the
    // selected id and then the panes; a float line left, top, right, bottom, the selected id and
    // the panes. So "group 100 3901 3901" is one pane, selected, and not a pane named twice. Each
    // refused row breaks a single rule.
    const Row rows[] = {
        {u"LumDockingLayout 1\nstrip 0 200\ngroup 100 3901 3901\nend\n", true},
        {u"LumDockingLayout 2\nstrip 0 200\ngroup 100 3901 3901\nend\n", false},  // another version
        {u"LumDockingLayout 1\nstrip 0 200\ngroup 100 3901 3901\n", false},       // cut short
        {u"LumDockingLayout 1\nstrip 9 200\ngroup 100 3901 3901\nend\n", false},  // no such side
        {u"LumDockingLayout 1\nstrip 0 99999\ngroup 100 3901 3901\nend\n", false},
        {u"LumDockingLayout 1\nstrip 0 200\ngroup 100 3901 3901 3901\nend\n", false},  // an id twice
        {u"LumDockingLayout 1\ngroup 100 3901 3901\nend\n", false},                     // a group in no strip
        {u"LumDockingLayout 1\nstrip 0 200\ngroup 100 3902 3901\nend\n", false},        // selects a pane not in it
        {u"LumDockingLayout 1\nfloat 0 0 10 10 3901 3901\nend\n", false},               // too small
        {u"LumDockingLayout 1\nfloat 100 100 300 300 3901 3901\nend\n", true},
        {u"LumDockingLayout 1\nfloat -100 100 100 300 3901 3901\nend\n", true},  // its caption half on
        {u"LumDockingLayout 1\nfloat -346 383 -146 583 3901 3901\nend\n", false},  // off every monitor
        {u"LumDockingLayout 1\nfloat 232 -93 432 107 3901 3901\nend\n", false},    // its caption above it
        {u"LumDockingLayout 1\nstrip 0 200\ngroup 100 3901 3901\nend\nstrip 1 200\n", false},
        {u"LumDockingLayout 1\nwhatever\nend\n", false},
        {u"", false},
    };
    for (const Row& row : rows) {
        // Every row overwrites the same entry, so each Load reads the text of its own row.
        ASSERT_TRUE(app->WriteProfileString(u"DockingPaneLayouts", u"Probe", row.text));
        std::unique_ptr<CXTPDockingPaneLayout> layout(manager->CreateLayout());
        EXPECT_EQ(row.loads, layout->Load(u"Probe") != FALSE) << std::string(row.text, row.text + 20).c_str();
        // Applying a layout that failed to load must leave the arrangement as it was. The rows
        // that load are not applied, so the text taken at the start stays the right one to compare
        // with throughout the table.
        if (!row.loads) {
            manager->SetLayout(layout.get());
            EXPECT_EQ(now, dk::Write(manager->GetArrangement()));
        }
    }
    std::unique_ptr<CXTPDockingPaneLayout> layout(manager->CreateLayout());
    // Names are checked as well as contents: null and empty ones do not load, and one with a line
    // break is not saved.
    EXPECT_FALSE(layout->Load(nullptr));
    EXPECT_FALSE(layout->Load(u""));
    EXPECT_FALSE(layout->Save(u"bad\nname"));
}

// The rectangle is shifted and never resized. From -346..-146 it moves right by 346 to 0..200 with
// its height kept in place; from -93..107 it moves down by 93 to 0..200.
TEST_F(DockingManager, AFloatingPaneShownOffEveryMonitorComesOntoTheSites)
{
    CXTPDockingPane* pane = manager->CreatePane(3902, CRect(0, 0, 200, 200), xtpPaneDockRight);
    struct Row {
        CRect at;
        CRect shown;
    };
    const Row rows[] = {
        {CRect(-346, 383, -146, 583), CRect(0, 383, 200, 583)},
        {CRect(232, -93, 432, 107), CRect(232, 0, 432, 200)},
        {CRect(100, 100, 300, 300), CRect(100, 100, 300, 300)},  // on screen: stays
    };
    for (const Row& row : rows) {
        manager->FloatPane(pane, row.at);
        manager->ShowPane(pane, TRUE);
        Pump();
        const dk::PanePlace place = dk::Locate(manager->GetArrangement(), 3902);
        ASSERT_EQ(dk::PaneState::Floating, place.state);
        // Both the arrangement and the real window are checked. If the window alone had moved, a
        // layout saved now would still carry the place off the screen.
        EXPECT_EQ(row.shown, CRect(manager->GetArrangement().floats[place.index].rect));
        CRect window;
        manager->GetFloatingFrame(pane)->GetWindowRect(&window);
        EXPECT_EQ(row.shown, window);
        EXPECT_TRUE(CXTPDockingPaneManager::IsOnAMonitor(window));
    }
}

// Unknown ids do not make a layout invalid: it loads, and they are left out when it is applied.
// Whatever they alone held up, a group or a whole strip, goes with them.
TEST_F(DockingManager, PanesAStoredLayoutNamesThatTheManagerLacksAreDropped)
{
    manager->CreatePane(3901, CRect(0, 0, 200, 200), xtpPaneDockLeft);
    manager->CreatePane(3903, CRect(0, 0, 200, 150), xtpPaneDockBottom);
    ASSERT_TRUE(app->WriteProfileString(u"DockingPaneLayouts", u"NormalLayout",
                                        u"LumDockingLayout 1\n"
                                        u"strip 1 250\n"
                                        u"group 100 77 77 3901\n"
                                        u"strip 3 180\n"
                                        u"group 100 99 99\n"
                                        u"closed 42 0 200 0\n"
                                        u"end\n"));
    std::unique_ptr<CXTPDockingPaneLayout> layout(manager->CreateLayout());
    ASSERT_TRUE(layout->Load(u"NormalLayout"));
    manager->SetLayout(layout.get());
    const dk::Arrangement& now = manager->GetArrangement();
    ASSERT_EQ(1u, now.strips.size()) << "the strip of the unknown pane went with it";
    EXPECT_EQ(xtpPaneDockRight, now.strips[0].side);
    EXPECT_EQ(std::vector<int>{3901}, now.strips[0].groups[0].panes);
    // The stored group selects 77, which is dropped, so the selection has to pass to a pane that
    // is left.
    EXPECT_EQ(3901, now.strips[0].groups[0].selected);
    EXPECT_TRUE(manager->IsPaneClosed(3903)) << "a pane the layout does not name closes";
    // Strip 1 is the right side with depth 250, so the view ends at 800 - 250 = 550. It starts at
    // 0 and reaches 600 because the left and bottom strips the panes were created in are gone.
    EXPECT_EQ(CRect(0, 0, 550, 600), ViewRect());
}

// One drag from press to release: the first move floats the group, later moves carry it along, and
// the place of the release decides whether it docks.
TEST_F(DockingManager, ACaptionDraggedFloatsItsGroupAndDocksNearTheEdge)
{
    CreateIdePanes();
    ResetIdeLayout();
    CXTPDockingPane* explorer = manager->FindPane(3901);
    auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(explorer->GetContainer());
    CPoint grip = group->GetCaptionRect().CenterPoint();
    // A fixed 40 pixels from the group's left edge. The floating frame keeps this distance to the
    // mouse, which is where the 40 in the check of its position comes from.
    grip.x = 40;
    ::ClientToScreen(group->GetSafeHwnd(), &grip);
    frame->heard.clear();

    plat::headless::MouseDown(grip.x, grip.y);
    Pump();
    plat::headless::MouseMove(grip.x + 200, grip.y + 100);
    Pump();
    ASSERT_TRUE(explorer->IsFloating());
    CXTPDockingPaneMiniWnd* floating = manager->GetFloatingFrame(explorer);
    ASSERT_NE(nullptr, floating);
    const DWORD style = floating->GetStyle();
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CAPTION) << "a caption-less popup";
    EXPECT_EQ(frame->GetSafeHwnd(), ::GetWindow(floating->GetSafeHwnd(), GW_OWNER));
    EXPECT_EQ(0, ViewRect().left) << "the left strip left with it";
    plat::headless::MouseMove(grip.x + 300, grip.y + 150);
    Pump();
    CRect at;
    floating->GetWindowRect(&at);
    // With the mouse at grip.x + 300 and the grip 40 into the caption, the popup's left edge is at
    // grip.x + 260.
    EXPECT_EQ(grip.x + 300 - 40, at.left) << "the frame follows the mouse";

    // Let go near the right edge: it docks there.
    CRect site;
    frame->GetClientRect(&site);
    // Five pixels inside the right edge, on the side opposite to the one the pane came from, so
    // docking there cannot be mistaken for a return to its old place.
    CPoint edge(site.right - 5, 300);
    ::ClientToScreen(frame->GetSafeHwnd(), &edge);
    plat::headless::MouseMove(edge.x, edge.y);
    plat::headless::MouseUp(edge.x, edge.y);
    Pump();
    EXPECT_FALSE(explorer->IsFloating());
    const dk::PanePlace place = dk::Locate(manager->GetArrangement(), 3901);
    ASSERT_EQ(dk::PaneState::Docked, place.state);
    EXPECT_EQ(xtpPaneDockRight, manager->GetArrangement().strips[place.index].side);
    EXPECT_EQ(std::vector<int>{3901}, ActionsHeard(xtpPaneActionDocked));

    // A double click floats it; another docks it back at the side it left.
    group = static_cast<CXTPDockingPaneTabbedContainer*>(explorer->GetContainer());
    // Sent straight to the group, not queued as input, so it has taken effect when the call
    // returns and needs no Pump before the check.
    group->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 5));
    EXPECT_TRUE(explorer->IsFloating());
    Pump();
    // Fetched again because floating puts the pane in another container; the pointer from before
    // must not be used after the change.
    group = static_cast<CXTPDockingPaneTabbedContainer*>(explorer->GetContainer());
    group->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 5));
    EXPECT_FALSE(explorer->IsFloating());
    // The side it left is the right one, where the drag put it, and not the left one where it was
    // created.
    EXPECT_EQ(xtpPaneDockRight,
              manager->GetArrangement().strips[dk::Locate(manager->GetArrangement(), 3901).index].side);
}

// Two panes docked at one side share a strip, one group above the other. This gives both things to
// drag: the strip's inner edge, which changes its depth, and the gap between the groups, which
// changes their lengths.
TEST_F(DockingManager, SplittersResizeAStripAndTradeLengthBetweenItsGroups)
{
    manager->CreatePane(3901, CRect(0, 0, 200, 200), xtpPaneDockLeft);
    manager->CreatePane(3916, CRect(0, 0, 200, 200), xtpPaneDockLeft);
    CXTPDockingPaneSplitterContainer* strip = manager->GetStrips()[0];
    // Takes frame coordinates and serves the messages after each step. The press has to be taken
    // first, as it is what makes the manager hold the mouse for the moves that follow.
    auto drag = [&](CPoint from, CPoint to) {
        ::ClientToScreen(frame->GetSafeHwnd(), &from);
        ::ClientToScreen(frame->GetSafeHwnd(), &to);
        plat::headless::MouseDown(from.x, from.y);
        Pump();
        plat::headless::MouseMove(to.x, to.y);
        Pump();
        plat::headless::MouseUp(to.x, to.y);
        Pump();
    };
    // Over the inner edge and over the gap the kit's split cursors show.
    auto hover = [&](CPoint at) {
        ::ClientToScreen(frame->GetSafeHwnd(), &at);
        plat::headless::MouseMove(at.x, at.y);
        Pump();
        return ::GetCursor();
    };
    // The strip is 200 deep and its inner edge takes the last 4 pixels, 196 to 200, so 198 is in
    // its middle. The gap is 4 high as well, hence the 2 below the upper group.
    EXPECT_EQ(hover(CPoint(198, 100)), lumuikit::LoadKitCursor(XTP_IDC_VSPLITBAR));
    EXPECT_EQ(hover(CPoint(100, InFrame(strip->GetGroups()[0]->GetSafeHwnd()).bottom + 2)),
              lumuikit::LoadKitCursor(XTP_IDC_HSPLITBAR));
    // The inner edge: 4 pixels at the strip's right.
    drag(CPoint(198, 100), CPoint(258, 100));
    // The mouse moved 60 to the right, so the depth goes from 200 to 260, and the view starts
    // there.
    EXPECT_EQ(260, manager->GetArrangement().strips[0].depth);
    EXPECT_EQ(260, ViewRect().left);
    // The gap between the two groups (each 298 high) moves down by 100.
    const CRect upper = InFrame(strip->GetGroups()[0]->GetSafeHwnd());
    // The gap takes 4 of the 600, and the two groups share the other 596 equally.
    EXPECT_EQ(298, upper.Height());
    drag(CPoint(100, upper.bottom + 2), CPoint(100, upper.bottom + 102));
    // What one group gains the other loses: 298 + 100 and 298 - 100, still 596 together.
    EXPECT_EQ(398, InFrame(strip->GetGroups()[0]->GetSafeHwnd()).Height());
    EXPECT_EQ(198, InFrame(strip->GetGroups()[1]->GetSafeHwnd()).Height());
    // Past the other group's least length it stops there.
    drag(CPoint(100, 400), CPoint(100, 700));
    // The upper group now ends at 398, so the press at 400 hits the gap. A move of 300 would leave
    // the lower group less than nothing; it keeps kMinDepth and the upper one gets the rest.
    EXPECT_EQ(600 - 4 - dk::kMinDepth, InFrame(strip->GetGroups()[0]->GetSafeHwnd()).Height());
    // The shares are saved and read back.
    dk::Arrangement back;
    ASSERT_TRUE(dk::Read(dk::Write(manager->GetArrangement()), back));
}

TEST_F(DockingManager, ATabPulledOutFloatsItsPaneAlone)
{
    CreateIdePanes();
    ResetIdeLayout();
    // Both panes belong to the bottom group, whose order stays 3903, 3910, so the second tab is
    // 3910. Showing 3903 last leaves it selected, and the press on the other tab has something to
    // change.
    manager->ShowPane(3910, FALSE);
    manager->ShowPane(3903, FALSE);
    auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(manager->FindPane(3910)->GetContainer());
    const std::vector<CRect> tabs = group->GetTabRects();
    ASSERT_EQ(2u, tabs.size());
    CPoint grip = tabs[1].CenterPoint();
    ::ClientToScreen(group->GetSafeHwnd(), &grip);
    plat::headless::MouseDown(grip.x, grip.y);
    Pump();
    // Checked with the button still down: the press alone selects and activates, before it is
    // known whether a drag will follow.
    EXPECT_EQ(manager->FindPane(3910), manager->GetActivePane()) << "a click on a tab shows and activates it";
    plat::headless::MouseMove(grip.x - 100, grip.y - 150);
    plat::headless::MouseUp(grip.x - 100, grip.y - 150);
    Pump();
    EXPECT_TRUE(manager->FindPane(3910)->IsFloating());
    EXPECT_FALSE(manager->FindPane(3903)->IsFloating()) << "the rest of the group stays";
    EXPECT_EQ(std::vector<int>{3903}, GroupPanes(static_cast<CXTPDockingPaneTabbedContainer*>(
                                           manager->FindPane(3903)->GetContainer())));
}

// A press on a tab selects it; the pane comes out of its group only when
// the mouse, the button held, moves past the system's drag threshold. The
// mouse's input goes where the mouse was when it came, so the release of a
// click made whole before its press was taken (the program busy) reaches
// the tab group, not the manager the press made take the mouse: the press
// is a click all the same, as is a whole drag made meanwhile. A press
// whose release never came (the window under it went) leaves no drag
// behind for the next free move to finish.
TEST_F(DockingManager, AClickOnATabSelectsItAndOnlyADragPastTheThresholdTearsItOff)
{
    CreateIdePanes();
    const int threshold = ::GetSystemMetrics(SM_CXDRAG);
    // Pumped serves the press before the rest is queued; QueuedWhole lets press, move and release
    // pile up first; ReleaseLost serves the press and then gives the manager a move that says no
    // button is held.
    enum class Input { Pumped, QueuedWhole, ReleaseLost };
    struct Row {
        const char* what;
        int dx;
        Input input;
        bool floats;
    };
    const Row rows[] = {
        {"a click", 0, Input::Pumped, false},
        {"a click made whole before it was taken", 0, Input::QueuedWhole, false},
        {"a press whose release never came, then a free move", 0, Input::ReleaseLost, false},
        {"a move as far as the threshold", threshold, Input::Pumped, false},
        {"a move past the threshold", threshold + 1, Input::Pumped, true},
        {"a drag made whole before it was taken", 100, Input::QueuedWhole, false},
    };
    for (const Row& row : rows) {
        // A row may have floated 3915 or changed the selection, so each one starts from the fixed
        // arrangement, with 3902 and 3915 in one group and 3902 selected.
        ResetIdeLayout();
        manager->ShowPane(3915, FALSE);
        manager->ShowPane(3902, FALSE);
        Pump();
        auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(manager->FindPane(3915)->GetContainer());
        ASSERT_EQ((std::vector<int>{3902, 3915}), GroupPanes(group));
        CPoint grip = group->GetTabRects()[1].CenterPoint();
        ::ClientToScreen(group->GetSafeHwnd(), &grip);
        // A copy, so setting the selection below leaves the manager's own arrangement alone. It
        // describes what a plain click should give: the same places, with 3915 selected.
        dk::Arrangement expected = manager->GetArrangement();
        dk::GroupOf(expected, 3915)->selected = 3915;

        plat::headless::MouseDown(grip.x, grip.y);
        if (row.input == Input::Pumped)
            Pump();
        if (row.input == Input::ReleaseLost) {
            Pump();
            // What the manager hears next is a move with no button held.
            CPoint far(grip.x - 300, grip.y - 200);
            ::ScreenToClient(manager->GetSafeHwnd(), &far);
            // A wParam of 0 means that no button is down. Sent to the manager directly, it has to
            // end the drag the press began, however far the point is from the grip.
            manager->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(far.x, far.y));
            plat::headless::MouseUp(grip.x, grip.y);
        } else {
            // For the click rows no move is queued at all, so the release follows the press at the
            // same point.
            if (row.dx != 0)
                plat::headless::MouseMove(grip.x + row.dx, grip.y);
            plat::headless::MouseUp(grip.x + row.dx, grip.y);
        }
        Pump();
        // A manager that kept the mouse would take the input of the whole program after the drag
        // is over.
        EXPECT_NE(manager->GetSafeHwnd(), ::GetCapture()) << row.what << ": the drag ended";
        // The mouse moves on, no button held.
        plat::headless::MouseMove(grip.x - 300, grip.y - 200);
        // This free move is far past the threshold. If the press had left a drag waiting, it would
        // tear the tab off here.
        Pump();
        EXPECT_EQ(row.floats, manager->FindPane(3915)->IsFloating()) << row.what;
        if (!row.floats) {
            // Where nothing floats the press must still have counted as a click, so both the
            // selected tab and the active pane are checked.
            EXPECT_EQ(dk::Write(expected), dk::Write(manager->GetArrangement())) << row.what;
            EXPECT_EQ(manager->FindPane(3915), manager->GetActivePane()) << row.what;
        }
    }
}

// Escape ends the drag but does not undo it: the group stays floating where the last move put it,
// and the later moves and the release, though the button is still down, no longer concern it.
TEST_F(DockingManager, EscapeEndsACaptionDragWhereTheGroupIs)
{
    CXTPDockingPane* pane = manager->CreatePane(3901, CRect(0, 0, 200, 200), xtpPaneDockLeft);
    auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer());
    CPoint grip(40, 10);
    ::ClientToScreen(group->GetSafeHwnd(), &grip);
    plat::headless::MouseDown(grip.x, grip.y);
    Pump();
    plat::headless::MouseMove(grip.x + 100, grip.y + 100);
    Pump();
    ASSERT_TRUE(pane->IsFloating());
    plat::headless::KeyDown(VK_ESCAPE);
    Pump();
    plat::headless::MouseMove(grip.x + 150, grip.y + 150);
    Pump();
    plat::headless::KeyUp(VK_ESCAPE);
    CRect frameRect;
    manager->GetFloatingFrame(pane)->GetWindowRect(&frameRect);
    // The 40 is the grip's distance from the left edge. The move to grip.x + 150 came after
    // Escape; had it counted, the edge would lie 50 further right.
    EXPECT_EQ(grip.x + 100 - 40, frameRect.left) << "it stays where Escape found it";
    EXPECT_NE(manager->GetSafeHwnd(), ::GetCapture());
    // Let go at the edge now: nothing docks.
    CPoint edge(3, 300);
    ::ClientToScreen(frame->GetSafeHwnd(), &edge);
    plat::headless::MouseMove(edge.x, edge.y);
    plat::headless::MouseUp(edge.x, edge.y);
    Pump();
    // The release was 3 pixels from the frame's left edge, where a live drag would have docked the
    // pane.
    EXPECT_TRUE(pane->IsFloating());
}

// Destroying the last pane takes its group, the window that was pressed, away while the manager
// holds the mouse. The moves after it must neither reach for the group nor make a floating frame
// for it.
TEST_F(DockingManager, APaneDestroyedWhileItsCaptionIsDraggedEndsTheDrag)
{
    CXTPDockingPane* pane = manager->CreatePane(3901, CRect(0, 0, 200, 200), xtpPaneDockLeft);
    auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer());
    CPoint grip(40, 10);
    ::ClientToScreen(group->GetSafeHwnd(), &grip);
    plat::headless::MouseDown(grip.x, grip.y);
    Pump();
    manager->DestroyPane(3901);
    plat::headless::MouseMove(grip.x + 100, grip.y + 100);
    plat::headless::MouseUp(grip.x + 100, grip.y + 100);
    Pump();
    EXPECT_EQ(nullptr, manager->FindPane(3901));
    EXPECT_TRUE(manager->GetArrangement().floats.empty());
    EXPECT_NE(manager->GetSafeHwnd(), ::GetCapture());
}

TEST_F(DockingManager, TheSiteDestroyedWhileACaptionIsDraggedEndsTheDrag)
{
    CXTPDockingPane* pane = manager->CreatePane(3901, CRect(0, 0, 200, 200), xtpPaneDockLeft);
    pane->Attach(MakePaneWindow(3901));
    auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer());
    CPoint grip(40, 10);
    ::ClientToScreen(group->GetSafeHwnd(), &grip);
    plat::headless::MouseDown(grip.x, grip.y);
    Pump();
    // The frame goes (and deletes itself); the manager outlives it.
    frame->DestroyWindow();
    // The frame has deleted itself, so the pointer is cleared before anything can use it again.
    frame = nullptr;
    plat::headless::MouseMove(grip.x + 100, grip.y + 100);
    plat::headless::MouseUp(grip.x + 100, grip.y + 100);
    Pump();
    EXPECT_EQ(nullptr, manager->GetSite());
    // Without a site there is no owner to ask, and the answer is 0. The calls below depend on
    // this, as showing and closing both notify.
    EXPECT_EQ(0, manager->NotifyOwner(XTP_DPN_ACTION, 0));
    manager->ShowPane(3901);
    manager->ClosePane(3901);
    // The arrangement is the manager's own and outlives the windows, so panes can still change
    // state without a site.
    EXPECT_TRUE(manager->IsPaneClosed(3901));
    // Destroyed here, inside the test, so that taking the manager down after its site is gone is
    // tried as well.
    manager.reset();
}

// A dialog-like site: it lays out its bars itself on WM_SIZE, leaving
// the rest to its content window (id 0xE900), as the design canvas does.
class DialogSite : public CWnd {
public:
    // The child bars with ids up to 0xFFFF first take their room, and the child with id 0xE900
    // gets what is left. This is where the panes' strips come in, in place of a frame's own
    // layout.
    void OnSize(UINT, int, int) { RepositionBars(0, 0xFFFF, 0xE900); }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(DialogSite, CWnd)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

TEST_F(DockingManager, ASiteThatIsNoFrameLaysThePanesOutInItsOwnSize)
{
    // Declared in this order so they go in the reverse one: the manager first, then the content
    // window, then the site both of them rely on.
    DialogSite site;
    ASSERT_TRUE(site.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), frame, 500));
    CWnd content;
    // Created at 10 by 10, so the size found at the end can only come from the layout.
    ASSERT_TRUE(content.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &site, 0xE900));
    CXTPDockingPaneManager canvas;
    ASSERT_TRUE(canvas.InstallDockingPanes(&site));
    EXPECT_FALSE(canvas.InstallDockingPanes(&site)) << "once";
    ASSERT_NE(nullptr, canvas.CreatePane(3913, CRect(0, 0, 200, 90), xtpPaneDockBottom));
    canvas.RedrawPanes();
    CRect rc;
    content.GetWindowRect(&rc);
    // The bottom strip takes 90 of the site's 300, which leaves 210; no strip stands at either
    // side, so the width stays the full 400.
    EXPECT_EQ(300 - 90, rc.Height());
    EXPECT_EQ(400, rc.Width());
}

}  // namespace DockingPaneManagerTest_ns
