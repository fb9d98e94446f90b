// CDlgTableEdit: the database view's panel in which a table is created,
// renamed, given a column or shown. Its modes: -1 none, 0 create, 1
// rename, 2 add column, 3 show information (the stored text in the
// read-only "TableInfo" viewer in place of the column grid). It builds
// one statement from its inputs (TableSql) and has the view run it: on
// success the schema is read again and the output pane says "Command has
// been completed."; a refused statement prints nothing more than its
// report.
//
// The column grid has thirteen columns (name, type, size, precision,
// primaryKey, notnull, autoincrement, unique, collate, defaultValue,
// check, foreigntable, foreigncolumn); the foreign tables' list is read
// each time the inputs are enabled, a row's foreign columns just before
// its list opens.
#pragma once

#include "lumide/database/model/TableSql.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CStatic.h"

#include <functional>
#include <string>
#include <vector>

class Cy_Object;

class CDlgTableEdit : public CQDResizeDialog {
public:
    static constexpr UINT kTemplateId = 6058;
    static constexpr int kNameId = 1914;
    static constexpr UINT kAddFieldId = 1831;
    static constexpr UINT kDeleteFieldId = 1832;
    static constexpr int kIfNotExistsId = 1650;
    static constexpr int kGridId = 1915;
    static constexpr int kConstraintId = 1936;
    static constexpr int kSelectCheckId = 1933;
    static constexpr int kSelectId = 1934;
    static constexpr UINT kExecuteId = 1939;
    static constexpr UINT kDisplayId = 1938;
    static constexpr int kInfoId = 1937;

    // Runs the built statement (isQuery: a CREATE TABLE ... AS): 0 when
    // run (the schema read again), -1 when refused.
    using Execute = std::function<int(const std::string& sql, bool isQuery)>;
    using Warn = std::function<void(const std::string& text)>;
    using Connection = std::function<Cy_Object*()>;

    explicit CDlgTableEdit(CWnd* parent);
    ~CDlgTableEdit() override;

    // line: a plain line for the output pane (the display button's).
    void SetActions(Execute execute, Warn warn, Connection connection, Warn line);

    void NewTable();
    void RenameTable(const std::string& table);
    void AddColumn(const std::string& table);
    void ShowTableInfo(const std::string& table);
    void SetEditMode(bool enable, bool reset);
    int GetMode() const { return m_mode; }

    lumide::database::BuiltSql GetSQL();
    void OnExecuteSQL();
    void OnDisplaySQL();
    // The add and delete buttons: a new row made current; every row with
    // a selected cell removed.
    void AddField();
    void DeleteFields();
    void FillForeignTableList();
    // Column 12's list for the row's foreign table; false (list cleared)
    // without one.
    bool FillForeignColumnList(int row);
    // A grid cell's new text, as an edit leaves it.
    void OnCellChanged(int row, int column);

    CEdit& NameEdit() { return m_name; }
    CEdit& ConstraintEdit() { return m_constraint; }
    CButton& Check(int id) { return id == kSelectCheckId ? m_selectCheck : m_ifNotExists; }
    CLumcodeedit& SelectEditor() { return m_select; }
    CLumcodeedit& InfoViewer() { return m_info; }
    CTiReportControl& Grid() { return m_grid; }
    CWnd& Button(UINT id);
    std::vector<lumide::database::TableRow> Rows();
    // The drop-down choices of a grid column.
    std::string ColumnList(int column);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void SetList(int column, const std::string& list);
    void PutRow(int row, const lumide::database::TableRow& cells);

    CStatic m_nameLabel;
    CEdit m_name;
    CTiButtonControl m_addField;
    CTiButtonControl m_deleteField;
    CButton m_ifNotExists;
    CTiReportControl m_grid;
    CStatic m_constraintLabel;
    CEdit m_constraint;
    CButton m_selectCheck;
    CLumcodeedit m_select;
    CTiButtonControl m_executeButton;
    CTiButtonControl m_displayButton;
    CLumcodeedit m_info;
    int m_mode = lumide::database::kTableNoMode;
    std::string m_currentName;
    std::vector<std::string> m_lists;
    Execute m_execute;
    Warn m_warn;
    Connection m_connection;
    Warn m_line;
};
