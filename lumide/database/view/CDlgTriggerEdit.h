// CDlgTriggerEdit: the database view's panel that composes and runs a
// CREATE TRIGGER statement and shows the stored text of a trigger. The
// event "UPDATE OF" enables the two column lists and their move buttons
// (another event empties them); the condition "WHEN" enables the
// expression. Execute runs the statement on the view's connection: on
// success the schema is read again and "Command has been completed." is
// printed; a refused statement prints nothing more than its report.
#pragma once

#include "lumide/database/model/TriggerSql.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CStatic.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Cy_Object;

class CDlgTriggerEdit : public CQDResizeDialog {
public:
    static constexpr UINT kTemplateId = 6057;
    static constexpr int kNameId = 1920;
    static constexpr int kTimingId = 1836;
    static constexpr int kEventId = 1781;
    static constexpr int kTargetId = 1833;
    static constexpr int kAvailableId = 1506;
    static constexpr int kChosenId = 1507;
    static constexpr UINT kMoveRightId = 1931;
    static constexpr UINT kMoveLeftId = 1932;
    static constexpr int kActionId = 1834;
    static constexpr int kConditionId = 1835;
    static constexpr int kExpressionId = 1939;
    static constexpr int kBodyId = 1923;
    static constexpr UINT kExecuteId = 1941;

    using Execute = std::function<int(const std::string& sql)>;
    using Warn = std::function<void(const std::string& text)>;
    // The tables and views the target list offers, and the connection the
    // columns and stored texts are read from.
    using Targets = std::function<std::vector<std::string>()>;
    using Connection = std::function<Cy_Object*()>;

    explicit CDlgTriggerEdit(CWnd* parent);
    ~CDlgTriggerEdit() override;

    // errorLine: an error line for the output pane.
    void SetActions(Execute execute, Warn warn, Targets targets, Connection connection, Warn errorLine);

    void ResetEditor(bool enable);
    void ShowTriggerInfo(const std::string& table, const std::string& trigger);
    lumide::database::BuiltSql MakeCreateTriggerSQL();
    void OnExecuteSQL();
    void OnEventChanged();
    void LoadUpdateColumns();
    // Moves the selected columns from one list to the end of the other.
    void MoveColumns(bool toChosen);

    CEdit& NameEdit() { return m_name; }
    CEdit& ExpressionEdit() { return m_expression; }
    CComboBox& List(int id);
    CListCtrl& Columns(bool chosen) { return chosen ? m_chosen : m_available; }
    CWnd& Button(UINT id);
    CLumcodeedit& Body() { return m_body; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    std::string Selected(CComboBox& list) const;

    CEdit m_name;
    CButton m_ifNotExists;
    CComboBox m_timing;
    CComboBox m_event;
    CComboBox m_target;
    CComboBox m_action;
    CComboBox m_condition;
    CListCtrl m_available;
    CListCtrl m_chosen;
    CTiButtonControl m_moveRight;
    CTiButtonControl m_moveLeft;
    CEdit m_expression;
    CLumcodeedit m_body;
    CTiButtonControl m_executeButton;
    Execute m_execute;
    Warn m_warn;
    Targets m_targets;
    Connection m_connection;
    Warn m_errorLine;
    std::vector<std::unique_ptr<CStatic>> m_labels;
};
