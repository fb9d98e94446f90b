// The repository browser (CDlgRepositoryBrowser.h).
#include "dialogs/browser/CDlgRepositoryBrowser.h"

#include "core/CSvnProc.h"
#include "core/SvnDialogs.h"
#include "dialogs/log/CDlgLog.h"
#include "dialogs/repository/DialogCommon.h"
#include "dialogs/repository/RepositoryDialogs.h"
#include "dialogs/workingcopy/ItemDialogs.h"
#include "resources/SvnResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/resources/TiResources.h"

#include "lummfc/controls/CMenu.h"
#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/resource/MenuTable.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <iterator>

namespace lumvcssvn {

namespace {

constexpr DWORD kTreeStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT
                             | TVS_SHOWSELALWAYS;
constexpr DWORD kListStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
constexpr int kFolderMenu = 0;
constexpr int kFileMenu = 1;
// The owner's offset when the export dialog opens the browser.
constexpr int kOffsetFromExport = 10;
constexpr int kFolderImage = 0;
constexpr int kFileImage = 1;
constexpr COLORREF kMagenta = RGB(255, 0, 255);
// The folder menu's entries that show the menu images 0 to 4.
constexpr UINT kIconCommands[] = {kBrowserCreateFolderId, kBrowserAddFileId, kBrowserAddFolderId, kBrowserExportId,
                                  kBrowserCheckoutId};

const MENUTABLEROW kBrowserMenus[] = {
    {MF_POPUP, 0, u"FolderMenu"},
    {0, kBrowserShowLogId, u"Show Log"},
    {0, kBrowserExportId, u"Export"},
    {0, kBrowserCheckoutId, u"Checkout"},
    {0, kBrowserRefreshId, u"Refresh"},
    {MF_SEPARATOR, 0, nullptr},
    {0, kBrowserCreateFolderId, u"Create Folder"},
    {0, kBrowserAddFileId, u"Add File"},
    {0, kBrowserAddFolderId, u"Add Folder"},
    {MF_SEPARATOR, 0, nullptr},
    {0, kBrowserRenameId, u"Rename"},
    {0, kBrowserDeleteId, u"Delete"},
    {MF_POPUP, 0, u"FileMenu"},
    {0, kBrowserShowLogId, u"Show Log"},
    {MF_SEPARATOR, 0, nullptr},
    {0, kBrowserRenameId, u"Rename"},
    {0, kBrowserDeleteId, u"Delete"},
    {0, kBrowserSaveAsId, u"Save as"},
};

struct BrowserColumn {
    const char16_t* title;
    int format;
};

const BrowserColumn kColumns[] = {{u"File", LVCFMT_LEFT},   {u"Revision", LVCFMT_RIGHT}, {u"Author", LVCFMT_LEFT},
                                  {u"Size", LVCFMT_LEFT},   {u"Date", LVCFMT_LEFT},      {u"Lock", LVCFMT_LEFT}};

}  // namespace

void RegisterBrowserDialog(HINSTANCE module)
{
    DialogTemplate t;
    t.caption = u"Repository Browser";
    t.style = kDialogStyle;
    t.cx = 440;
    t.cy = 280;
    t.items = {
        {WC_STATICW, -1, u"URL:", 7, 9, 20, 9, WS_VISIBLE},
        {WC_COMBOBOXW, kBrowserUrlId, u"", 30, 7, 403, 100, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN
                                                              | CBS_AUTOHSCROLL},
        {WC_TREEVIEWW, kBrowserTreeId, u"", 7, 24, 130, 228, kTreeStyle},
        {WC_LISTVIEWW, kBrowserListId, u"", 142, 24, 291, 228, kListStyle},
        {WC_BUTTONW, kBrowserOpenId, u"OK", 316, 259, 55, 14, kDialogPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 378, 259, 55, 14, kDialogPush},
    };
    lummfc::RegisterDialogTemplate(module, kBrowserDialogId, t);
    lummfc::RegisterMenuTable(module, int(kBrowserMenuId), kBrowserMenus, int(std::size(kBrowserMenus)));
}

void RegisterBrowserImages()
{
    for (int id : {kBrowserItemStripId, kBrowserMenuStripId}) {
        const StripBytes strip = FindStrip(id);
        TiAddResource(kTiResourceBitmap, id, strip.data, strip.size);
    }
}

LUM_BEGIN_MESSAGE_MAP(CDlgRepositoryBrowser, CDialog)
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_BN_CLICKED(kBrowserOpenId, OnOpen)
    LUM_ON_NOTIFY(TVN_SELCHANGEDW, kBrowserTreeId, OnTreeSelection)
    LUM_ON_NOTIFY(NM_RCLICK, kBrowserTreeId, OnTreeRightClick)
    LUM_ON_NOTIFY(NM_DBLCLK, kBrowserListId, OnListDoubleClick)
    LUM_ON_CONTROL(CBN_SELCHANGE, kBrowserUrlId, OnComboSelect)
    LUM_ON_COMMAND(kBrowserShowLogId, OnShowLog)
    LUM_ON_COMMAND(kBrowserExportId, OnExport)
    LUM_ON_COMMAND(kBrowserCheckoutId, OnCheckout)
    LUM_ON_COMMAND(kBrowserRefreshId, OnRefresh)
    LUM_ON_COMMAND(kBrowserCreateFolderId, OnCreateFolder)
    LUM_ON_COMMAND(kBrowserAddFileId, OnAddFile)
    LUM_ON_COMMAND(kBrowserAddFolderId, OnAddFolder)
    LUM_ON_COMMAND(kBrowserRenameId, OnRename)
    LUM_ON_COMMAND(kBrowserDeleteId, OnDelete)
    LUM_ON_COMMAND(kBrowserSaveAsId, OnSaveAs)
    LUM_ON_UPDATE_COMMAND_UI(kBrowserShowLogId, OnUpdateMenuCommand)
    LUM_ON_UPDATE_COMMAND_UI(kBrowserExportId, OnUpdateMenuCommand)
    LUM_ON_UPDATE_COMMAND_UI(kBrowserCheckoutId, OnUpdateMenuCommand)
    LUM_ON_UPDATE_COMMAND_UI(kBrowserRefreshId, OnUpdateMenuCommand)
    LUM_ON_UPDATE_COMMAND_UI(kBrowserCreateFolderId, OnUpdateMenuCommand)
    LUM_ON_UPDATE_COMMAND_UI(kBrowserAddFileId, OnUpdateMenuCommand)
    LUM_ON_UPDATE_COMMAND_UI(kBrowserAddFolderId, OnUpdateMenuCommand)
    LUM_ON_UPDATE_COMMAND_UI(kBrowserRenameId, OnUpdateMenuCommand)
    LUM_ON_UPDATE_COMMAND_UI(kBrowserDeleteId, OnUpdateMenuCommand)
    LUM_ON_UPDATE_COMMAND_UI(kBrowserSaveAsId, OnUpdateMenuCommand)
LUM_END_MESSAGE_MAP()

CDlgRepositoryBrowser::CDlgRepositoryBrowser(CSvnProc& owner, CWnd* parent)
    : CDialog(kBrowserDialogId, parent), m_owner(owner), m_opener(parent),
      m_keptUser(owner.Session().userName), m_keptPassword(owner.Session().password),
      m_keptRoot(owner.RepositoryRoot())
{
}

// A login made inside the browser ends with it; the kept copies are
// wiped once written back.
CDlgRepositoryBrowser::~CDlgRepositoryBrowser()
{
    m_owner.RestoreLogin(m_keptUser, m_keptPassword, m_keptRoot);
    WipeText(m_keptUser);
    WipeText(m_keptPassword);
    WipeText(m_keptRoot);
}

BOOL CDlgRepositoryBrowser::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (dynamic_cast<CDlgExport*>(m_opener)) {
        CRect place;
        GetWindowRect(&place);
        SetWindowPos(nullptr, place.left + kOffsetFromExport, place.top + kOffsetFromExport, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_combo.SubclassDlgItem(kBrowserUrlId, this);
    m_tree.SubclassDlgItem(kBrowserTreeId, this);
    m_list.SubclassDlgItem(kBrowserListId, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    if (MakeIcon(m_itemImages, kBrowserItemStripId, kMagenta, 13, 16)) {
        m_tree.SetImageList(&m_itemImages, TVSIL_NORMAL);
        m_list.SetImageList(&m_itemImages, LVSIL_SMALL);
    }
    MakeIcon(m_menuImages, kBrowserMenuStripId, kMagenta, 16, 16);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        m_list.InsertColumn(i, kColumns[i].title, kColumns[i].format, 100);
    m_combo.FillFromSavedLogins(m_owner.SavedLogins());
    m_combo.SetWindowText(m_url);
    if (Load(nullptr) && m_tree.GetRootItem())
        m_tree.Expand(m_tree.GetRootItem(), TVE_EXPAND);
    return TRUE;
}

CString CDlgRepositoryBrowser::ItemUrl(HTREEITEM item) const
{
    if (!item)
        return CString();
    std::vector<CString> names;
    HTREEITEM root = item;
    for (HTREEITEM parent = m_tree.GetParentItem(root); parent; parent = m_tree.GetParentItem(root)) {
        names.push_back(m_tree.GetItemText(root));
        root = parent;
    }
    CString url = m_tree.GetItemText(root);
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        url += u"/" + EncodeUrlName(*name);
    return url;
}

bool CDlgRepositoryBrowser::Load(HTREEITEM item)
{
    m_loading = true;
    if (!item) {
        m_tree.DeleteAllItems();
        m_combo.GetWindowText(m_url);
        item = m_tree.InsertItem(m_url.GetString(), kFolderImage, kFolderImage, TVI_ROOT, TVI_SORT);
        m_current = item;
    }
    ListCommand list(m_owner.Session());
    list.SetTarget(ItemUrl(item));
    std::vector<CString> lines;
    if (list.Run(m_owner.Session().userName, m_owner.Session().password, true))
        lines = ListingLines(list.GetOutput());
    if (lines.empty()) {
        m_tree.DeleteAllItems();
        m_current = nullptr;
        m_loading = false;
        return false;
    }
    lines = OrderListing(lines);
    std::vector<CString> present;
    std::vector<HTREEITEM> children;
    for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child)) {
        present.push_back(m_tree.GetItemText(child));
        children.push_back(child);
    }
    const ChildrenUpdate update = UpdateChildren(present, lines);
    for (const CString& name : update.inserted)
        m_tree.InsertItem(name.GetString(), kFolderImage, kFolderImage, item, TVI_SORT);
    for (size_t index : update.removed)
        m_tree.DeleteItem(children[index]);
    FillList(lines);
    m_combo.SetWindowText(ItemUrl(item));
    m_loading = false;
    return true;
}

void CDlgRepositoryBrowser::FillList(const std::vector<CString>& lines)
{
    m_list.DeleteAllItems();
    for (const BrowserRow& row : ReadListing(lines)) {
        const int item =
            m_list.InsertItem(m_list.GetItemCount(), row.name.GetString(), row.folder ? kFolderImage : kFileImage);
        m_list.SetItemText(item, 1, row.revision.GetString());
        m_list.SetItemText(item, 2, row.author.GetString());
        m_list.SetItemText(item, 3, row.size.GetString());
        m_list.SetItemText(item, 4, row.date.GetString());
        m_list.SetItemText(item, 5, row.lock.GetString());
    }
    SizeColumns();
}

// Each column as wide as its header with room for the sort arrow, or its
// widest cell, measured in capitals so a later longer name still fits.
void CDlgRepositoryBrowser::SizeColumns()
{
    for (int column = 0; column < int(std::size(kColumns)); ++column) {
        int width = m_list.GetStringWidth(kColumns[column].title) + 20;
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            CString text = m_list.GetItemText(row, column);
            text.MakeUpper();
            const int cell = m_list.GetStringWidth(text.GetString());
            width = cell > width ? cell : width;
        }
        m_list.SetColumnWidth(column, width + 12);
    }
}

void CDlgRepositoryBrowser::OnTreeSelection(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_loading)
        return;
    if (HTREEITEM item = m_tree.GetSelectedItem()) {
        m_current = item;
        Load(item);
    }
}

void CDlgRepositoryBrowser::OnTreeRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    POINT point{};
    ::GetCursorPos(&point);
    ::ScreenToClient(m_tree.GetSafeHwnd(), &point);
    if (HTREEITEM item = m_tree.HitTest(CPoint(point.x, point.y)))
        m_tree.SelectItem(item);
    else if (HTREEITEM selected = m_tree.GetSelectedItem())
        m_tree.SetItemState(selected, 0, TVIS_SELECTED);
    RedrawWindow();
}

void CDlgRepositoryBrowser::OnListDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    const int row = SelectedRow();
    if (row < 0 || !m_current || !m_list.GetItemText(row, 3).IsEmpty())
        return;
    const CString name = m_list.GetItemText(row, 0);
    HTREEITEM child = m_tree.GetChildItem(m_current);
    while (child && m_tree.GetItemText(child).CompareNoCase(name.GetString()) != 0)
        child = m_tree.GetNextSiblingItem(child);
    if (!child)
        child = m_tree.InsertItem(name.GetString(), kFolderImage, kFolderImage, m_current, TVI_SORT);
    Load(child);
    m_tree.Expand(m_current, TVE_EXPAND);
    m_tree.SelectItem(child);
    m_current = child;
}

int CDlgRepositoryBrowser::SelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

void CDlgRepositoryBrowser::OnContextMenu(CWnd* window, CPoint point)
{
    if (!window)
        return;
    const HWND at = window->GetSafeHwnd();
    int index = -1;
    bool icons = false;
    if (at == m_tree.GetSafeHwnd()) {
        if (m_current && m_current != m_tree.GetRootItem()) {
            index = kFolderMenu;
            icons = true;
        }
    } else if (at == m_list.GetSafeHwnd() && m_list.GetSelectedCount() == 1) {
        index = m_list.GetItemText(SelectedRow(), 3).IsEmpty() ? kFolderMenu : kFileMenu;
    }
    if (index < 0)
        return;
    CMenu menu;
    if (!menu.LoadMenu(kBrowserMenuId))
        return;
    CMenu* sub = menu.GetSubMenu(index);
    CXTPPopupBar* bar = sub ? CXTPPopupBar::CreatePopupBar(nullptr) : nullptr;
    if (!bar)
        return;
    if (bar->LoadMenu(sub, TRUE)) {
        if (icons)
            GiveMenuIcons(*bar);
        CXTPCommandBars::TrackPopupMenu(bar, 0, point.x, point.y, this);
    }
    bar->InternalRelease();
}

void CDlgRepositoryBrowser::GiveMenuIcons(CXTPPopupBar& bar)
{
    for (int i = 0; i < bar.GetControlCount(); ++i) {
        CXTPControl* control = bar.GetControl(i);
        for (int icon = 0; icon < int(std::size(kIconCommands)); ++icon) {
            if (UINT(control->GetID()) != kIconCommands[icon] || icon >= m_menuImages.GetImageCount())
                continue;
            if (HICON handle = m_menuImages.ExtractIcon(icon)) {
                control->SetCustomIcon(handle);
                ::DestroyIcon(handle);
            }
        }
    }
}

BOOL CDlgRepositoryBrowser::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5) {
        OnRefresh();
        return TRUE;
    }
    if (pMsg->message == CRepositoryCombo::kEnterMessage && pMsg->hwnd == GetSafeHwnd()) {
        Reauthenticate();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CDlgRepositoryBrowser::OnComboSelect()
{
    const int chosen = m_combo.GetCurSel();
    if (chosen >= 0) {
        CString text;
        m_combo.GetLBText(chosen, text);
        m_combo.SetWindowText(text);
    }
    Reauthenticate();
}

void CDlgRepositoryBrowser::Reauthenticate()
{
    m_combo.GetWindowText(m_url);
    if (m_owner.Authenticate(m_url) && Load(nullptr)) {
        m_tree.Expand(m_tree.GetRootItem(), TVE_EXPAND);
        return;
    }
    m_tree.DeleteAllItems();
    m_list.DeleteAllItems();
    m_current = nullptr;
}

// Only the dialog's own OK button ends it; Enter elsewhere does nothing.
void CDlgRepositoryBrowser::OnOK() {}

void CDlgRepositoryBrowser::OnUpdateMenuCommand(CCmdUI* ui)
{
    ui->Enable(TRUE);
}

void CDlgRepositoryBrowser::OnOpen()
{
    m_combo.GetWindowText(m_url);
    EndDialog(IDOK);
}

bool CDlgRepositoryBrowser::FocusIn(int id) const
{
    HWND item = nullptr;
    GetDlgItem(id, &item);
    const HWND focus = ::GetFocus();
    return focus && focus == item;
}

bool CDlgRepositoryBrowser::AnyFocus() const
{
    return ::GetFocus() != nullptr;
}

CString CDlgRepositoryBrowser::Target() const
{
    if (!m_current)
        return CString();
    const CString folder = ItemUrl(m_current);
    if (FocusIn(kBrowserListId)) {
        const int row = SelectedRow();
        if (row < 0)
            return CString();
        return folder + u"/" + EncodeUrlName(m_list.GetItemText(row, 0));
    }
    return folder;
}

bool CDlgRepositoryBrowser::Run(const ProgressInputs& inputs)
{
    return m_owner.Dialogs().Progress(m_owner.Session(), inputs) == 1;
}

// After a rename or delete made from the tree the folder is gone: its
// parent is shown instead.
void CDlgRepositoryBrowser::ReloadAfterChange(bool treeHadFocus)
{
    if (treeHadFocus && m_current) {
        if (HTREEITEM parent = m_tree.GetParentItem(m_current))
            m_current = parent;
    }
    if (m_current)
        Load(m_current);
}

bool CDlgRepositoryBrowser::PickUrl(CWnd* owner, CString& url)
{
    CDlgRepositoryBrowser browser(m_owner, owner);
    browser.m_url = url;
    if (browser.DoModal() != IDOK)
        return false;
    url = browser.m_url;
    return true;
}

void CDlgRepositoryBrowser::OnShowLog()
{
    const CString target = AnyFocus() ? Target() : CString();
    if (target.IsEmpty())
        return;
    CDlgLog log(m_owner);
    log.m_path = target;
    log.m_urlMode = 1;
    log.DoModal();
}

void CDlgRepositoryBrowser::OnExport()
{
    const CString target = AnyFocus() ? Target() : CString();
    if (target.IsEmpty())
        return;
    const RepositoryContext context{m_owner.RepositoryRoot(), m_owner.LastRepository(), m_owner.ProjectFolder()};
    CDlgExport dialog(context);
    dialog.m_url = target;
    dialog.m_pickUrl = [this](CWnd* owner, CString& url) { return PickUrl(owner, url); };
    if (dialog.DoModal() != IDOK)
        return;
    ProgressInputs inputs;
    inputs.operation = kOpExport;
    inputs.paths = {dialog.m_url};
    inputs.exportFolder = dialog.m_folder;
    inputs.force = true;
    inputs.ignoreExternals = dialog.m_omitExternals != 0;
    Run(inputs);
}

void CDlgRepositoryBrowser::OnCheckout()
{
    const CString target = AnyFocus() ? Target() : CString();
    if (target.IsEmpty())
        return;
    const RepositoryContext context{m_owner.RepositoryRoot(), m_owner.LastRepository(), m_owner.ProjectFolder()};
    CDlgCheckout dialog(context, m_owner.SavedLogins());
    dialog.m_url = target;
    dialog.m_pickUrl = [this](CWnd* owner, CString& url) { return PickUrl(owner, url); };
    if (dialog.DoModal() != IDOK)
        return;
    ProgressInputs inputs;
    inputs.operation = kOpCheckout;
    inputs.paths = {dialog.m_folder};
    inputs.checkoutUrl = dialog.m_url;
    inputs.force = false;
    inputs.depth = dialog.m_depth;
    inputs.ignoreExternals = dialog.m_omitExternals != 0;
    Run(inputs);
}

void CDlgRepositoryBrowser::OnRefresh()
{
    if (m_current)
        Load(m_current);
}

void CDlgRepositoryBrowser::OnCreateFolder()
{
    const CString target = AnyFocus() ? Target() : CString();
    if (target.IsEmpty())
        return;
    CDlgCreateRepository dialog;
    if (dialog.DoModal() != IDOK)
        return;
    ProgressInputs inputs;
    inputs.operation = kOpMkdir;
    inputs.paths = {target + u"/" + dialog.m_name};
    if (Run(inputs))
        ReloadAfterChange(false);
}

void CDlgRepositoryBrowser::OnAddFile()
{
    if (!AnyFocus() || !m_current)
        return;
    CString folder = m_owner.ProjectFolder();
    if (!folder.IsEmpty() && folder.Right(1) != u"/")
        folder += u"/";
    CFileDialog dialog(TRUE, nullptr, nullptr, 518, u"All File (*.*)|*.*|", this);
    dialog.m_ofn.lpstrInitialDir = folder.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    const CString file = dialog.GetPathName();
    if (file.IsEmpty())
        return;
    // The client copies only versioned items, so a file from the disk is
    // imported under its own name into the folder.
    ProgressInputs inputs;
    inputs.operation = kOpImport;
    inputs.paths = {file};
    inputs.importUrl = ItemUrl(m_current) + u"/" + EncodeUrlName(file.Mid(file.ReverseFind(u'/') + 1));
    inputs.includeIgnored = true;
    if (Run(inputs))
        ReloadAfterChange(false);
}

void CDlgRepositoryBrowser::OnAddFolder()
{
    if (!AnyFocus() || !m_current)
        return;
    const CString folder = BrowseForFolder();
    if (folder.IsEmpty())
        return;
    // The client imports a folder's contents: the URL names the new folder
    // so they do not spill into the current one.
    ProgressInputs inputs;
    inputs.operation = kOpImport;
    inputs.paths = {folder};
    inputs.importUrl = ItemUrl(m_current) + u"/" + EncodeUrlName(folder.Mid(folder.ReverseFind(u'/') + 1));
    inputs.includeIgnored = true;
    if (Run(inputs))
        ReloadAfterChange(false);
}

void CDlgRepositoryBrowser::OnRename()
{
    const bool fromTree = FocusIn(kBrowserTreeId);
    const CString target = AnyFocus() ? Target() : CString();
    if (target.IsEmpty())
        return;
    CDlgRename dialog;
    dialog.m_oldPath = target;
    dialog.m_urlMode = 1;
    if (dialog.DoModal() != IDOK)
        return;
    ProgressInputs inputs;
    inputs.operation = kOpMove;
    inputs.paths = {target};
    inputs.destination = dialog.m_newPath;
    inputs.withMessage = true;
    if (Run(inputs))
        ReloadAfterChange(fromTree);
}

void CDlgRepositoryBrowser::OnDelete()
{
    const bool fromTree = FocusIn(kBrowserTreeId);
    const CString target = AnyFocus() ? Target() : CString();
    if (target.IsEmpty())
        return;
    CDlgDeleteRepository dialog;
    dialog.m_url = target;
    if (dialog.DoModal() != IDOK)
        return;
    ProgressInputs inputs;
    inputs.operation = kOpDelete;
    inputs.paths = {target};
    inputs.message = dialog.m_message;
    inputs.withMessage = true;
    if (Run(inputs))
        ReloadAfterChange(fromTree);
}

void CDlgRepositoryBrowser::OnSaveAs()
{
    const int row = SelectedRow();
    if (row < 0 || !m_current)
        return;
    CDlgSaveAs dialog;
    dialog.m_name = m_list.GetItemText(row, 0);
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (!m_list.GetItemText(i, 3).IsEmpty())
            dialog.m_existing.push_back(m_list.GetItemText(i, 0));
    const CString oldName = dialog.m_name;
    if (dialog.DoModal() != IDOK)
        return;
    const CString folder = ItemUrl(m_current);
    ProgressInputs inputs;
    inputs.operation = kOpCopy;
    inputs.paths = {folder + u"/" + EncodeUrlName(oldName)};
    inputs.destination = folder + u"/" + dialog.m_name;
    inputs.withMessage = true;
    if (Run(inputs))
        ReloadAfterChange(false);
}

}  // namespace lumvcssvn
