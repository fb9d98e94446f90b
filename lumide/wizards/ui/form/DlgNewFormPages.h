// The new form wizard's pages over its values (NewFormWizard): the
// location page (6067: the name and the form service), the size page
// (4110: width and height, digits only) and the position page (4113: the
// unit, "px" or "%", of each of the six position properties). A page's
// controls are read into the values by its checks; a page never reached
// leaves the values' defaults standing.
#pragma once

#include "lumide/wizards/base/QDWizardPage.h"
#include "lumide/wizards/core/form/NewForm.h"

#include "lumdesignkit/controls/caption/CLumcodeeditControl.h"
#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CStatic.h"
#include "lumuikit/controls/CXTPComboBox.h"

#include <array>

class CDlgNewFormLocation : public CQDWizardPage {
public:
    explicit CDlgNewFormLocation(lumide::wizards::NewFormWizard& model);

    void Init() override;
    BOOL IsPageComplete() override;
    BOOL ValidatePage() override;
    // The name and the chosen prefix into the values.
    void Collect();

private:
    lumide::wizards::NewFormWizard& m_model;
    CLumcodeeditControl m_name;
    CXTPComboBox m_location;
};

class CDlgNewFormDimension : public CQDWizardPage {
public:
    explicit CDlgNewFormDimension(lumide::wizards::NewFormWizard& model);

    void Init() override;
    BOOL IsPageComplete() override;
    BOOL ValidatePage() override;
    BOOL ValidateUncreated() override { return TRUE; }
    void Collect();

private:
    lumide::wizards::NewFormWizard& m_model;
    CLumcodeeditControl m_width;
    CLumcodeeditControl m_height;
};

class CDlgNewFormPosition : public CQDWizardPage {
public:
    explicit CDlgNewFormPosition(lumide::wizards::NewFormWizard& model);

    void Init() override;
    BOOL IsPageComplete() override;
    BOOL ValidatePage() override;
    BOOL ValidateUncreated() override { return TRUE; }
    void Collect();

private:
    lumide::wizards::NewFormWizard& m_model;
    std::array<CXTPComboBox, 6> m_units;
    CBitmap m_picture;
};
