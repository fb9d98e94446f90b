// CQDHybridManager (CQDHybridManager.h).
#include "lumide/archive/CQDHybridManager.h"

#include "lummfc/object/CCmdUI.h"

using namespace lumide::archive;

// Forwards the three archive menu commands to the host given by the constructor or SetHost, and
// enables or disables them together by whether that host has a project open.
LUM_IMPLEMENT_DYNAMIC(CQDHybridManager, CQDVirtualMsgMachine)

LUM_BEGIN_MESSAGE_MAP(CQDHybridManager, CQDVirtualMsgMachine)
    LUM_ON_COMMAND(kCmdMakeProjectArchive, OnMakeProjectArchive)
    LUM_ON_UPDATE_COMMAND_UI(kCmdMakeProjectArchive, OnUpdateArchiveCommand)
    LUM_ON_COMMAND(kCmdMakeThemeArchive, OnMakeThemeArchive)
    LUM_ON_UPDATE_COMMAND_UI(kCmdMakeThemeArchive, OnUpdateArchiveCommand)
    LUM_ON_COMMAND(kCmdMakeRunTemplate, OnMakeRunTemplate)
    LUM_ON_UPDATE_COMMAND_UI(kCmdMakeRunTemplate, OnUpdateArchiveCommand)
LUM_END_MESSAGE_MAP()

CQDHybridManager::~CQDHybridManager() = default;

void CQDHybridManager::OnMakeProjectArchive()
{
    if (m_host)
        m_host->RunProjectArchiveWizard();
}

void CQDHybridManager::OnMakeThemeArchive()
{
    if (m_host)
        m_host->RunThemeArchiveDialog();
}

void CQDHybridManager::OnMakeRunTemplate()
{
    if (m_host)
        m_host->RunRunTemplateDialog();
}

// Shared by all three commands. The host pointer is tested before it is asked, so without a host
// the commands are disabled instead of a null pointer being called.
void CQDHybridManager::OnUpdateArchiveCommand(CCmdUI* ui)
{
    if (ui)
        ui->Enable(m_host && m_host->IsProjectOpen() ? TRUE : FALSE);
}
