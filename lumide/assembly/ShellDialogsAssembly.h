// The program's one answer to the frame's dialog commands: StudioDialogs
// opens the dialogs the frame's commands name (new project, deploy,
// options, ...) from the libraries that build them, which the frame never
// includes. The program and its scripted host give it to their frame once
// the frame is made; a member that no dialog serves yet answers IDCANCEL
// as the port's default does.
#pragma once

#include "lumide/frame/FramePorts.h"
#include "lumide/core/WhatsNewSite.h"
#include "lumide/frame/open/OpenPorts.h"
#include "lumstrings/strings/CString.h"

#include <string>
#include <utility>
#include <vector>

class CMainFrame;
class CTiObject;
class CTiPropGrid;

namespace lumide {

class StudioDialogs : public ShellDialogsPort {
public:
    explicit StudioDialogs(CMainFrame* frame = nullptr) : m_frame(frame) {}

    // The new project wizard over the frame.
    INT_PTR NewProject(bool projectOpen) override;
    // The new form wizard, and the user object dialog in a mode (2, new
    // user object) with its header bitmap.
    INT_PTR NewForm() override;
    INT_PTR NewFromTemplate(int kind, UINT previewBitmap) override;
    // The deploy wizard of a kind (0 application, 1 themes, 2 files, 3
    // modules) over the open project.
    INT_PTR Deploy(int kind) override;
    // Open File in Project over the project pane's tree; the chosen file
    // opens through the pane.
    INT_PTR OpenFileInProject() override;
    // The options dialog with its page tree; IDOK once the pages are
    // stored.
    INT_PTR Options() override;
    // The same dialog opened on its External Tools page.
    INT_PTR ExternalTools() override;
    // Find in Files over the request the frame preset.
    INT_PTR FindInFiles(FindInFilesRequest& request) override;

private:
    CMainFrame* m_frame;
};

// Insert GlobalObject over the project pane's classes, their kinds from
// the design-time engine: the chosen class's place in the list, -1 when
// cancelled.
int RunGlobalObjectList(const std::vector<std::string>& classes);

// A form's Save As over the project's form services: the form's full
// path and its tree group in, the target and the chosen service's group
// out; false when cancelled.
bool RunFormSaveAs(CString& path, CString& group);

// Add Application Property over a screen of an application definition,
// the grid's show modes those of modes: the changed (name, value) pairs;
// false when cancelled.
bool RunAddApplicationProperty(CTiObject* screen, const CTiPropGrid* modes,
                               std::vector<std::pair<std::string, std::string>>& pairs);

// Import over the open project's form services: a preset source and
// target name (either empty) and a type restriction (-1 none, 0 a form
// file, 1 a project export); for a form the choice's target path is the
// new file and its group the service's item label. False when cancelled.
bool RunImportDialog(const Cy_XString& source, const Cy_XString& name, int restriction, ImportChoice* choice);

// The what's-new pages the program's application is made with.
WhatsNewSite& StudioWhatsNewSite();

// The process's dialogs, given to the frame (CMainFrame::SetDialogsPort).
void InstallStudioDialogs(CMainFrame& frame);

}  // namespace lumide
