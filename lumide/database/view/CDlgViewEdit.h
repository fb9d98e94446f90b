// CDlgViewEdit: the database view's panel that composes and runs a CREATE
// VIEW statement from a view name and a SELECT text, and shows the stored
// text of an existing view. TEMP and TEMPORARY exclude each other and take
// no part in the statement. Execute runs the statement on the view's
// connection: on success the schema is read again and the output pane
// says "Command has been completed."; a refused statement prints nothing.
#pragma once

#include "lumide/database/model/ViewSql.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CStatic.h"

#include <functional>
#include <string>

class Cy_Object;

class CDlgViewEdit : public CQDResizeDialog {
public:
    static constexpr UINT kTemplateId = 6059;
    static constexpr int kNameId = 1918;
    static constexpr int kEditorId = 1919;
    static constexpr int kIfNotExistsId = 1875;
    static constexpr int kTempId = 1650;
    static constexpr int kTemporaryId = 1925;
    static constexpr UINT kExecuteId = 1943;
    static constexpr UINT kDisplayId = 1944;

    // Runs the built statement: 0 when run (the schema read again), -1
    // when refused.
    using Execute = std::function<int(const std::string& sql)>;
    // Shows a warning box.
    using Warn = std::function<void(const std::string& text)>;

    explicit CDlgViewEdit(CWnd* parent);
    ~CDlgViewEdit() override;

    void SetActions(Execute execute, Warn warn)
    {
        m_execute = std::move(execute);
        m_warn = std::move(warn);
    }

    void ResetEditor(bool enable);
    // The stored text of the view named name (case aside) of connection.
    void ShowViewInfo(const std::string& name, Cy_Object* connection);
    // The statement; code -1 after the warning when refused.
    lumide::database::BuiltSql MakeCreateViewSQL();
    void OnExecuteSQL();

    CEdit& NameEdit() { return m_name; }
    CLumcodeedit& SelectEditor() { return m_select; }
    CButton& Check(int id);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    CStatic m_nameLabel;
    CStatic m_selectLabel;
    CEdit m_name;
    CLumcodeedit m_select;
    CButton m_ifNotExists;
    CButton m_temp;
    CButton m_temporary;
    CTiButtonControl m_executeButton;
    Execute m_execute;
    Warn m_warn;
};
