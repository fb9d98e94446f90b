// The program's one answer to the frame's dialog commands: StudioDialogs
// opens the dialogs the frame's commands name (new project, deploy,
// options, ...) from the libraries that build them, which the frame never
// includes. The program and its scripted host give it to their frame once
// the frame is made; a member that no dialog serves yet answers IDCANCEL
// as the port's default does.
#pragma once

#include "lumide/frame/FramePorts.h"

class CMainFrame;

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
    // The options dialog with its page tree; IDOK once the pages are
    // stored.
    INT_PTR Options() override;
    // The same dialog opened on its External Tools page.
    INT_PTR ExternalTools() override;

private:
    CMainFrame* m_frame;
};

// The process's dialogs, given to the frame (CMainFrame::SetDialogsPort).
void InstallStudioDialogs(CMainFrame& frame);

}  // namespace lumide
