// The screen template picker (DlgScreenTemplateGet.h).
#include "lumide/wizards/ui/screen/DlgScreenTemplateGet.h"

#include "lumide/resources/ScreenDialogResources.h"
#include "lumide/wizards/ui/DialogPlaces.h"
#include "lumide/wizards/core/screen/ScreenDataFiles.h"
#include "lumide/wizards/ui/screen/DlgUserScreenTemp.h"
#include "lumide/wizards/ui/screen/ScreenGrid.h"

#include "lumuikit/report/CXTPReportRecord.h"
#include "lumuikit/report/CXTPReportRecordItem.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

using lumide::wizards::PickerGroup;

namespace {

int IconOf(CXTPReportRecord* record)
{
    CXTPReportRecordItem* item = record ? record->GetItem(0) : nullptr;
    return item ? item->GetIconIndex() : lumide::wizards::kPickerUnchecked;
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CScreenTemplatePage, CQDResizeDialog)
    LUM_ON_BN_CLICKED(lumide::kIdAddTemplate, OnAddTemplate)
LUM_END_MESSAGE_MAP()

CScreenTemplatePage::CScreenTemplatePage()
    : CQDResizeDialog(lumide::kIdScreenTemplatePage, nullptr, 0),
      m_catalogue(lumide::wizards::OsDeviceCataloguePath()),
      m_userTemplates(lumide::wizards::UserTemplatePath())
{
    lumide::RegisterScreenDialogResources();
}

BOOL CScreenTemplatePage::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    m_tree.ShowCheckBox(TRUE);
    m_tree.SetCopyAndPaste(FALSE);
    m_tree.Create(lumide::wizards::HiddenPlaceOf(*this), this, UINT(-1), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                  TIR_CONTROL_READONLYLIST);
    lumide::wizards::ScreenGrid::SetHeader(m_tree, lumide::wizards::TemplatePicker::Header());
    m_tree.SetTreeColumn(0, TRUE);
    m_picker.Load(m_catalogue, m_userTemplates);
    ShowGroups();
    m_btnAdd.SubclassDlgItem(lumide::kIdAddTemplate, this);
    SetResize(0, m_tree.GetSafeHwnd(), lumide::wizards::kAnchorTopLeft, lumide::wizards::kAnchorBottomRight);
    SetResize(lumide::kIdAddTemplate, lumide::wizards::kAnchorTopRight, lumide::wizards::kAnchorTopRight);
    lumide::wizards::SetButtonIcons(m_btnAdd, 0, 45);
    return TRUE;
}

void CScreenTemplatePage::ShowGroups()
{
    m_tree.ResetContent(FALSE);
    CXTPReportRecords* records = m_tree.GetRecords();
    for (const PickerGroup& group : m_picker.Groups()) {
        CXTPReportRecord* parent = records->GetAt(m_tree.AddRow(nullptr, FALSE));
        (void)m_tree.SetCellData(parent, 0, group.caption.GetString());
        for (const lumide::wizards::PickerTemplate& screen : group.templates) {
            const int index = m_tree.AddChildRow(parent);
            CXTPReportRecord* child = m_tree.GetChildRecord(parent, index);
            for (int c = 0; c < lumide::wizards::kScreenColumnCount; ++c)
                (void)m_tree.SetCellData(child, c, screen.cells[size_t(c)].GetString());
            if (child && child->GetItem(0))
                child->GetItem(0)->SetIconIndex(screen.check);
        }
        if (parent->GetItem(0))
            parent->GetItem(0)->SetIconIndex(group.check);
        parent->SetExpanded(group.expanded);
    }
    m_tree.Populate();
    m_tree.RedrawControl();
}

void CScreenTemplatePage::TakeChecks()
{
    CXTPReportRecords* records = m_tree.GetRecords();
    std::vector<PickerGroup>& groups = m_picker.Groups();
    for (int g = 0; g < records->GetCount() && g < int(groups.size()); ++g) {
        CXTPReportRecord* parent = records->GetAt(g);
        CXTPReportRecords* children = parent->GetChilds();
        const int count = children ? children->GetCount() : 0;
        if (count == 0)
            m_picker.SetGroupChecked(g, IconOf(parent) == lumide::wizards::kPickerChecked);
        for (int r = 0; r < count && r < int(groups[size_t(g)].templates.size()); ++r)
            m_picker.SetTemplateChecked(g, r, IconOf(children->GetAt(r)) == lumide::wizards::kPickerChecked);
    }
}

void CScreenTemplatePage::OnAddTemplate()
{
    CDlgUserScreenTemp dialog(this);
    dialog.SetFile(m_userTemplates);
    if (dialog.DoModal() != IDOK)
        return;
    // The checks made so far stay; the user group is read anew, last.
    TakeChecks();
    m_picker.ReloadUserTemplates(m_userTemplates);
    ShowGroups();
}

BOOL CScreenTemplatePage::PreTranslateMessage(MSG* pMsg)
{
    // Enter never closes the page; the picker's own buttons close it.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pMsg->hwnd != m_btnAdd.GetSafeHwnd())
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

CDlgScreenTemplateGet::CDlgScreenTemplateGet(CWnd* pParent)
    : CQDResizeDialog(lumide::kIdScreenTemplateGetDialog, pParent, 0)
{
    lumide::RegisterScreenDialogResources();
}

BOOL CDlgScreenTemplateGet::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    const CRect place = lumide::wizards::HiddenPlaceOf(*this);
    if (m_page.Create(lumide::kIdScreenTemplatePage, this)) {
        m_page.MoveWindow(place.left, place.top, place.Width(), place.Height());
        m_page.ShowWindow(SW_SHOW);
        SetResize(0, m_page.GetSafeHwnd(), lumide::wizards::kAnchorTopLeft, lumide::wizards::kAnchorBottomRight);
    }
    SetResize(IDOK, lumide::wizards::kAnchorBottomRight, lumide::wizards::kAnchorBottomRight);
    SetResize(IDCANCEL, lumide::wizards::kAnchorBottomRight, lumide::wizards::kAnchorBottomRight);
    return TRUE;
}

CDlgScreenTemplateGet::RenamePrompt& CDlgScreenTemplateGet::Prompt()
{
    static RenamePrompt prompt;
    return prompt;
}

bool CDlgScreenTemplateGet::PromptRename(lumide::wizards::TemplatePicker&, const CString& name, const CString& word,
                                         CString& entered)
{
    return Prompt() && Prompt()(this, name, word, entered);
}

void CDlgScreenTemplateGet::OnOK()
{
    if (m_page.GetSafeHwnd()) {
        m_page.TakeChecks();
        m_page.GetPicker().Ok(*this);
    }
    EndDialog(IDOK);
}

LRESULT CDlgScreenTemplateGet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kMsgIsNameTaken)
        return wParam ? m_page.GetPicker().IsNameTaken(*reinterpret_cast<const CString*>(wParam)) : 1;
    return CQDResizeDialog::WindowProc(message, wParam, lParam);
}
