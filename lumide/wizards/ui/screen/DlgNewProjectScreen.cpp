// The new project's screen page (DlgNewProjectScreen.h).
#include "lumide/wizards/ui/screen/DlgNewProjectScreen.h"

#include "lumide/resources/IdeResources.h"
#include "lumide/resources/ScreenDialogResources.h"
#include "lumide/wizards/ui/screen/DlgScreenTemplateGet.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "platform/window/WinControls.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

LUM_BEGIN_MESSAGE_MAP(CDlgNewProjectScreen, CPropertyPage)
    LUM_ON_WM_SHOWWINDOW()
    LUM_ON_BN_CLICKED(lumide::kIdScreenAdd, OnAdd)
    LUM_ON_BN_CLICKED(lumide::kIdScreenDel, OnDel)
    LUM_ON_BN_CLICKED(lumide::kIdScreenTemplate, OnTemplate)
LUM_END_MESSAGE_MAP()

namespace {

// The descendant of window with the id, depth first; null when none.
HWND FindDescendant(HWND window, int id)
{
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (int(::GetWindowLongW(child, GWL_ID)) == id)
            return child;
        if (HWND deeper = FindDescendant(child, id))
            return deeper;
    }
    return nullptr;
}

}  // namespace

CDlgNewProjectScreen::CDlgNewProjectScreen()
    : CPropertyPage(lumide::kIdNewProjectScreenPage),
      m_table(lumide::wizards::ScreenDialog::NewProjectPage, m_messages),
      m_binding(m_table, m_grid)
{
    lumide::RegisterScreenDialogResources();
}

BOOL CDlgNewProjectScreen::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CRect place(0, 0, 0, 0);
    if (CWnd* placeholder = GetDlgItem(lumide::kIdScreenGridPlace)) {
        placeholder->GetWindowRect(&place);
        ScreenToClient(&place);
        placeholder->ShowWindow(SW_HIDE);
    }
    m_binding.Create(place, this, UINT(-1));
    m_btnTemplate.SubclassDlgItem(lumide::kIdScreenTemplate, this);
    m_btnAdd.SubclassDlgItem(lumide::kIdScreenAdd, this);
    m_btnDel.SubclassDlgItem(lumide::kIdScreenDel, this);
    lumide::wizards::SetButtonIcons(m_btnTemplate, 0, -1);
    lumide::wizards::SetButtonIcons(m_btnAdd, 1, 46);
    lumide::wizards::SetButtonIcons(m_btnDel, 2, 47);
    m_binding.ShowAllRows();
    return TRUE;
}

int CDlgNewProjectScreen::ProjectChoice() const
{
    CWnd* wizard = GetParent();
    HWND combo = wizard ? FindDescendant(wizard->GetSafeHwnd(), kProjectChoiceCombo) : nullptr;
    return combo ? int(::SendMessageW(combo, CB_GETCURSEL, 0, 0)) : -1;
}

void CDlgNewProjectScreen::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPropertyPage::OnShowWindow(bShow, nStatus);
    CWnd* wizard = GetParent();
    if (!bShow || !wizard)
        return;
    if (CWnd* previous = wizard->GetDlgItem(lumide::kIdWizardPrevious))
        previous->EnableWindow(TRUE);
    if (CWnd* next = wizard->GetDlgItem(lumide::kIdWizardNext))
        next->EnableWindow(FALSE);
    if (CWnd* finish = wizard->GetDlgItem(IDOK)) {
        finish->EnableWindow(TRUE);
        finish->SetFocus();
    }
    const bool newProject = ProjectChoice() == 1;
    wizard->SetWindowText(newProject ? u"New Project" : u"Add Project");
    m_banner.DeleteObject();
    if (MakeBmp(m_banner, newProject ? kNewProjectBitmap : kAddProjectBitmap))
        if (CWnd* banner = wizard->GetDlgItem(lumide::kIdWizardHeader))
            banner->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, LPARAM(HBITMAP(m_banner)));
}

void CDlgNewProjectScreen::OnAdd() { m_binding.AddRow(); }

void CDlgNewProjectScreen::OnDel() { m_binding.DeleteSelectedRows(); }

void CDlgNewProjectScreen::OnTemplate()
{
    CDlgScreenTemplateGet picker(this);
    picker.SetTarget(&m_table);
    if (picker.DoModal() == IDOK)
        m_binding.ShowAllRows();
}

void CDlgNewProjectScreen::WriteScreenInfo(_xmlNode* screenInfo)
{
    if (!screenInfo)
        return;
    const auto& names = lumide::wizards::ScreenAttributeNames();
    for (int r = 0; r < m_table.RowCount(); ++r) {
        _xmlNode* screen = Cy_XmlNode(screenInfo).AppendChild("Screen");
        if (!screen)
            return;
        for (int c = 0; c < lumide::wizards::kScreenColumnCount; ++c)
            Cy_XmlNode(screen).SetAttrStr(names[size_t(c)], m_table.Cell(r, c).ToUtf8().c_str());
    }
}

LRESULT CDlgNewProjectScreen::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && m_binding.Notify(reinterpret_cast<NMHDR*>(lParam)))
        return 0;
    return CPropertyPage::WindowProc(message, wParam, lParam);
}

BOOL CDlgNewProjectScreen::PreTranslateMessage(MSG* pMsg)
{
    UpdateDialogControls(this, FALSE);
    return CPropertyPage::PreTranslateMessage(pMsg);
}
