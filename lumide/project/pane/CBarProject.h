// CBarProject: the project explorer's docking pane (pane 3901). A
// dialog-based pane (dialog 133) with the explorer toolbar (0xE800, from
// toolbar table 325) over the project tree (control 1170, a CQDFilterTree
// with its filtered copy). The pane holds the window-free half of the
// explorer, a CBarProjectModel over its own tree window, and forwards the
// model's operations under their own names; what it adds is the window
// side: keys (PaneKeys.cpp), the tree's notifications and the private
// messages (PaneMessages.cpp), the command table (PaneCommands.cpp) and
// its enable tests (PaneUpdateUI.cpp). Its neighbours (main frame, views,
// the panes that follow it, toolbars, managers) are reached through one
// port, ProjectPaneHost.
//
// Commands are routed in this order (OnCmdMsg): Quick View while the
// launch toolbar has not chosen the runtime goes to the frame as 32930;
// the generate commands to the generate manager; the pane's own map; the
// clipboard commands to the frame's routing and 39001-39020 to source
// control; nothing else.
#pragma once

#include "lumide/controls/pane/QDPane.h"
#include "lumide/controls/tree/QDFilterTree.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/pane/PaneHost.h"
#include "lumuikit/commandbars/CXTPToolBar.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCmdUI;
class CMenu;

namespace lumide::project {

inline constexpr UINT kBarProjectDialogId = 133;
inline constexpr int kProjectTreeId = 1170;
inline constexpr UINT kExplorerToolBarId = 0xE800;
inline constexpr UINT kExplorerToolBarResource = 325;
// The explorer toolbar's controls.
inline constexpr UINT kFindComboId = 40011;
inline constexpr UINT kFilterCommand = 40012;
inline constexpr UINT kClearFilterCommand = 40013;
inline constexpr UINT kFindInSourceCommand = 40015;

// The pane's private messages.
inline constexpr UINT kMsgOpenItem = 0x421;
inline constexpr UINT kMsgSelectionChanged = 0x422;
inline constexpr UINT kMsgDeleteChildren = 0x423;
inline constexpr UINT kMsgItemExpanded = 0x424;
inline constexpr UINT kMsgFindNext = 0x19B3;
inline constexpr UINT kMsgFollowReadOnly = 0x2214;
// Item types the pane names beyond the model's.
inline constexpr int kItemApplicationMenuFolder = 30;
inline constexpr int kItemServiceDatasetGroup = 51;
// Sent to an opened object-list view: its insert command.
inline constexpr UINT kObjectListInsertCommand = 1077;

}  // namespace lumide::project

class CBarProject : public CQDPane, public CQDTreeProjectPort {
    LUM_DECLARE_DYNAMIC(CBarProject)
public:
    using ProjectPaneHost = lumide::project::ProjectPaneHost;
    using CBarProjectModel = lumide::project::CBarProjectModel;

    explicit CBarProject(CWnd* pParentWnd);
    ~CBarProject() override;

    // The pane's neighbours (may be null; not owned).
    void SetHost(ProjectPaneHost* host) { m_pHost = host; }
    ProjectPaneHost* GetHost() const { return m_pHost; }
    CBarProjectModel& GetModel() { return m_model; }
    CQDFilterTree& GetTree() { return m_wndTree; }
    CXTPToolBar& GetExplorerToolBar() { return ExplorerBar(); }

    // 1 when the focus window is the pane or lies inside it.
    BOOL HasFocus() const;

    // ---- the model's operations, forwarded under their names ----
    int OpenProject(const char* path) { return m_model.OpenProject(path); }
    int CloseProject(bool reopening) { return m_model.CloseProject(reopening); }
    int ReopenProject() { return m_model.ReopenProject(); }
    int OpenAdlAsProject(const char* path) { return m_model.OpenAdlAsProject(path); }
    int AddAdlToProject(const char* id, const char* path) { return m_model.AddAdlToProject(id, path); }
    void RefreshItem(HTREEITEM item) { m_model.RefreshItem(item); }
    int LoadFormItem(HTREEITEM item, bool status, bool reload, bool check)
    {
        return m_model.LoadFormItem(item, status, reload, check);
    }
    int ConfirmReload(HTREEITEM item) { return m_model.ConfirmReload(item); }
    void CloseItemViews(HTREEITEM item, bool save) { m_model.CloseItemViews(item, save); }
    int DeleteItem(HTREEITEM item) { return m_model.DeleteItem(item); }
    // Copy, Cut, Paste and Delete (57634, 57635, 57637, 32778) while the
    // tree has the focus: the selected form or script copied or cut as a
    // tree record, the record pasted at the selected item, the selected
    // item deleted; each enabled by its rule. FALSE for other commands.
    BOOL OnTreeEditCommand(UINT id, int code, void* extra);
    void SaveItem(HTREEITEM item) { m_model.SaveItem(item); }
    void SaveFileItemAs() { m_model.SaveFileItemAs(); }
    int SaveModified(bool files, bool close, bool active, int mode)
    {
        return m_model.SaveModified(files, close, active, mode);
    }
    int IsItemEditable(HTREEITEM item) const { return m_model.IsItemEditable(item); }
    // The query pane shown and activated, unless its editor has the focus
    // (a statement opened).
    void ShowQueryPane();
    void SetActiveAdl(HTREEITEM item, bool refresh) { m_model.SetActiveAdl(item, refresh); }
    int OnInsertAdl() { return m_model.OnInsertAdl(); }
    int OnInsertStyleSheet() { return m_model.OnInsertStyleSheet(); }
    int OnInsertTheme() { return m_model.OnInsertTheme(); }
    int OnSelectReferencedFile() { return m_model.OnSelectReferencedFile(); }
    void OnGoToItemSource() { m_model.OnGoToItemSource(); }
    HTREEITEM FindTopItemByText(const char* text) const { return m_model.FindTopItemByText(text); }
    int ResolveServiceUrl(const char* url, Cy_XString* out, const char* base) const
    {
        return m_model.ResolveServiceUrl(url, out, base);
    }
    Cy_XString& GetProjectFolder(Cy_XString& out, bool trailing) const
    {
        return m_model.GetProjectFolder(out, trailing);
    }
    Cy_XString& GetSelectedItemPath(Cy_XString& out) const { return m_model.GetSelectedItemPath(out); }
    HTREEITEM FindOrAddChildFolder(HTREEITEM parent, int type, const char* text, _xmlNode* element)
    {
        return m_model.FindOrAddChildFolder(parent, type, text, element);
    }
    Cy_Object* CreateItemObject(HTREEITEM item, int type, Cy_Object* parent)
    {
        return m_model.CreateItemObject(item, type, parent);
    }

    // ---- the window side ----
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Message 0x421 (flag 1) and Edit (flag 0): the view of what the item
    // stands for opened and moved to the item's part (OpenItem.cpp); 1
    // when a view opened or the item acted, 0 for nothing.
    virtual int OpenItem(HTREEITEM item, int flag);
    // Message 0x422: the panes follow the selected item.
    virtual void OnSelectionChanged(HTREEITEM item);
    // Find next with the find box's text from the selected item (backward
    // with Shift); focusTree gives the visible tree the focus after.
    void FindNext(bool focusTree);
    // Four commands open the view of an owner's child folder: (owner type,
    // folder type) 34693 (21, 89), 33170 (11, 15), 32769 (21, 35), 33181
    // (21, 31).
    void OpenChildFolderView(int ownerType, int folderType);
    // Command 33179: an application menu into the selected application's
    // MainFrame (inserted first when there is none).
    void InsertApplicationMenu();

    // ---- ContextMenu.cpp ----
    // The context menu of the item into menu (a popup the caller owns):
    // the tree's base menu changed by the item's type and file states;
    // false when no menu is shown for it.
    bool BuildContextMenu(HTREEITEM item, CMenu& menu);
    // Where a context menu opens: a keyboard request (both negative) at
    // the bottom left of the item's text; false when the point is not
    // inside the pane.
    bool GetContextMenuPoint(HTREEITEM item, CPoint& point);
    // The class names behind commands 38000-38199, as the last menu of
    // the global variables or their objects folder left them.
    const std::vector<std::string>& GetObjectClasses() const { return m_objectClasses; }

    // ---- CompressLaunch.cpp ----
    // Command 33086: the generated application's scripts compressed into
    // the folder the user chooses.
    void CompressProjectScripts();
    // The .js files below source (any case), as (source, target) pairs,
    // the target folders made.
    static void CollectScriptFiles(const std::string& source, const std::string& target,
                                   std::vector<std::pair<std::string, std::string>>& list);
    // The compressor's argument lists, a batch of at most 100 files each.
    static std::vector<std::vector<std::string>> MakeCompressorBatches(
        const std::vector<std::pair<std::string, std::string>>& list, bool shrink, bool ignoreEval, int reportNumber);
    // Every batch run in turn, each waited for (messages pumped) until
    // its end record or its exit, then the summary line; false when the
    // program could not be started.
    bool RunCompressor(const std::vector<std::pair<std::string, std::string>>& list, bool shrink, bool ignoreEval);
    // The main frame's process-log hooks for the compressor's records.
    long GetCompressorProcessId() const { return m_compressorId; }
    void EndCompressor(long processId);
    // A level-997 line of the compressor: shown and counted.
    void OnCompressorLine(const char* text);
    // The receiver's count of a line it showed itself.
    void CountCompressed(bool completed) { ++(completed ? m_compressSuccess : m_compressFailure); }
    int GetCompressSuccessCount() const { return m_compressSuccess; }
    int GetCompressFailureCount() const { return m_compressFailure; }
    // Command 33081: the runtime started on the generated application.
    void LaunchProject();
    // The runtime's arguments for the start URL and the screen.
    static std::vector<std::string> MakeLaunchArguments(bool suppressPopup, const std::string& startUrl,
                                                        const std::string& screen);

    // ---- LocalDatabase.cpp ----
    // The connection item's database listed under it: opened when not
    // connected (a failure reported, nothing listed), its tables, views
    // and collations, closed again, the item expanded.
    void OpenLocalDatabase(HTREEITEM item);
    // After the database view changed the database: listed again, but
    // only for an item of that connection that was listed before.
    void RefreshLocalDatabase(HTREEITEM item, Cy_Object* connection);
    // A failed open: code 0 the connection's own "errorcode" and
    // "errormsg" as an output line, else the engine's system error.
    void ReportConnectionError(Cy_Object* connection, const char* source, int line, int code, Cy_Object* error);
    // The tables (76) or views (84) of a connection; 0, -1 failed.
    int LoadDbTableList(int kind, Cy_Object* connection, HTREEITEM parent);
    // Fields (78), indexes (81), triggers (83) or collations (87) of the
    // owner's property; 0, -1 failed.
    int LoadDbSubList(int kind, const char* property, Cy_Object* owner, HTREEITEM parent);
    // The connection item's "datasource" opened in the database view.
    void OpenDatasource(HTREEITEM item);

    // CQDTreeProjectPort: the tree's label edits and drops.
    BOOL CanRenameSelected() override;
    void OnLabelEdited(HTREEITEM item, const CString& text) override;
    void CopyFileItemToService(HTREEITEM item, HTREEITEM target, int type, BOOL move) override;
    void MoveFileIntoService(HTREEITEM parent, HTREEITEM target, const CString& path, int type) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnContextMenu(CWnd* pWnd, CPoint point);

    // ---- PaneMessages.cpp ----
    LRESULT OnOpenItemMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectionChangedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteChildrenMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnItemExpandedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindNextMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnFollowReadOnlyMessage(WPARAM wParam, LPARAM lParam);
    void OnTreeSetFocus(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    // Notification 100 of the find box, the launch toolbar's application
    // and theme combos (34674's does nothing).
    void OnFindBoxNotify(NMHDR* pNMHDR, LRESULT* pResult);
    void OnApplicationChosen(NMHDR* pNMHDR, LRESULT* pResult);
    void OnThemeChosen(NMHDR* pNMHDR, LRESULT* pResult);
    void OnIgnoredNotify(NMHDR* pNMHDR, LRESULT* pResult);

    // ---- PaneCommands.cpp ----
    void OnNothing() {}
    void OnOpenScreens() { OpenChildFolderView(21, 89); }
    void OnOpenVariables() { OpenChildFolderView(11, 15); }
    void OnOpenTrays() { OpenChildFolderView(21, 35); }
    void OnOpenWidgets() { OpenChildFolderView(21, 31); }
    void OnInsertMainFrame();
    void OnInsertAppMenu() { InsertApplicationMenu(); }
    void OnInsertStyle() { OnInsertStyleSheet(); }
    void OnChangeReferencedFile() { OnSelectReferencedFile(); }
    void OnInsertAdlCommand() { OnInsertAdl(); }
    void OnNewTheme();
    void OnInsertThemeCommand() { OnInsertTheme(); }
    void OnEdit();
    void OnCloseCommand();
    void OnSave();
    void OnSaveAs() { SaveFileItemAs(); }
    void OnSaveAll();
    void OnRename();
    void OnRefresh();
    void OnSetActiveAdl();
    void OnCollapseAll();
    void OnExpandAll();
    void OnQuickView();
    void OnParseForms();
    void OnCopyFullPath();
    void OnOpenContainingFolder();
    void OnFilter();
    void OnClearFilter();
    void OnFindInSource() { OnGoToItemSource(); }
    void OnOpenDatabase() { OpenLocalDatabase(m_wndTree.GetSelectedItem()); }
    void OnItemDialog(UINT id) { Host().RunItemDialog(id, m_wndTree.GetSelectedItem()); }
    void OnFormViewCommand(UINT id) { Host().ForwardToFormView(id, m_wndTree.GetSelectedItem()); }
    void OnInsertGlobalObject(UINT id);
    void OnEditScript();
    void OnSetActiveTheme();
    // A business service's model list fetched again with a filter (34544)
    // and the display texts of its models, datasets and columns
    // (34551-34553): the model's, with its service dialogs.
    void OnRefreshFilteredCommand() { m_model.OnRefreshFiltered(); }
    // ---- GlobalsCommands.cpp ----
    // 33108 a dataset through the global dataset view, 33174 images from
    // disk, 33169 an object of the class the object list dialog gives.
    void OnInsertGlobalDataset();
    void OnInsertGlobalImages();
    void OnGlobalObjectList();
    // The global-variables item of the selection (itself, an ancestor, or
    // its object's).
    HTREEITEM SelectedGlobalsItem();
    void OnChooseDisplayTextCommand(UINT id) { m_model.OnChooseDisplayText(static_cast<int>(id)); }
    LRESULT OnFileItemSavedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnUndoReplayedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdCheckMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnPropertyEditedMessage(WPARAM wParam, LPARAM lParam);

    // ---- PaneUpdateUI.cpp ----
    void OnUpdateEdit(CCmdUI* pCmdUI);
    void OnUpdateRefresh(CCmdUI* pCmdUI);
    void OnUpdateSetActiveAdl(CCmdUI* pCmdUI);
    void OnUpdateExpandCollapse(CCmdUI* pCmdUI);
    void OnUpdateSetActiveTheme(CCmdUI* pCmdUI);
    void OnUpdateParseForms(CCmdUI* pCmdUI);
    void OnUpdateQuickView(CCmdUI* pCmdUI);
    void OnUpdateQuickViewVariable(CCmdUI* pCmdUI);
    void OnUpdateProjectOpen(CCmdUI* pCmdUI);
    void OnUpdateClose(CCmdUI* pCmdUI);
    void OnUpdateSave(CCmdUI* pCmdUI);
    void OnUpdateSaveAs(CCmdUI* pCmdUI);
    void OnUpdateRename(CCmdUI* pCmdUI);
    void OnUpdateAlways(CCmdUI* pCmdUI);

    LUM_DECLARE_MESSAGE_MAP()

private:
    // The key handling of PreTranslateMessage's WM_KEYDOWN: true consumed.
    bool HandlePaneKey(MSG* pMsg);
    // Whether the item is a style sheet under a form open in a view.
    bool IsStyleOfOpenForm(HTREEITEM item) const;
    // The item's file item (when its object is one with a file), and
    // that file's full path ("" without one).
    CTiFileItem* FileItemOf(HTREEITEM item) const;
    std::string FilePathOf(HTREEITEM item) const;
    // The context menus of an application, a form and a form's
    // component (ContextMenu.cpp); the object class list made again.
    bool BuildApplicationMenu(HTREEITEM item, CMenu& menu);
    bool BuildFormMenu(HTREEITEM item, CMenu& menu);
    bool BuildComponentMenu(HTREEITEM item, CMenu& menu);
    void RefreshObjectClasses();
    // OpenItem's kinds that need more than one request.
    int OpenView(const lumide::project::OpenRequest& request);
    int OpenFormItem(HTREEITEM form, const char* layout);
    int OpenScriptMember(HTREEITEM item, int type);
    int OpenStyleSheet(HTREEITEM item);
    // Whether the file of the owner changed on disk and was reloaded
    // after the question: the opening then stops.
    bool ReloadedOnDisk(HTREEITEM owner);
    // Whether the focus is on the tree or its filtered copy.
    bool IsTreeFocused() const;

    // The tree before the model, which works on it and goes first.
    CQDFilterTree m_wndTree;
    CXTPToolBar m_wndToolBar;
    CBarProjectModel m_model{m_wndTree};
    ProjectPaneHost* m_pHost = nullptr;
    // The running compressor batch (-1 none) and the counted lines.
    long m_compressorId = -1;
    int m_compressSuccess = 0;
    int m_compressFailure = 0;
    std::vector<std::string> m_objectClasses;
    mutable ProjectPaneHost m_noHost;
    // The last WM_SIZE.
    UINT m_nSizeType = 0;
    int m_cx = 0;
    int m_cy = 0;

    ProjectPaneHost& Host() const { return m_pHost ? *m_pHost : m_noHost; }

    // ---- the explorer toolbar the program gives ----
public:
    // The bar made over the tree in place of the pane's plain one (the
    // program's explorer toolbar with its find box); given before the
    // pane's window is made.
    void UseExplorerToolBar(std::unique_ptr<CXTPToolBar> bar) { m_pExplorerBar = std::move(bar); }

private:
    CXTPToolBar& ExplorerBar() { return m_pExplorerBar ? *m_pExplorerBar : m_wndToolBar; }
    std::unique_ptr<CXTPToolBar> m_pExplorerBar;
};
