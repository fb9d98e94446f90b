// CThemeView: a theme package of the project as a tree of its folders,
// style sheets and resource files beside a preview of the selected file.
// The package is extracted into a work folder of its own once the view is
// on screen (timer 8193); every change is made there and only the save
// packs it into the theme file again. A resource file's mark says whether
// its content is packed (2) or kept in the extern folder beside the theme
// file (1), the packed copy then empty; marks take effect on save.
//
// Style sheets open in CSS views tied to the theme: their titles name it,
// their edits mark it modified, the theme's save saves them and closing
// the theme closes them first, last opened first.
#pragma once

#include "lumide/views/base/CQDView.h"
#include "lumide/views/theme/ThemeFolderItems.h"
#include "lumide/views/theme/view/CThemeTreeCtrl.h"

#include "lumdesignkit/controls/preview/CTiImagePreview.h"
#include "lummfc/controls/CButton.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace lumide::theme {
class ThemeViewSite;
}

class CThemeView : public CQDView {
    LUM_DECLARE_DYNCREATE(CThemeView)
public:
    static constexpr UINT kTreeId = 1075;
    static constexpr UINT kPreviewId = 1301;
    static constexpr UINT kInsertId = 1079;
    static constexpr UINT kDeleteId = 1052;
    static constexpr UINT kNewFolderId = 1080;
    static constexpr UINT kNewCssId = 1081;
    static constexpr UINT_PTR kLoadTimer = 8193;
    static constexpr UINT kLoadDelayMs = 100;
    static constexpr UINT kMsgAskModified = 1503;
    static constexpr UINT kCmdEdit = 34520;
    static constexpr UINT kCmdSetExtern = 34702;
    static constexpr UINT kCmdUnsetExtern = 34701;
    static constexpr UINT kCmdNewFolder = 34521;
    static constexpr UINT kCmdNewCss = 34525;
    static constexpr UINT kCmdRemove = 34523;
    static constexpr UINT kCmdRename = 34527;
    static constexpr UINT kCmdInsert = 34522;
    // The tree's context menu (its first popup).
    static constexpr UINT kThemeMenuId = 332;
    static constexpr int kItemType = 49;

    CThemeView();
    ~CThemeView() override;

    void InitControls() override;
    BOOL IsModified() const override;
    void UpdateTitle() override;
    int GetItemType() const override { return kItemType; }
    int AttachTreeItem(HTREEITEM item) override;
    // Attached to the theme's item of the project tree as it opens.
    void InitialiseView(const QDViewOpenArgs& args) override;
    BOOL SaveToFile(const CString& path, BOOL replace) override;
    BOOL OnCloseView() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The work folder, chosen on first use for the view's life.
    const std::string& GetWorkFolder();
    // Extracts the package and fills the tree; false (and the output
    // pane told) when the package cannot be read.
    bool LoadTheme();
    CThemeTreeCtrl& GetTreeCtrl() { return m_tree; }
    // The tree item of a path of the work folder (null for none).
    HTREEITEM FindItem(const std::string& path) const;
    // Every selected resource file packed (true) or extern (false).
    void SetExternState(bool packed);
    // The caret item's style sheet in a CSS view tied to the theme.
    void EditSelected();
    // A CSS view of this theme closes.
    void RemoveChildView(CQDView* view);
    bool SaveChildViews();

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnTimer(UINT_PTR id);
    void OnContextMenu(CWnd* window, CPoint point);
    LRESULT OnMarkChanged(WPARAM, LPARAM);
    LRESULT OnAskModified(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::theme::ThemeViewSite& Site() const;
    void LayOut();
    HTREEITEM InsertItem(const lumide::theme::ThemeItem& item, HTREEITEM parent);
    void InsertItems(const std::vector<lumide::theme::ThemeItem>& items, HTREEITEM parent);
    lumide::theme::ThemeItem* ItemOf(HTREEITEM item) const;
    // The tree as items in outline order, each with its mark.
    std::vector<lumide::theme::ThemeItem> TreeItems(HTREEITEM parent) const;
    void TakeBack(const std::vector<lumide::theme::ThemeItem>& items);
    // The folder New Folder, New CSS and Insert put their item in: the
    // caret folder, the caret item's folder or the work folder (TVI_ROOT).
    HTREEITEM TargetFolder(std::string& path) const;
    void SelectAlone(HTREEITEM item);
    // Menu 332's popup at a screen point; the marks' entries only for a
    // theme outside the IDE's theme folder and not from the Apps key.
    void TrackThemeMenu(CPoint screen, bool withMarks);
    void NewFolder();
    void NewStyleSheet();
    void InsertFiles();
    void RemoveSelected();
    bool RemoveItem(HTREEITEM item);
    void ForgetItem(HTREEITEM item);
    bool EndLabelEdit(const NMTVDISPINFOW& info);
    void RenamePaths(HTREEITEM item, const std::string& from, const std::string& to);
    void ShowSelection();
    // The tied CSS views still open, oldest first.
    std::vector<CQDView*> ChildViews() const;

    CThemeTreeCtrl m_tree;
    CTiImagePreview m_preview;
    CButton m_buttons[4];
    std::string m_workFolder;
    bool m_inThemeFolder = false;
    // Each tree item's record (its children are the tree's).
    std::unordered_map<HTREEITEM, lumide::theme::ThemeItem> m_records;
    std::vector<HWND> m_children;
};
