// CQDSourceControlManager: the IDE's side of the source-control adaptors.
// It finds the adaptor libraries of the module folder, binds one by its
// tool name, forwards the project's and the files' events to it, merges
// its menu into the IDE's menus and its toolbar into the frame's command
// bars, runs its commands 39001 to 39020 on the files they apply to, asks
// it for their state, and keeps each project file's status for the tree's
// status icons. Everything it needs of the IDE comes through
// SourceControlSite; nothing is forwarded unless an adaptor is bound, its
// object exists and the export in question is present.
#pragma once

#include "lumide/build/scm/SourceControlSite.h"
#include "lumide/controls/cmdtarget/QDVirtualMsgMachine.h"
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lumide/frame/CommandRouting.h"

#include "vcs/api/VcsPluginApi.h"

#include <string>
#include <utility>
#include <vector>

namespace lumide::scm {

// The option the manager keeps to itself (formatted with the tool name)
// and the adaptor's two options it also reads.
inline constexpr const char* kCheckStatusOption = "Check %s status when opened project";
inline constexpr const char* kUpdateOnOpenOption = "Update file(s) when opening the project";
inline constexpr const char* kCommitOnCloseOption = "Commit file(s) when closing the project";
// Status-bar texts of a status refresh.
inline constexpr const char* kRefreshingText = "Update source control status ...";
inline constexpr const char* kReadyText = "Ready";
// The longest caption an adaptor's text becomes (tool name, menu items).
inline constexpr int kMaxCaption = 128;

// A UTF-8 text (a path, a name) as the adaptors take it.
inline CString AdaptorText(const std::string& text)
{
    return CString::FromUtf8(text);
}

// One adaptor found: the tool name it reports and its library file.
struct AdaptorEntry {
    CString toolName;
    std::string libraryFile;
};

class CQDSourceControlManager : public CQDVirtualMsgMachine, public ICommandOwnerTarget, public CQDTreeSourceControl {
    LUM_DECLARE_DYNAMIC(CQDSourceControlManager)
public:
    explicit CQDSourceControlManager(SourceControlSite& site) : m_site(site) {}
    ~CQDSourceControlManager() override;
    CQDSourceControlManager(const CQDSourceControlManager&) = delete;
    CQDSourceControlManager& operator=(const CQDSourceControlManager&) = delete;

    // ---- adaptors ----
    // Lists the adaptor libraries of the site's adaptor folder
    // that answer IsQdSCMAdaptor with a tool name; 0 when the folder
    // cannot be listed.
    int DiscoverAdaptors();
    int GetAdaptorCount() const { return static_cast<int>(m_adaptors.size()); }
    const std::vector<AdaptorEntry>& GetAdaptors() const { return m_adaptors; }
    bool ListAdaptorNames(CStringArray& names) const;
    // The entry of that tool name (exact case) made current.
    bool SelectAdaptor(const CString& toolName);
    const CString& GetToolName() const { return m_toolName; }
    // Binds the selected adaptor (unbinding first); false when its library
    // does not load or lacks an export binding needs.
    bool BindAdaptor();
    void UnbindAdaptor();
    bool IsBound() const { return m_library != nullptr; }
    // Bound with an adaptor object: forwarding works.
    bool IsActiveAdaptor() const { return m_library != nullptr && m_adaptor != nullptr; }

    // What the main frame does as it is made: discover, then select the
    // configured tool, bind, apply the stored options and attach the
    // toolbar; anything missing switches the setting off and removes the
    // toolbar.
    void StartUp();

    // ---- menus and toolbar ----
    // The adaptor's popup inserted into the IDE menu at position 3.
    bool AttachAdaptorMenu(CMenu& menu);
    // A separator and the adaptor's popup appended to a context menu.
    bool AppendContextMenu(CMenu& menu);
    void AttachAdaptorToolbar();
    void RemoveAdaptorToolbar();
    CXTPToolBar* GetToolBar() const { return m_toolBar; }

    // ---- options ----
    bool GetAdaptorOptions(CStringArray& names, CStringArray& kinds);
    bool SetAdaptorOption(const CString& name, const CString& value);
    void ApplyStoredOptions();
    bool IsCheckStatusOnOpen() const { return m_checkStatusOnOpen; }
    bool IsUpdateOnOpen() const { return m_updateOnOpen; }
    bool IsCommitOnClose() const { return m_commitOnClose; }

    // ---- project and file events ----
    void OnProjectOpened();
    void CheckStatusOnOpen();
    void OnProjectClosed();
    void NotifyFileOpen();
    // The selected item's file, when FileEdit was sent for it now.
    CTiFile* NotifyFileEdit();
    bool NotifyFileNew(const CString& path, HTREEITEM item);
    void NotifyItemNew(HTREEITEM item);
    void NotifyFileAdded(const std::string& service, const std::string& path);
    void NotifyFileDelete(const CString& path);
    void NotifyFileRename(const CString& oldPath, const CString& newPath);
    bool IsRenameInProgress() const { return m_renameInProgress; }

    // ---- status ----
    // The item's and its subtree's status read from the adaptor.
    void RefreshStatus(HTREEITEM item);
    void RefreshSelectedItemStatus();

    // ---- commands 39001 to 39020 ----
    void OnAdaptorCommand(UINT id);
    void OnUpdateAdaptorCommand(CCmdUI* ui);
    // The files a command runs on (the collection its questions choose;
    // saving where the command needs saved files).
    std::vector<CString> CommandTargets(UINT id);
    // The item restriction flag the adaptor's update gets for an item.
    int ItemRestriction(HTREEITEM item);

    // ICommandOwnerTarget: the frame's routing of 39001 to 39020.
    BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // CQDTreeSourceControl: the tree's status icons.
    bool IsActive() override;
    bool GetFileStatus(const CTiFile& file, int& status) override;
    void DrawStatusIcon(CDC* pDC, const CRect& rect, int status) override;

    // Every file below the project's "Base/ThemeImages" folder, recursively,
    // except those with the extension "sig" (any case), appended in name
    // order.
    static void AddThemeImages(const std::string& projectFolder, std::vector<CString>& list);

protected:
    LUM_DECLARE_MESSAGE_MAP()

private:
    void OnCommandRange(UINT id);
    void OnUpdateCommandRange(CCmdUI* ui);

    // The adaptor's popup built from the held menu's first popup.
    bool BuildPopup(CMenu& popup);
    // An export looked up by name now (the ones bound at use).
    void* FindAtUse(const char* name) const;
    // The answer of a yes/no export looked up at use; 0 when absent.
    int AskAtUse(const char* name, UINT id) const;

    // Collections.
    bool IsSkippedFile(HTREEITEM item);
    void CollectAll(HTREEITEM item, std::vector<CString>& list);
    void CollectOwn(HTREEITEM item, std::vector<CString>& list);
    void CollectChildren(HTREEITEM item, std::vector<CString>& list);
    std::vector<CString> CollectByType(HTREEITEM item);
    std::vector<CString> CollectWithSaving(HTREEITEM item);
    // Files of the items with saving: modified ones asked in the save-all
    // list, left out when it is cancelled.
    void AddWithSaving(const std::vector<HTREEITEM>& items, std::vector<CString>& list);
    void CollectSubtreeItems(HTREEITEM item, std::vector<HTREEITEM>& items);

    void RefreshItem(HTREEITEM item, bool bulk);
    static bool IsGroupType(int type);
    void ReloadAfterCommand(UINT id, HTREEITEM item);

    SourceControlSite& m_site;
    std::vector<AdaptorEntry> m_adaptors;
    CString m_toolName;
    std::string m_libraryFile;
    void* m_adaptor = nullptr;
    plat::ModuleHandle m_library = nullptr;
    CMenu m_menu;
    CXTPToolBar* m_toolBar = nullptr;
    bool m_renameInProgress = false;
    bool m_checkStatusOnOpen = false;
    bool m_updateOnOpen = false;
    bool m_commitOnClose = false;

#define LUMSCM_ENTRY(name, result, params, binding) PFN_##name m_pfn##name = nullptr;
    LUMVCS_EXPORTS(LUMSCM_ENTRY)
#undef LUMSCM_ENTRY
};

}  // namespace lumide::scm
