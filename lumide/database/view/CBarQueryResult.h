// CBarQueryResult: the rows of a query in a grid. Inside a database view
// it is the editable record grid over the view's runner: Add appends a
// pending row, Insert writes it, Delete removes the selected rows after
// the question (or only drops the pending row), and a cell's new text is
// written at once; every write goes through the runner's statements. As
// the frame's "Query Result" pane it only shows the last query's rows.
// While status bit 0x100 is set (read-only) its three buttons are hidden,
// the grid fills the pane and no edit changes anything.
#pragma once

#include "lumide/controls/pane/QDPane.h"
#include "lumide/database/model/RecordGridStatements.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CListCtrl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumide::database {
class CQDDbRunner;
}

class CBarQueryResult : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarQueryResult)
public:
    static constexpr UINT kTemplateId = 414;
    static constexpr int kGridId = 1913;
    static constexpr UINT kAddId = 1831;
    static constexpr UINT kDeleteId = 1832;
    static constexpr UINT kInsertId = 1945;
    static constexpr UINT kCopyId = 57634;
    static constexpr int kColumnWidth = 80;
    // Posted by a double click: the cell's edit begins (wParam row,
    // lParam column).
    static constexpr UINT kBeginCellEditMessage = WM_APP + 414;

    // The question before rows are deleted: true for Yes.
    using Confirm = std::function<bool(const std::string&)>;

    // runner: the database view's, for the editable grid; null for the
    // frame's result pane.
    CBarQueryResult(lumide::database::CQDDbRunner* runner, CWnd* parent);
    ~CBarQueryResult() override;

    void SetConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

    // Shows content (its read-only flag sets bit 0x100).
    void ShowContent(const lumide::database::GridContent& content);
    void Clear();

    // The buttons' commands and a cell's edit, as the windows run them.
    void Add();
    void Insert();
    void Delete();
    void EditCell(int row, int column, const std::string& text);
    // The cell's text in an edit over it (a double click, F2 on the
    // selected row); Enter or leaving the edit writes it through EditCell,
    // Escape drops it. Nothing in a read-only grid.
    void BeginCellEdit(int row, int column);
    void EndCellEdit(bool write);
    CEdit* CellEditor() { return m_cellEditor.get(); }
    // The grid's context menu: "Copy" with a selected row, else nothing.
    std::vector<std::string> ContextMenuEntries() const;

    CListCtrl& Grid() { return m_grid; }
    CWnd& Button(UINT id);
    int PendingRow() const { return m_content.pendingRow; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnReadOnlyChanged() override;

public:
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnBeginCellEdit(WPARAM row, LPARAM column);
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool IsReadOnly() const { return (GetStatus() & kStatusReadOnly) != 0; }
    void Refill();
    void LayOut();
    void EnableButtons(bool add, bool insert);

    lumide::database::CQDDbRunner* m_runner;
    std::unique_ptr<lumide::database::RecordGridEdits> m_edits;
    lumide::database::GridContent m_content;
    Confirm m_confirm;
    CListCtrl m_grid;
    CTiButtonControl m_add;
    CTiButtonControl m_delete;
    CTiButtonControl m_insert;
    std::unique_ptr<CEdit> m_cellEditor;
    int m_editRow = -1;
    int m_editColumn = -1;
    // The column of the last click, which F2 edits.
    int m_clickedColumn = 0;
};
