// The theme view's window (CThemeView.h): the tree over the work folder,
// the preview, the marks and the CSS views tied to the theme.
#include "lumide/views/theme/view/CThemeView.h"

#include "lumide/core/NoSite.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/css/view/CCSSView.h"
#include "lumide/views/theme/ThemeSave.h"
#include "lumide/views/theme/ThemeWorkFolder.h"
#include "lumide/views/theme/view/ThemeViewSite.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
using lumide::theme::ThemeItem;
using lumide::theme::ThemeItemKind;

namespace {

// Shows a theme's extracted work folder as a tree with a preview and four buttons, and packs it
// again on save. A timer started on attaching loads the theme once the window is visible: the
// package is extracted, LoadThemeItems lists the folder, and each tree handle gets a record in
// m_records. The user's mark changes touch the tree alone; SaveToFile collects them with
// TreeItems, lets SaveTheme move the files, and TakeBack returns the outcome. Style sheets open in
// CSS views tracked by window handle, which are saved before packing and closed before the work
// folder is deleted.
constexpr int kButtonHeight = 24;
constexpr int kButtonWidth = 80;
constexpr int kGap = 5;

CString Wide(const std::string& text) { return CString::FromUtf8(text.c_str()); }

// Pairs of a shown text and its patterns, separated by bars and ended by a double bar. InsertFiles
// starts on the first pair.
constexpr char16_t kInsertFilters[] =
    u"Image or Cascade Style Sheet files (*.bmp, *.jpg, *.jpeg, *.jpe, *.jfif, *.gif, *.png, *.css)|"
    u"*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png;*.css|"
    u"Image files (*.bmp, *.jpg, *.jpeg, *.jpe, *.jfif, *.gif, *.png)|*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png|"
    u"Cascade Style Sheet files (*.css)|*.css||";

// The outer popup row is needed because TrackThemeMenu shows sub-menu 0 of the loaded menu. The
// two extern entries are not listed here, since they are appended only for themes that can have
// marks.
const MENUTABLEROW kThemeMenu[] = {
    {MF_POPUP, 0, u"_Theme_"},
    {0, CThemeView::kCmdEdit, u"&Edit"},
    {MF_SEPARATOR, 0, nullptr},
    {0, CThemeView::kCmdNewFolder, u"&New Folder"},
    {0, CThemeView::kCmdNewCss, u"New &CSS"},
    {MF_SEPARATOR, 0, nullptr},
    {0, CThemeView::kCmdInsert, u"&Insert File(s)"},
    {0, CThemeView::kCmdRemove, u"Re&move File(s)"},
    {0, CThemeView::kCmdRename, u"&Rename"},
};

void RegisterThemeMenu()
{
    // Several theme views may open their menus, but the table is registered once for the process.
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), int(CThemeView::kThemeMenuId), kThemeMenu,
                                  int(std::size(kThemeMenu)));
    });
}

}  // namespace

LUM_IMPLEMENT_DYNCREATE(CThemeView, CQDView)

LUM_BEGIN_MESSAGE_MAP(CThemeView, CQDView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_TIMER()
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_MESSAGE(CThemeTreeCtrl::kMsgMarkChanged, OnMarkChanged)
    LUM_ON_MESSAGE(CThemeView::kMsgAskModified, OnAskModified)
LUM_END_MESSAGE_MAP()

CThemeView::CThemeView() = default;

// ChildViews returns only views that passed a dynamic_cast to CCSSView, which is what allows the
// static_cast here.
CThemeView::~CThemeView()
{
    // A tied CSS view that outlives the theme (closed by another road)
    // lets go of it.
    for (CQDView* view : ChildViews())
        static_cast<CCSSView*>(view)->AttachToTheme(nullptr);
}

lumide::theme::ThemeViewSite& CThemeView::Site() const
{
    lumide::theme::ThemeViewSite* site = GetViewHost().ThemeViews();
    return site != nullptr ? *site : lumide::NoSite<lumide::theme::ThemeViewSite>();
}

// May be called again: it does nothing once the tree exists, or while the view has no window of
// its own to be the parent. The controls start with placeholder rectangles, and LayOut gives them
// their real places at the end.
void CThemeView::InitControls()
{
    if (m_tree.GetSafeHwnd() != nullptr || GetSafeHwnd() == nullptr)
        return;
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                      TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP | TVS_EDITLABELS,
                  CRect(0, 0, 0, 0), this, kTreeId);
    m_tree.InitControl();
    m_tree.EnableMultiSelect(TRUE);
    if (m_preview.Create(this)) {
        m_preview.SetDlgCtrlID(int(kPreviewId));
        m_preview.ShowWindow(SW_SHOW);
    }
    // The order matters beyond the layout: ShowSelection enables and disables Delete as
    // m_buttons[1].
    const struct {
        UINT id;
        const char16_t* text;
    } buttons[] = {{kInsertId, u"Insert"}, {kDeleteId, u"Delete"}, {kNewFolderId, u"New Folder"},
                   {kNewCssId, u"New CSS"}};
    for (size_t i = 0; i < std::size(buttons); ++i)
        m_buttons[i].Create(buttons[i].text,
                            WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                            CRect(0, 0, kButtonWidth, kButtonHeight), this, buttons[i].id);
    LayOut();
}

// Also reached from OnSize before InitControls has run, hence the test for the tree. The preview
// and each button are tested too, so one that was not created does not stop the others from being
// placed.
void CThemeView::LayOut()
{
    if (m_tree.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // The strip for the buttons is 24 high with a gap of 5 above and below, so a client height of
    // 600 leaves 566 for the tree and the preview.
    const int bottom = std::max(int(client.top), int(client.bottom) - kButtonHeight - 2 * kGap);
    // The tree takes two fifths of the width, leaves 130 on the right and is at least 210 wide. A
    // width of 1000 gives 400; a width of 300 gives 120, raised to 210.
    const int treeRight = std::max(210, std::min(int(client.right) - 130, int(client.Width()) * 2 / 5));
    m_tree.MoveWindow(0, 0, treeRight, bottom);
    if (m_preview.GetSafeHwnd() != nullptr)
        m_preview.MoveWindow(treeRight + kGap, 0, std::max(0, int(client.right) - treeRight - kGap), bottom);
    // Each button starts 85 after the one before it: at 5, 90, 175 and 260.
    for (size_t i = 0; i < std::size(m_buttons); ++i)
        if (m_buttons[i].GetSafeHwnd() != nullptr)
            m_buttons[i].MoveWindow(kGap + int(i) * (kButtonWidth + kGap), bottom + kGap, kButtonWidth, kButtonHeight);
}

void CThemeView::OnSize(UINT type, int cx, int cy)
{
    CQDView::OnSize(type, cx, cy);
    LayOut();
}

// Attaching only starts the timer; the load itself happens in OnTimer. Without a window there is
// no timer and so no load yet.
int CThemeView::AttachTreeItem(HTREEITEM item)
{
    const int result = CQDView::AttachTreeItem(item);
    if (GetSafeHwnd() != nullptr)
        SetTimer(kLoadTimer, kLoadDelayMs, nullptr);
    return result;
}

// The base must have taken the open arguments before the item is attached, since attaching starts
// the timer that leads to loading.
void CThemeView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDView::InitialiseView(args);
    (void)AttachTreeItem(args.item);
}

void CThemeView::OnTimer(UINT_PTR id)
{
    if (id != kLoadTimer) {
        CQDView::OnTimer(id);
        return;
    }
    // Stopped first because a window timer repeats, and one load is wanted. While the view is
    // hidden the timer is started again, so the visibility test is repeated until the view shows.
    KillTimer(kLoadTimer);
    // Loaded once the view shows, so that it is on screen first.
    if (!IsWindowVisible())
        SetTimer(kLoadTimer, kLoadDelayMs, nullptr);
    else
        (void)LoadTheme();
}

// The name is chosen on the first call with a file path and then kept. Asking NewWorkFolder again
// after extraction would find that folder taken and answer with another one. An empty answer is
// not kept as final: the next call tries again.
const std::string& CThemeView::GetWorkFolder()
{
    const std::string path = GetFilePath().ToUtf8();
    if (m_workFolder.empty() && !path.empty())
        m_workFolder = lumide::theme::NewWorkFolder(Site().CacheFolder(), fs::path(path).filename().string());
    return m_workFolder;
}

// False when there is no path, work folder or tree, or when the package cannot be read or
// extracted. The tree is cleared only after extraction has succeeded, so a failed load leaves the
// items shown before.
bool CThemeView::LoadTheme()
{
    const std::string path = GetFilePath().ToUtf8();
    const std::string work = GetWorkFolder();
    if (path.empty() || work.empty() || m_tree.GetSafeHwnd() == nullptr)
        return false;
    lumide::theme::ThemeViewSite& site = Site();
    // Must be set before InsertItems, because InsertItem shows no marks for a theme in the theme
    // folder.
    m_inThemeFolder = site.IsInThemeFolder(path);
    // Extraction refuses names that leave the folder, links and the item
    // and byte limits.
    CJThemeReader reader;
    if (reader.Load(path.c_str()) != 1 || reader.ExtractFiles(work.c_str(), 0) != 1) {
        site.AddOutputLine(0, Wide("Fail to open file : \"" + path + "\""));
        return false;
    }
    bool hasExtern = false;
    // The records are keyed by tree handles, so both are emptied together; a record left behind
    // would describe an item that is gone.
    m_records.clear();
    m_tree.DeleteAllItems();
    InsertItems(lumide::theme::LoadThemeItems(work, site.ExternFolderOf(path), m_inThemeFolder, hasExtern), TVI_ROOT);
    return true;
}

// Adds one item to the tree and its record to m_records, without its children. The handle returned
// is the key for ItemOf; null means that neither was added.
HTREEITEM CThemeView::InsertItem(const ThemeItem& item, HTREEITEM parent)
{
    HTREEITEM made = m_tree.InsertItem(Wide(item.name).GetString(), parent, TVI_LAST);
    if (made == nullptr)
        return nullptr;
    ThemeItem& record = m_records[made];
    record = item;
    // The tree alone holds the hierarchy. A copy of the children here would go stale with the
    // first insertion or removal.
    record.children.clear();
    // Folders and style sheets show no mark, and CThemeTreeCtrl leaves clicks on unmarked items to
    // the base tree.
    m_tree.SetMark(made, item.kind == ThemeItemKind::Resource && !m_inThemeFolder ? item.mark : lumide::theme::kNoMark);
    return made;
}

void CThemeView::InsertItems(const std::vector<ThemeItem>& items, HTREEITEM parent)
{
    for (const ThemeItem& item : items) {
        HTREEITEM made = InsertItem(item, parent);
        // A failed insertion ends this level: the siblings that follow are not added and the
        // parent is not expanded.
        if (made == nullptr)
            return;
        InsertItems(item.children, made);
    }
    // Expanded after its children are in, as an item without children has nothing to expand. The
    // root is no real item and is left out.
    if (parent != TVI_ROOT)
        m_tree.Expand(parent, TVE_EXPAND);
}

// Null for a handle without a record, which covers null and TVI_ROOT, so callers may pass either.
// The pointer leads into m_records and must not be used after ForgetItem has erased that entry.
// The cast lets const methods share this lookup with those that change the record.
ThemeItem* CThemeView::ItemOf(HTREEITEM item) const
{
    const auto found = m_records.find(item);
    return found != m_records.end() ? const_cast<ThemeItem*>(&found->second) : nullptr;
}

// Searches all records, as they are keyed by handle and not by path. Null when the path is
// unknown.
HTREEITEM CThemeView::FindItem(const std::string& path) const
{
    for (const auto& [window, item] : m_records)
        if (item.path == path)
            return window;
    return nullptr;
}

// Rebuilds the nested items from the tree for a save, in the order shown. The results are copies,
// so whatever SaveTheme changes in them reaches the view only through TakeBack.
std::vector<ThemeItem> CThemeView::TreeItems(HTREEITEM parent) const
{
    std::vector<ThemeItem> items;
    for (HTREEITEM child = m_tree.GetChildItem(parent); child != nullptr; child = m_tree.GetNextSiblingItem(child)) {
        const ThemeItem* record = ItemOf(child);
        if (record == nullptr)
            continue;
        ThemeItem item = *record;
        // Clicks and SetExternState change the mark in the tree and not in the record, so the
        // tree's value is the current one.
        if (item.kind == ThemeItemKind::Resource)
            item.mark = m_tree.GetMark(child);
        item.children = TreeItems(child);
        items.push_back(std::move(item));
    }
    return items;
}

// The saved items carry no tree handles, so they are matched by path. Only resource files are
// written back: a copy out that was refused shows as packed again, and isExtern tells the next
// save where the content is.
void CThemeView::TakeBack(const std::vector<ThemeItem>& items)
{
    for (const ThemeItem& item : items) {
        if (HTREEITEM window = FindItem(item.path); window != nullptr && item.kind == ThemeItemKind::Resource) {
            m_records[window].isExtern = item.isExtern;
            m_records[window].mark = item.mark;
            m_tree.SetMark(window, item.mark);
        }
        TakeBack(item.children);
    }
}

// Changes the marks of the selected resource files and nothing on disk; the contents move at the
// next save. A selection holding only folders or style sheets leaves the theme unmodified.
void CThemeView::SetExternState(bool packed)
{
    if (m_inThemeFolder)
        return;
    bool changed = false;
    for (HTREEITEM window = m_tree.GetFirstSelectedItem(); window != nullptr;
         window = m_tree.GetNextSelectedItem(window)) {
        const ThemeItem* item = ItemOf(window);
        if (item == nullptr || item->kind != ThemeItemKind::Resource)
            continue;
        m_tree.SetMark(window, packed ? lumide::theme::kPackedMark : lumide::theme::kExternMark);
        changed = true;
    }
    if (changed)
        SetModified(TRUE);
}

// The tree sends this before it sets the new mark, so the handler only notes that something
// changed.
LRESULT CThemeView::OnMarkChanged(WPARAM, LPARAM)
{
    SetModified(TRUE);
    return 0;
}

// Answers through IsModified, so unsaved edits in a tied CSS view count as well.
LRESULT CThemeView::OnAskModified(WPARAM, LPARAM)
{
    return IsModified();
}

// Runs when the tree's selection changes and acts only when exactly one item is selected;
// otherwise the preview and the Delete button stay as they were.
void CThemeView::ShowSelection()
{
    if (m_tree.GetSelectedCount() != 1)
        return;
    const ThemeItem* item = ItemOf(m_tree.GetFirstSelectedItem());
    if (item == nullptr)
        return;
    // With theme.css as the one selected item the Delete button is disabled, and the preview is
    // not updated.
    const bool mainSheet = item->kind == ThemeItemKind::StyleSheet && lumide::theme::IsMainStyleSheet(item->name);
    ::EnableWindow(m_buttons[1].GetSafeHwnd(), mainSheet ? FALSE : TRUE);
    if (item->kind == ThemeItemKind::Folder || mainSheet || m_preview.GetSafeHwnd() == nullptr)
        return;
    // An empty packed copy: the extern file is the one to show.
    std::error_code error;
    std::string shown = item->path;
    // On failure file_size returns the largest value rather than 0, so the error needs its own
    // test. A file that is missing or empty is looked for at its extern path, for example
    // images/bg.png below the extern folder.
    if (fs::file_size(shown, error) == 0 || error) {
        const std::string outside = lumide::theme::ExternPathOf(m_workFolder, Site().ExternFolderOf(GetFilePath().ToUtf8()),
                                                                item->path);
        if (!outside.empty())
            shown = outside;
    }
    m_preview.ShowPreview(Cy_XString(shown.c_str()));
}

// Opens the selected style sheet from the work folder in a CSS view and ties that view to this
// theme. Any other kind of item is ignored, so the Return key and a double click may call this
// without checking.
void CThemeView::EditSelected()
{
    const ThemeItem* item = ItemOf(m_tree.GetSelectedItem());
    if (item == nullptr || item->kind != ThemeItemKind::StyleSheet)
        return;
    auto* view = dynamic_cast<CCSSView*>(Site().OpenCssView(Wide(item->path)));
    if (view == nullptr)
        return;
    view->AttachToTheme(this);
    // The window handle is kept rather than the pointer, so that ChildViews can find out whether
    // the view still exists. The search keeps a view that is already listed from being added
    // twice.
    const HWND window = view->GetSafeHwnd();
    if (std::find(m_children.begin(), m_children.end(), window) == m_children.end())
        m_children.push_back(window);
}

// Lists the tied CSS views in the order they were opened. A handle is dropped from the answer when
// its window is gone, when it belongs to another kind of window, or when the view is no longer
// linked to this theme. The entries in m_children stay as they are.
std::vector<CQDView*> CThemeView::ChildViews() const
{
    std::vector<CQDView*> views;
    for (HWND window : m_children) {
        auto* view = dynamic_cast<CCSSView*>(CWnd::FromHandlePermanent(window));
        if (view != nullptr && view->GetLinkedView() == this)
            views.push_back(view);
    }
    return views;
}

void CThemeView::RemoveChildView(CQDView* view)
{
    if (view != nullptr)
        m_children.erase(std::remove(m_children.begin(), m_children.end(), view->GetSafeHwnd()), m_children.end());
}

// Stops at the first view that cannot be saved; those before it are already written. Each view
// goes to its own path in the work folder, which the package is made from.
bool CThemeView::SaveChildViews()
{
    for (CQDView* view : ChildViews())
        if (view->IsModified() && !view->SaveToFile(view->GetFilePath(), TRUE))
            return false;
    return true;
}

// A theme counts as modified when a tied CSS view is, since that view's edits are part of the
// theme and are saved with it.
BOOL CThemeView::IsModified() const
{
    if (CQDView::IsModified())
        return TRUE;
    for (CQDView* view : ChildViews())
        if (view->IsModified())
            return TRUE;
    return FALSE;
}

void CThemeView::UpdateTitle()
{
    CQDView::UpdateTitle();
    for (CQDView* view : ChildViews())
        view->UpdateTitle();
}

BOOL CThemeView::SaveToFile(const CString& target, BOOL)
{
    // Save As would need the theme folder's file dialog; a theme is saved
    // where it is.
    const std::string path = target.ToUtf8();
    // CSS edits must be on disk before the work folder is packed, or the package would hold the
    // old style sheets. If one view fails to save, the theme is not saved at all.
    if (path.empty() || !SaveChildViews())
        return FALSE;
    lumide::theme::ThemeViewSite& site = Site();
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Asked before any content is moved, so answering no leaves the marks and the extern files as
    // they were.
    if (!error && fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none) {
        const CString question = Wide("File is read-only. Do you want to make it writable?\n\"" + path + "\"");
        if (site.Ask(question, u"Confirm", MB_YESNO | MB_ICONQUESTION) != IDYES) {
            site.AddOutputLine(0, Wide("Fail to create file. File is read-only : \"" + path + "\""));
            return FALSE;
        }
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    }
    // A theme is saved only as one of the open project.
    if (GetTreeItem() == nullptr || m_workFolder.empty())
        return FALSE;
    // The order is fixed: collect the items with the tree's marks, let SaveTheme change them, then
    // take them back before the messages appear, so that the tree already shows the outcome behind
    // them.
    std::vector<ThemeItem> items = TreeItems(TVI_ROOT);
    lumide::theme::ThemeSaveResult result =
        lumide::theme::SaveTheme(items, m_workFolder, site.ExternFolderOf(path), path);
    // Marks a move could not make true are back as they were.
    TakeBack(items);
    for (const std::string& message : result.messages)
        (void)site.Ask(Wide(message), u"Error", MB_OK | MB_ICONERROR);
    for (const std::string& line : result.outputLines)
        site.AddOutputLine(0, Wide(line));
    // The view stays modified after a failed write. Moves that were refused do not count as
    // failure here: the package is still written and the save succeeds.
    if (!result.written)
        return FALSE;
    site.ThemeSaved(path, result.anyExtern);
    SetModified(FALSE);
    return TRUE;
}

// Closing discards what was not saved: the work folder is deleted with its edits, while the theme
// file and the extern folder are not touched.
BOOL CThemeView::OnCloseView()
{
    // The tied CSS views go first, the last opened first.
    std::vector<CQDView*> children = ChildViews();
    // The loop runs over a copy of the list, so m_children may change while the frames are
    // destroyed.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (CFrameWnd* frame = (*it)->GetParentFrame())
            frame->DestroyWindow();
    m_children.clear();
    if (!m_workFolder.empty()) {
        // Deleted only after the CSS views are gone, as their files lie in this folder. A failure
        // is ignored and closing goes on.
        std::error_code error;
        fs::remove_all(m_workFolder, error);
    }
    m_records.clear();
    if (m_tree.GetSafeHwnd() != nullptr)
        m_tree.DeleteAllItems();
    return CQDView::OnCloseView();
}

// Finds where a new or inserted item belongs, and returns the tree parent together with its path
// on disk. The two must be used as a pair, or the tree and the work folder would differ. A
// selected folder is itself the target; for images/bg.png it is images; for a file at the top, or
// with nothing selected, it is the work folder and TVI_ROOT.
HTREEITEM CThemeView::TargetFolder(std::string& path) const
{
    path = m_workFolder;
    HTREEITEM caret = m_tree.GetSelectedCount() > 0 ? m_tree.GetSelectedItem() : nullptr;
    const ThemeItem* record = ItemOf(caret);
    if (record == nullptr)
        return TVI_ROOT;
    if (record->kind == ThemeItemKind::Folder) {
        path = record->path;
        return caret;
    }
    HTREEITEM parent = m_tree.GetParentItem(caret);
    if (const ThemeItem* folder = ItemOf(parent)) {
        path = folder->path;
        return parent;
    }
    return TVI_ROOT;
}

// The menu is loaded anew each time, so the extern entries appended for one call do not pile up.
// They are left out in the theme folder, where files have no marks.
void CThemeView::TrackThemeMenu(CPoint screen, bool withMarks)
{
    RegisterThemeMenu();
    CMenu menu;
    if (!menu.LoadMenu(kThemeMenuId))
        return;
    if (CMenu* popup = menu.GetSubMenu(0)) {
        if (withMarks && !m_inThemeFolder) {
            (void)popup->AppendMenu(MF_SEPARATOR, 0, nullptr);
            (void)popup->AppendMenu(MF_STRING, kCmdSetExtern, u"Set Extern");
            (void)popup->AppendMenu(MF_STRING, kCmdUnsetExtern, u"Unset Extern");
        }
        // Owned by the frame the view sits in, which routes the chosen
        // command (and each entry's enabling) back to the active view.
        CWnd* owner = this;
        // Climbs from child window to parent until it reaches a window that is no child, or one
        // without a parent.
        while ((owner->GetStyle() & WS_CHILD) != 0 && owner->GetParent() != nullptr)
            owner = owner->GetParent();
        (void)CXTPCommandBars::TrackPopupMenu(popup, 0, screen.x, screen.y, owner);
    }
    menu.DestroyMenu();
}

void CThemeView::OnContextMenu(CWnd*, CPoint point)
{
    // A position of -1, -1 means that the menu was asked for from the keyboard; it then opens at
    // the tree's top left corner.
    if (point.x == -1 && point.y == -1) {
        CRect rect;
        m_tree.GetWindowRect(&rect);
        point = rect.TopLeft();
    }
    TrackThemeMenu(point, true);
}

// Multi-selection is switched off for the moment of selecting, then on again as InitControls set
// it up.
void CThemeView::SelectAlone(HTREEITEM item)
{
    m_tree.EnableMultiSelect(FALSE);
    m_tree.SelectItem(item);
    m_tree.EnableMultiSelect(TRUE);
    m_tree.EnsureVisible(item);
}

// Makes the folder on disk first and adds the tree item only if that worked, so the tree does not
// show a folder that is not there. The first one in a folder is NewFolder0; if that name exists,
// the next is NewFolder1.
void CThemeView::NewFolder()
{
    std::string folder;
    HTREEITEM parent = TargetFolder(folder);
    const std::string name = lumide::theme::NextFreeName(folder, "NewFolder", "");
    const std::string path = lumide::theme::ChildPathInside(m_workFolder, folder, name);
    std::error_code error;
    if (path.empty() || !fs::create_directory(path, error))
        return;
    ThemeItem item;
    item.name = name;
    item.path = path;
    item.kind = ThemeItemKind::Folder;
    item.madeFolder = true;
    if (HTREEITEM made = InsertItem(item, parent)) {
        SelectAlone(made);
        SetModified(TRUE);
    }
}

// The style sheet starts as an empty file, which is enough for it to be listed, opened and packed.
// Unlike NewFolder, a file that cannot be made is reported in a message box.
void CThemeView::NewStyleSheet()
{
    std::string folder;
    HTREEITEM parent = TargetFolder(folder);
    const std::string name = lumide::theme::NextFreeName(folder, "NewCSS", ".css");
    const std::string path = lumide::theme::ChildPathInside(m_workFolder, folder, name);
    // ChildPathInside refused the name or the folder; an empty path must not reach the stream.
    if (path.empty())
        return;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        (void)Site().Ask(Wide("Cannot create file.\n\"" + path + "\""), u"Error", MB_OK | MB_ICONERROR);
        return;
    }
    file.close();
    ThemeItem item;
    item.name = name;
    item.path = path;
    item.kind = ThemeItemKind::StyleSheet;
    if (HTREEITEM made = InsertItem(item, parent)) {
        SelectAlone(made);
        SetModified(TRUE);
    }
}

// Copies the chosen files into the target folder of the work folder and adds an item for each
// copy. A file that is refused or cannot be copied is skipped and the rest go on; names already
// taken are gathered and shown in one message at the end.
void CThemeView::InsertFiles()
{
    std::string folder;
    HTREEITEM parent = TargetFolder(folder);
    CFileDialog dialog(TRUE, u"*.*", nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_EXPLORER, kInsertFilters,
                       this);
    // Holds the paths of a multiple selection, far more than one file name needs. The dialog only
    // points at the buffer, and the title, so both must live until the paths have been read.
    std::vector<char16_t> buffer(20000, 0);
    dialog.m_ofn.lpstrFile = buffer.data();
    dialog.m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.m_ofn.nFilterIndex = 1;
    const CString title(u"Insert Files");
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return;
    lumide::theme::ThemeViewSite& site = Site();
    std::vector<std::string> refused;
    // The old selection is cleared after TargetFolder has used it, and before the inserted items
    // are selected one by one.
    m_tree.SelectItem(nullptr);
    for (POSITION position = dialog.GetStartPosition(); position != nullptr;) {
        const std::string source = dialog.GetNextPathName(position).ToUtf8();
        const std::string name = fs::path(source).filename().string();
        // A name the folder holds already, in any letter case.
        bool taken = false;
        // The tree is compared without regard to case because the file system may keep bg.png and
        // BG.png apart, and the copy would then not fail.
        for (HTREEITEM child = m_tree.GetChildItem(parent); child != nullptr && !taken;
             child = m_tree.GetNextSiblingItem(child))
            taken = CString(m_tree.GetItemText(child)).CompareNoCase(Wide(name)) == 0;
        if (taken) {
            refused.push_back(name);
            continue;
        }
        const std::string path = lumide::theme::ChildPathInside(m_workFolder, folder, name);
        std::error_code error;
        // With no copy options an existing file is an error and is not overwritten, so a file on
        // disk that the tree does not show is kept too.
        if (path.empty() || !fs::copy_file(source, path, fs::copy_options::none, error)) {
            site.AddOutputLine(0, Wide("Fail to insert file : \"" + name + "\" Different root drive"));
            continue;
        }
        ThemeItem item;
        item.name = name;
        item.path = path;
        item.kind = ThemeItemKind::Resource;
        // The copy has just been put into the work folder, so the content starts as packed;
        // InsertItem shows no mark for it in the theme folder.
        item.mark = lumide::theme::kPackedMark;
        if (HTREEITEM made = InsertItem(item, parent))
            m_tree.SelectItemEx(made, TRUE);
    }
    SetModified(TRUE);
    if (refused.size() == 1) {
        (void)site.Ask(Wide("The File is already exist. Cannot Insert.\n\"" + refused.front() + "\""), u"Error",
                       MB_OK | MB_ICONERROR);
    } else if (!refused.empty()) {
        std::string text = std::to_string(refused.size()) + " Files are already exist. Cannot Insert.";
        for (const std::string& name : refused)
            text += "\n" + name;
        (void)site.Ask(Wide(text), u"Error", MB_OK | MB_ICONERROR);
    }
}

// Erases the records of an item and everything below it. It must run before the tree item is
// deleted, because it walks the tree to find the children.
void CThemeView::ForgetItem(HTREEITEM item)
{
    for (HTREEITEM child = m_tree.GetChildItem(item); child != nullptr; child = m_tree.GetNextSiblingItem(child))
        ForgetItem(child);
    m_records.erase(item);
}

// Deletes from disk first, and the record and tree item only when that worked, so a file that
// stays on disk stays in the tree. False also for a handle without a record.
bool CThemeView::RemoveItem(HTREEITEM item)
{
    const ThemeItem* record = ItemOf(item);
    if (record == nullptr)
        return false;
    std::error_code error;
    if (record->kind == ThemeItemKind::Folder) {
        // A folder that cannot go keeps its item and its children.
        if (fs::remove_all(record->path, error) == static_cast<std::uintmax_t>(-1) || error)
            return false;
    } else {
        // A view of the file goes first.
        for (CQDView* view : ChildViews())
            if (view->GetFilePath().ToUtf8() == record->path)
                if (CFrameWnd* frame = view->GetParentFrame())
                    frame->DestroyWindow();
        if (!fs::remove(record->path, error)) {
            Site().AddOutputLine(0, Wide("Fail to delete file : \"" + record->name + "\""));
            return false;
        }
    }
    // The record pointer is dead after this line.
    ForgetItem(item);
    m_tree.DeleteItem(item);
    return true;
}

// The handles are collected before anything is removed, because deleting items during the walk
// would break the step to the next sibling.
void CThemeView::RemoveSelected()
{
    // Children before their parents, so that each item is removed once.
    std::vector<HTREEITEM> chosen;
    std::function<void(HTREEITEM)> collect = [&](HTREEITEM parent) {
        for (HTREEITEM child = m_tree.GetChildItem(parent); child != nullptr; child = m_tree.GetNextSiblingItem(child)) {
            collect(child);
            if (m_tree.IsSelected(child))
                chosen.push_back(child);
        }
    };
    collect(TVI_ROOT);
    bool removed = false;
    // Checked again since an earlier removal may have taken the record along. RemoveItem stands on
    // the left of the or, so it still runs after an earlier success; the other way round, only the
    // first item would go.
    for (HTREEITEM item : chosen)
        if (m_records.count(item) != 0)
            removed = RemoveItem(item) || removed;
    if (removed)
        SetModified(TRUE);
}

// Replaces the leading folder in the paths of everything below a renamed item. From /w/a/ to
// /w/b/, the path /w/a/x.png keeps x.png and becomes /w/b/x.png. An item without children changes
// nothing.
void CThemeView::RenamePaths(HTREEITEM item, const std::string& from, const std::string& to)
{
    for (HTREEITEM child = m_tree.GetChildItem(item); child != nullptr; child = m_tree.GetNextSiblingItem(child)) {
        if (ThemeItem* record = ItemOf(child); record != nullptr && record->path.compare(0, from.size(), from) == 0)
            record->path = to + record->path.substr(from.size());
        RenamePaths(child, from, to);
    }
}

// Renames on disk first, then in the record, the label and the paths below. It returns false in
// every case because it sets the label text itself, both for the new name and for putting the old
// one back.
bool CThemeView::EndLabelEdit(const NMTVDISPINFOW& info)
{
    HTREEITEM item = info.item.hItem;
    ThemeItem* record = ItemOf(item);
    if (record == nullptr)
        return false;
    const std::string typed = info.item.pszText != nullptr ? CString(info.item.pszText).ToUtf8() : std::string();
    // Refused or cancelled: the label shows the item's name again.
    auto refuse = [&](const std::string& line) {
        if (!line.empty())
            Site().AddOutputLine(0, Wide(line));
        m_tree.SetItemText(item, Wide(record->name).GetString());
        return false;
    };
    // Escape gives no text, and an unchanged name needs no work; both restore the label without an
    // output line.
    if (typed.empty() || typed == record->name)
        return refuse(std::string());
    const std::string folder = fs::path(record->path).parent_path().string();
    // The typed name is joined to the item's present folder, so a rename cannot move the item
    // elsewhere.
    const std::string path = lumide::theme::ChildPathInside(m_workFolder, folder, typed);
    if (path.empty())
        return refuse("Fail to rename. \"" + typed + "\" is no name in the theme.");
    if (record->kind != ThemeItemKind::Folder) {
        const std::string refusal = lumide::theme::RefusedExtensionChange(record->name, typed);
        if (!refusal.empty())
            return refuse(refusal);
    }
    std::error_code error;
    // On a file system that ignores case, renaming bg.png to BG.png finds the path existing, but
    // as the same file; the equivalence test lets that through.
    if (fs::exists(path, error) && !fs::equivalent(path, record->path, error))
        return refuse("Fail to rename. " + std::string(std::strerror(EEXIST)));
    fs::rename(record->path, path, error);
    if (error)
        return refuse("Fail to rename. " + error.message());
    // Kept before the record changes, as RenamePaths needs the old path. The slashes added below
    // limit the match to paths under that folder.
    const std::string old = record->path;
    record->path = path;
    record->name = typed;
    m_tree.SetItemText(item, Wide(typed).GetString());
    RenamePaths(item, old + "/", path + "/");
    SetModified(TRUE);
    return false;
}

// Handles the buttons first, then the menu commands in two groups, and leaves everything else to
// the base. Each menu group works out one enabled state and uses it both for showing the entry and
// for running it, so the two cannot disagree.
BOOL CThemeView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A button click arrives with code 0, the same as CN_COMMAND. Handler info means that the
    // caller only asks who would handle the command, so nothing is run then.
    if (nCode == CN_COMMAND && pHandlerInfo == nullptr) {
        // The buttons.
        switch (nID) {
        case kNewFolderId:
            NewFolder();
            return TRUE;
        case kNewCssId:
            NewStyleSheet();
            return TRUE;
        case kInsertId:
            InsertFiles();
            return TRUE;
        case kDeleteId:
            RemoveSelected();
            return TRUE;
        default:
            break;
        }
    }
    if (nID == kCmdNewFolder || nID == kCmdNewCss || nID == kCmdRemove || nID == kCmdRename || nID == kCmdInsert) {
        const UINT selected = m_tree.GetSafeHwnd() != nullptr ? m_tree.GetSelectedCount() : 0;
        const ThemeItem* caret = selected == 1 ? ItemOf(m_tree.GetSelectedItem()) : nullptr;
        // With three items selected Remove is enabled, while New Folder, New CSS, Insert and
        // Rename need exactly one. Rename is refused for the main style sheet as well.
        bool enabled = nID == kCmdRemove ? selected > 0 : selected == 1;
        if (nID == kCmdRename)
            enabled = enabled && caret != nullptr &&
                      !(caret->kind == ThemeItemKind::StyleSheet && lumide::theme::IsMainStyleSheet(caret->name));
        if (nCode == CN_UPDATE_COMMAND_UI) {
            if (pExtra != nullptr)
                static_cast<CCmdUI*>(pExtra)->Enable(enabled ? TRUE : FALSE);
            return TRUE;
        }
        if (nCode == CN_COMMAND) {
            if (enabled && nID == kCmdNewFolder)
                NewFolder();
            else if (enabled && nID == kCmdNewCss)
                NewStyleSheet();
            else if (enabled && nID == kCmdInsert)
                InsertFiles();
            else if (enabled && nID == kCmdRemove)
                RemoveSelected();
            else if (enabled && nID == kCmdRename)
                m_tree.EditLabel(m_tree.GetSelectedItem());
            // A disabled command is still taken as handled, so it does not travel on to the base.
            return TRUE;
        }
    }
    if (nID == kCmdEdit || nID == kCmdSetExtern || nID == kCmdUnsetExtern) {
        const bool oneSheet = m_tree.GetSelectedCount() == 1 && ItemOf(m_tree.GetSelectedItem()) != nullptr &&
                              ItemOf(m_tree.GetSelectedItem())->kind == ThemeItemKind::StyleSheet;
        // Edit needs a single style sheet. The extern commands accept any selection outside the
        // theme folder, because SetExternState skips what is no resource file.
        const bool enabled = nID == kCmdEdit ? oneSheet : !m_inThemeFolder && m_tree.GetSelectedCount() > 0;
        if (nCode == CN_UPDATE_COMMAND_UI) {
            if (pExtra != nullptr)
                static_cast<CCmdUI*>(pExtra)->Enable(enabled ? TRUE : FALSE);
            return TRUE;
        }
        if (nCode == CN_COMMAND && enabled) {
            if (nID == kCmdEdit)
                EditSelected();
            else
                SetExternState(nID == kCmdUnsetExtern);
        }
        if (nCode == CN_COMMAND)
            return TRUE;
    }
    return CQDView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Only notifications of the tree are looked at. Those answered with TRUE end here; a selection
// change updates the preview and then goes on to the base.
BOOL CThemeView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == kTreeId) {
        if (header->code == TVN_SELCHANGED)
            ShowSelection();
        if (header->code == TVN_BEGINLABELEDITW) {
            // One item at a time, never the main sheet, never a file a
            // view has open.
            const ThemeItem* record = ItemOf(reinterpret_cast<const NMTVDISPINFOW*>(lParam)->item.hItem);
            // A result of TRUE stops the edit before it begins. The refused flag also guards the
            // loop below: without a record it is already set, so the null pointer is not read
            // there.
            bool refused = m_tree.GetSelectedCount() != 1 || record == nullptr ||
                           (record->kind == ThemeItemKind::StyleSheet && lumide::theme::IsMainStyleSheet(record->name));
            for (CQDView* view : ChildViews())
                if (!refused && view->GetFilePath().ToUtf8() == record->path) {
                    Site().AddOutputLine(0, Wide("Fail to rename on editing : \"" + record->path + "\""));
                    refused = true;
                }
            *pResult = refused ? TRUE : FALSE;
            return TRUE;
        }
        if (header->code == TVN_ENDLABELEDITW) {
            *pResult = EndLabelEdit(*reinterpret_cast<const NMTVDISPINFOW*>(lParam)) ? TRUE : FALSE;
            return TRUE;
        }
        // Double-clicking anything but a style sheet does nothing more, as EditSelected checks the
        // kind.
        if (header->code == NM_DBLCLK) {
            EditSelected();
            *pResult = 0;
            return TRUE;
        }
    }
    return CQDView::OnNotify(wParam, lParam, pResult);
}

// Acts only on key presses sent to the tree's own window; the edit box of a label is a different
// window. A key in the list is used up even when it had nothing to do, such as F2 with two items
// selected.
BOOL CThemeView::PreTranslateMessage(MSG* msg)
{
    // The tree's own keys; a label being edited keeps its keys.
    if (msg != nullptr && msg->message == WM_KEYDOWN && m_tree.GetSafeHwnd() != nullptr &&
        msg->hwnd == m_tree.GetSafeHwnd()) {
        switch (msg->wParam) {
        case VK_RETURN:
            EditSelected();
            return TRUE;
        case VK_DELETE:
            RemoveSelected();
            return TRUE;
        case VK_F7:
            NewFolder();
            return TRUE;
        case VK_INSERT:
            InsertFiles();
            return TRUE;
        case VK_F2:
            if (m_tree.GetSelectedCount() == 1)
                m_tree.EditLabel(m_tree.GetSelectedItem());
            return TRUE;
        case VK_APPS: {
            CPoint at;
            ::GetCursorPos(&at);
            // Opened from this key the menu comes without the two extern entries; OnContextMenu
            // asks for them.
            TrackThemeMenu(at, false);
            return TRUE;
        }
        default:
            break;
        }
        // Space: the first selected resource file decides for all.
        if (msg->wParam == VK_SPACE && !m_inThemeFolder) {
            for (HTREEITEM window = m_tree.GetFirstSelectedItem(); window != nullptr;
                 window = m_tree.GetNextSelectedItem(window)) {
                const ThemeItem* item = ItemOf(window);
                if (item != nullptr && item->kind == ThemeItemKind::Resource) {
                    // An extern mark turns to packed and any other to extern. If the first file is
                    // extern and the second packed, both end as packed.
                    SetExternState(m_tree.GetMark(window) == lumide::theme::kExternMark);
                    break;
                }
            }
            // Space is used up even when no resource file is selected; in the theme folder it goes
            // to the base instead.
            return TRUE;
        }
    }
    return CQDView::PreTranslateMessage(msg);
}
