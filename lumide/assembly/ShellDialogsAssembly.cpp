// The frame's dialogs joined to the libraries that build them.
#include "lumide/assembly/ShellDialogsAssembly.h"

#include "lumide/assembly/BuildAssembly.h"
#include "lumide/frame/CMainFrame.h"

namespace lumide {

INT_PTR StudioDialogs::Deploy(int kind)
{
    return RunDeployWizard(kind);
}

void InstallStudioDialogs(CMainFrame& frame)
{
    static StudioDialogs dialogs;
    frame.SetDialogsPort(&dialogs);
}

}  // namespace lumide
