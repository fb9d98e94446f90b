// The shell joined to the debugger: the debug, variables, watch, call
// stack and breakpoints panes are the debugger's own windows, the frame's Debug menu
// reaches the debug pane (its states with no project open), and the
// layout commands of the pane go to the frame's pane manager.
#include "tests/app/StudioScene.h"

#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/debugger/ui/CBarBreakpoint.h"
#include "lumide/debugger/ui/CBarCallStack.h"
#include "lumide/debugger/ui/CBarDebug.h"
#include "lumide/debugger/ui/CBarDebugValues.h"
#include "lumide/panes/CQDPaneManager.h"

#include "lummfc/object/CCmdUI.h"

namespace DebuggerAssemblyTest_ns {

using namespace studio_scene;

class DebuggerAssembly : public StudioScene {
protected:
    void SetUp() override
    {
        StudioScene::SetUp();
        lumide::InstallDebuggerPanes();
    }
    void TearDown() override
    {
        lumide::RemoveDebuggerPanes();
        StudioScene::TearDown();
    }
};

struct SeenState : CCmdUI {
    void Enable(BOOL on) override { enabled = on; }
    BOOL enabled = -1;
};

TEST_F(DebuggerAssembly, ThePanesAreTheDebuggersAndTheMenuReachesTheDebugPane)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    CQDPaneManager& panes = frame->m_paneManager;
    for (UINT id : {lumide::kDebugPaneId, lumide::kVariablesPaneId, lumide::kWatchPaneId, lumide::kCallStackPaneId,
                    lumide::kBreakpointsPaneId})
        ASSERT_TRUE(panes.AttachPaneWindow(int(id))) << id;

    lumide::debugger::CBarDebug* debug = lumide::FrameDebugPane(*frame);
    ASSERT_NE(debug, nullptr);
    EXPECT_TRUE(::IsWindow(debug->GetSafeHwnd()));
    EXPECT_TRUE(::IsWindow(debug->Editor().GetSafeHwnd())) << "the pane shows its messages";
    EXPECT_NE(dynamic_cast<lumide::debugger::CBarDebugVariable*>(panes.GetPaneWindow(lumide::kVariablesPaneId)), nullptr);
    EXPECT_NE(dynamic_cast<lumide::debugger::CBarDebugWatch*>(panes.GetPaneWindow(lumide::kWatchPaneId)), nullptr);
    EXPECT_NE(dynamic_cast<lumide::debugger::CBarCallStack*>(panes.GetPaneWindow(lumide::kCallStackPaneId)), nullptr);
    EXPECT_NE(dynamic_cast<lumide::debugger::CBarBreakpoint*>(panes.GetPaneWindow(lumide::kBreakpointsPaneId)), nullptr);
    EXPECT_EQ(lumide::FrameBreakpointPane(), dynamic_cast<lumide::debugger::CBarBreakpoint*>(
                                                 panes.GetPaneWindow(lumide::kBreakpointsPaneId)));

    lumide::InstallDebuggerCommands(*frame);
    for (UINT id : {lumide::debugger::kCmdStartDebugging, lumide::debugger::kCmdStartFormDebugging,
                    lumide::debugger::kCmdStopDebugging, lumide::debugger::kCmdStepOver}) {
        SeenState state;
        state.m_nID = id;
        EXPECT_TRUE(static_cast<CCmdTarget*>(frame)->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr)) << id;
        EXPECT_EQ(state.enabled, FALSE) << id << ": no project, no run";
    }
    // The breakpoint commands reach the breakpoints pane: Delete All with
    // an empty list is disabled.
    SeenState deleteAll;
    EXPECT_TRUE(static_cast<CCmdTarget*>(frame)->OnCmdMsg(34304, CN_UPDATE_COMMAND_UI, &deleteAll, nullptr));
    EXPECT_EQ(deleteAll.enabled, FALSE);

    // F5 without a project starts nothing.
    EXPECT_TRUE(static_cast<CCmdTarget*>(frame)->OnCmdMsg(lumide::debugger::kCmdStartDebugging, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(debug->IsDebugging());

    // Its messages show as the output pane's do.
    debug->PostLine(0, "%s", "Fail to open file : \"/w/a.jfdl\"");
    Pump();
    EXPECT_EQ(debug->Editor().GetTextUtf8(), "[Error:] Fail to open file : \"/w/a.jfdl\"\n");
}

}  // namespace DebuggerAssemblyTest_ns
