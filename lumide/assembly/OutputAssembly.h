// Puts the output pane and the process-log receiver into the IDE shell:
// pane 3903 (the output pane) is made as a CBarMessage through the pane
// factories, and the frame's creation starts the report listener on this
// process's report number, its records taken by the receiver on the UI
// thread and shown in that pane, as are the lines the project model writes
// for the user (IdeState's output). The shell includes neither; the
// program calls InstallOutputPane once before the application starts.
#pragma once

#include "platform/window/WinDef.h"

class CMainFrame;
class CBarMessage;

namespace lumide {

inline constexpr UINT kOutputPaneId = 3903;

void InstallOutputPane();
// Puts the empty pane back and starts no listener (the tests' undo).
void RemoveOutputPane();

// The frame's output pane; null before its pane is made.
CBarMessage* FrameOutputPane(CMainFrame& frame);

}  // namespace lumide
