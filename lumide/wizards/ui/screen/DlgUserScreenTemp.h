// The screen template dialogs over the user template file: CDlgUserScreenTemp
// (dialog 4115), the picker's "Add Template", edits the user templates in
// a screen table; CDlgScreenTemp (dialog 660, File > Screen Template) shows
// them on its "User Template" tab beside a read-only tree of the basic
// templates on "Basic Template". OK saves the table to the file and closes;
// when the file cannot be opened the dialog stays open.
//
// Keys: Delete pressed in the table deletes whole selected rows or clears
// the selected cells through the table's checks; pressed anywhere else in
// the dialog (the in-place editor included) it is swallowed.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumide/wizards/ui/screen/ScreenGrid.h"

#include "lumuikit/tab/CXTPTabCtrl.h"

#include <memory>
#include <string>

class CScreenTableDialog : public CQDResizeDialog {
public:
    // Where the files are read; the per-user data folder's unless set.
    void SetFile(const std::string& userTemplates) { m_userTemplates = userTemplates; }
    void SetCatalogue(const std::string& catalogue) { m_catalogue = catalogue; }

    lumide::wizards::ScreenTable& GetTable() { return m_table; }
    CTiReportControl& GetGrid() { return m_grid; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    CScreenTableDialog(UINT templateId, lumide::wizards::ScreenDialog dialog, CWnd* pParent);

    // The buttons' icons; the table made and filled from the file.
    void InitTable(const RECT& place);
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnAdd();
    void OnDelete();
    void OnUpdateDelete(CCmdUI* pCmdUI);
    LUM_DECLARE_MESSAGE_MAP()

    std::string m_userTemplates;
    std::string m_catalogue;
    lumide::wizards::WizardMessages m_messages;
    lumide::wizards::ScreenTable m_table;
    CTiReportControl m_grid;
    lumide::wizards::ScreenGrid m_binding;
    CTiButtonControl m_btnAdd;
    CTiButtonControl m_btnDelete;
};

class CDlgUserScreenTemp : public CScreenTableDialog {
public:
    explicit CDlgUserScreenTemp(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
};

class CDlgScreenTemp : public CScreenTableDialog {
public:
    explicit CDlgScreenTemp(CWnd* pParent = nullptr);

    CXTPTabCtrl& GetTabs() { return m_tabs; }
    CTiReportControl& GetBasicTree() { return m_basic; }

    BOOL OnInitDialog() override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void ShowBasicTemplates();
    // Add and Delete belong to the "User Template" tab only.
    void ShowButtonsForTab();

    CXTPTabCtrl m_tabs;
    CTiReportControl m_basic;
};
