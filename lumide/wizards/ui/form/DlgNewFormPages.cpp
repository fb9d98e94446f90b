// The new form wizard's pages (DlgNewFormPages.h).
#include "lumide/wizards/ui/form/DlgNewFormPages.h"

#include "lumide/resources/FormWizardResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace {

CString TextOf(const CWnd& window)
{
    CString text;
    if (window.GetSafeHwnd())
        window.GetWindowText(text);
    return text;
}

}  // namespace

// ---- location ----

CDlgNewFormLocation::CDlgNewFormLocation(lumide::wizards::NewFormWizard& model)
    : CQDWizardPage(lumide::kIdNewFormLocationPage), m_model(model)
{
    lumide::RegisterFormWizardResources();
    LoadPageImage(lumide::kIdFormLocationBanner);
}

void CDlgNewFormLocation::Init()
{
    m_name.SubclassDlgItem(lumide::kIdFormName, this);
    m_location.SubclassDlgItem(lumide::kIdFormLocation, this);
    m_model.FillServiceList();
    for (const CString& prefix : m_model.services)
        m_location.AddString(prefix);
    if (m_model.cancelled) {
        // The user would not define a form service: the wizard ends as by
        // its Cancel button.
        m_location.EnableWindow(FALSE);
        if (CWnd* wizard = GetParent())
            wizard->PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
    }
    if (!m_model.location.IsEmpty())
        m_location.SetCurSel(m_location.FindStringExact(-1, m_model.location.GetString()));
    if (!m_model.services.empty())
        m_name.SetFocus();
}

void CDlgNewFormLocation::Collect()
{
    m_model.name = TextOf(m_name);
    const int chosen = m_location.GetSafeHwnd() ? m_location.GetCurSel() : -1;
    m_model.location = chosen >= 0 ? m_location.GetLBText(chosen) : CString();
}

BOOL CDlgNewFormLocation::IsPageComplete() { return !TextOf(m_name).IsEmpty(); }

BOOL CDlgNewFormLocation::ValidatePage()
{
    Collect();
    if (m_model.CheckInput())
        return TRUE;
    if (m_model.location.IsEmpty() && !m_model.name.IsEmpty() && m_location.GetSafeHwnd())
        m_location.SetFocus();
    else if (m_name.GetSafeHwnd())
        m_name.SetFocus();
    return FALSE;
}

// ---- size ----

CDlgNewFormDimension::CDlgNewFormDimension(lumide::wizards::NewFormWizard& model)
    : CQDWizardPage(lumide::kIdNewFormDimensionPage), m_model(model)
{
    lumide::RegisterFormWizardResources();
    LoadPageImage(lumide::kIdFormDimensionBanner);
}

void CDlgNewFormDimension::Init()
{
    m_width.SubclassDlgItem(lumide::kIdFormWidth, this);
    m_height.SubclassDlgItem(lumide::kIdFormHeight, this);
    m_width.SetWindowText(m_model.width);
    m_height.SetWindowText(m_model.height);
    m_model.sizeShown = true;
    m_width.SetFocus();
}

void CDlgNewFormDimension::Collect()
{
    if (!GetSafeHwnd())
        return;
    m_model.width = TextOf(m_width);
    m_model.height = TextOf(m_height);
}

BOOL CDlgNewFormDimension::IsPageComplete()
{
    if (GetSafeHwnd() && (TextOf(m_width).IsEmpty() || TextOf(m_height).IsEmpty()))
        return FALSE;
    return GetPrevPage() ? GetPrevPage()->IsPageComplete() : TRUE;
}

BOOL CDlgNewFormDimension::ValidatePage()
{
    Collect();
    if (m_model.CheckSize(true))
        return TRUE;
    (m_model.width.IsEmpty() ? m_width : m_height).SetFocus();
    return FALSE;
}

// ---- position ----

CDlgNewFormPosition::CDlgNewFormPosition(lumide::wizards::NewFormWizard& model)
    : CQDWizardPage(lumide::kIdNewFormPositionPage), m_model(model)
{
    lumide::RegisterFormWizardResources();
    LoadPageImage(lumide::kIdFormPositionBanner);
}

void CDlgNewFormPosition::Init()
{
    for (size_t i = 0; i < m_units.size(); ++i) {
        CXTPComboBox& list = m_units[i];
        list.SubclassDlgItem(lumide::kIdFormUnitLists[i], this);
        list.AddString(u"px");
        list.AddString(u"%");
        list.SetCurSel(m_model.units[i] == 1 ? 0 : 1);
    }
    m_model.positionShown = true;
    if (MakeBmp(m_picture, lumide::kIdFormPositionPicture))
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            if (int(::GetWindowLongW(child, GWL_ID)) == -1)
                ::SendMessageW(child, STM_SETIMAGE, IMAGE_BITMAP, LPARAM(HBITMAP(m_picture)));
}

void CDlgNewFormPosition::Collect()
{
    if (!GetSafeHwnd())
        return;
    for (size_t i = 0; i < m_units.size(); ++i)
        m_model.units[i] = m_units[i].GetCurSel() == 0 ? 1 : 0;
    m_model.saveAsDefault = ::SendMessageW(::GetDlgItem(m_hWnd, lumide::kIdFormSaveUnits), BM_GETCHECK, 0, 0) ==
                            BST_CHECKED;
}

BOOL CDlgNewFormPosition::IsPageComplete() { return GetPrevPage() ? GetPrevPage()->IsPageComplete() : TRUE; }

BOOL CDlgNewFormPosition::ValidatePage()
{
    Collect();
    return TRUE;
}
