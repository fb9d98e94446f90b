// Puts the generate manager into the IDE: one manager per main frame,
// made once the frame is, over a build host of the frame, its project
// explorer and the configuration. The manager becomes the frame's
// generate port (the saves' queue), the project model's generate queue,
// the owner of the generate commands (the frame's table and the project
// pane's forwarding) and the generator the report receiver ends.
#pragma once

#include "platform/window/WinControls.h"
#include "platform/window/WinDef.h"

#include <string>

class CMainFrame;
class CMenu;

namespace lumide {

class ILaunchHost;
class IStartedProcess;
namespace optpages {
class ScmChoice;
}
namespace build {
class BuildHost;
}

// Makes the frame's manager and wires it in (again for a new frame),
// with the Archive commands' owner (ArchiveAssembly.h).
void InstallBuildManagers(CMainFrame& frame);
// The frame's build host; null before the frame's manager is made.
build::BuildHost* FrameBuildHost();
// The start files of one application written for Android and iOS into
// the output folder by the generator, waited for; false without a manager
// or when they were not all written.
bool GenerateStartFilesAndWait(const std::string& application, const std::string& output, bool merge);
// The generator the report receiver's end record ends; null before the
// frame's manager is made.
IStartedProcess* FrameGenerator();
// The runtime's start over the frame: the install folder, the open
// project and its library folder, the report number, Generate Application
// and the running generator (none before the frame's manager is made).
ILaunchHost* FrameLaunchHost();
// The deploy wizard of a kind (0 to 3) over the open project, modal;
// IDCANCEL without a manager.
INT_PTR RunDeployWizard(int kind);
// The Export Project dialog (315) over the open project, modal; IDCANCEL
// without a manager.
INT_PTR RunExportProject();
// A generate command or its update as the project pane forwards it; false
// when there is no manager or the command is not one of its own.
bool RouteGenerateCommand(UINT id, int code, void* extra, void* handlerInfo);

// The project pane's script compression over the frame's managers: the
// generated project's folder (the output folder and the project's name;
// "" without a manager or project), the active application generated and
// waited for, and the compressed-scripts dialog (4102) giving the
// generated folder, the chosen one and the two choices; false when it was
// cancelled.
std::string GeneratedProjectFolder();
bool GenerateApplicationAndWait();
// The application definition at path generated in the background; false
// without a manager or when the generator did not start.
bool GenerateApplicationAt(const std::string& path);
bool ChooseCompressPaths(std::string& source, std::string& target, bool& shrink, bool& ignoreEval);

// The frame's source-control manager (SourceControlAssembly.cpp): made,
// started (the configured adaptor bound) and installed as the owner of
// 39001-39020, the project tree's status icons and the menu bar's hook.
void InstallSourceControl(CMainFrame& frame);
// The folder the adaptors are found in instead of the module folder, for
// the driver's runs over a test adaptor (null or empty: the module folder).
void SetSourceControlAdaptorFolder(const char* folder);
// What the project pane and the project's hooks hand it; each does
// nothing while source control is not active.
bool RouteSourceControlCommand(UINT id, int code, void* extra, void* handlerInfo);
bool IsSourceControlActive();
// The options dialog's Source Control page's view of the manager; null
// when the manager found no adaptor (the page is left out then).
optpages::ScmChoice* SourceControlChoice();
void AppendSourceControlMenu(CMenu& menu);
// The selected item's file is about to change (FileEdit once).
void PrepareSourceControlEdit();
// The item's and its subtree's status read again (after a view's save).
void RefreshSourceControlStatus(HTREEITEM item);
void SourceControlProjectOpened();
// A file of the project renamed or deleted in the explorer; the rename
// answers false while source control is not active.
bool NotifySourceControlRename(const char* oldPath, const char* newPath);
void NotifySourceControlDelete(const char* path);
// A file the IDE made: a new form, user object or file, under the service
// of that prefix (empty, or a prefix no service has: the file alone).
void NotifySourceControlNew(const char* service, const char* path);
// Before the project closes; reopening: the explorer reloads it.
void SourceControlProjectClosing(bool reopening);

}  // namespace lumide
