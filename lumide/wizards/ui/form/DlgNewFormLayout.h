// CDlgNewFormLayout: the new form wizard's last page (4112): a grid of
// the layouts the new form gets besides its default one, a row each with
// name, screen ids, width, height and description. Reached the first
// time, it starts with one row per screen of the active application; Add
// Layout adds a row with the next free name and the default size, Delete
// (the button, or the key while whole rows are selected) removes the
// selected rows, the key elsewhere in the grid empties the current cell;
// Template adds a row per screen template picked.
// An edited name or size that the rules refuse goes back to what it was.
#pragma once

#include "lumide/wizards/base/QDWizardPage.h"
#include "lumide/wizards/core/form/NewForm.h"
#include "lumide/wizards/core/screen/TemplatePicker.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"

class CDlgNewFormLayout : public CQDWizardPage, private lumide::wizards::PickerRows {
public:
    static constexpr UINT kGridId = 65535;

    CDlgNewFormLayout(lumide::wizards::NewFormWizard& model, lumide::wizards::WizardMessages& messages);

    CTiReportControl& GetGrid() { return m_grid; }

    void Init() override;
    BOOL IsPageComplete() override;
    BOOL ValidatePage() override;
    BOOL ValidateUncreated() override { return TRUE; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnAddLayout();
    void OnTemplate();
    void OnDelete();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowAllRows();
    void ShowRow(int row);
    void DeleteRows(bool onlyWholeRows);
    void ValueChanged(int row, int column);
    bool ValidateName(int row, const CString& name);
    void Refuse(const CString& text, const char16_t* caption, UINT icon);
    // The rows the screen template picker adds to.
    bool HasName(const CString& name) const override;
    void AppendRow(const CString& name, const CString& width, const CString& height) override;

    lumide::wizards::NewFormWizard& m_model;
    lumide::wizards::WizardMessages& m_messages;
    CTiReportControl m_grid;
    CTiButtonControl m_btnTemplate;
    CTiButtonControl m_btnAdd;
    CTiButtonControl m_btnDelete;
    CString m_oldText;  // a size cell's text as its editing began
};
