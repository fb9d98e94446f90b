// CQDSourceControlManager (CQDSourceControlManager.h): discovery, binding,
// menus, toolbar, options and the project's and files' events. The
// collections, the status refresh and the commands are in
// SourceControlCommands.cpp.
#include "lumide/build/scm/CQDSourceControlManager.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/object/CCmdUI.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace lumide::scm {

// Connects the IDE to one source-control adaptor, a library loaded at run time and called through
// function pointers looked up by name. StartUp runs the chain: discovery lists the libraries,
// selection picks one by tool name, and binding loads it, creates its object and fills the
// pointers. Menu, toolbar, option and event methods then forward to it, each testing the adaptor
// and its pointer first. Tree items, settings and folders come from the site. Unbinding has to
// release everything that came from the library before the library itself is freed.
LUM_IMPLEMENT_DYNAMIC(CQDSourceControlManager, CQDVirtualMsgMachine)

LUM_BEGIN_MESSAGE_MAP(CQDSourceControlManager, CQDVirtualMsgMachine)
    LUM_ON_COMMAND_RANGE(lumvcs::kFirstCommandId, lumvcs::kLastCommandId, OnCommandRange)
    LUM_ON_UPDATE_COMMAND_UI_RANGE(lumvcs::kFirstCommandId, lumvcs::kLastCommandId, OnUpdateCommandRange)
LUM_END_MESSAGE_MAP()

namespace {

// Discovery stores the capped tool name, so this is also the form SelectAdaptor compares with. A
// text of 130 characters keeps its first 128.
CString Capped(const CString& text)
{
    return text.GetLength() > kMaxCaption ? text.Left(kMaxCaption) : text;
}

// A library is loaded only when it is a plain file of this user (or of
// the system) that no one else may write.
bool IsTrustedModuleFile(const std::string& path)
{
    struct stat info {};
    // lstat does not follow a symbolic link, so a link fails the regular-file test even when its
    // target is a plain file.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (info.st_uid != ::geteuid() && info.st_uid != 0)
        return false;
    // Mode 0755 has neither write bit and passes; 0775 has the group's bit (0020) and is refused.
    return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

plat::ModuleHandle LoadAdaptorLibrary(const std::string& folder, const std::string& file)
{
    if (!lumvcs::IsAdaptorLibraryFile(file) || !IsTrustedModuleFile(folder + "/" + file))
        return nullptr;
    // Kept as a string of its own, because it is needed again to restore the module folder after
    // the switch below.
    const std::string modules = plat::ModuleFolder();
    if (folder == modules)
        return plat::LoadModule(lumvcs::AdaptorModuleName(file).c_str());
    // LoadModule gets a module name without a folder, so the module folder is switched for this
    // one call. It is put back before the result is looked at, so a failed load restores it too.
    plat::SetModuleFolder(folder.c_str());
    plat::ModuleHandle library = plat::LoadModule(lumvcs::AdaptorModuleName(file).c_str());
    plat::SetModuleFolder(modules.c_str());
    return library;
}

CString CheckStatusOptionName(const CString& tool)
{
    // The name depends on the tool: for "Abc" it is "Check Abc status when opened project". It is
    // built anew at each use, so it follows the current selection.
    CString name = AdaptorText(kCheckStatusOption);
    name.Replace(u"%s", tool.GetString());
    return name;
}

}  // namespace

std::string SourceControlSite::AdaptorFolder()
{
    // With this folder LoadAdaptorLibrary takes its direct path and does not switch the module
    // folder.
    return plat::ModuleFolder();
}

CQDSourceControlManager::~CQDSourceControlManager()
{
    // UnbindAdaptor returns early when no library is loaded, so the menu is destroyed separately
    // below.
    UnbindAdaptor();
    m_menu.DestroyMenu();
}

// ---- adaptors ----

int CQDSourceControlManager::DiscoverAdaptors()
{
    // Cleared before the folder is opened, so a folder that cannot be listed leaves no entries of
    // an earlier run.
    m_adaptors.clear();
    std::error_code error;
    const std::string folder = m_site.AdaptorFolder();
    std::filesystem::directory_iterator it(folder, error);
    if (error)
        return 0;
    std::vector<std::string> files;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        const std::string name = it->path().filename().string();
        if (lumvcs::IsAdaptorLibraryFile(name))
            files.push_back(name);
    }
    // Directory iteration has no defined order. Sorting keeps the list stable and settles which
    // library wins when two report the same tool name, since SelectAdaptor takes the first match.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        plat::ModuleHandle library = LoadAdaptorLibrary(folder, file);
        if (library == nullptr)
            continue;
        // A library without this export, or one that answers 0 or an empty name, is passed over.
        // The tool string lives only inside this block, so it is gone before the library is freed.
        if (auto probe = reinterpret_cast<PFN_IsQdSCMAdaptor>(plat::GetProcAddress(library, "IsQdSCMAdaptor"))) {
            CString tool;
            if (probe(&tool) != 0 && !tool.IsEmpty())
                m_adaptors.push_back({Capped(tool), file});
        }
        // Discovery keeps just the names; BindAdaptor loads the chosen library again.
        plat::FreeModule(library);
    }
    // Means that the folder was listed, even when no adaptor was found in it.
    return 1;
}

bool CQDSourceControlManager::ListAdaptorNames(CStringArray& names) const
{
    // Appends to what names already holds. The result tells whether adaptors are known, not
    // whether names is empty.
    for (const AdaptorEntry& entry : m_adaptors)
        names.Add(entry.toolName);
    return !m_adaptors.empty();
}

bool CQDSourceControlManager::SelectAdaptor(const CString& toolName)
{
    for (const AdaptorEntry& entry : m_adaptors) {
        if (entry.toolName == toolName) {
            // Changes only the selection; BindAdaptor has to follow before calls go to this
            // library. When nothing matches, the earlier selection stays.
            m_toolName = entry.toolName;
            m_libraryFile = entry.libraryFile;
            return true;
        }
    }
    return false;
}

bool CQDSourceControlManager::BindAdaptor()
{
    // Drops the previous adaptor first, so a failed bind leaves none bound rather than the old
    // one.
    UnbindAdaptor();
    if (m_libraryFile.empty())
        return false;
    m_library = LoadAdaptorLibrary(m_site.AdaptorFolder(), m_libraryFile);
    if (m_library == nullptr)
        return false;
    m_pfnCreateAdaptor = reinterpret_cast<PFN_CreateAdaptor>(plat::GetProcAddress(m_library, "CreateAdaptor"));
    if (m_pfnCreateAdaptor == nullptr) {
        UnbindAdaptor();
        return false;
    }
    // A null object does not fail the bind: IsBound is then true but IsActiveAdaptor false, and
    // the forwarding methods do nothing.
    m_adaptor = m_pfnCreateAdaptor(m_toolName);
    bool complete = true;
    using lumvcs::Binding;
// Expanded once for each export, with the export's own name as the text looked up. A missing
// Required export fails the bind, while a missing Optional or OneOfClose one just leaves its
// pointer null. Exports of other binding kinds are not looked up here.
#define LUMSCM_BIND(name, result, params, binding)                                                   \
    if (Binding::binding == Binding::Required || Binding::binding == Binding::Optional ||            \
        Binding::binding == Binding::OneOfClose) {                                                   \
        m_pfn##name = reinterpret_cast<PFN_##name>(plat::GetProcAddress(m_library, #name));        \
        if (m_pfn##name == nullptr && Binding::binding == Binding::Required)                         \
            complete = false;                                                                        \
    }
    LUMVCS_EXPORTS(LUMSCM_BIND)
#undef LUMSCM_BIND
    if (m_pfnProjectClose == nullptr && m_pfnProjectCloseWithList == nullptr)
        complete = false;
    // Besides a missing Required export, having neither of the two close exports also fails the
    // bind; one of them is enough.
    if (!complete) {
        // The object made before the missing export was found goes with
        // the adaptor's own release, before its library is.
        UnbindAdaptor();
        return false;
    }
    return true;
}

void CQDSourceControlManager::UnbindAdaptor()
{
    // Makes a repeated call harmless, which BindAdaptor and the destructor rely on.
    if (m_library == nullptr)
        return;
    if (m_adaptor != nullptr) {
        // Looked up by name here instead of being held in a member, so it also works when a bind
        // is given up halfway. The object has to be released while the library's code is still
        // loaded.
        if (auto release = reinterpret_cast<PFN_DeleteAdaptor>(plat::GetProcAddress(m_library, "DeleteAdaptor")))
            release(m_adaptor);
    }
    m_adaptor = nullptr;
// Resets the pointers, which would otherwise point into code that is unloaded below. Callers test
// them for null before each call.
#define LUMSCM_FORGET(name, result, params, binding) m_pfn##name = nullptr;
    LUMVCS_EXPORTS(LUMSCM_FORGET)
#undef LUMSCM_FORGET
    // The held menu came from the library's resources.
    m_menu.DestroyMenu();
    plat::FreeModule(m_library);
    m_library = nullptr;
}

void CQDSourceControlManager::StartUp()
{
    DiscoverAdaptors();
    // The chain stops at the first failure, so BindAdaptor runs only after SelectAdaptor has set
    // the library file. The configured name must match the reported one exactly, case included.
    const bool bound = !m_adaptors.empty() && m_site.IsInUse() &&
                       SelectAdaptor(AdaptorText(m_site.ConfiguredTool())) && BindAdaptor();
    if (bound) {
        // Options go first, so the adaptor has its settings before its toolbar is attached.
        ApplyStoredOptions();
        AttachAdaptorToolbar();
        return;
    }
    m_site.SetInUse(false);
    RemoveAdaptorToolbar();
}

void* CQDSourceControlManager::FindAtUse(const char* name) const
{
    return IsActiveAdaptor() ? plat::GetProcAddress(m_library, name) : nullptr;
}

int CQDSourceControlManager::AskAtUse(const char* name, UINT id) const
{
    using Question = int (*)(UINT);
    // The cast is unchecked: an export asked this way must take a UINT and return an int. A result
    // of 0 stands both for "no" and for an export that is absent.
    auto question = reinterpret_cast<Question>(FindAtUse(name));
    return question != nullptr ? question(id) : 0;
}

// ---- menus and toolbar ----

bool CQDSourceControlManager::BuildPopup(CMenu& popup)
{
    // Needs the held menu to be filled already; both callers see to that through the adaptor's
    // attach export. Without a first popup the result is false and nothing is created.
    CMenu* first = m_menu.GetSafeHmenu() != nullptr ? m_menu.GetSubMenu(0) : nullptr;
    if (first == nullptr || !popup.CreatePopupMenu())
        return false;
    const int count = static_cast<int>(first->GetMenuItemCount());
    for (int i = 0; i < count; ++i) {
        const UINT state = first->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            popup.AppendMenu(MF_SEPARATOR);
            continue;
        }
        const UINT id = first->GetMenuItemID(i);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;  // a nested popup carries no command of its own
        CString text;
        first->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        // Copies the id and the capped caption into a menu of the IDE's own. Keeping the id is
        // what lets the command range of the message map pick up the click.
        popup.AppendMenu(MF_STRING, id, Capped(text).GetString());
    }
    return true;
}

bool CQDSourceControlManager::AttachAdaptorMenu(CMenu& menu)
{
    if (!IsActiveAdaptor() || m_pfnAttachMenu == nullptr)
        return false;
    // Fetched afresh each time, unlike in AppendContextMenu, which reuses the held menu.
    m_menu.DestroyMenu();
    m_pfnAttachMenu(&m_menu);
    CMenu popup;
    if (!BuildPopup(popup))
        return false;
    // Positions count from zero, so 3 makes it the fourth entry. If the insert fails, the popup
    // still belongs to this method and is destroyed here.
    if (!menu.InsertMenu(3, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup.GetSafeHmenu()),
                         m_toolName.GetString())) {
        popup.DestroyMenu();
        return false;
    }
    popup.Detach();  // the IDE menu owns it now
    return true;
}

bool CQDSourceControlManager::AppendContextMenu(CMenu& menu)
{
    if (!IsActiveAdaptor() || m_pfnAttachMenu == nullptr)
        return false;
    menu.AppendMenu(MF_SEPARATOR);
    if (m_menu.GetSafeHmenu() == nullptr)
        m_pfnAttachMenu(&m_menu);
    CMenu popup;
    if (!BuildPopup(popup))
        return false;
    if (!menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.GetSafeHmenu()), m_toolName.GetString())) {
        popup.DestroyMenu();
        return false;
    }
    // Without the detach, the local CMenu's destructor would destroy the popup that the context
    // menu now holds.
    popup.Detach();
    return true;
}

void CQDSourceControlManager::AttachAdaptorToolbar()
{
    // Removing the old bar first means that at most one adaptor toolbar is held, and that none
    // remains when the tests below fail.
    RemoveAdaptorToolbar();
    if (!m_site.IsInUse() || !IsActiveAdaptor() || m_pfnAttachToolbar == nullptr)
        return;
    m_toolBar = m_site.AddToolBar(m_toolName);
    if (m_toolBar == nullptr)
        return;
    m_pfnAttachToolbar(m_toolBar);
    // A bar whose id is still 0 after the adaptor's call is treated as not set up and is taken
    // away again.
    if (m_toolBar->GetBarID() == 0)
        RemoveAdaptorToolbar();
}

void CQDSourceControlManager::RemoveAdaptorToolbar()
{
    if (m_toolBar == nullptr)
        return;
    // The member is cleared before the site is called, so a nested call to this method finds null
    // and returns.
    CXTPToolBar* bar = m_toolBar;
    m_toolBar = nullptr;
    m_site.RemoveToolBar(bar);
}

// ---- options ----

bool CQDSourceControlManager::GetAdaptorOptions(CStringArray& names, CStringArray& kinds)
{
    // The manager's own option comes first and is listed even without an active adaptor. Names and
    // kinds run in parallel, entry by entry.
    names.Add(CheckStatusOptionName(m_toolName));
    kinds.Add(u"BOOL");
    if (IsActiveAdaptor() && m_pfnGetOptions != nullptr)
        m_pfnGetOptions(&names, &kinds);
    return true;
}

bool CQDSourceControlManager::SetAdaptorOption(const CString& name, const CString& value)
{
    // "True" in any case switches on; every other value, "1" included, counts as off.
    const bool on = value.CompareNoCase(u"True") == 0;
    if (name.CompareNoCase(CheckStatusOptionName(m_toolName).GetString()) == 0) {
        // The manager's own option ends here and is not passed to the adaptor.
        m_checkStatusOnOpen = on;
        return true;
    }
    // These two options are noted here and still forwarded below. The result is the adaptor's
    // answer alone, so a flag may have changed although false is returned.
    if (name == AdaptorText(kUpdateOnOpenOption)) {
        m_updateOnOpen = on;
        // Updating on open switches the status check on as well; switching it off leaves the check
        // as it is. Order matters: a later "False" for the check option turns the check off again.
        if (on)
            m_checkStatusOnOpen = true;
    } else if (name == AdaptorText(kCommitOnCloseOption)) {
        m_commitOnClose = on;
    }
    return IsActiveAdaptor() && m_pfnSetOption != nullptr && m_pfnSetOption(name, value) != 0;
}

void CQDSourceControlManager::ApplyStoredOptions()
{
    for (const auto& [name, value] : m_site.StoredOptions())
        SetAdaptorOption(AdaptorText(name), AdaptorText(value));
}

// ---- project and file events ----

void CQDSourceControlManager::OnProjectOpened()
{
    if (!IsActiveAdaptor())
        return;
    const std::filesystem::path project(m_site.ProjectFilePath());
    std::string folder = m_site.ProjectFolder();
    // Removes every trailing separator but leaves a lone "/": "/work/p//" becomes "/work/p".
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    // The project's details are sent before the open call. The name is the file name without its
    // last extension, so "/work/Shop.abc" gives "Shop".
    if (m_pfnSetProjectInfo != nullptr)
        m_pfnSetProjectInfo(AdaptorText(m_site.InstallFolder()), AdaptorText(project.stem().string()), AdaptorText(folder));
    if (m_pfnProjectOpen != nullptr)
        m_pfnProjectOpen();
}

void CQDSourceControlManager::CheckStatusOnOpen()
{
    if (!m_checkStatusOnOpen || !IsActiveAdaptor() || m_pfnIsUnderSourceControl == nullptr)
        return;
    // The adaptor is asked about the project folder first, so a project outside source control is
    // spared the walk over the whole tree.
    if (m_pfnIsUnderSourceControl(AdaptorText(m_site.ProjectFolder())) != 0)
        RefreshStatus(m_site.RootItem());
}

void CQDSourceControlManager::OnProjectClosed()
{
    if (!IsActiveAdaptor())
        return;
    if (m_pfnProjectClose != nullptr)
        m_pfnProjectClose();
    // Independent of the plain close call above: an adaptor with both exports gets both. The list
    // variant is left out during a reload, the plain one is not.
    if (m_pfnProjectCloseWithList != nullptr && !m_site.IsReloadingProject()) {
        std::vector<CString> files;
        CollectAll(m_site.RootItem(), files);
        CStringArray list;
        for (const CString& file : files)
            list.Add(file);
        m_pfnProjectCloseWithList(&list);
    }
}

void CQDSourceControlManager::NotifyFileOpen()
{
    HTREEITEM item = m_site.SelectedItem();
    CTiFile* file = item != nullptr ? m_site.ItemFile(item) : nullptr;
    if (file == nullptr || !IsActiveAdaptor())
        return;
    // The test below reads the file's stored state, so an unknown status is fetched first.
    if (!file->IsSourceControlStatusKnown())
        RefreshStatus(item);
    if (file->IsUnderSourceControl() && m_pfnFileOpen != nullptr) {
        m_pfnFileOpen(AdaptorText(file->GetFileFullPath().GetString()));
        // Read again because the open call may have changed the state in source control.
        RefreshStatus(item);
    }
}

CTiFile* CQDSourceControlManager::NotifyFileEdit()
{
    HTREEITEM item = m_site.SelectedItem();
    CTiFile* file = item != nullptr ? m_site.ItemFile(item) : nullptr;
    if (file == nullptr || !IsActiveAdaptor())
        return nullptr;
    if (!file->IsSourceControlStatusKnown())
        RefreshStatus(item);
    // The reported flag keeps an edit from being sent again while it is set. Null tells the caller
    // that nothing was sent this time.
    if (!file->IsUnderSourceControl() || file->IsSourceControlEditReported() || m_pfnFileEdit == nullptr)
        return nullptr;
    // The adaptor gets the status as it was before the edit; the refresh afterwards stores the new
    // one.
    m_pfnFileEdit(AdaptorText(file->GetFileFullPath().GetString()), file->GetSourceControlStatus());
    RefreshStatus(item);
    file->SetSourceControlEditReported(1);
    return file;
}

bool CQDSourceControlManager::NotifyFileNew(const CString& path, HTREEITEM item)
{
    // An answer of 0 from the adaptor counts as failure and skips the refresh. The item may be
    // null, in which case only the adaptor is told.
    if (!IsActiveAdaptor() || m_pfnFileNew == nullptr || m_pfnFileNew(path) == 0)
        return false;
    if (item != nullptr)
        RefreshStatus(item);
    return true;
}

void CQDSourceControlManager::NotifyItemNew(HTREEITEM item)
{
    CTiFile* file = item != nullptr ? m_site.ItemFile(item) : nullptr;
    if (file == nullptr)
        return;
    const std::string path = file->GetFileFullPath().GetString();
    NotifyFileNew(AdaptorText(path), item);
    // True only for a file that exists but cannot be written, such as one with mode 0444 for an
    // ordinary user. A missing file fails the first test too, so the second one rules it out.
    if (::access(path.c_str(), W_OK) != 0 && ::access(path.c_str(), F_OK) == 0)
        m_site.ReloadItem(item);
}

void CQDSourceControlManager::NotifyFileAdded(const std::string& service, const std::string& path)
{
    HTREEITEM serviceItem = m_site.FindServiceItem(service);
    // With no service item in the tree there is nothing to refresh, so only the adaptor is told.
    if (serviceItem == nullptr) {
        NotifyFileNew(AdaptorText(path), nullptr);
        return;
    }
    const CString wanted = AdaptorText(path);
    for (HTREEITEM child : m_site.ChildItems(serviceItem)) {
        CTiFile* file = m_site.ItemFile(child);
        // Paths are compared without regard to case, and the first matching child ends the search.
        if (file != nullptr && AdaptorText(file->GetFileFullPath().GetString()).CompareNoCase(wanted.GetString()) == 0) {
            NotifyItemNew(child);
            break;
        }
    }
    RefreshStatus(serviceItem);
}

void CQDSourceControlManager::NotifyFileDelete(const CString& path)
{
    if (IsActiveAdaptor() && m_pfnFileDelete != nullptr)
        m_pfnFileDelete(path);
}

void CQDSourceControlManager::NotifyFileRename(const CString& oldPath, const CString& newPath)
{
    if (IsActiveAdaptor() && m_pfnFileRename != nullptr && m_pfnFileRename(oldPath, newPath) != 0) {
        HTREEITEM item = m_site.SelectedItem();
        HTREEITEM parent = item != nullptr ? m_site.ParentItem(item) : nullptr;
        // When the selected item's parent has type 0, the parent is refreshed in its place, and
        // its subtree with it.
        if (parent != nullptr && m_site.ItemType(parent) == 0)
            item = parent;
        if (item != nullptr)
            RefreshStatus(item);
        m_site.RedrawFrame();
    }
    // Reset on every path, also when no adaptor is active or the adaptor answered 0.
    m_renameInProgress = false;
}

// ---- the tree's status icons ----

bool CQDSourceControlManager::IsActive()
{
    return m_site.IsInUse() && IsActiveAdaptor();
}

bool CQDSourceControlManager::GetFileStatus(const CTiFile& file, int& status)
{
    // When the file is not under source control or its status is unknown, status keeps the
    // caller's value.
    if (!file.IsUnderSourceControl() || !file.IsSourceControlStatusKnown())
        return false;
    status = file.GetSourceControlStatus();
    return true;
}

void CQDSourceControlManager::DrawStatusIcon(CDC* pDC, const CRect& rect, int status)
{
    if (IsActiveAdaptor() && m_pfnDrawStatusIcon != nullptr)
        m_pfnDrawStatusIcon(status, pDC, rect.left, rect.top, rect.right, rect.bottom);
}

// ---- the frame's routing ----

BOOL CQDSourceControlManager::OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // Ids outside 39001 to 39020 are reported as not handled. Those inside go through the message
    // map, which leads to the two range handlers below.
    if (id < lumvcs::kFirstCommandId || id > lumvcs::kLastCommandId)
        return FALSE;
    return CQDVirtualMsgMachine::OnCmdMsg(id, code, extra, handlerInfo);
}

void CQDSourceControlManager::OnCommandRange(UINT id)
{
    OnAdaptorCommand(id);
}

void CQDSourceControlManager::OnUpdateCommandRange(CCmdUI* ui)
{
    OnUpdateAdaptorCommand(ui);
}

}  // namespace lumide::scm
