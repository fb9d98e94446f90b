// The adaptor object's state (CHarvestProc.h).
#include "core/CHarvestProc.h"

#include "dialogs/HarvestWindows.h"
#include "vcs/common/paths/LocalPaths.h"

namespace lumvcsharvest {

namespace {

// Sets up and ends the adaptor object and answers its basic questions about names and paths. The
// constructor finds the client and results folders and ties the info document to the item id
// lookup; SetProject keeps that document's root path equal to the project folder. IsOwnPath
// compares folders without their trailing slashes, so "/w/app/" and "/w/app" count as the same.
std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

bool IsOneName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

CHarvestProc::CHarvestProc(HarvestUi& ui)
    : m_ui(ui), m_harvestHome(FindHarvestHome()), m_resultsFolder(lumvcs::AdaptorUserFolder("Harvest"))
{
    if (!m_harvestHome.empty())
        m_workbench = lumvcs::JoinLocal(m_harvestHome, "workbench");
    // The lambda holds this, which stays valid because the object cannot be copied and m_info is
    // its own member.
    m_info.SetItemIdLookup([this](int64_t parent, const std::string& name) { return GetItemId(parent, name); });
}

CHarvestProc::~CHarvestProc()
{
    // The notice points to m_stop, which is destroyed before m_progress, so the window must be
    // gone before the members are.
    CloseProgress();
}

void CHarvestProc::ShowProgress(const CString& name)
{
    m_stop = false;
    if (!m_progress || !m_progress->GetSafeHwnd()) {
        m_progress = std::make_unique<CDlgMessage>(&m_stop);
        m_progress->m_strProcess = name;
        if (!m_progress->Create(kProgressDialogId, nullptr)) {
            // Leaves no half-made notice behind: Progress() answers null and the next call tries
            // again.
            m_progress.reset();
            return;
        }
    }
    m_progress->m_strProcess = name;
    m_progress->CenterWindow();
    m_progress->RefreshText();
    m_progress->ShowWindow(SW_SHOW);
    m_progress->SetFocus();
}

void CHarvestProc::CloseProgress()
{
    if (m_progress && m_progress->GetSafeHwnd())
        m_progress->DestroyWindow();
    m_progress.reset();
}

void CHarvestProc::SetProject(const std::string& name, const std::string& folder)
{
    m_projectName = name;
    m_projectFolder = folder.empty() ? folder : WithoutTrailingSlash(folder);
    m_info.SetRootPath(m_projectFolder);
}

bool CHarvestProc::IsOwnPath(const std::string& path) const
{
    for (const std::string* folder : {&m_projectFolder, &m_settings.workingDir}) {
        // An unset folder must admit no path.
        if (folder->empty())
            continue;
        const std::string base = WithoutTrailingSlash(*folder);
        if (WithoutTrailingSlash(path) == base || lumvcs::IsInsideFolder(base, path))
            return true;
    }
    return false;
}

std::string CHarvestProc::ResultPath(const char* name) const
{
    return m_resultsFolder.empty() ? std::string() : lumvcs::JoinLocal(m_resultsFolder, name);
}

int CHarvestProc::Message(const std::string& text, const char16_t* caption, unsigned style)
{
    return m_ui.Message(CString::FromUtf8(text), caption, style);
}

}  // namespace lumvcsharvest
