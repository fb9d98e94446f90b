// CBarBookmark: the "Global Bookmark" docking pane (3910, template 1025).
// Its list shows the stored bookmarks that pass the project filter, one
// row each with a check box for "enable" (the header's box checks all);
// its toolbar holds the bookmark commands and the project filter
// box (1140). The frame routes the bookmark commands here (toggle, next
// and previous, in the document or over the list, clear, delete, enable
// all, rename, go to).
//
// The views tell the pane of their editors (CheckBookmarks as a file is
// loaded, UpdateFromEditor after edits); that road needs no window, so a
// pane object without one serves the views too.
#pragma once

#include "lumide/controls/pane/QDPane.h"

#include "lumbase/text/Cy_XString.h"
#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"
#include "lumuikit/commandbars/CXTPToolBar.h"

class BookmarkEditorSync;
class CLumcodeedit;
class CXTPControlComboBox;

namespace lumide {
class FileOpenSite;
}

namespace lumide::bookmarks {

inline constexpr UINT kPaneId = 3910;
inline constexpr UINT kTemplateId = 1025;
inline constexpr int kListId = 2321;
// The pane's toolbar (the frame's own bar 255 holds that id here).
inline constexpr UINT kToolBarResource = 2550;
inline constexpr int kFilterBoxId = 1140;
inline constexpr int kFilterBoxWidth = 250;
inline constexpr int kFilterDropDownWidth = 500;

// What the pane asks of the IDE; the defaults answer as if no view were
// active and no project open.
class BookmarkPaneSite {
public:
    virtual ~BookmarkPaneSite() = default;
    // The active view's bookmark editor with its file and type ("script"
    // or ""); false when the view has none.
    virtual bool ActiveEditor(CString& /*file*/, CLumcodeedit*& /*editor*/, CString& /*type*/) { return false; }
    virtual CString ProjectPath() { return {}; }
    virtual FileOpenSite* OpenSite() { return nullptr; }
};

}  // namespace lumide::bookmarks

class CBarBookmark : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarBookmark)
public:
    explicit CBarBookmark(BookmarkEditorSync& sync, lumide::bookmarks::BookmarkPaneSite* site = nullptr,
                          CWnd* parent = nullptr);
    ~CBarBookmark() override;

    // The views' road: a page's bookmarks ("" the source page, "script"
    // the script page) put on an editor as a file loads, and their lines
    // taken back from the markers after edits.
    void CheckBookmarks(const Cy_XString& path, CLumcodeedit& editor, const char* page);
    void UpdateFromEditor(const Cy_XString& path, CLumcodeedit& editor, const char* page);
    int Checks() const { return m_checks; }
    BookmarkEditorSync& Sync() { return *m_sync; }
    // The store was made anew (the line-marker file loaded again).
    void SetSync(BookmarkEditorSync& sync);

    // The list built again from the store's rows; the filter entries too.
    void RebuildList();
    void OnProjectOpened();
    CTiCheckListCtrl& List() { return m_list; }
    CXTPToolBar& ToolBar() { return m_toolBar; }
    CXTPControlComboBox* FilterBox();

    // A bookmark command from the frame or the pane's toolbar: its update
    // (CN_UPDATE_COMMAND_UI, extra the CCmdUI) or its run (CN_COMMAND);
    // FALSE for any other id or code.
    BOOL HandleCommand(UINT id, int code, void* extra);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnCheckChanged(WPARAM wParam, LPARAM lParam);
    void OnListDoubleClick(NMHDR* header, LRESULT* result);
    void OnListEndEdit(NMHDR* header, LRESULT* result);
    void OnListRightClick(NMHDR* header, LRESULT* result);
    void OnFilterChosen(NMHDR* header, LRESULT* result);
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool Enabled(UINT id);
    void Run(UINT id);
    void FillFilterBox();
    void ReadListSelection();
    void GoToRow(int row);
    void Toggle();
    void MoveInDocument(bool forward);
    void LayOut();

    BookmarkEditorSync* m_sync;
    lumide::bookmarks::BookmarkPaneSite* m_site;
    lumide::bookmarks::BookmarkPaneSite m_noSite;
    CTiCheckListCtrl m_list;
    CXTPToolBar m_toolBar;
    int m_checks = 0;
    bool m_filling = false;
};
