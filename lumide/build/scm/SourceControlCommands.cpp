// CQDSourceControlManager (CQDSourceControlManager.h): the files a command
// applies to, the status refresh, the commands 39001 to 39020 and their
// state.
#include "lumide/build/scm/CQDSourceControlManager.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/object/CCmdUI.h"

#include <algorithm>
#include <filesystem>

namespace lumide::scm {

namespace {

std::string PathOf(const CTiFile& file)
{
    const char* path = file.GetFileFullPath().GetString();
    return path != nullptr ? path : "";
}

bool IsOneOf(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The file lies below the project folder and is on disk.
bool IsProjectFileOnDisk(const std::string& path, const std::string& projectFolder)
{
    if (projectFolder.empty() || path.size() <= projectFolder.size() + 1 ||
        path.compare(0, projectFolder.size(), projectFolder) != 0 || path[projectFolder.size()] != '/')
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

CStringArray ToArray(const std::vector<CString>& list)
{
    CStringArray array;
    for (const CString& entry : list)
        array.Add(entry);
    return array;
}

}  // namespace

// ---- collections ----

bool CQDSourceControlManager::IsSkippedFile(HTREEITEM item)
{
    const int type = m_site.ItemType(item);
    if (type == 5)
        return true;
    if (type != 18)
        return false;
    for (HTREEITEM up = m_site.ParentItem(item); up != nullptr; up = m_site.ParentItem(up))
        if (m_site.ItemType(up) == 11)
            return true;
    return false;
}

void CQDSourceControlManager::CollectAll(HTREEITEM item, std::vector<CString>& list)
{
    if (item == nullptr)
        return;
    CTiFile* file = m_site.ItemFile(item);
    if (file != nullptr && !IsSkippedFile(item))
        list.push_back(AdaptorText(PathOf(*file)));
    for (HTREEITEM child : m_site.ChildItems(item))
        CollectAll(child, list);
}

void CQDSourceControlManager::CollectOwn(HTREEITEM item, std::vector<CString>& list)
{
    if (CTiFile* file = item != nullptr ? m_site.ItemFile(item) : nullptr)
        list.push_back(AdaptorText(PathOf(*file)));
}

void CQDSourceControlManager::CollectChildren(HTREEITEM item, std::vector<CString>& list)
{
    for (HTREEITEM child : m_site.ChildItems(item))
        CollectOwn(child, list);
}

std::vector<CString> CQDSourceControlManager::CollectByType(HTREEITEM item)
{
    std::vector<CString> list;
    if (item == nullptr)
        return list;
    const int type = m_site.ItemType(item);
    if (type == 0)
        CollectAll(m_site.RootItem(), list);
    else if (IsOneOf(type, {1, 5, 6, 7, 8, 11, 18, 21, 38, 47, 49, 54}))
        CollectOwn(item, list);
    else if (IsOneOf(type, {2, 3, 17, 48}))
        CollectChildren(item, list);
    return list;
}

void CQDSourceControlManager::CollectSubtreeItems(HTREEITEM item, std::vector<HTREEITEM>& items)
{
    if (m_site.ItemFile(item) != nullptr && !IsSkippedFile(item))
        items.push_back(item);
    for (HTREEITEM child : m_site.ChildItems(item))
        CollectSubtreeItems(child, items);
}

void CQDSourceControlManager::AddWithSaving(const std::vector<HTREEITEM>& items, std::vector<CString>& list)
{
    std::vector<std::string> listed;
    for (HTREEITEM item : items) {
        CTiFile* file = m_site.ItemFile(item);
        if (file == nullptr)
            continue;
        const std::string path = PathOf(*file);
        const int type = m_site.ItemType(item);
        const bool unsaved = type != 5 && type != 49 &&
                             ((m_site.IsItemModified(item) && !m_site.IsFileOpenInView(path)) ||
                              m_site.IsFormViewModified(path));
        if (unsaved)
            listed.push_back(path);
        else
            list.push_back(AdaptorText(path));
    }
    // Without OK the unsaved files are left out and the command runs on
    // the rest.
    if (!listed.empty() && m_site.AskSaveAll(listed))
        for (const std::string& path : listed)
            list.push_back(AdaptorText(path));
}

std::vector<CString> CQDSourceControlManager::CollectWithSaving(HTREEITEM item)
{
    std::vector<CString> list;
    if (item == nullptr)
        return list;
    const int type = m_site.ItemType(item);
    if (type == 0) {
        if (m_pfnIsProjectOnlyRunCommand != nullptr && m_pfnIsProjectOnlyRunCommand() != 0) {
            CollectOwn(item, list);
            return list;
        }
        std::vector<HTREEITEM> items;
        CollectSubtreeItems(item, items);
        AddWithSaving(items, list);
        if (m_toolName == u"Harvest")
            AddThemeImages(m_site.ProjectFolder(), list);
    } else if (IsOneOf(type, {1, 5, 6, 7, 8, 11, 21, 38, 47})) {
        AddWithSaving({item}, list);
    } else if (IsOneOf(type, {2, 3, 48})) {
        AddWithSaving(m_site.ChildItems(item), list);
    } else if (IsOneOf(type, {18, 49, 54})) {
        CollectOwn(item, list);
    }
    return list;
}

void CQDSourceControlManager::AddThemeImages(const std::string& projectFolder, std::vector<CString>& list)
{
    const std::filesystem::path folder = std::filesystem::path(projectFolder) / "Base" / "ThemeImages";
    std::error_code error;
    std::vector<std::string> files;
    std::filesystem::recursive_directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        const std::string extension = it->path().extension().string();
        if (AdaptorText(extension).CompareNoCase(u".sig") == 0)
            continue;
        files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
        list.push_back(AdaptorText(file));
}

std::vector<CString> CQDSourceControlManager::CommandTargets(UINT id)
{
    HTREEITEM selected = m_site.SelectedItem();
    if (m_pfnIsNeedAddProject != nullptr && m_pfnIsNeedAddProject(id) != 0) {
        std::vector<CString> list;
        CollectAll(m_site.RootItem(), list);
        return list;
    }
    if (AskAtUse("IsNeedSaveCommand", id) != 0)
        return CollectWithSaving(selected);
    if (AskAtUse("IsServiceCommand", id) != 0 && selected != nullptr && m_site.ItemType(selected) == 2) {
        const std::string folder = m_site.ServiceFolder(selected);
        return folder.empty() ? std::vector<CString>() : std::vector<CString>{AdaptorText(folder)};
    }
    return CollectByType(selected);
}

// ---- status ----

bool CQDSourceControlManager::IsGroupType(int type)
{
    return IsOneOf(type, {0, 2, 17, 33, 48, 53});
}

void CQDSourceControlManager::RefreshStatus(HTREEITEM item)
{
    if (item == nullptr || !IsActiveAdaptor())
        return;
    m_site.SetStatusText(kRefreshingText);
    m_site.ShowWaitCursor(true);
    const int type = m_site.ItemType(item);
    const bool bulk = IsGroupType(type);
    if (bulk) {
        if (auto all = reinterpret_cast<PFN_RefreshStatusAll>(FindAtUse("RefreshStatusAll")))
            all();
    }
    RefreshItem(item, bulk);
    if (type == 49 || type == 18)
        RefreshItem(m_site.RootItem(), true);
    m_site.RedrawFrame();
    m_site.ShowWaitCursor(false);
    m_site.SetStatusText(kReadyText);
}

void CQDSourceControlManager::RefreshItem(HTREEITEM item, bool bulk)
{
    if (item == nullptr)
        return;
    const int type = m_site.ItemType(item);
    CTiFile* file = m_site.ItemFile(item);
    if (type == 2 && m_pfnRefreshServiceStatus != nullptr) {
        const std::string folder = m_site.ServiceFolder(item);
        if (!folder.empty())
            m_pfnRefreshServiceStatus(AdaptorText(folder));
    } else if (file != nullptr && !IsSkippedFile(item)) {
        const std::string path = PathOf(*file);
        if (m_pfnRefreshStatus != nullptr && IsProjectFileOnDisk(path, m_site.ProjectFolder())) {
            int status = file->GetSourceControlStatus();
            const int under = m_pfnRefreshStatus(AdaptorText(path), &status, bulk ? 1 : 0);
            file->SetSourceControlStatus(status);
            file->SetUnderSourceControl(under != 0);
        }
        file->SetSourceControlStatusKnown(1);
        file->SetSourceControlEditReported(0);
    }
    for (HTREEITEM child : m_site.ChildItems(item))
        RefreshItem(child, IsGroupType(m_site.ItemType(child)));
}

void CQDSourceControlManager::RefreshSelectedItemStatus()
{
    RefreshStatus(m_site.SelectedItem());
}

// ---- commands ----

void CQDSourceControlManager::OnAdaptorCommand(UINT id)
{
    if (!IsActiveAdaptor() || m_pfnExecute == nullptr)
        return;
    HTREEITEM selected = m_site.SelectedItem();
    // A rename hands over to the explorer's rename, which reports back
    // through NotifyFileRename; it needs no files collected (and saved).
    if (AskAtUse("IsRemoveCommand", id) == 0 && AskAtUse("IsRenameCommand", id) != 0) {
        if (selected == nullptr)
            return;
        m_renameInProgress = true;
        m_site.StartRename(selected);
        return;
    }
    CStringArray targets = ToArray(CommandTargets(id));
    if (AskAtUse("IsRemoveCommand", id) != 0) {
        if (selected == nullptr)
            return;
        const int type = m_site.ItemType(selected);
        if (!m_site.RemoveItem(selected))
            return;
        if (m_pfnExecute(id, &targets) == 0)
            return;
        if (IsOneOf(type, {1, 11, 21}))
            RefreshStatus(m_site.RootItem());
        return;
    }
    if (m_pfnExecute(id, &targets) == 0)
        return;
    if (m_pfnIsNeedRefreshCommand == nullptr || m_pfnIsNeedRefreshCommand(id) == 0)
        return;
    if (CTiFile* file = selected != nullptr ? m_site.ItemFile(selected) : nullptr)
        file->SetSourceControlEditReported(0);
    if (m_pfnIsNeedReloadCommand != nullptr && m_pfnIsNeedReloadCommand(id) != 0)
        ReloadAfterCommand(id, selected);
    else
        RefreshStatus(selected);
}

void CQDSourceControlManager::ReloadAfterCommand(UINT id, HTREEITEM item)
{
    const int type = item != nullptr ? m_site.ItemType(item) : 0;
    const bool wholeProject = item == nullptr || IsOneOf(type, {0, 21, 1, 11}) ||
                              (m_pfnIsNeedAddProject != nullptr && m_pfnIsNeedAddProject(id) != 0);
    if (wholeProject) {
        // The project closes and opens again: the adaptor's own update
        // and commit around it are held back for the reload.
        const bool update = m_updateOnOpen, commit = m_commitOnClose;
        if (update)
            m_pfnSetOption(AdaptorText(kUpdateOnOpenOption), u"False");
        if (commit)
            m_pfnSetOption(AdaptorText(kCommitOnCloseOption), u"False");
        m_site.ReloadItem(m_site.RootItem());
        if (!IsActiveAdaptor())
            return;
        if (update)
            m_pfnSetOption(AdaptorText(kUpdateOnOpenOption), u"True");
        if (commit)
            m_pfnSetOption(AdaptorText(kCommitOnCloseOption), u"True");
        if (!m_checkStatusOnOpen && m_site.SelectedItem() != nullptr)
            RefreshStatus(m_site.SelectedItem());
        return;
    }
    CTiFile* file = m_site.ItemFile(item);
    const std::string path = file != nullptr ? PathOf(*file) : std::string();
    const bool reopen = !path.empty() && m_site.IsFileOpenInView(path) && !m_site.KeepsViewsOnReload(item);
    HTREEITEM result = nullptr;
    if (type == 38) {
        m_site.ReloadItem(m_site.ParentItem(item));
        result = m_site.SelectedItem();
    } else {
        result = m_site.ReloadItem(item);
    }
    if (reopen) {
        m_site.CloseViews(path);
        if (type == 0)
            m_site.OpenTextView(path, "jjs");
        else if (IsOneOf(type, {6, 7, 8}) && result != nullptr)
            m_site.OpenItem(result);
    }
    RefreshStatus(result);
}

int CQDSourceControlManager::ItemRestriction(HTREEITEM item)
{
    const int type = item != nullptr ? m_site.ItemType(item) : -1;
    if (IsOneOf(type, {0, 1, 11}))
        return 0;
    if (type == 21) {
        int applications = 0;
        std::vector<HTREEITEM> pending{m_site.RootItem()};
        while (!pending.empty()) {
            HTREEITEM next = pending.back();
            pending.pop_back();
            if (next == nullptr)
                continue;
            if (m_site.ItemType(next) == 21)
                ++applications;
            for (HTREEITEM child : m_site.ChildItems(next))
                pending.push_back(child);
        }
        return applications == 1 ? 0 : 1;
    }
    if (type == 22 || type == 34) {
        const int owner = type == 22 ? 21 : 38;
        HTREEITEM up = m_site.ParentItem(item);
        while (up != nullptr && m_site.ItemType(up) != owner)
            up = m_site.ParentItem(up);
        if (up == nullptr)
            return 1;
        if (type == 22)
            return 0;
        CTiFile* form = m_site.ItemFile(up);
        return form != nullptr && m_site.IsFileOpenInView(PathOf(*form)) ? 0 : 1;
    }
    return 1;
}

void CQDSourceControlManager::OnUpdateAdaptorCommand(CCmdUI* ui)
{
    if (ui == nullptr)
        return;
    ui->Enable(FALSE);
    if (!IsActiveAdaptor())
        return;
    const UINT id = ui->m_nID;
    HTREEITEM selected = m_site.SelectedItem();
    if (AskAtUse("IsRemoveCommand", id) != 0 && (selected == nullptr || !m_site.CanRemove(selected)))
        return;
    if (AskAtUse("IsRenameCommand", id) != 0 && (selected == nullptr || !m_site.CanRename(selected)))
        return;
    if (m_pfnUpdateCommandUI == nullptr)
        return;
    const int type = selected != nullptr ? m_site.ItemType(selected) : -1;
    if (type == 2 && m_pfnUpdateServiceCommandUI != nullptr) {
        m_pfnUpdateServiceCommandUI(ui, AdaptorText(m_site.ServiceFolder(selected)));
        return;
    }
    CTiFile* file = selected != nullptr ? m_site.ItemFile(selected) : nullptr;
    if (file == nullptr) {
        m_pfnUpdateCommandUI(ui, 0, 0, 0, 0);
        return;
    }
    const int restriction = ItemRestriction(selected);
    const int renamable = m_site.CanRename(selected) ? 1 : 0;
    auto update = type == 0 && m_pfnUpdateProjectCommandUI != nullptr ? m_pfnUpdateProjectCommandUI
                                                                        : m_pfnUpdateCommandUI;
    update(ui, file->GetSourceControlStatus(), file->IsSourceControlStatusKnown(), restriction, renamable);
}

}  // namespace lumide::scm
