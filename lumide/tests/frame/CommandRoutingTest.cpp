// The main frame's routing: the owner of each command id, the launch
// commands' browser forms, the find-in-files pattern, and commands sent to
// a started frame reaching their owners, the project explorer while its
// tree has the focus, and the focused window first for comment commands.
#include "tests/app/StudioScene.h"

#include "lumide/frame/CommandRouting.h"

#include <utility>
#include <vector>

namespace CommandRoutingTest_ns {

using namespace studio_scene;
using lumide::CommandOwner;

TEST(CommandRoutingTable, EachIdRangeHasItsOwnerAndItsNeighboursNone)
{
    const std::pair<UINT, CommandOwner> rows[] = {
        {3901, CommandOwner::PaneManager},     {3916, CommandOwner::PaneManager},
        {3917, CommandOwner::PaneManager},     {3918, CommandOwner::PaneManager},
        {3920, CommandOwner::PaneManager},     {3921, CommandOwner::None},
        {34575, CommandOwner::PaneManager},    {25047, CommandOwner::ProjectExplorer},
        {25048, CommandOwner::ProjectExplorer}, {32901, CommandOwner::None},
        {34545, CommandOwner::ProjectExplorer}, {57603, CommandOwner::ProjectExplorer},
        {57604, CommandOwner::ProjectExplorer}, {57605, CommandOwner::None},
        {33207, CommandOwner::BookmarkPane},   {33209, CommandOwner::BookmarkPane},
        {33210, CommandOwner::None},           {33285, CommandOwner::BookmarkPane},
        {32107, CommandOwner::BreakpointPane}, {34307, CommandOwner::BreakpointPane},
        {34308, CommandOwner::None},           {32807, CommandOwner::ViewManager},
        {32811, CommandOwner::ViewManager},    {32812, CommandOwner::None},
        {32815, CommandOwner::DebugPane},      {33025, CommandOwner::DebugPane},
        {34300, CommandOwner::DebugPane},      {32928, CommandOwner::GenerateManager},
        {32929, CommandOwner::None},           {32930, CommandOwner::GenerateManager},
        {32938, CommandOwner::GenerateManager}, {32939, CommandOwner::None},
        {34412, CommandOwner::ArchiveManager}, {34991, CommandOwner::None},
        {39001, CommandOwner::SourceControl},  {39020, CommandOwner::SourceControl},
        {39021, CommandOwner::None},           {57634, CommandOwner::None},
    };
    for (const auto& [id, owner] : rows)
        EXPECT_EQ(owner, lumide::FindCommandOwner(id)) << id;
}

TEST(CommandRoutingTable, LaunchCommandsTakeTheirBrowserFormsAwayFromTheRuntime)
{
    EXPECT_EQ(32930u, lumide::SubstituteLaunchCommand(25047, false));
    EXPECT_EQ(32938u, lumide::SubstituteLaunchCommand(33081, false));
    EXPECT_EQ(25047u, lumide::SubstituteLaunchCommand(25047, true));
    EXPECT_EQ(33081u, lumide::SubstituteLaunchCommand(33081, true));
    EXPECT_EQ(25048u, lumide::SubstituteLaunchCommand(25048, false));
}

TEST(CommandRoutingTable, FindInFilesPatternsBecomeExtensionLists)
{
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"*.css;", u"css"},  {u"*.*", u"*.*"},      {u"*.css;*.js;", u"css;js"},
        {u"*.jfdl", u"jfdl"}, {u"form1.jfdl", u"form1.jfdl"}, {u"", u""},
    };
    for (const auto& [typed, searched] : rows)
        EXPECT_EQ(CString(searched), lumide::MakeFindInFilesPattern(CString(typed))) << CString(typed).ToUtf8();
}

// An owner that records the commands it is handed and takes them all.
class RecordingOwner : public lumide::ICommandOwnerTarget {
public:
    BOOL OnOwnerCommand(UINT id, int code, void*, AFX_CMDHANDLERINFO*) override
    {
        if (code == CN_COMMAND)
            ids.push_back(id);
        return TRUE;
    }
    std::vector<UINT> ids;
};

// A focused child that takes the comment command.
class CommentTaker : public CWnd {
public:
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        if (id == 32919 && code == CN_COMMAND) {
            if (info == nullptr)  // not a probe for a handler
                ++taken;
            return TRUE;
        }
        return CWnd::OnCmdMsg(id, code, extra, info);
    }
    int taken = 0;
};

class CommandRouting : public StudioScene {};

TEST_F(CommandRouting, CommandsReachTheirOwnersAfterTheFramesOwnRouting)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    RecordingOwner explorer, generator, debug;
    frame->SetCommandOwner(CommandOwner::ProjectExplorer, &explorer);
    frame->SetCommandOwner(CommandOwner::GenerateManager, &generator);
    frame->SetCommandOwner(CommandOwner::DebugPane, &debug);

    frame->SendMessage(WM_COMMAND, 25047);
    frame->SendMessage(WM_COMMAND, 32815);
    frame->SetLaunchTargetIsRuntime(false);
    frame->SendMessage(WM_COMMAND, 25047);
    frame->SendMessage(WM_COMMAND, 33081);
    frame->SetLaunchTargetIsRuntime(true);
    // An owner not installed: nothing happens.
    frame->SendMessage(WM_COMMAND, 34412);
    EXPECT_EQ((std::vector<UINT>{25047}), explorer.ids);
    EXPECT_EQ((std::vector<UINT>{32930, 32938}), generator.ids);
    EXPECT_EQ((std::vector<UINT>{32815}), debug.ids);

    // Copy, cut, paste and delete go to the project explorer only while
    // its tree has the focus.
    explorer.ids.clear();
    frame->SendMessage(WM_COMMAND, 57634);
    EXPECT_TRUE(explorer.ids.empty());
    project.treeFocus = true;
    for (UINT id : {57634u, 57635u, 57637u, 32778u})
        frame->SendMessage(WM_COMMAND, id);
    project.treeFocus = false;
    EXPECT_EQ((std::vector<UINT>{57634, 57635, 57637, 32778}), explorer.ids);

    // Comment goes to the focused window first.
    CommentTaker taker;
    ASSERT_TRUE(taker.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 4711));
    taker.SetFocus();
    frame->SendMessage(WM_COMMAND, 32919);
    EXPECT_EQ(1, taker.taken);
    taker.DestroyWindow();

    // The pane commands still reach the pane manager.
    frame->SendMessage(WM_COMMAND, CQDPaneManager::kToggleAllPanesCommand);
    EXPECT_TRUE(frame->m_paneManager.IsAllHidden());
    frame->SendMessage(WM_COMMAND, CQDPaneManager::kToggleAllPanesCommand);
    for (CommandOwner owner : {CommandOwner::ProjectExplorer, CommandOwner::GenerateManager, CommandOwner::DebugPane})
        frame->SetCommandOwner(owner, nullptr);
}

}  // namespace CommandRoutingTest_ns
