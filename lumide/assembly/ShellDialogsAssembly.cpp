// The frame's dialogs joined to the libraries that build them.
#include "lumide/assembly/ShellDialogsAssembly.h"

#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/NewItemsAssembly.h"
#include "lumide/assembly/NewProjectAssembly.h"
#include "lumide/assembly/OptionsAssembly.h"
#include "lumide/frame/CMainFrame.h"

namespace lumide {

INT_PTR StudioDialogs::NewProject(bool)
{
    return m_frame ? RunNewProjectWizard(*m_frame) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::NewForm()
{
    return m_frame ? RunNewFormWizard(*m_frame) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::NewFromTemplate(int kind, UINT previewBitmap)
{
    return m_frame ? RunUserObjectDialog(*m_frame, kind, previewBitmap, nullptr) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::Deploy(int kind)
{
    return RunDeployWizard(kind);
}

INT_PTR StudioDialogs::Options()
{
    return m_frame ? RunOptionsDialog(*m_frame) : INT_PTR(IDCANCEL);
}

INT_PTR StudioDialogs::ExternalTools()
{
    return m_frame ? RunOptionsDialog(*m_frame, "External Tools") : INT_PTR(IDCANCEL);
}

void InstallStudioDialogs(CMainFrame& frame)
{
    static StudioDialogs dialogs;
    dialogs = StudioDialogs(&frame);
    frame.SetDialogsPort(&dialogs);
}

}  // namespace lumide
