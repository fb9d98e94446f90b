// CDlgNewFormWizard: the new form wizard on the IDE's wizard frame. Its
// pages run location -> size -> position -> layout; Finish is open as soon as a
// name is typed, so a form can be made from the first page with the other
// pages' defaults. Finish runs every reached page's check, then the
// values write the form, record its position units when the position page
// was reached, and hand the file to the project tree. A wizard whose
// location page found no form service and the user would not define one
// ends as cancelled.
#pragma once

#include "lumide/wizards/base/DlgWizardBase.h"
#include "lumide/wizards/core/form/NewForm.h"
#include "lumide/wizards/ui/form/DlgNewFormLayout.h"
#include "lumide/wizards/ui/form/DlgNewFormPages.h"

class CDlgNewFormWizard : public CDlgWizardBase {
public:
    CDlgNewFormWizard(lumide::wizards::NewFormHost& host, lumide::wizards::WizardMessages& messages,
                      CWnd* pParent = nullptr);

    lumide::wizards::NewFormWizard& GetModel() { return m_model; }
    CDlgNewFormLocation& GetLocationPage() { return m_location; }
    CDlgNewFormDimension& GetDimensionPage() { return m_dimension; }
    CDlgNewFormPosition& GetPositionPage() { return m_position; }
    CDlgNewFormLayout& GetLayoutPage() { return m_layout; }
    // Read after IDOK.
    Cy_XString GetServicePrefix() const { return m_model.servicePrefix; }
    Cy_XString GetFormPath() const { return m_model.formPath; }

    void InitPages() override;
    BOOL OnFinish() override;

private:
    lumide::wizards::NewFormWizard m_model;
    CDlgNewFormLocation m_location;
    CDlgNewFormDimension m_dimension;
    CDlgNewFormPosition m_position;
    CDlgNewFormLayout m_layout;
};
