// The create-folder, delete and save-as dialogs (RepositoryDialogs.h).
#include "dialogs/repository/DialogCommon.h"
#include "dialogs/repository/RepositoryDialogs.h"

#include "core/SvnDialogs.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/controls/CListCtrl.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumvcssvn {

namespace {

void EnableOk(CWnd& dialog, bool enable)
{
    if (CWnd* ok = dialog.GetDlgItem(IDOK))
        ok->EnableWindow(enable);
}

}  // namespace

// --- create folder ----------------------------------------------------------

LUM_BEGIN_MESSAGE_MAP(CDlgCreateRepository, CDialog)
    LUM_ON_CONTROL(EN_CHANGE, kNewNameId, OnNameChange)
LUM_END_MESSAGE_MAP()

CDlgCreateRepository::CDlgCreateRepository(CWnd* parent) : CDialog(kCreateRepositoryDialogId, parent) {}

BOOL CDlgCreateRepository::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceOkLeftOfCancel(*this);
    OnNameChange();
    return TRUE;
}

void CDlgCreateRepository::OnNameChange()
{
    CString name;
    GetDlgItemText(kNewNameId, name);
    EnableOk(*this, !name.IsEmpty());
}

// The name becomes one component of the new folder's URL: a "/", "." or
// ".." would reach another place, so it is refused like an empty one.
void CDlgCreateRepository::OnOK()
{
    CString name;
    GetDlgItemText(kNewNameId, name);
    if (!IsUrlComponentName(name)) {
        GotoDlgCtrl(GetDlgItem(kNewNameId));
        return;
    }
    m_name = name;
    EndDialog(IDOK);
}

// --- delete -----------------------------------------------------------------

CDlgDeleteRepository::CDlgDeleteRepository(CWnd* parent) : CDialog(kDeleteRepositoryDialogId, parent) {}

BOOL CDlgDeleteRepository::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceOkLeftOfCancel(*this);
    CString text;
    GetDlgItemText(kDeleteTextId, text);
    SetDlgItemText(kDeleteTextId, DeleteRepositoryText(text, m_url));
    return TRUE;
}

void CDlgDeleteRepository::OnOK()
{
    GetDlgItemText(kDeleteMessageId, m_message);
    EndDialog(IDOK);
}

// --- save as ----------------------------------------------------------------

LUM_BEGIN_MESSAGE_MAP(CDlgSaveAs, CDialog)
    LUM_ON_CONTROL(EN_CHANGE, kSaveAsNameId, OnNameChange)
    LUM_ON_NOTIFY(NM_DBLCLK, kSaveAsListId, OnRowDoubleClick)
LUM_END_MESSAGE_MAP()

CDlgSaveAs::CDlgSaveAs(CWnd* parent) : CDialog(kSaveAsDialogId, parent) {}

BOOL CDlgSaveAs::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceOkLeftOfCancel(*this);
    m_current = m_name;
    m_list.SubclassDlgItem(kSaveAsListId, this);
    CListCtrl* list = &m_list;
    list->InsertColumn(0, u"File List", LVCFMT_LEFT, 500);
    for (const CString& name : m_existing)
        list->InsertItem(list->GetItemCount(), name.GetString());
    SetDlgItemText(kSaveAsNameId, m_name);
    EnableOk(*this, false);
    return TRUE;
}

void CDlgSaveAs::OnNameChange()
{
    CString name;
    GetDlgItemText(kSaveAsNameId, name);
    EnableOk(*this, SaveAsEnabled(name, m_current));
}

void CDlgSaveAs::OnRowDoubleClick(NMHDR* header, LRESULT* result)
{
    const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(header);
    CListCtrl* list = &m_list;
    if (activate->iItem >= 0 && activate->iItem < list->GetItemCount())
        SetDlgItemText(kSaveAsNameId, list->GetItemText(activate->iItem, 0));
    *result = 0;
}

void CDlgSaveAs::OnOK()
{
    CString name;
    GetDlgItemText(kSaveAsNameId, name);
    if (!IsUrlComponentName(name)) {
        GotoDlgCtrl(GetDlgItem(kSaveAsNameId));
        return;
    }
    if (IsExistingName(name, m_existing)) {
        MsgBox(GetSafeHwnd(), AlreadyExistsMessage(name), kSvnCaption, MB_OK | MB_ICONSTOP);
        GotoDlgCtrl(GetDlgItem(kSaveAsNameId));
        return;
    }
    m_name = name;
    EndDialog(IDOK);
}

}  // namespace lumvcssvn
