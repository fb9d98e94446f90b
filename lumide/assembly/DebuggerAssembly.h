// Puts the script debugger into the IDE shell: the debug pane (3905, the
// controller itself), the variables (3908), watch (3909), call stack
// (3912) and breakpoints (3911) panes are made through the pane factories over one debugger host
// of the main frame; the frame's Debug menu commands go to the debug pane and the breakpoint
// commands to the breakpoints pane;
// the runtime is started through the quick-view road with the frame's
// install folder, project, generate folder and report number. The program
// calls InstallDebuggerPanes once before the application starts and
// InstallDebuggerCommands once the frame is made.
#pragma once

#include "platform/window/WinDef.h"

class CFormDesignView;
class CMainFrame;

namespace lumide {

namespace debugger {
class CBarDebug;
}
class ScriptBreakpoints;

inline constexpr UINT kDebugPaneId = 3905;
inline constexpr UINT kVariablesPaneId = 3908;
inline constexpr UINT kWatchPaneId = 3909;
inline constexpr UINT kCallStackPaneId = 3912;
inline constexpr UINT kBreakpointsPaneId = 3911;

void InstallDebuggerPanes();
// Puts the empty panes back (the tests' undo).
void RemoveDebuggerPanes();
// The frame's Debug menu commands to its debug pane.
void InstallDebuggerCommands(CMainFrame& frame);

// The frame's debug pane; null before its pane is made.
debugger::CBarDebug* FrameDebugPane(CMainFrame& frame);
// The form's quick view through the frame (debug 1: under the debugger);
// 1 when the runtime started. What the form views' script page answers.
int RunFormQuickView(CFormDesignView* view, int debug, int askVariables);
// The main frame's breakpoints pane as the form views tell it of their
// script editors; null before it is made.
ScriptBreakpoints* FrameBreakpointPane();

}  // namespace lumide
