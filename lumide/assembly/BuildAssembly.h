// Puts the generate manager into the IDE: one manager per main frame,
// made once the frame is, over a build host of the frame, its project
// explorer and the configuration. The manager becomes the frame's
// generate port (the saves' queue), the project model's generate queue,
// the owner of the generate commands (the frame's table and the project
// pane's forwarding) and the generator the report receiver ends.
#pragma once

#include "platform/window/WinDef.h"

class CMainFrame;

namespace lumide {

class IStartedProcess;

// Makes the frame's manager and wires it in (again for a new frame).
void InstallBuildManagers(CMainFrame& frame);
// The generator the report receiver's end record ends; null before the
// frame's manager is made.
IStartedProcess* FrameGenerator();
// The deploy wizard of a kind over the open project, modal; IDCANCEL
// without a manager or for a kind whose pages are not built.
INT_PTR RunDeployWizard(int kind);
// A generate command or its update as the project pane forwards it; false
// when there is no manager or the command is not one of its own.
bool RouteGenerateCommand(UINT id, int code, void* extra, void* handlerInfo);

}  // namespace lumide
