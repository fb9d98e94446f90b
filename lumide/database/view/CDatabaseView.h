// CDatabaseView: the document view in which a project's local database is
// browsed and edited. The schema tree stands on the left; on the right a
// title line over the shown panel (the record grid after a query); the
// Create and Drop buttons stand under the tree and a split bar between
// the tree and the right side moves them. Every statement runs through
// the view's CQDDbRunner, which holds the connection while the view shows
// it; closing the view closes the connection.
//
// Commands (the tree's caret item must be of the command's type):
//   1831 the Create menu; 1833 and 34652-34655 drop after the question;
//   34646 and a double click on a table: the table's rows, editable; a
//   double click on a view: its rows, read-only; on the root: the
//   database again; 34657 the database again (an empty tree only clears);
//   34629, 34631, 34633 and 34635 the table, index, trigger and view
//   editors, cleared; 34639 on a table, 34643 on an index, 34644 on a
//   trigger and 34645 on a view: the stored definition; 34661 and 34659
//   on a table: the table editor renaming it or adding a column.
#pragma once

#include "lumide/database/model/CQDDbRunner.h"
#include "lumide/database/view/CDlgIndexEdit.h"
#include "lumide/database/view/CDlgTableEdit.h"
#include "lumide/database/view/CDlgTriggerEdit.h"
#include "lumide/database/view/CDlgViewEdit.h"
#include "lumide/database/view/CQDDatabaseTree.h"
#include "lumide/database/view/DatabaseViewMenus.h"
#include "lumide/database/view/CBarQueryResult.h"
#include "lumide/views/base/CQDMDIView.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"
#include "lummfc/controls/CStatic.h"

#include <memory>
#include <string>
#include <vector>

namespace lumide::database {
class DatabaseViewSite;
}

class CDatabaseView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(CDatabaseView)
public:
    static constexpr UINT kTreeId = 1910;
    static constexpr UINT kSplitId = 1909;
    static constexpr UINT kPlaceholderId = 1911;
    static constexpr UINT kTitleId = 1402;
    static constexpr UINT kLineId = 1760;
    static constexpr int kSplitWidth = 3;
    static constexpr int kSplitMargin = 100;
    static constexpr int kButtonRow = 28;

    CDatabaseView();
    ~CDatabaseView() override;

    void InitialiseView(const QDViewOpenArgs& args) override;
    void ShowAgain(const QDViewOpenArgs& args) override;

    // Rebuilds the tree from connection (null: only closes), named name.
    void OpenDatabase(Cy_Object* connection, const std::string& name, HTREEITEM owner);
    using CQDMDIView::UpdateTitle;
    // The title line after the item's name changed.
    void UpdateTitle(const std::string& name);
    Cy_Object* GetConnection() const { return m_runner ? m_runner->GetConnection() : nullptr; }
    lumide::database::CQDDbRunner& Runner() { return *m_runner; }

    // The view's commands and the tree's double click, as the windows
    // run them.
    void RunCommand(UINT id);
    // Whether a command of the view's menus applies to the tree's caret
    // item (the creates and Refresh always).
    bool IsCommandEnabled(UINT id) const;
    // The view's menu commands on the frame's route: the menus the frame
    // owns (the Create pop-up, the tree's context menu) ask it whether
    // each entry is enabled.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OpenTreeItem(HTREEITEM item);
    // The context menu at a screen point (the caret item's own entries
    // when the point is on its label).
    void ShowContextMenu(CPoint screen);
    // The split bar dropped dx pixels right (negative: left).
    void MoveSplit(int dx);

    CQDDatabaseTree& Tree() { return m_tree; }
    CBarQueryResult& Grid() { return *m_grid; }
    CDlgTableEdit& TableEditor() { return *m_tableEditor; }
    CDlgIndexEdit& IndexEditor() { return *m_indexEditor; }
    CDlgViewEdit& ViewEditor() { return *m_viewEditor; }
    CDlgTriggerEdit& TriggerEditor() { return *m_triggerEditor; }
    CString GetTitleText() const;
    int CurrentPanel() const { return m_panel; }
    // The tree's width, the split bar's left edge.
    int TreeWidth() const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    void OnContextMenu(CWnd* window, CPoint point);
    LRESULT OnSplitMoved(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::database::DatabaseViewSite& Site() const;
    void InitControls() override;
    void LayOut();
    void ShowGrid();
    void ShowPanel(int panel, const std::string& title);
    void Drop();
    void SetTitleText(const std::string& text);
    // An editor's statement run; the tree read again when it ran.
    int RunBuilt(const std::string& sql, bool isQuery = false);
    // The panels in their numbers' order (0 table ... 4 grid).
    std::vector<CWnd*> Panels() const;
    // The tables' and views' names, sorted.
    std::vector<std::string> SchemaNames() const;

    std::unique_ptr<lumide::database::CQDDbRunner> m_runner;
    CQDDatabaseTree m_tree;
    CTiSplitBar m_split;
    CStatic m_placeholder;
    CStatic m_title;
    CStatic m_line;
    CTiButtonControl m_create;
    CTiButtonControl m_drop;
    std::unique_ptr<CBarQueryResult> m_grid;
    std::unique_ptr<CDlgTableEdit> m_tableEditor;
    std::unique_ptr<CDlgIndexEdit> m_indexEditor;
    std::unique_ptr<CDlgViewEdit> m_viewEditor;
    std::unique_ptr<CDlgTriggerEdit> m_triggerEditor;
    std::string m_databaseName;
    HTREEITEM m_owner = nullptr;
    int m_panel = -1;
    int m_splitOffset = 0;
};
