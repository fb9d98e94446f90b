// The version history dialog (CDlgHistory.h).
#include "history/CDlgHistory.h"

#include "clients/HarvestCommand.h"
#include "core/CHarvestProc.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/MenuTable.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <iterator>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumvcsharvest {

namespace {

// Shows an item's versions in a list and runs actions on the selected rows. The caller sets the
// public path and ID fields, then DoModal leads to OnInitDialog, which builds the columns and has
// FillVersions query the server and copy HistoryModel's rows into the list. Clicks update the
// description and the buttons, while buttons and menu entries meet in OnCommand. The actions read
// the selection anew from the list and go through CHarvestProc, which must outlive the dialog.
// List row and model row share one index, and the item data holds a separate index into the
// descriptions.
constexpr DWORD kHistoryButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The MF_POPUP row comes first and the entries after it belong to that popup, which
// OnListRightClick fetches as submenu 0.
const MENUTABLEROW kHistoryMenu[] = {
    {MF_POPUP, 0, u"History"},
    {0, kHistoryShowDifferences, u"Show Differences"},
    {0, kHistoryGetLastVersion, u"Get Last Version"},
    {0, kHistoryCheckOut, u"Check out"},
};

}  // namespace

// Registers the template and the menu under the IDs that the constructor and LoadMenu use, so it
// has to run before a history dialog is opened.
void RegisterHistoryDialog(HINSTANCE module)
{
    DialogTemplate t;
    t.caption = u"$ history";
    t.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 319;
    t.cy = 263;
    t.items = {
        // The two labels are wider than the template's 53 and 38 units:
        // the bundled font cuts "History : 3 items" and "Description" there.
        {WC_STATICW, kHistoryCountId, u"History : 0 items", 7, 7, 120, 8, WS_VISIBLE | SS_LEFTNOWORDWRAP},
        {WC_STATICW, kHistoryCreatorId, u"Creator : harvest / Created on :", 7, 21, 305, 13, WS_VISIBLE},
        {WC_LISTVIEWW, kHistoryListId, u"", 7, 38, 249, 156,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS},
        {WC_BUTTONW, kHistoryCompareId, u"Compare", 262, 38, 50, 14, kHistoryButton | WS_DISABLED},
        {WC_BUTTONW, kHistoryGetId, u"Get Version", 262, 57, 50, 14, kHistoryButton | WS_DISABLED},
        {WC_BUTTONW, IDOK, u"Close", 262, 76, 50, 14, kHistoryButton},
        {WC_STATICW, -1, u"Description", 7, 199, 60, 8, WS_VISIBLE | SS_LEFTNOWORDWRAP},
        {WC_EDITW, kHistoryDescriptionId, u"", 7, 211, 249, 45,
         WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY},
    };
    lummfc::RegisterDialogTemplate(module, kHistoryTemplateId, t);
    lummfc::RegisterMenuTable(module, int(kHistoryMenuId), kHistoryMenu, int(std::size(kHistoryMenu)));
}

// Only the list's notifications are mapped here; the buttons and menu entries arrive through
// OnCommand.
LUM_BEGIN_MESSAGE_MAP(CDlgHistory, CDialog)
    LUM_ON_NOTIFY(NM_CLICK, kHistoryListId, OnListClick)
    LUM_ON_NOTIFY(NM_RCLICK, kHistoryListId, OnListRightClick)
LUM_END_MESSAGE_MAP()

CDlgHistory::CDlgHistory(CHarvestProc& proc) : CDialog(kHistoryTemplateId, nullptr), m_proc(proc) {}

// The part of the item path after its last backslash, or the whole path if it has none.
std::string CDlgHistory::Name() const
{
    const size_t slash = m_strItemPath.rfind('\\');
    return slash == std::string::npos ? m_strItemPath : m_strItemPath.substr(slash + 1);
}

BOOL CDlgHistory::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(CString::FromUtf8("History of $" + m_strItemPath));
    // m_list must be attached to the control before the calls below can reach it.
    m_list.SubclassDlgItem(kHistoryListId, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // The version ID column has width 0: the value is kept in the list but not seen.
    const struct {
        const char16_t* title;
        int width;
    } columns[] = {{u"Version", 50}, {u"Modifier", 100}, {u"Modified on", 100}, {u"Description", 300},
                   {u"Version ID", 0}};
    for (int i = 0; i < int(std::size(columns)); ++i)
        m_list.InsertColumn(i, columns[i].title, LVCFMT_LEFT, columns[i].width);
    m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    if (MakeIcon(m_icons, kHistoryIconsId, RGB(255, 255, 255), 16, 16))
        m_list.SetImageList(&m_icons, LVSIL_SMALL);
    // Needs the columns above, because it writes texts into columns 1 to 4.
    FillVersions();
    SetDlgItemText(kHistoryDescriptionId, u"");
    // No row has been clicked yet; OnRowClicked enables the buttons.
    if (CWnd* compare = GetDlgItem(kHistoryCompareId))
        compare->EnableWindow(FALSE);
    if (CWnd* get = GetDlgItem(kHistoryGetId))
        get->EnableWindow(FALSE);
    return TRUE;
}

void CDlgHistory::FillVersions()
{
    // Without a valid ID or a query result the method returns early, and the labels keep the
    // template's text, such as "History : 0 items".
    const std::optional<std::string> sql = HistoryModel::Query(m_strItemId);
    std::vector<std::string> records;
    if (!sql || !m_proc.RunQuery(*sql, records))
        return;
    // The user name lets the model tell the user's own reservations from those of others.
    m_model.Fill(records, m_proc.Settings().user);
    m_list.DeleteAllItems();
    for (const HistoryRow& row : m_model.Rows()) {
        // Inserting at the current count appends, so the list keeps the model's order, newest
        // first.
        const int at = m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE, m_list.GetItemCount(),
                                         CString::FromUtf8(row.version).GetString(), 0, 0, row.icon, 0);
        m_list.SetItemText(at, 1, CString::FromUtf8(row.modifier).GetString());
        m_list.SetItemText(at, 2, CString::FromUtf8(row.modified).GetString());
        m_list.SetItemText(at, 3, CString::FromUtf8(row.description).GetString());
        m_list.SetItemText(at, 4, CString::FromUtf8(row.versionId).GetString());
        // Keeps the index of the row's full description, which runs opposite to the row order:
        // with three versions the top row holds 2 and the bottom row 0.
        m_list.SetItemData(at, DWORD_PTR(row.data));
    }
    SetDlgItemText(kHistoryCreatorId, CString::FromUtf8(m_model.CreatorLine()));
    SetDlgItemText(kHistoryCountId, CString::FromUtf8(m_model.CountLine()));
    int used = 0;
    for (int column = 0; column < 3; ++column) {
        m_list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
        used += m_list.GetColumnWidth(column);
    }
    CRect client;
    m_list.GetClientRect(&client);
    // The description takes the width the first three columns leave: 400 pixels with 230 used
    // gives 170. The lower bound of 0 matters because the list view reads -1 and -2 as autosize
    // codes.
    m_list.SetColumnWidth(3, std::max(0, client.Width() - used));
    m_list.SetColumnWidth(4, 0);
}

// Each search starts after the row found last, so the rows come back in ascending order. Of two
// selected versions the newer one is therefore first, which Compare relies on.
std::vector<int> CDlgHistory::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

void CDlgHistory::OnRowClicked(int row)
{
    CWnd* compare = GetDlgItem(kHistoryCompareId);
    CWnd* get = GetDlgItem(kHistoryGetId);
    // A click beside the rows arrives as -1 and turns both buttons off; the description shown
    // stays.
    if (row < 0 || row >= m_list.GetItemCount()) {
        if (compare)
            compare->EnableWindow(FALSE);
        if (get)
            get->EnableWindow(FALSE);
        return;
    }
    const int selected = int(m_list.GetSelectedCount());
    const size_t data = size_t(m_list.GetItemData(row));
    // The text is that of the clicked row, even when two are selected. With three or more selected
    // it stays as it was.
    if (selected == 1 || selected == 2) {
        const std::vector<std::string>& descriptions = m_model.Descriptions();
        SetDlgItemText(kHistoryDescriptionId,
                       CString::FromUtf8(data < descriptions.size() ? descriptions[data] : std::string()));
        if (get)
            get->EnableWindow(TRUE);
    }
    // The row's data tells the model whether this is the oldest version, which has nothing before
    // it to compare with.
    if (compare)
        compare->EnableWindow(HistoryModel::CompareEnabled(selected, data) ? TRUE : FALSE);
}

void CDlgHistory::OnListClick(NMHDR* header, LRESULT* result)
{
    OnRowClicked(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem);
    *result = 0;
}

void CDlgHistory::EnableMenu(CMenu& popup) const
{
    const UINT selected = m_list.GetSelectedCount();
    const UINT one = selected == 1 ? UINT(MF_ENABLED) : UINT(MF_GRAYED);
    // Depends only on the number of selected rows; Compare itself handles the oldest row.
    popup.EnableMenuItem(kHistoryShowDifferences,
                         MF_BYCOMMAND | (selected == 1 || selected == 2 ? UINT(MF_ENABLED) : UINT(MF_GRAYED)));
    popup.EnableMenuItem(kHistoryGetLastVersion, MF_BYCOMMAND | one);
    // Check out needs the item's local folder (the browser's history has none).
    popup.EnableMenuItem(kHistoryCheckOut,
                         MF_BYCOMMAND | (selected == 1 && !m_strLocalFolder.empty() ? UINT(MF_ENABLED) : UINT(MF_GRAYED)));
}

void CDlgHistory::OnListRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    CMenu menu;
    if (!menu.LoadMenu(kHistoryMenuId))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    // Must come before the menu is shown, so that the entries match the selection at this moment.
    EnableMenu(*popup);
    POINT point{};
    ::GetCursorPos(&point);
    // The cursor position is in screen coordinates, as TrackPopupMenu expects. With this dialog as
    // owner, the chosen entry comes back through OnCommand.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// A button and its matching menu entry share one action. Everything else, Close included, goes to
// CDialog.
BOOL CDlgHistory::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kHistoryCompareId:
    case kHistoryShowDifferences:
        Compare();
        return TRUE;
    case kHistoryGetId:
    case kHistoryGetLastVersion:
        GetVersion();
        return TRUE;
    case kHistoryCheckOut:
        CheckOut();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CDlgHistory::Warn(const std::string& name)
{
    m_proc.Message("Warning: No version found for filename or pattern : " + name, nullptr, 0);
}

void CDlgHistory::GetVersion()
{
    const std::vector<int> rows = SelectedRows();
    // Without a local folder the client would take the next option for it.
    if (rows.size() != 1 || m_strLocalFolder.empty())
        return;
    m_proc.ShowProgress(u"Get Selected Version");
    std::string output;
    // Column 0 holds the version as the server named it, and that text tells the client which
    // version to fetch.
    m_proc.FetchVersion(m_strItemPath, m_strLocalFolder, false, m_list.GetItemText(rows[0], 0).ToUtf8(), output);
    m_proc.CloseProgress();
}

// Harvest reserves only the newest version, so Check out takes the item
// for update into its local folder whichever row is chosen, as the file's
// own Check Out for Update does, and reads the item's status back.
void CDlgHistory::CheckOut()
{
    // Splits "\Repo\src\a.txt" into the view path "\Repo\src" and the name "a.txt". Without a
    // backslash there is no view path to check out from.
    const size_t slash = m_strItemPath.rfind('\\');
    if (SelectedRows().size() != 1 || m_strLocalFolder.empty() || slash == std::string::npos)
        return;
    m_proc.ShowProgress(u"Check Out for Update");
    std::string output;
    const bool done = m_proc.CheckOutItems({Name()}, m_strItemPath.substr(0, slash), m_strLocalFolder, true, output);
    m_proc.CloseProgress();
    // The refresh takes the local path, joined with '/', not the repository path.
    if (done)
        m_proc.RefreshFromServer(m_strLocalFolder + "/" + Name(), false, false);
}

void CDlgHistory::Compare()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1 && rows.size() != 2)
        return;
    // Each return below has to call EndWaitCursor first.
    BeginWaitCursor();
    const std::string name = Name();
    // Reads the row's icon, which stands for the version's status. A failed read gives -1, which
    // is not an icon the model assigns.
    auto icon = [this](int row) {
        LVITEMW item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        return m_list.GetItem(&item) ? item.iImage : -1;
    };
    // Fetches without a local folder and stores the resulting file's path. An empty path and the
    // text "ERROR", in any case, both count as failure.
    auto fetch = [&](int row, std::string& path) {
        std::string output;
        path = m_proc.FetchVersion(m_strItemPath, {}, true, m_list.GetItemText(row, 0).ToUtf8(), output);
        return !path.empty() && ::strcasecmp(path.c_str(), "ERROR") != 0;
    };
    std::string first, second;
    // A deleted version is not fetched; the user gets a warning instead.
    if (icon(rows[0]) == kHistoryDeleted) {
        EndWaitCursor();
        Warn(name);
        return;
    }
    // With one row selected, its partner is the row below, the version before it. The oldest row
    // alone has no partner, so the method ends without opening the tool.
    const std::optional<std::pair<int, int>> pair = HistoryModel::ComparedRows(rows, m_list.GetItemCount());
    if (!fetch(rows[0], first) || !pair) {
        EndWaitCursor();
        return;
    }
    // The partner can be a deleted version too, even if the user did not select it.
    if (icon(pair->second) == kHistoryDeleted) {
        EndWaitCursor();
        Warn(name);
        return;
    }
    if (!fetch(pair->second, second)) {
        EndWaitCursor();
        return;
    }
    EndWaitCursor();
    std::string output;
    m_proc.RunTool(HarvestCommand("vdiff2 \"%s\" \"%s\" ", {Value(first), Value(second)}), output);
    if (rows.size() == 2) {
        ::chmod(second.c_str(), 0600);
        ::unlink(second.c_str());
    }
}

}  // namespace lumvcsharvest
