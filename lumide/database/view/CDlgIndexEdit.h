// CDlgIndexEdit: the database view's panel that composes and runs a
// CREATE INDEX statement and shows an existing index. The fields of the
// chosen target table stand in the list on the left; the add and remove
// buttons (or a double click) move them into and out of the index's grid
// (Name, Collate, Sort). A field moved back goes to the end of the list,
// and choosing another target table discards the chosen fields. Execute
// runs the statement on the view's connection: on success the schema is
// read again and "Command has been completed." is printed.
#pragma once

#include "lumide/database/model/IndexSql.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CStatic.h"

#include <functional>
#include <string>
#include <vector>

class Cy_Object;

class CDlgIndexEdit : public CQDResizeDialog {
public:
    static constexpr UINT kTemplateId = 6056;
    static constexpr int kNameId = 1916;
    static constexpr int kUniqueId = 1650;
    static constexpr int kIfNotExistsId = 1924;
    static constexpr int kTargetId = 1836;
    static constexpr int kGroupId = 1936;
    static constexpr int kFieldsId = 1779;
    static constexpr UINT kAddId = 1831;
    static constexpr UINT kRemoveId = 1832;
    static constexpr int kGridId = 1917;
    static constexpr UINT kExecuteId = 1940;
    static constexpr UINT kDisplayId = 34565;

    using Execute = std::function<int(const std::string& sql)>;
    using Warn = std::function<void(const std::string& text)>;
    using Connection = std::function<Cy_Object*()>;

    explicit CDlgIndexEdit(CWnd* parent);
    ~CDlgIndexEdit() override;

    // errorLine: an error line for the output pane; line: a plain one.
    void SetActions(Execute execute, Warn warn, Connection connection, Warn errorLine, Warn line);

    void ResetEditor(bool enable);
    void ShowIndexInfo(const std::string& table, const std::string& index);
    // Fills list with the connection's table names (and the views' with
    // withViews); the collation names are read along.
    void FillTableList(CComboBox& list, bool withViews);
    void LoadTableFields();
    void AddIndexFields();
    void RemoveIndexFields();
    lumide::database::BuiltSql MakeCreateIndexSQL();
    void OnExecuteSQL();
    void OnDisplaySQL();

    CEdit& NameEdit() { return m_name; }
    CButton& Check(int id) { return id == kUniqueId ? m_unique : m_ifNotExists; }
    CComboBox& TargetList() { return m_target; }
    CListCtrl& FieldsList() { return m_fields; }
    CTiReportControl& Grid() { return m_grid; }
    CWnd& Button(UINT id);
    std::vector<lumide::database::IndexColumnRow> Rows();
    const std::vector<std::string>& Collations() const { return m_collations; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void ErrorLine(const std::string& text) const
    {
        if (m_errorLine)
            m_errorLine(text);
    }

    CStatic m_nameLabel;
    CStatic m_targetLabel;
    CEdit m_name;
    CButton m_unique;
    CButton m_ifNotExists;
    CComboBox m_target;
    CButton m_group;
    CListCtrl m_fields;
    CTiButtonControl m_add;
    CTiButtonControl m_remove;
    CTiReportControl m_grid;
    CTiButtonControl m_executeButton;
    CTiButtonControl m_displayButton;
    std::vector<std::string> m_collations;
    Execute m_execute;
    Warn m_warn;
    Connection m_connection;
    Warn m_errorLine;
    Warn m_line;
};
