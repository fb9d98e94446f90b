// Puts the project explorer into the IDE shell: pane 3901 is made as a
// CBarProject with a theme manager over its model (the data folder's
// theme folder; the model's theme port while the pane lives), and the frame's
// Build bar takes its four lists from that model through a launch site
// the pane holds. The frame's project and open ports are answered by the
// pane's model (PaneProjectPort.h), so File > Open Project opens into the
// pane, and the model reaches the frame through the frame's hooks. The
// shell includes neither; the program calls InstallProjectPane once before
// the application starts.
#pragma once

#include "platform/window/WinDef.h"

class CBarProject;
class CBarProperty;
class CMainFrame;

namespace lumide::project {
class CBarProjectModel;
}

namespace lumide::themes {
class PaneThemeManager;
}

namespace lumide {
class ShellProjectPort;
}

namespace lumide {

inline constexpr UINT kProjectPaneId = 3901;

void InstallProjectPane();
// Puts the empty pane back (the tests' undo).
void RemoveProjectPane();

// The frame's project pane; null before its pane is made or when it is
// not the project explorer.
CBarProject* FrameProjectPane(CMainFrame& frame);
// The frame's property pane; null before its pane is made.
CBarProperty* FramePropertyPane(CMainFrame& frame);
// That of the process's main frame; null without the frame or its pane.
CBarProperty* MainFramePropertyPane();
// The model of the process's main frame's project pane; null without the
// frame or its pane.
project::CBarProjectModel* FrameProjectModel();
// That pane's theme manager; null without the pane.
themes::PaneThemeManager* ProjectPaneThemes(CMainFrame& frame);
// The frame's project port over that pane (the one the pane gives the
// frame as its window is made); null without the pane.
ShellProjectPort* ProjectPanePort(CMainFrame& frame);

}  // namespace lumide
