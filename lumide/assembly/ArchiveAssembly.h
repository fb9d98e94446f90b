// Puts the Archive menu into the IDE: the hybrid manager over a host of
// the frame's build host and the project environment file becomes the
// owner of the Archive commands (34412, 34990, 34992), and the project
// tree's "Project Template" runs its dialog.
#pragma once

#include "platform/window/WinDef.h"

class CMainFrame;

namespace lumide {

// Makes the frame's archive manager and installs it as the commands'
// owner (again for a new frame).
void InstallArchiveManager(CMainFrame& frame);
// The project template dialog (331) over the open project, modal;
// IDCANCEL before the frame's managers are made.
INT_PTR RunProjectTemplate();

}  // namespace lumide
