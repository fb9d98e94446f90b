// The screen template dialogs (DlgUserScreenTemp.h).
#include "lumide/wizards/ui/screen/DlgUserScreenTemp.h"

#include "lumide/resources/ScreenDialogResources.h"
#include "lumide/wizards/ui/DialogPlaces.h"
#include "lumide/wizards/core/screen/OsDeviceCatalogue.h"
#include "lumide/wizards/core/screen/ScreenDataFiles.h"
#include "lumide/wizards/core/screen/TemplatePicker.h"
#include "lumide/wizards/core/screen/UserTemplateFile.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "platform/window/WinControls.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

namespace {

bool IsWithin(HWND window, HWND holder)
{
    return window && holder && (window == holder || ::IsChild(holder, window));
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CScreenTableDialog, CQDResizeDialog)
    LUM_ON_BN_CLICKED(lumide::kIdScreenAdd, OnAdd)
    LUM_ON_BN_CLICKED(lumide::kIdScreenDelete, OnDelete)
    LUM_ON_UPDATE_COMMAND_UI(lumide::kIdScreenDelete, OnUpdateDelete)
LUM_END_MESSAGE_MAP()

CScreenTableDialog::CScreenTableDialog(UINT templateId, lumide::wizards::ScreenDialog dialog, CWnd* pParent)
    : CQDResizeDialog(templateId, pParent, 0),
      m_userTemplates(lumide::wizards::UserTemplatePath()),
      m_catalogue(lumide::wizards::OsDeviceCataloguePath()),
      m_table(dialog, m_messages),
      m_binding(m_table, m_grid)
{
    lumide::RegisterScreenDialogResources();
}

void CScreenTableDialog::InitTable(const RECT& place)
{
    m_btnAdd.SubclassDlgItem(lumide::kIdScreenAdd, this);
    m_btnDelete.SubclassDlgItem(lumide::kIdScreenDelete, this);
    lumide::wizards::SetButtonIcons(m_btnAdd, 1, 46);
    lumide::wizards::SetButtonIcons(m_btnDelete, 2, 47);
    m_binding.Create(place, this, UINT(-1));
    // The table of the file; a file that cannot be read leaves it empty.
    (void)lumide::wizards::LoadUserTemplates(m_userTemplates, m_table);
    m_binding.ShowAllRows();
}

void CScreenTableDialog::OnAdd() { m_binding.AddRow(); }

void CScreenTableDialog::OnDelete() { m_binding.DeleteSelectedRows(); }

void CScreenTableDialog::OnUpdateDelete(CCmdUI* pCmdUI) { pCmdUI->Enable(m_binding.HasSelectedCell()); }

void CScreenTableDialog::OnOK()
{
    if (!lumide::wizards::SaveUserTemplates(m_userTemplates, m_table))
        return;
    EndDialog(IDOK);
}

LRESULT CScreenTableDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && m_binding.Notify(reinterpret_cast<NMHDR*>(lParam)))
        return 0;
    return CQDResizeDialog::WindowProc(message, wParam, lParam);
}

BOOL CScreenTableDialog::PreTranslateMessage(MSG* pMsg)
{
    UpdateDialogControls(this, FALSE);
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE && IsWithin(pMsg->hwnd, m_hWnd)) {
        if (pMsg->hwnd == m_grid.GetSafeHwnd())
            m_binding.DeleteKey();
        return TRUE;
    }
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

CDlgUserScreenTemp::CDlgUserScreenTemp(CWnd* pParent)
    : CScreenTableDialog(lumide::kIdUserScreenTempDialog, lumide::wizards::ScreenDialog::UserTemplate, pParent)
{
}

BOOL CDlgUserScreenTemp::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    InitTable(lumide::wizards::HiddenPlaceOf(*this));
    SetResize(UINT(-1), m_grid.GetSafeHwnd(), lumide::wizards::kAnchorTopLeft, lumide::wizards::kAnchorBottomRight);
    SetResize(lumide::kIdScreenAdd, lumide::wizards::kAnchorBottomLeft, lumide::wizards::kAnchorBottomLeft);
    SetResize(lumide::kIdScreenDelete, lumide::wizards::kAnchorBottomLeft, lumide::wizards::kAnchorBottomLeft);
    SetResize(IDOK, lumide::wizards::kAnchorBottomRight, lumide::wizards::kAnchorBottomRight);
    SetResize(IDCANCEL, lumide::wizards::kAnchorBottomRight, lumide::wizards::kAnchorBottomRight);
    return TRUE;
}

CDlgScreenTemp::CDlgScreenTemp(CWnd* pParent)
    : CScreenTableDialog(lumide::kIdScreenTempDialog, lumide::wizards::ScreenDialog::ScreenTemplate, pParent)
{
}

BOOL CDlgScreenTemp::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    CWnd* cancel = GetDlgItem(IDCANCEL);
    CWnd* ok = GetDlgItem(IDOK);
    if (cancel && ok)
        AlignButton(m_hWnd, {cancel->GetSafeHwnd(), ok->GetSafeHwnd()}, TRUE);
    m_tabs.SubclassDlgItem(lumide::kIdScreenTabs, this);
    m_tabs.SetTheme(13);
    InitTable(CRect(0, 0, 0, 0));
    // The basic templates: read-only, no check images, so clicks and the
    // space key check nothing.
    m_basic.ShowCheckBox(FALSE);
    m_basic.SetCopyAndPaste(FALSE);
    m_basic.Create(CRect(0, 0, 0, 0), this, UINT(-2), WS_CHILD | WS_BORDER | WS_TABSTOP, TIR_CONTROL_READONLYLIST);
    lumide::wizards::ScreenGrid::SetHeader(m_basic, lumide::wizards::ScreenTableHeader(m_table.Dialog()));
    m_basic.SetTreeColumn(0, TRUE);
    // Both at the front, "Basic Template" first: "User Template" ends in
    // front and is the tab shown.
    m_tabs.AddControl(u"Basic Template", &m_basic, 0);
    m_tabs.AddControl(u"User Template", &m_grid, 0);
    m_tabs.SetActiveView(0);
    ShowBasicTemplates();
    SetResize(lumide::kIdScreenTabs, lumide::wizards::kAnchorTopLeft, lumide::wizards::kAnchorBottomRight);
    SetResize(lumide::kIdScreenAdd, lumide::wizards::kAnchorBottomLeft, lumide::wizards::kAnchorBottomLeft);
    SetResize(lumide::kIdScreenDelete, lumide::wizards::kAnchorBottomLeft, lumide::wizards::kAnchorBottomLeft);
    SetResize(IDOK, lumide::wizards::kAnchorBottomRight, lumide::wizards::kAnchorBottomRight);
    SetResize(IDCANCEL, lumide::wizards::kAnchorBottomRight, lumide::wizards::kAnchorBottomRight);
    ShowButtonsForTab();
    return TRUE;
}

void CDlgScreenTemp::ShowBasicTemplates()
{
    m_basic.ResetContent(FALSE);
    Cy_ObjectPtrT<Cy_XmlDoc> catalogue(new Cy_XmlDoc());
    if (lumide::wizards::LoadOsDeviceCatalogue(m_catalogue, *catalogue)) {
        CXTPReportRecords* records = m_basic.GetRecords();
        for (const lumide::wizards::ScreenTemplateGroup& group : lumide::wizards::BasicTemplateGroups(*catalogue)) {
            CXTPReportRecord* parent = records->GetAt(m_basic.AddRow(nullptr, FALSE));
            (void)m_basic.SetCellData(parent, 0, group.name.GetString());
            for (const lumide::wizards::ScreenRow& row : group.screens) {
                CXTPReportRecord* child = m_basic.GetChildRecord(parent, m_basic.AddChildRow(parent));
                for (int c = 0; c < lumide::wizards::kScreenColumnCount; ++c)
                    (void)m_basic.SetCellData(child, c, row[size_t(c)].GetString());
            }
            parent->SetExpanded(TRUE);
        }
    }
    m_basic.Populate();
    m_basic.RedrawControl();
}

void CDlgScreenTemp::ShowButtonsForTab()
{
    const bool user = m_tabs.GetActiveView() == &m_grid;
    for (int id : {lumide::kIdScreenAdd, lumide::kIdScreenDelete})
        if (CWnd* button = GetDlgItem(id))
            button->ShowWindow(user ? SW_SHOW : SW_HIDE);
}

BOOL CDlgScreenTemp::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL handled = CScreenTableDialog::OnNotify(wParam, lParam, pResult);
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->hwndFrom == m_tabs.GetSafeHwnd() && header->code == UINT(TCN_SELCHANGE))
        ShowButtonsForTab();
    return handled;
}
