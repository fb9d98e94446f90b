// The new project wizard over the running IDE (NewProjectAssembly.h).
#include "lumide/assembly/NewProjectAssembly.h"

#include "lumide/app/CQdStudioApp.h"
#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/base/IdeState.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/wizards/ui/project/DlgNewWizardTempL2.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"

namespace lumide {

IdeNewProjectHost::IdeNewProjectHost(CMainFrame& frame) : m_frame(frame) {}

project::CBarProjectModel* IdeNewProjectHost::Model() const { return FrameProjectModel(); }

Cy_XString IdeNewProjectHost::ProjectFolder()
{
    Cy_XString folder;
    project::CBarProjectModel* model = Model();
    return model && model->GetProjectItem() ? model->GetProjectFolder(folder, true) : folder;
}

Cy_XString IdeNewProjectHost::TypeDefinitionPath()
{
    Cy_XString path;
    project::CBarProjectModel* model = Model();
    return model ? model->GetTypeDefinitionPath(path) : path;
}

Cy_XString IdeNewProjectHost::GlobalVariablesPath()
{
    Cy_XString path;
    project::CBarProjectModel* model = Model();
    return model ? model->GetGlobalVariablesPath(path) : path;
}

int IdeNewProjectHost::OpenProject(const char* path)
{
    ShellProjectPort* port = m_frame.GetProjectPort();
    return port && port->OpenProject(CString(path)) ? 1 : 0;
}

int IdeNewProjectHost::AddApplication(const char* name, const char* adlPath)
{
    project::CBarProjectModel* model = Model();
    return model ? model->AddAdlToProject(name, adlPath) : 0;
}

_xmlNode* IdeNewProjectHost::ProjectRoot()
{
    project::CBarProjectModel* model = Model();
    return model && model->GetProjectItem() ? model->GetProjectItem()->GetNode() : nullptr;
}

_xmlNode* IdeNewProjectHost::ActiveApplication()
{
    project::CBarProjectModel* model = Model();
    return model && model->GetActiveAdlItem() ? model->GetActiveAdlItem()->GetNode() : nullptr;
}

// The launch toolbar reads the open project's screens each time it is
// shown; nothing is kept that would need refreshing.
void IdeNewProjectHost::RefreshLaunchToolbar() {}

void IdeNewProjectHost::GenerateApplication(const char* adlPath)
{
    if (adlPath && *adlPath)
        (void)GenerateApplicationAt(adlPath);
}

int IdeNewProjectHost::AddPlatformGlobal(const char* themeId)
{
    return themeId && *themeId ? m_frame.GetPlatformGlobalTools().AddScreenGlobal(themeId, {}, {}, {}) : 0;
}

void IdeNewProjectHost::LoadApplication(const char* themeId)
{
    (void)m_frame.GetPlatformGlobalTools().LoadApplication(1, Cy_XString(themeId ? themeId : ""));
}

void IdeNewProjectHost::ReloadViewsOfScreen(const char*) {}

void IdeNewProjectHost::SaveProjectFile()
{
    project::CBarProjectModel* model = Model();
    CTiProjectItem* item = model ? model->GetProjectItem() : nullptr;
    if (!item || !item->GetFile())
        return;
    if (CQDFileLockManager::GetInstance()->UpdateLock(item, 0) <= 0)
        ReportSaveFailure(item->GetFile()->GetFileFullPath(), CQDFileLockManager::GetInstance()->LastSaveError());
}

std::vector<Cy_XString> IdeNewProjectHost::TemplateFolders()
{
    std::vector<Cy_XString> folders;
    if (auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp())) {
        Cy_XString install;
        app->GetInstallFolder(install, 1);
        if (!install.IsEmpty())
            folders.push_back(install);
    }
    return folders;
}

Cy_XString IdeNewProjectHost::OptionsProjectsFolder() { return {}; }

Cy_XString IdeNewProjectHost::DefaultProjectsFolder()
{
    auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp());
    return app ? app->GetDefaultProjectFolder() : Cy_XString();
}

INT_PTR RunNewProjectWizard(CMainFrame& frame)
{
    IdeNewProjectHost host(frame);
    wizards::WizardMessages messages;
    CDlgNewWizardTempL2 wizard(host, messages, &frame);
    return wizard.DoModal();
}

}  // namespace lumide
