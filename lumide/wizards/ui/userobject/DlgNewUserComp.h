// CDlgNewUserComp: the new user object page (3070) over the user object
// values: the base class, the class name, the location (a service or a
// folder) and whether the class goes into the type definition under the
// id beside it. While the box is ticked the id follows the class name;
// cleared, the id box is off and keeps its text. Create is the template
// dialog's OK.
#pragma once

#include "lumide/wizards/core/userobject/UserObjectCreate.h"

#include "lumdesignkit/controls/caption/CLumcodeeditControl.h"
#include "lumdesignkit/controls/imagecombo/CTiImageCombo.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/dialog/CPropertySheet.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lumuikit/controls/CXTPButton.h"

#include <vector>

class CDlgNewUserComp : public CPropertyPage {
public:
    static constexpr COLORREF kTitleColour = RGB(252, 176, 64);

    CDlgNewUserComp(lumide::wizards::NewUserObject& model, lumide::wizards::UserObjectHost& host);

    // The base classes to offer (the design engine's, filtered).
    void SetBaseClasses(std::vector<Cy_XString> classes) { m_baseClasses = std::move(classes); }

    int CanCreate() const;
    // The user object made: 1, or 0 when the user must mend something.
    using CPropertyPage::Create;
    int Create();
    void FocusClassName();

    BOOL OnInitDialog() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnBrowseLocation();
    void OnInsertToTypeDefinition();
    void OnClassNameChange();
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::wizards::NewUserObject& m_model;
    lumide::wizards::UserObjectHost& m_host;
    std::vector<Cy_XString> m_baseClasses;
    CTiImageCombo m_baseClass;
    CLumcodeeditControl m_className;
    CComboBox m_location;
    CXTPButton m_btnBrowse;
    CLumcodeeditControl m_typedefId;
    CFont m_boldFont;
};
