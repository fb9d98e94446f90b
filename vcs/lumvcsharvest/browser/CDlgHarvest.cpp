// The repository browser (CDlgHarvest.h).
#include "browser/CDlgHarvest.h"

#include "clients/HarvestQueries.h"
#include "core/CHarvestProc.h"
#include "dialogs/CDlgFileLists.h"
#include "history/CDlgHistory.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <strings.h>

namespace lumvcsharvest {

namespace {

// Shows repositories and folders in a tree, the files of the open folder in a list, and fetches or
// checks out what is selected. Opening a node runs a folder query that fills the list and adds
// subfolders below the node, so the tree grows as it is visited. m_bFolderTarget records whether a
// get applies to the current folder or to the selected file, following tree focus and list
// selection. GetSelected starts a get and GetFolderFiles walks the folders, sharing one item count
// and one stop flag for the whole run.
constexpr DWORD kBrowserButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// A tree node's item id; -1 for one that is not a number.
DWORD_PTR NodeId(const std::string& text)
{
    // The -1 marks a node whose id cannot be queried: it is still shown, but OpenFolder,
    // GetSelected and GetFolderFiles test for it and run no query.
    return IsDecimalId(text) ? DWORD_PTR(std::strtoull(text.c_str(), nullptr, 10)) : DWORD_PTR(-1);
}

}  // namespace

// Registers the template under the id that the constructor passes to CDialog, so this has to
// happen before the dialog is shown. Positions and sizes are in dialog units. "Check out" and
// "Show History" start disabled because no file is selected yet.
void RegisterBrowserDialog(HINSTANCE module)
{
    DialogTemplate t;
    t.caption = u"Harvest - Repository Browser";
    t.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 483;
    t.cy = 351;
    t.items = {
        {WC_STATICW, -1, u"All projects:", 7, 9, 123, 13, WS_VISIBLE | SS_SUNKEN},
        {WC_STATICW, kBrowserPathId, u"C:\\", 135, 9, 274, 13, WS_VISIBLE | SS_SUNKEN | SS_LEFTNOWORDWRAP},
        {WC_TREEVIEWW, kBrowserTreeId, u"", 7, 24, 123, 265,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
        {WC_LISTVIEWW, kBrowserListId, u"", 135, 24, 274, 265,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SORTASCENDING | LVS_SHOWSELALWAYS},
        {WC_BUTTONW, kBrowserNewBrokerId, u"New Broker", 414, 24, 62, 15, kBrowserButton},
        {WC_BUTTONW, kBrowserGetId, u"Get Last Version", 414, 44, 62, 15, kBrowserButton},
        {WC_BUTTONW, kBrowserCheckOutId, u"Check out", 414, 64, 62, 15, kBrowserButton | WS_DISABLED},
        {WC_BUTTONW, kBrowserHistoryId, u"Show History", 414, 84, 62, 15, kBrowserButton | WS_DISABLED},
        {WC_BUTTONW, IDOK, u"Close", 414, 104, 62, 15, kBrowserButton},
        {WC_EDITW, kBrowserOutputId, u"", 7, 293, 401, 50,
         WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY},
    };
    lummfc::RegisterDialogTemplate(module, kBrowserTemplateId, t);
}

LUM_BEGIN_MESSAGE_MAP(CDlgHarvest, CDialog)
    LUM_ON_NOTIFY(TVN_SELCHANGEDW, kBrowserTreeId, OnTreeSelChanged)
    LUM_ON_NOTIFY(NM_SETFOCUS, kBrowserTreeId, OnTreeFocus)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, kBrowserListId, OnListItemChanged)
    LUM_ON_NOTIFY(NM_CLICK, kBrowserListId, OnListClick)
    LUM_ON_NOTIFY(NM_RCLICK, kBrowserListId, OnListClick)
LUM_END_MESSAGE_MAP()

CDlgHarvest::CDlgHarvest(CHarvestProc& proc) : CDialog(kBrowserTemplateId, nullptr), m_proc(proc) {}

BOOL CDlgHarvest::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The members are attached to the template's controls first; the column, image list and fill
    // calls below all go through them.
    m_tree.SubclassDlgItem(kBrowserTreeId, this);
    m_list.SubclassDlgItem(kBrowserListId, this);
    SetDlgItemText(kBrowserOutputId, u"");
    m_list.InsertColumn(0, u"File Name", LVCFMT_LEFT, 200);
    m_list.InsertColumn(1, u"Version", LVCFMT_CENTER, 50);
    m_list.InsertColumn(2, u"Modifier", LVCFMT_LEFT, 100);
    m_list.InsertColumn(3, u"Modified on", LVCFMT_LEFT, 100);
    m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    if (MakeIcon(m_treeIcons, kBrowserTreeIconsId, RGB(255, 0, 0), 16, 16))
        m_tree.SetImageList(&m_treeIcons, TVSIL_NORMAL);
    if (MakeIcon(m_listIcons, kHistoryIconsId, RGB(255, 255, 255), 16, 16))
        m_list.SetImageList(&m_listIcons, LVSIL_SMALL);
    // Without a view there is nothing to query, so a broker connection is asked for first. The
    // view id is then read again, as it may still be empty; in that case the dialog opens with an
    // empty tree.
    if (m_proc.Settings().viewId.empty())
        m_proc.NewBrokerConnection();
    if (!m_proc.Settings().viewId.empty())
        FillRepositories();
    return TRUE;
}

std::string CDlgHarvest::LocalPathOf(const std::string& repositoryPath) const
{
    CHarvestProc& proc = m_proc;
    return BrowserModel::LocalPathOf(repositoryPath, proc.Settings().workingDir, proc.Settings().repository);
}

// Mode 1 is a plain get and mode 2 a check out. A check out is for update only when the configured
// process has exactly this name, compared without case.
bool CDlgHarvest::UpdateMode(int mode) const
{
    return mode == 2 && ::strcasecmp(m_proc.Settings().checkoutProc.c_str(), "Check Out for Update") == 0;
}

// Walks from the node up to the root and puts each name in front: for "b" below "a" below "Repo"
// the path grows from "b" to "a\b" to "Repo\a\b". A null node gives an empty path.
std::string CDlgHarvest::RepositoryPath(HTREEITEM node) const
{
    std::string path;
    for (HTREEITEM at = node; at != nullptr; at = m_tree.GetParentItem(at)) {
        const std::string text = m_tree.GetItemText(at).ToUtf8();
        path = path.empty() ? text : text + "\\" + path;
    }
    return path;
}

void CDlgHarvest::FillRepositories()
{
    m_tree.DeleteAllItems();
    m_list.DeleteAllItems();
    // The old handle died with the tree's items. Clearing it after the delete also overrides a
    // selection change raised while the items went away.
    m_hCurrentFolder = nullptr;
    const std::optional<std::string> sql = BrowserModel::RepositoriesQuery(m_proc.Settings().viewId);
    std::vector<std::string> records;
    // If the query cannot be built or fails, the tree and list stay empty and the path label keeps
    // its text.
    if (!sql || !m_proc.RunQuery(*sql, records))
        return;
    for (const std::string& record : records) {
        const std::string name = GetRecordValue(record, "ITEMNAME");
        // A repository names the top of the local paths: one name too.
        if (!IsOneName(name) || name.find('\\') != std::string::npos)
            continue;
        const HTREEITEM node = m_tree.InsertItem(CString::FromUtf8(name).GetString(), 0, 0, TVI_ROOT, TVI_LAST);
        m_tree.SetItemData(node, NodeId(GetRecordValue(record, "ITEMOBJID")));
        m_tree.Expand(node, TVE_EXPAND);
    }
    SetDlgItemText(kBrowserPathId, CString::FromUtf8(m_proc.Settings().workingDir));
}

// Keeps siblings sorted without case and adds no name twice, so a folder can be read again. With
// "bin" and "src" present, "Lib" sorts after "bin" and before "src", so it goes in behind "bin"; a
// name that sorts first keeps TVI_FIRST.
void CDlgHarvest::AddFolderNode(HTREEITEM parent, const BrowserFolder& folder)
{
    HTREEITEM after = TVI_FIRST;
    for (HTREEITEM child = m_tree.GetChildItem(parent); child != nullptr; child = m_tree.GetNextSiblingItem(child)) {
        const std::string text = m_tree.GetItemText(child).ToUtf8();
        const int order = ::strcasecmp(text.c_str(), folder.name.c_str());
        if (order == 0)
            return;
        if (order < 0)
            after = child;
    }
    const HTREEITEM node = m_tree.InsertItem(CString::FromUtf8(folder.name).GetString(), 0, 0, parent, after);
    m_tree.SetItemData(node, NodeId(folder.id));
    m_tree.Expand(node, TVE_EXPAND);
}

// Reads one folder and adds its subfolders to the tree in either case. With fillList the files
// become rows and the returned vector is empty; without it the list is left alone and the file
// names are returned for a get.
std::vector<std::string> CDlgHarvest::FillFolder(const std::string& id, HTREEITEM node, bool filesOnly,
                                                 bool fillList)
{
    std::vector<std::string> names;
    const std::optional<std::string> sql = BrowserModel::FolderQuery(id, filesOnly);
    std::vector<std::string> records;
    if (!sql || !m_proc.RunQuery(*sql, records))
        return names;
    // Reached only after the query succeeded, so a failed one leaves the list and the selected row
    // as they were. The row number is dropped even when the list is not refilled.
    m_nSelectedFile = -1;
    if (fillList)
        m_list.DeleteAllItems();
    const BrowserFolderRecords read = BrowserModel::ReadFolder(records, m_proc.Settings().user);
    for (const std::string& refused : read.refused)
        AppendOutput("Skipped \"" + refused + "\": not a name of one file or folder.");
    for (const BrowserFolder& folder : read.folders)
        AddFolderNode(node, folder);
    for (const BrowserFile& file : read.files) {
        if (!fillList) {
            names.push_back(file.name);
            continue;
        }
        // The list sorts itself, so the new row need not be the last one. The returned index is
        // the one to use for the other columns and the id.
        const int row = m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE, m_list.GetItemCount(),
                                          CString::FromUtf8(file.name).GetString(), 0, 0, file.icon, 0);
        m_list.SetItemText(row, 1, CString::FromUtf8(file.version).GetString());
        m_list.SetItemText(row, 2, CString::FromUtf8(file.modifier).GetString());
        m_list.SetItemText(row, 3, CString::FromUtf8(file.modified).GetString());
        m_list.SetItemData(row, NodeId(file.id));
    }
    m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    return names;
}

void CDlgHarvest::OpenFolder(HTREEITEM node)
{
    if (node == nullptr)
        return;
    const DWORD_PTR id = m_tree.GetItemData(node);
    // A node that already has children asks for files only, since its subfolders were added by an
    // earlier read. A node marked -1 skips the query but still becomes the current folder.
    if (id != DWORD_PTR(-1))
        FillFolder(std::to_string(id), node, m_tree.GetChildItem(node) != nullptr, true);
    m_hCurrentFolder = node;
    SetDlgItemText(kBrowserPathId, CString::FromUtf8(RepositoryPath(node)));
}

void CDlgHarvest::OnTreeSelChanged(NMHDR* header, LRESULT* result)
{
    OpenFolder(reinterpret_cast<NMTREEVIEWW*>(header)->itemNew.hItem);
    *result = 0;
}

// Focus in the tree makes the folder the target of the next get, and the two buttons that need a
// file are switched off.
void CDlgHarvest::FocusTree()
{
    if (CWnd* button = GetDlgItem(kBrowserCheckOutId))
        button->EnableWindow(FALSE);
    if (CWnd* button = GetDlgItem(kBrowserHistoryId))
        button->EnableWindow(FALSE);
    m_bFolderTarget = true;
}

void CDlgHarvest::OnTreeFocus(NMHDR*, LRESULT* result)
{
    FocusTree();
    *result = 0;
}

void CDlgHarvest::SelectFile(int row)
{
    // A negative row clears the selected file but does not turn the target back to the folder;
    // FocusTree does that.
    m_nSelectedFile = row;
    if (row >= 0)
        m_bFolderTarget = false;
}

void CDlgHarvest::OnListItemChanged(NMHDR* header, LRESULT* result)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    // The notification also arrives for rows losing their selection and for other state changes.
    // Just a row that gains the selection counts, so the row being left cannot overwrite the new
    // one.
    if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED))
        SelectFile(change->iItem);
    *result = 0;
}

void CDlgHarvest::UpdateFileButtons()
{
    const BOOL any = m_list.GetSelectedCount() > 0 ? TRUE : FALSE;
    if (CWnd* button = GetDlgItem(kBrowserCheckOutId))
        button->EnableWindow(any);
    if (CWnd* button = GetDlgItem(kBrowserHistoryId))
        button->EnableWindow(any);
}

void CDlgHarvest::OnListClick(NMHDR*, LRESULT* result)
{
    UpdateFileButtons();
    *result = 0;
}

BOOL CDlgHarvest::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kBrowserNewBrokerId:
        // The tree is rebuilt only after a successful connection; otherwise the present
        // repositories stay.
        if (m_proc.NewBrokerConnection())
            FillRepositories();
        return TRUE;
    case kBrowserGetId:
        GetSelected(1);
        return TRUE;
    case kBrowserCheckOutId:
        GetSelected(2);
        return TRUE;
    case kBrowserHistoryId:
        ShowHistory();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CDlgHarvest::ShowHistory()
{
    // FillFolder sets the row to -1 and a refill can shorten the list, so the stored row is
    // checked before its text and id are read.
    if (m_nSelectedFile < 0 || m_nSelectedFile >= m_list.GetItemCount())
        return;
    CDlgHistory history(m_proc);
    // The dialog's fields are set before DoModal, which returns only when the dialog closes.
    history.m_strItemPath = RepositoryPath(m_hCurrentFolder) + "\\" + m_list.GetItemText(m_nSelectedFile, 0).ToUtf8();
    history.m_strItemId = std::to_string(m_list.GetItemData(m_nSelectedFile));
    // Get Version fetches where the browser's own gets put the folder.
    history.m_strLocalFolder = LocalPathOf(RepositoryPath(m_hCurrentFolder));
    history.DoModal();
}

void CDlgHarvest::AppendOutput(const std::string& text)
{
    CString now;
    if (CWnd* pane = GetDlgItem(kBrowserOutputId))
        pane->GetWindowText(now);
    SetDlgItemText(kBrowserOutputId, now + CString::FromUtf8(text + "\r\n"));
}

// Fetches the current folder or the selected file, depending on m_bFolderTarget, then reads the
// folder again. The progress window and the wait cursor are opened first, so each way out has to
// close both.
void CDlgHarvest::GetSelected(int mode)
{
    BeginWaitCursor();
    m_proc.ShowProgress(mode == 2 ? u"Check out" : u"Get Last Version");
    CString pathText;
    if (CWnd* label = GetDlgItem(kBrowserPathId))
        label->GetWindowText(pathText);
    const std::string repositoryPath = pathText.ToUtf8();
    const std::string local = LocalPathOf(repositoryPath);
    if (m_bFolderTarget) {
        CDlgGetLastOption option;
        // The mapped folder is offered as the target, and the dialog's answer is what gets used.
        // If it is empty, GetFolderFiles falls back to the mapped path itself.
        option.m_strFolder = local;
        if (option.DoModal() != IDOK) {
            m_proc.CloseProgress();
            EndWaitCursor();
            return;
        }
        // Both are shared by the whole recursion, so they are reset once per run here and not
        // inside GetFolderFiles.
        m_fetched = 0;
        m_stopped = false;
        GetFolderFiles(m_hCurrentFolder, option.m_bRecursive, mode, false, option.m_strFolder, 0);
        if (!local.empty())
            m_proc.RefreshFromServer(local, true, false);
    } else if (m_nSelectedFile >= 0 && m_nSelectedFile < m_list.GetItemCount() && !local.empty()) {
        // A single file needs a mapped local folder, as no folder is asked for here. The path of
        // the refresh is that folder plus the file name.
        const std::string name = m_list.GetItemText(m_nSelectedFile, 0).ToUtf8();
        std::string unused;
        m_proc.CheckOutItems({name}, repositoryPath, local, UpdateMode(mode), unused);
        m_proc.RefreshFromServer(local + "/" + name, false, false);
    }
    // The get can change what the server reports for the files, so the list is read again. This
    // also clears the selected row.
    if (m_hCurrentFolder != nullptr) {
        const DWORD_PTR id = m_tree.GetItemData(m_hCurrentFolder);
        if (id != DWORD_PTR(-1))
            FillFolder(std::to_string(id), m_hCurrentFolder, m_tree.GetChildItem(m_hCurrentFolder) != nullptr, true);
    }
    m_proc.CloseProgress();
    EndWaitCursor();
}

// Depth first: a folder's files, then each subfolder in tree order; the
// stop flag is read before each folder.
void CDlgHarvest::GetFolderFiles(HTREEITEM node, bool descend, int mode, bool siblings, std::string target, int depth)
{
    if (node == nullptr)
        return;
    // The chosen folder has depth 0, and a folder at exactly kBrowserMaxDepth is still fetched.
    // The test comes before BeginWaitCursor, so this return has no cursor to restore.
    if (depth > kBrowserMaxDepth) {
        AppendOutput("The folders below " + RepositoryPath(node) + " are deeper than " +
                     std::to_string(kBrowserMaxDepth) + " levels: not fetched.");
        return;
    }
    BeginWaitCursor();
    std::string repositoryPath = RepositoryPath(node);
    if (target.empty())
        target = LocalPathOf(repositoryPath);
    std::string folder = target;
    std::string collected;
    // A stop set in a nested call is seen here when that call returns, so every level above ends
    // too.
    while (node != nullptr && !m_stopped) {
        if (m_proc.StopRequested()) {
            m_stopped = true;
            break;
        }
        const DWORD_PTR id = m_tree.GetItemData(node);
        std::vector<std::string> names;
        // Asks for subfolders as well as files, because a node that was never opened has no
        // children yet. The descent below depends on the nodes added here.
        if (id != DWORD_PTR(-1))
            names = FillFolder(std::to_string(id), node, false, false);
        if (!names.empty() && !folder.empty() && (mode == 1 || mode == 2)) {
            // The limit covers the whole run, and a folder's files are taken all together or not
            // at all. Reaching the limit exactly is allowed; going past it stops the run before
            // this folder is fetched.
            if (m_fetched + int(names.size()) > kBrowserMaxItems) {
                AppendOutput("A get fetches at most " + std::to_string(kBrowserMaxItems) + " items: stopped at " +
                             repositoryPath + ".");
                m_stopped = true;
                break;
            }
            m_fetched += int(names.size());
            m_proc.CheckOutItems(names, repositoryPath, folder, UpdateMode(mode), collected);
        }
        if (descend) {
            if (const HTREEITEM child = m_tree.GetChildItem(node)) {
                const std::string childFolder =
                    folder.empty() ? std::string() : folder + "/" + m_tree.GetItemText(child).ToUtf8();
                // Passing the first child with siblings set makes one call cover all subfolders,
                // each at the same depth. An empty childFolder lets the nested call map the path
                // on its own.
                GetFolderFiles(child, true, mode, true, childFolder, depth + 1);
            }
        }
        if (!siblings)
            break;
        node = m_tree.GetNextSiblingItem(node);
        if (node == nullptr)
            break;
        // A sibling shares the parent part of target. From "/w/a" the text up to the last slash is
        // "/w/", so sibling "b" gets "/w/b". Without a slash, npos + 1 wraps to 0 and the name
        // stands alone.
        const size_t slash = target.rfind('/');
        folder = target.empty() ? std::string() : target.substr(0, slash + 1) + m_tree.GetItemText(node).ToUtf8();
        repositoryPath = RepositoryPath(node);
    }
    // Each folder's clients' output goes to the pane as it ends.
    CString now;
    // The pane is read only now, since nested calls and skipped names may have written to it
    // during the loop; text taken earlier would erase theirs.
    if (CWnd* pane = GetDlgItem(kBrowserOutputId))
        pane->GetWindowText(now);
    SetDlgItemText(kBrowserOutputId, now + CString::FromUtf8("\r\n" + collected));
    EndWaitCursor();
}

}  // namespace lumvcsharvest
