// CDlgNewFiles: the new file dialog (290) over the new file values: the
// name, the location (a service or a folder) and, for a style sheet, the
// application or form the sheet is registered in. Kinds other than the
// style sheet have no registration: their check boxes and lists go and
// the dialog is shorter by them. The caller gives the applications and
// forms of the project to offer, sets the kind and reads the result path
// after IDOK.
#pragma once

#include "lumide/wizards/core/newfile/NewFileCreate.h"

#include "lumdesignkit/controls/caption/CLumcodeeditControl.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/dialog/CDialog.h"
#include "lumuikit/controls/CXTPButton.h"

#include <utility>
#include <vector>

class CDlgNewFiles : public CDialog {
public:
    CDlgNewFiles(lumide::wizards::NewFileHost& host, lumide::wizards::WizardMessages& messages,
                 lumide::wizards::NewFileKind kind, CWnd* pParent = nullptr);

    // The application definitions (name, file) and forms on offer.
    void SetApplications(std::vector<std::pair<Cy_XString, Cy_XString>> applications);
    void SetForms(std::vector<lumide::wizards::FormChoice> forms);

    lumide::wizards::NewFile& GetModel() { return m_model; }
    const Cy_XString& GetResultPath() const { return m_model.resultPath; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnBrowse();
    void OnInsertToAdl();
    void OnInsertToForm();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void TieChecks(int ticked, int other);

    lumide::wizards::NewFile m_model;
    std::vector<std::pair<Cy_XString, Cy_XString>> m_applications;
    std::vector<lumide::wizards::FormChoice> m_forms;
    CLumcodeeditControl m_name;
    CComboBox m_location;
    CXTPButton m_btnBrowse;
};
