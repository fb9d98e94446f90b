// The history's options, details and viewer (HistoryDialogs.h).
#include "dialogs/history/HistoryDialogs.h"

#include "core/CLumvcsProc.h"
#include "dialogs/history/HistoryResources.h"
#include "dialogs/history/HistoryRows.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <string>

namespace lumvss {

namespace {

constexpr UINT kErrorStyle = 0x10;

}  // namespace

CDlgHistoryOption::CDlgHistoryOption(CLumvcsProc& owner, CWnd* parent)
    : CDialog(kHistoryOptionDialogId, parent), m_owner(owner)
{
}

BOOL CDlgHistoryOption::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), ::GetDlgItem(GetSafeHwnd(), IDOK)}, 1);
    CheckDlgButton(kIdcIncludeLabels, m_owner.IncludeLabels() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kIdcLabelsOnly, BST_UNCHECKED);
    ::EnableWindow(::GetDlgItem(GetSafeHwnd(), kIdcLabelsOnly), m_owner.IncludeLabels() ? TRUE : FALSE);
    return TRUE;
}

BOOL CDlgHistoryOption::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kIdcIncludeLabels && HIWORD(wParam) == BN_CLICKED) {
        // "Labels Only" keeps its mark while it is disabled.
        ::EnableWindow(::GetDlgItem(GetSafeHwnd(), kIdcLabelsOnly),
                       IsDlgButtonChecked(kIdcIncludeLabels) == BST_CHECKED ? TRUE : FALSE);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgHistoryOption::OnOK()
{
    m_owner.SetLabelOptions(IsDlgButtonChecked(kIdcIncludeLabels) == BST_CHECKED ? 1 : 0,
                            IsDlgButtonChecked(kIdcLabelsOnly) == BST_CHECKED ? 1 : 0);
    GetDlgItemText(kIdcUser, m_user);
    GetDlgItemText(kIdcFromDate, m_fromDate);
    GetDlgItemText(kIdcToDate, m_toDate);
    EndDialog(IDOK);
}

CDlgHistoryDetail::CDlgHistoryDetail(IVSSVersion* version, const CString& itemName, CWnd* parent)
    : CDialog(kHistoryDetailDialogId, parent), m_version(version), m_itemName(itemName)
{
}

BOOL CDlgHistoryDetail::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), ::GetDlgItem(GetSafeHwnd(), IDOK)}, 1);
    if (!m_version)
        return TRUE;
    SetDlgItemText(kIdcDetailFile, m_itemName);
    CString fields[kDetailFieldCount];
    ReadHistoryDetail(*m_version, fields);
    static constexpr int kEdits[kDetailFieldCount] = {kIdcDetailVersion, kIdcDetailDate,    kIdcDetailUser,
                                                      kIdcDetailLabel,   kIdcDetailAction,  kIdcDetailComment,
                                                      kIdcDetailLabelComment};
    for (int field = 0; field < kDetailFieldCount; ++field)
        SetDlgItemText(kEdits[field], fields[field]);
    return TRUE;
}

CDlgEdit::CDlgEdit(const CString& itemName, int32_t version, const CString& path, CWnd* parent)
    : CDialog(kViewDialogId, parent), m_itemName(itemName), m_versionNumber(version), m_path(path)
{
}

BOOL CDlgEdit::OnInitDialog()
{
    CDialog::OnInitDialog();
    ::SendDlgItemMessageW(GetSafeHwnd(), kIdcViewText, EM_SETREADONLY, TRUE, 0);
    CString caption;
    caption.Format(u"Edit View -  $%s_%d", m_itemName.GetString(), int(m_versionNumber));
    SetWindowText(caption);
    const std::string path = m_path.ToUtf8();
    if (!Cy_Dir::IsExist(path.c_str()))
        return TRUE;
    Cy_Buffer bytes;
    if (Cy_File::ReadFile(path.c_str(), bytes) < 0) {
        MsgBox(GetSafeHwnd(), CString(u"Fail to read file.\n\"") + m_path + u"\"", kCaption, kErrorStyle);
        return TRUE;
    }
    // UTF-8 with or without its mark, UTF-16 with its mark.
    const Cy_XString text = bytes.ToString(0xFFFFFFFFu);
    SetDlgItemText(kIdcViewText, CString::FromUtf8(std::string_view(text.GetString(), size_t(text.GetLength()))));
    return TRUE;
}

}  // namespace lumvss
