// The selection dialogs (CDlgSelection.h).
#include "dialogs/CDlgSelection.h"

#include "core/CLumvcsProc.h"
#include "core/VssCommands.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <utility>
#include <vector>

namespace lumvss {

namespace {

// (Named for this file: the library is compiled in batches that share
// one translation unit.)
constexpr DWORD kSelectionPush = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kSelectionFrame = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kSelectionRows = WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER |
                                 LVS_SORTASCENDING | LVS_SHOWSELALWAYS;
constexpr DWORD kSelectionComment =
    WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;

void RegisterSelection(HINSTANCE module, UINT id, const char16_t* caption, short cy,
                       std::vector<DialogItemTemplate> items)
{
    DialogTemplate t;
    t.caption = caption;
    t.style = kSelectionFrame;
    t.cx = 345;
    t.cy = cy;
    t.items = std::move(items);
    lummfc::RegisterDialogTemplate(module, id, t);
}

// The list, and the buttons along the bottom edge (OK is lined up left of
// Cancel as the dialog opens).
std::vector<DialogItemTemplate> SelectionRows(short listHeight, short buttonsTop, const char16_t* ok,
                                              const char16_t* cancel, bool defaultOk)
{
    const DWORD okStyle = kSelectionPush | (defaultOk ? DWORD(BS_DEFPUSHBUTTON) : 0u);
    return {{WC_LISTVIEWW, kSelectionListId, u"List1", 7, 7, 331, listHeight, kSelectionRows},
            {WC_BUTTONW, kToggleId, u"Select All", 7, buttonsTop, 60, 14, kSelectionPush},
            {WC_BUTTONW, IDOK, ok, 234, buttonsTop, 50, 14, okStyle},
            {WC_BUTTONW, IDCANCEL, cancel, 288, buttonsTop, 50, 14, kSelectionPush}};
}

// The comment's label and field below a list of 110 rows' height.
void AddSelectionComment(std::vector<DialogItemTemplate>& items, DWORD scroll, short height = 50)
{
    items.push_back({WC_STATICW, kCommentLabelId, u"Comment", 7, 121, 60, 8, WS_VISIBLE});
    items.push_back({WC_EDITW, kCommentId, u"", 7, 131, 331, height, kSelectionComment | scroll});
}

}  // namespace

void RegisterSelectionDialogs(HINSTANCE module)
{
    std::vector<DialogItemTemplate> add = SelectionRows(110, 191, u"OK", u"Cancel", true);
    AddSelectionComment(add, WS_VSCROLL, 40);
    add.push_back({WC_BUTTONW, kCheckOutAfterAddId, u"&Checkout After Adding to Source Control", 7, 176, 331, 10,
                   WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX});
    RegisterSelection(module, kAddSourceDialogId, u"Add To Source Control", 212, std::move(add));

    std::vector<DialogItemTemplate> checkIn = SelectionRows(110, 190, u"OK", u"Cancel", false);
    AddSelectionComment(checkIn, WS_VSCROLL);
    checkIn.push_back({WC_BUTTONW, kDifferencesId, u"Differences..", 72, 190, 60, 14, kSelectionPush});
    RegisterSelection(module, kCheckInDialogId, u"Check In", 211, std::move(checkIn));

    std::vector<DialogItemTemplate> checkOut = SelectionRows(110, 190, u"OK", u"Cancel", true);
    AddSelectionComment(checkOut, 0);
    RegisterSelection(module, kCheckOutDialogId, u"Check Out", 211, std::move(checkOut));

    RegisterSelection(module, kGetDialogId, u"Get Version", 200, SelectionRows(166, 179, u"OK", u"Cancel", true));
    RegisterSelection(module, kRemoveDialogId, u"Remove from Source Control", 182,
                      SelectionRows(148, 161, u"&OK", u"&Cancel", false));
}

LUM_BEGIN_MESSAGE_MAP(CDlgSelection, CDialog)
    LUM_ON_BN_CLICKED(kToggleId, OnToggle)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, kSelectionListId, OnItemChanged)
LUM_END_MESSAGE_MAP()

CDlgSelection::CDlgSelection(UINT templateId) : CDialog(templateId, nullptr) {}

BOOL CDlgSelection::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), ::GetDlgItem(GetSafeHwnd(), IDOK)}, 1);
    m_list.SubclassDlgItem(kSelectionListId, this);
    OpenExtras();
    m_list.InsertColumn(0, m_columnText, LVCFMT_LEFT, 400);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES);
    FillList();
    m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    m_toggle = 1;
    ApplyToggleRule();
    return TRUE;
}

void CDlgSelection::FillList()
{
    for (INT_PTR i = 0; i < m_paths.GetSize(); ++i) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), m_paths[i].GetString());
        m_list.SetCheck(row, TRUE);
        m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        m_list.EnsureVisible(row, FALSE);
    }
}

void CDlgSelection::ApplyToggleRule()
{
    const int rows = m_list.GetItemCount();
    int checked = 0;
    for (int row = 0; row < rows; ++row)
        if (m_list.GetCheck(row))
            ++checked;
    if (rows > 0 && checked == rows) {
        SetDlgItemText(kToggleId, u"Deselect All");
        m_toggle = 0;
    } else if (checked == 0) {
        SetDlgItemText(kToggleId, u"Select All");
        m_toggle = 1;
    }
}

void CDlgSelection::OnToggle()
{
    // The flag is read once: the rows' changes apply the rule as they go.
    const int checkAll = m_toggle;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        m_list.SetCheck(row, checkAll ? TRUE : FALSE);
        m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        m_list.EnsureVisible(row, FALSE);
    }
    SetDlgItemText(kToggleId, checkAll ? u"Deselect All" : u"Select All");
    m_toggle = checkAll ? 0 : 1;
}

void CDlgSelection::OnItemChanged(NMHDR* header, LRESULT* result)
{
    RowChanged(*reinterpret_cast<NMLISTVIEW*>(header));
    ApplyToggleRule();
    *result = 0;
}

void CDlgSelection::OnOK()
{
    m_paths.RemoveAll();
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetCheck(row))
            m_paths.Add(m_list.GetItemText(row, 0));
    ReadExtras();
    EndDialog(IDOK);
}

CDlgAddSource::CDlgAddSource() : CDlgSelection(kAddSourceDialogId) {}

void CDlgAddSource::OpenExtras()
{
    m_columnText = m_projectMode ? u"Add Project" : u"Add To Source Control";
    SetWindowText(m_columnText);
}

// Every row goes in first, then every row is checked and selected.
void CDlgAddSource::FillList()
{
    for (INT_PTR i = 0; i < m_paths.GetSize(); ++i) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), m_paths[i].GetString());
        m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        m_list.SetCheck(row, TRUE);
        m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
}

void CDlgAddSource::ReadExtras()
{
    GetDlgItemText(kCommentId, m_comment);
    m_checkOutAfterAdd = IsDlgButtonChecked(kCheckOutAfterAddId) == BST_CHECKED ? 1 : 0;
}

LUM_BEGIN_MESSAGE_MAP(CDlgCheckIn, CDlgSelection)
    LUM_ON_BN_CLICKED(kDifferencesId, OnDifferences)
LUM_END_MESSAGE_MAP()

CDlgCheckIn::CDlgCheckIn(CLumvcsProc* adaptor) : CDlgSelection(kCheckInDialogId), m_adaptor(adaptor) {}

void CDlgCheckIn::OpenExtras()
{
    if (m_mode == 1) {
        SetWindowText(u"Check In");
    } else {
        SetWindowText(u"Undo Check Out");
        SendDlgItemMessage(kCommentId, EM_SETREADONLY, TRUE, 0);
    }
    if (!m_comment.IsEmpty()) {
        SetDlgItemText(kCommentId, m_comment);
        SendDlgItemMessage(kCommentId, EM_SETSEL, 0, -1);
    }
}

// Differences are shown only while the list holds one row.
void CDlgCheckIn::RowChanged(const NMLISTVIEW& change)
{
    m_differenceRow = -1;
    const bool one = m_list.GetItemCount() == 1;
    if (one)
        m_differenceRow = change.iItem;
    if (CWnd* button = GetDlgItem(kDifferencesId))
        button->EnableWindow(one ? TRUE : FALSE);
}

void CDlgCheckIn::OnDifferences()
{
    if (m_differenceRow < 0 || m_differenceRow >= m_list.GetItemCount() || !m_adaptor)
        return;
    CString message;
    m_adaptor->ShowDifference(m_list.GetItemText(m_differenceRow, 0), message);
}

void CDlgCheckIn::ReadExtras()
{
    GetDlgItemText(kCommentId, m_comment);
}

CDlgCheckOut::CDlgCheckOut() : CDlgSelection(kCheckOutDialogId) {}

void CDlgCheckOut::ReadExtras()
{
    GetDlgItemText(kCommentId, m_comment);
}

CDlgGet::CDlgGet() : CDlgSelection(kGetDialogId) {}

CDlgRemove::CDlgRemove() : CDlgSelection(kRemoveDialogId) {}

namespace {

template <class Dialog>
int RunSelectionOver(Dialog& dialog, VssSelection& selection)
{
    dialog.m_paths.Copy(selection.paths);
    const int answer = int(dialog.DoModal());
    if (answer == IDOK)
        selection.paths.Copy(dialog.m_paths);
    return answer == IDOK ? IDOK : IDCANCEL;
}

}  // namespace

int RunSelectionDialog(CLumvcsProc& adaptor, VssSelection& selection)
{
    switch (selection.command) {
    case kCmdGetLatest: {
        CDlgGet dialog;
        return RunSelectionOver(dialog, selection);
    }
    case kCmdCheckOut: {
        CDlgCheckOut dialog;
        const int answer = RunSelectionOver(dialog, selection);
        selection.comment = dialog.m_comment;
        return answer;
    }
    case kCmdCheckIn:
    case kCmdUndoCheckOut: {
        CDlgCheckIn dialog(&adaptor);
        dialog.m_mode = selection.command == kCmdCheckIn ? 1 : 0;
        dialog.m_comment = selection.comment;
        const int answer = RunSelectionOver(dialog, selection);
        selection.comment = dialog.m_comment;
        return answer;
    }
    case kCmdAddToControl:
    case kCmdAddProject: {
        CDlgAddSource dialog;
        dialog.m_projectMode = selection.command == kCmdAddProject ? 1 : 0;
        const int answer = RunSelectionOver(dialog, selection);
        selection.comment = dialog.m_comment;
        selection.checkBox = dialog.m_checkOutAfterAdd;
        return answer;
    }
    case kCmdRemove: {
        CDlgRemove dialog;
        return RunSelectionOver(dialog, selection);
    }
    default: return IDCANCEL;
    }
}

}  // namespace lumvss
