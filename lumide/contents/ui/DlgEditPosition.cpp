// The position editor (dialog 518).
#include "lumide/contents/ui/DlgEditPosition.h"

#include "lumide/resources/ContentsEditorResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

using lumide::kPositionRowIds;

namespace {

// The rows of row k's axis, k first.
std::vector<int> AxisRows(int k)
{
    std::vector<int> rows = {k};
    for (int other = k % 2; other < 6; other += 2)
        if (other != k)
            rows.push_back(other);
    return rows;
}

}  // namespace

CDlgEditPosition::CDlgEditPosition(Cy_Object* object, CWnd* pParent)
    : CDialog(lumide::kIdPositionDialog, pParent), m_model(object)
{
    lumide::RegisterContentsEditorResources();
}

CDlgEditPosition::~CDlgEditPosition() = default;

BOOL CDlgEditPosition::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (ok && cancel)
        AlignButton(GetSafeHwnd(), {ok->GetSafeHwnd()}, cancel->GetSafeHwnd());
    if (MakeBmp(m_picture, lumide::kIdPositionPicture))
        if (CWnd* picture = GetDlgItem(lumide::kIdPositionPictureStatic))
            (void)picture->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_picture)));
    for (const auto& row : kPositionRowIds) {
        if (CWnd* check = GetDlgItem(row.check)) {
            CRect rc;
            check->GetWindowRect(&rc);
            ScreenToClient(&rc);
            check->MoveWindow(rc.left, rc.top, rc.Width() - 1, rc.Height());
        }
    }
    const bool opened = m_model.Open();
    for (const auto& row : kPositionRowIds)
        for (const std::string& unit : m_model.Units())
            (void)SendDlgItemMessage(row.unit, CB_ADDSTRING, 0, LPARAM(CString::FromUtf8(unit).GetString()));
    if (opened) {
        for (int k = 0; k < 6; ++k)
            RefreshRow(k);
        if (ok)
            ok->EnableWindow(TRUE);
    }
    if (m_model.DigitsOnly())
        for (const auto& row : kPositionRowIds)
            if (CWnd* edit = GetDlgItem(row.edit))
                (void)edit->ModifyStyle(0, ES_NUMBER);
    return TRUE;
}

void CDlgEditPosition::RefreshRow(int k)
{
    if (!m_model.Enabled())
        return;
    const lumide::contents::PositionRowState state = m_model.Row(k);
    const auto& row = kPositionRowIds[k];
    const bool set = !state.text.empty();
    if (CWnd* check = GetDlgItem(row.check))
        check->EnableWindow(TRUE);
    CheckDlgButton(row.check, set ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* edit = GetDlgItem(row.edit))
        edit->EnableWindow(set);
    SetDlgItemText(row.edit, CString::FromUtf8(state.text).GetString());
    if (CWnd* unit = GetDlgItem(row.unit))
        unit->EnableWindow(set);
    (void)SendDlgItemMessage(row.unit, CB_SETCURSEL, WPARAM(set ? state.unit : -1), 0);
}

std::string CDlgEditPosition::UnitText(int k) const
{
    const int selected = int(SendDlgItemMessage(kPositionRowIds[k].unit, CB_GETCURSEL, 0, 0));
    if (selected < 0)
        return std::string();
    char16_t text[16] = {};
    (void)SendDlgItemMessage(kPositionRowIds[k].unit, CB_GETLBTEXT, WPARAM(selected), LPARAM(text));
    return CString(text).ToUtf8();
}

void CDlgEditPosition::CommitRow(int k)
{
    CString text;
    GetDlgItemText(kPositionRowIds[k].edit, text);
    m_model.Commit(k, text.ToUtf8(), UnitText(k));
    RefreshRow(k);
}

BOOL CDlgEditPosition::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    for (int k = 0; k < 6; ++k) {
        const auto& row = kPositionRowIds[k];
        if (id == row.check && code == BN_CLICKED) {
            m_model.Check(k, IsDlgButtonChecked(row.check) == BST_CHECKED);
            for (int each : AxisRows(k))
                RefreshRow(each);
            return TRUE;
        }
        if (id == row.edit && code == EN_KILLFOCUS) {
            CommitRow(k);
            return TRUE;
        }
        if (id == row.unit && code == CBN_SELCHANGE) {
            m_model.ChangeUnit(k, UnitText(k));
            RefreshRow(k);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDlgEditPosition::PreTranslateMessage(MSG* pMsg)
{
    // Enter in an edit box applies its value first, as its focus loss
    // does (a dialog given the focus hands it back to that box).
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && ::GetFocus() != GetSafeHwnd()) {
        for (int k = 0; k < 6; ++k)
            if (CWnd* edit = GetDlgItem(kPositionRowIds[k].edit); edit && edit->GetSafeHwnd() == ::GetFocus())
                CommitRow(k);
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CDlgEditPosition::OnOK() { EndDialog(m_model.Ok() ? IDOK : IDCANCEL); }

void CDlgEditPosition::OnCancel()
{
    m_model.Cancel();
    EndDialog(IDCANCEL);
}
