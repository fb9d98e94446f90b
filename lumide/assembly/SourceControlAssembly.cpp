// The source-control manager joined to the frame (BuildAssembly.h): its
// site over the configuration's source-control settings, the project
// explorer's tree and commands, the frame's views, status bar and command
// bars; the manager becomes the owner of commands 39001-39020, the tree's
// status-icon painter and the menu bar's source-control hook.
#include "lumide/assembly/BuildAssembly.h"

#include "lumide/app/CQdStudioApp.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/build/scm/CQDSourceControlManager.h"
#include "lumide/build/scm/ScmChoiceOverManager.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FrameEngines.h"
#include "lumide/menus/MainMenu.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/resources/StudioIds.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPToolBar.h"

#include <memory>

namespace lumide {
namespace {

constexpr UINT kRenameCommand = 32910;

std::string g_adaptorFolder;

std::string Text(const Cy_XString& text)
{
    return text.GetString() != nullptr ? text.GetString() : "";
}

std::string WithoutTrailingSlash(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

CBarProject* Pane()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? FrameProjectPane(*frame) : nullptr;
}

CTiFileItem* FileItemOf(CBarProject& pane, HTREEITEM item)
{
    return item != nullptr ? dynamic_cast<CTiFileItem*>(pane.GetTree().GetItemData(item)) : nullptr;
}

class FrameSourceControlSite : public scm::SourceControlSite {
public:
    explicit FrameSourceControlSite(CMainFrame& frame) : m_frame(frame), m_views(frame) {}

    bool reloading = false;

    std::string AdaptorFolder() override
    {
        return g_adaptorFolder.empty() ? SourceControlSite::AdaptorFolder() : g_adaptorFolder;
    }
    std::string InstallFolder() override
    {
        auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp());
        Cy_XString folder;
        if (app != nullptr)
            app->GetInstallFolder(folder, 0);
        return WithoutTrailingSlash(Text(folder));
    }
    bool IsInUse() override { return GetOptionItems().scm.inUse != 0; }
    void SetInUse(bool on) override { GetOptionItems().scm.inUse = on ? 1 : 0; }
    std::string ConfiguredTool() override { return Text(GetOptionItems().scm.type); }
    std::vector<std::pair<std::string, std::string>> StoredOptions() override
    {
        std::vector<std::pair<std::string, std::string>> options;
        for (const auto& [name, value] : GetOptionItems().scm.options)
            options.emplace_back(Text(name), Text(value));
        return options;
    }
    std::string ProjectFilePath() override
    {
        CBarProject* pane = Pane();
        CTiFileItem* project = pane != nullptr ? pane->GetModel().GetProjectItem() : nullptr;
        return project != nullptr && project->GetFile() != nullptr ? Text(project->GetFile()->GetFileFullPath())
                                                                    : std::string();
    }
    std::string ProjectFolder() override
    {
        CBarProject* pane = Pane();
        Cy_XString folder;
        if (pane != nullptr)
            pane->GetProjectFolder(folder, false);
        return WithoutTrailingSlash(Text(folder));
    }
    bool IsReloadingProject() override { return reloading; }

    HTREEITEM RootItem() override
    {
        CBarProject* pane = Pane();
        return pane != nullptr ? pane->GetTree().GetRootItem() : nullptr;
    }
    HTREEITEM SelectedItem() override
    {
        CBarProject* pane = Pane();
        return pane != nullptr ? pane->GetTree().GetSelectedItem() : nullptr;
    }
    HTREEITEM ParentItem(HTREEITEM item) override
    {
        CBarProject* pane = Pane();
        return pane != nullptr ? pane->GetTree().GetParentItem(item) : nullptr;
    }
    std::vector<HTREEITEM> ChildItems(HTREEITEM item) override
    {
        std::vector<HTREEITEM> children;
        CBarProject* pane = Pane();
        if (pane == nullptr)
            return children;
        CQDFilterTree& tree = pane->GetTree();
        for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
            children.push_back(child);
        return children;
    }
    int ItemType(HTREEITEM item) override
    {
        CBarProject* pane = Pane();
        return pane != nullptr ? pane->GetTree().GetItemType(item) : -1;
    }
    CTiFile* ItemFile(HTREEITEM item) override
    {
        CBarProject* pane = Pane();
        CTiFileItem* file = pane != nullptr ? FileItemOf(*pane, item) : nullptr;
        return file != nullptr ? file->GetFile() : nullptr;
    }
    bool IsItemModified(HTREEITEM item) override
    {
        CBarProject* pane = Pane();
        CTiFileItem* file = pane != nullptr ? FileItemOf(*pane, item) : nullptr;
        return file != nullptr && file->IsModified() != 0;
    }
    std::string ServiceFolder(HTREEITEM service) override
    {
        CBarProject* pane = Pane();
        Cy_XString folder;
        if (pane == nullptr ||
            !pane->GetModel().GetServiceFolder(Text(pane->GetTree().GetItemText(service)).c_str(), &folder))
            return {};
        return WithoutTrailingSlash(Text(folder));
    }
    HTREEITEM FindServiceItem(const std::string& name) override
    {
        CBarProject* pane = Pane();
        return pane != nullptr ? pane->FindTopItemByText(name.c_str()) : nullptr;
    }

    bool CanRemove(HTREEITEM item) override
    {
        CBarProject* pane = Pane();
        return pane != nullptr && item == SelectedItem() && pane->GetModel().CanDeleteSelected() != 0;
    }
    bool RemoveItem(HTREEITEM item) override
    {
        CBarProject* pane = Pane();
        return pane != nullptr && pane->DeleteItem(item) != 0;
    }
    bool CanRename(HTREEITEM item) override
    {
        CBarProject* pane = Pane();
        return pane != nullptr && item == SelectedItem() && pane->GetModel().CanRenameSelected() != 0;
    }
    void StartRename(HTREEITEM) override
    {
        if (CBarProject* pane = Pane())
            pane->SendMessage(WM_COMMAND, kRenameCommand, 0);
    }
    HTREEITEM ReloadItem(HTREEITEM item) override
    {
        CBarProject* pane = Pane();
        if (pane == nullptr)
            return nullptr;
        pane->RefreshItem(item);
        return SelectedItem();
    }
    bool KeepsViewsOnReload(HTREEITEM item) override
    {
        const int type = ItemType(item);
        if (type == 0 || type == 2 || type == 3 || type == 38)
            return true;
        if (type == 11 || type == 21) {
            CBarProject* pane = Pane();
            CTiFileItem* file = pane != nullptr ? FileItemOf(*pane, item) : nullptr;
            return file == nullptr || file->GetSourceView() == nullptr;
        }
        return false;
    }

    bool IsFileOpenInView(const std::string& path) override { return m_views.IsFileOpenInView(path.c_str()); }
    // Form files open in their form design views.
    bool IsFormViewModified(const std::string& path) override
    {
        const bool form = path.size() > 5 && CString::FromUtf8(path.substr(path.size() - 5)).CompareNoCase(u".jfdl") == 0;
        return form && m_views.IsViewModified(path.c_str());
    }
    void CloseViews(const std::string& path) override { m_views.CloseViews(path.c_str()); }
    void OpenTextView(const std::string& path, const char* kind) override { m_views.OpenTextView(path.c_str(), kind); }
    void OpenItem(HTREEITEM item) override
    {
        if (CBarProject* pane = Pane())
            pane->OpenItem(item, 0);
    }
    // The save-all list is not part of the IDE yet: cancelled, the
    // command runs without the unsaved files.
    bool AskSaveAll(const std::vector<std::string>&) override { return false; }

    void SetStatusText(const char* text) override { m_views.SetStatusText(text); }
    void ShowWaitCursor(bool on) override
    {
        if (on)
            m_frame.BeginWaitCursor();
        else
            m_frame.EndWaitCursor();
    }
    void RedrawFrame() override { m_frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN); }
    CXTPToolBar* AddToolBar(const CString& title) override
    {
        CXTPCommandBars* bars = m_frame.GetCommandBars();
        return bars != nullptr ? bars->Add(title.GetString(), xtpBarTop) : nullptr;
    }
    void RemoveToolBar(CXTPToolBar* bar) override
    {
        if (CXTPCommandBars* bars = m_frame.GetCommandBars())
            bars->Remove(bar);
    }

private:
    CMainFrame& m_frame;
    FrameProjectHooks m_views;
};

struct SourceControl {
    explicit SourceControl(CMainFrame& frame) : site(frame) {}
    FrameSourceControlSite site;
    scm::CQDSourceControlManager manager{site};
    scm::ScmChoiceOverManager choice{manager};
};

std::unique_ptr<SourceControl> g_sourceControl;

scm::CQDSourceControlManager* ActiveManager()
{
    return g_sourceControl && g_sourceControl->manager.IsActive() ? &g_sourceControl->manager : nullptr;
}

void MergeSourceControlMenu(CMenu& menu)
{
    if (scm::CQDSourceControlManager* manager = ActiveManager())
        manager->AttachAdaptorMenu(menu);
}

}  // namespace

void InstallSourceControl(CMainFrame& frame)
{
    SetSourceControlMenuHook(nullptr);
    if (CBarProject* pane = FrameProjectPane(frame))
        pane->GetTree().SetSourceControl(nullptr);
    g_sourceControl = std::make_unique<SourceControl>(frame);
    scm::CQDSourceControlManager& manager = g_sourceControl->manager;
    frame.SetCommandOwner(CommandOwner::SourceControl, &manager);
    manager.StartUp();
    if (CBarProject* pane = FrameProjectPane(frame))
        pane->GetTree().SetSourceControl(&manager);
    SetSourceControlMenuHook(&MergeSourceControlMenu);
    // The menu bar was loaded with the frame, before the manager bound.
    if (manager.IsActive())
        LoadMainMenu(frame.GetCommandBars(), IDR_MAIN_MENU);
}

void SetSourceControlAdaptorFolder(const char* folder)
{
    g_adaptorFolder = folder != nullptr ? folder : "";
}

bool RouteSourceControlCommand(UINT id, int code, void* extra, void* handlerInfo)
{
    return g_sourceControl && g_sourceControl->manager.OnOwnerCommand(
                                  id, code, extra, static_cast<AFX_CMDHANDLERINFO*>(handlerInfo)) != FALSE;
}

optpages::ScmChoice* SourceControlChoice()
{
    return g_sourceControl && g_sourceControl->manager.GetAdaptorCount() > 0 ? &g_sourceControl->choice : nullptr;
}

bool IsSourceControlActive()
{
    return ActiveManager() != nullptr;
}

void AppendSourceControlMenu(CMenu& menu)
{
    if (scm::CQDSourceControlManager* manager = ActiveManager())
        manager->AppendContextMenu(menu);
}

void PrepareSourceControlEdit()
{
    if (scm::CQDSourceControlManager* manager = ActiveManager())
        manager->NotifyFileEdit();
}

void RefreshSourceControlStatus(HTREEITEM item)
{
    if (scm::CQDSourceControlManager* manager = ActiveManager())
        manager->RefreshStatus(item);
}

bool NotifySourceControlRename(const char* oldPath, const char* newPath)
{
    scm::CQDSourceControlManager* manager = ActiveManager();
    if (manager == nullptr)
        return false;
    manager->NotifyFileRename(CString::FromUtf8(oldPath), CString::FromUtf8(newPath));
    return true;
}

void NotifySourceControlDelete(const char* path)
{
    if (scm::CQDSourceControlManager* manager = ActiveManager())
        manager->NotifyFileDelete(CString::FromUtf8(path));
}

void NotifySourceControlNew(const char* service, const char* path)
{
    if (scm::CQDSourceControlManager* manager = ActiveManager())
        manager->NotifyFileAdded(service != nullptr ? service : "", path != nullptr ? path : "");
}

void SourceControlProjectOpened()
{
    if (scm::CQDSourceControlManager* manager = ActiveManager()) {
        manager->OnProjectOpened();
        manager->CheckStatusOnOpen();
    }
}

void SourceControlProjectClosing(bool reopening)
{
    scm::CQDSourceControlManager* manager = ActiveManager();
    if (manager == nullptr)
        return;
    g_sourceControl->site.reloading = reopening;
    manager->OnProjectClosed();
    g_sourceControl->site.reloading = false;
}

}  // namespace lumide
