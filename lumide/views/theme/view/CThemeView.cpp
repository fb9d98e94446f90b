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
#include "lummfc/frame/CFrameWnd.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
using lumide::theme::ThemeItem;
using lumide::theme::ThemeItemKind;

namespace {

constexpr int kButtonHeight = 24;
constexpr int kButtonWidth = 80;
constexpr int kGap = 5;

CString Wide(const std::string& text) { return CString::FromUtf8(text.c_str()); }

}  // namespace

LUM_IMPLEMENT_DYNCREATE(CThemeView, CQDView)

LUM_BEGIN_MESSAGE_MAP(CThemeView, CQDView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_TIMER()
    LUM_ON_MESSAGE(CThemeTreeCtrl::kMsgMarkChanged, OnMarkChanged)
    LUM_ON_MESSAGE(CThemeView::kMsgAskModified, OnAskModified)
LUM_END_MESSAGE_MAP()

CThemeView::CThemeView() = default;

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

void CThemeView::InitControls()
{
    if (m_tree.GetSafeHwnd() != nullptr || GetSafeHwnd() == nullptr)
        return;
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                      TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP,
                  CRect(0, 0, 0, 0), this, kTreeId);
    m_tree.InitControl();
    m_tree.EnableMultiSelect(TRUE);
    if (m_preview.Create(this)) {
        m_preview.SetDlgCtrlID(int(kPreviewId));
        m_preview.ShowWindow(SW_SHOW);
    }
    // The editing commands of the tree are not offered yet: their buttons
    // stay disabled.
    const struct {
        UINT id;
        const char16_t* text;
    } buttons[] = {{kInsertId, u"Insert"}, {kDeleteId, u"Delete"}, {kNewFolderId, u"New Folder"},
                   {kNewCssId, u"New CSS"}};
    for (size_t i = 0; i < std::size(buttons); ++i)
        m_buttons[i].Create(buttons[i].text, WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON,
                            CRect(0, 0, kButtonWidth, kButtonHeight), this, buttons[i].id);
    LayOut();
}

void CThemeView::LayOut()
{
    if (m_tree.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int bottom = std::max(int(client.top), int(client.bottom) - kButtonHeight - 2 * kGap);
    const int treeRight = std::max(210, std::min(int(client.right) - 130, int(client.Width()) * 2 / 5));
    m_tree.MoveWindow(0, 0, treeRight, bottom);
    if (m_preview.GetSafeHwnd() != nullptr)
        m_preview.MoveWindow(treeRight + kGap, 0, std::max(0, int(client.right) - treeRight - kGap), bottom);
    for (size_t i = 0; i < std::size(m_buttons); ++i)
        if (m_buttons[i].GetSafeHwnd() != nullptr)
            m_buttons[i].MoveWindow(kGap + int(i) * (kButtonWidth + kGap), bottom + kGap, kButtonWidth, kButtonHeight);
}

void CThemeView::OnSize(UINT type, int cx, int cy)
{
    CQDView::OnSize(type, cx, cy);
    LayOut();
}

int CThemeView::AttachTreeItem(HTREEITEM item)
{
    const int result = CQDView::AttachTreeItem(item);
    if (GetSafeHwnd() != nullptr)
        SetTimer(kLoadTimer, kLoadDelayMs, nullptr);
    return result;
}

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
    KillTimer(kLoadTimer);
    // Loaded once the view shows, so that it is on screen first.
    if (!IsWindowVisible())
        SetTimer(kLoadTimer, kLoadDelayMs, nullptr);
    else
        (void)LoadTheme();
}

const std::string& CThemeView::GetWorkFolder()
{
    const std::string path = GetFilePath().ToUtf8();
    if (m_workFolder.empty() && !path.empty())
        m_workFolder = lumide::theme::NewWorkFolder(Site().CacheFolder(), fs::path(path).filename().string());
    return m_workFolder;
}

bool CThemeView::LoadTheme()
{
    const std::string path = GetFilePath().ToUtf8();
    const std::string work = GetWorkFolder();
    if (path.empty() || work.empty() || m_tree.GetSafeHwnd() == nullptr)
        return false;
    lumide::theme::ThemeViewSite& site = Site();
    m_inThemeFolder = site.IsInThemeFolder(path);
    // Extraction refuses names that leave the folder, links and the item
    // and byte limits.
    CJThemeReader reader;
    if (reader.Load(path.c_str()) != 1 || reader.ExtractFiles(work.c_str(), 0) != 1) {
        site.AddOutputLine(0, Wide("Fail to open file : \"" + path + "\""));
        return false;
    }
    bool hasExtern = false;
    m_records.clear();
    m_tree.DeleteAllItems();
    m_items = lumide::theme::LoadThemeItems(work, site.ExternFolderOf(path), m_inThemeFolder, hasExtern);
    InsertItems(m_items, TVI_ROOT);
    return true;
}

void CThemeView::InsertItems(std::vector<ThemeItem>& items, HTREEITEM parent)
{
    for (ThemeItem& item : items) {
        HTREEITEM made = m_tree.InsertItem(Wide(item.name).GetString(), parent, TVI_LAST);
        if (made == nullptr)
            return;
        m_records[made] = &item;
        m_tree.SetMark(made, item.kind == ThemeItemKind::Resource ? item.mark : lumide::theme::kNoMark);
        InsertItems(item.children, made);
    }
    if (parent != TVI_ROOT)
        m_tree.Expand(parent, TVE_EXPAND);
}

ThemeItem* CThemeView::ItemOf(HTREEITEM item) const
{
    const auto found = m_records.find(item);
    return found != m_records.end() ? found->second : nullptr;
}

HTREEITEM CThemeView::FindItem(const std::string& path) const
{
    for (const auto& [window, item] : m_records)
        if (item->path == path)
            return window;
    return nullptr;
}

void CThemeView::ReadMarks()
{
    for (const auto& [window, item] : m_records)
        if (item->kind == ThemeItemKind::Resource)
            item->mark = m_tree.GetMark(window);
}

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

LRESULT CThemeView::OnMarkChanged(WPARAM, LPARAM)
{
    SetModified(TRUE);
    return 0;
}

LRESULT CThemeView::OnAskModified(WPARAM, LPARAM)
{
    return IsModified();
}

void CThemeView::ShowSelection()
{
    if (m_tree.GetSelectedCount() != 1)
        return;
    const ThemeItem* item = ItemOf(m_tree.GetFirstSelectedItem());
    if (item == nullptr)
        return;
    const bool mainSheet = item->kind == ThemeItemKind::StyleSheet && lumide::theme::IsMainStyleSheet(item->name);
    if (item->kind == ThemeItemKind::Folder || mainSheet || m_preview.GetSafeHwnd() == nullptr)
        return;
    // An empty packed copy: the extern file is the one to show.
    std::error_code error;
    std::string shown = item->path;
    if (fs::file_size(shown, error) == 0 || error) {
        const std::string outside = lumide::theme::ExternPathOf(m_workFolder, Site().ExternFolderOf(GetFilePath().ToUtf8()),
                                                                item->path);
        if (!outside.empty())
            shown = outside;
    }
    m_preview.ShowPreview(Cy_XString(shown.c_str()));
}

void CThemeView::EditSelected()
{
    const ThemeItem* item = ItemOf(m_tree.GetSelectedItem());
    if (item == nullptr || item->kind != ThemeItemKind::StyleSheet)
        return;
    auto* view = dynamic_cast<CCSSView*>(Site().OpenCssView(Wide(item->path)));
    if (view == nullptr)
        return;
    view->AttachToTheme(this);
    const HWND window = view->GetSafeHwnd();
    if (std::find(m_children.begin(), m_children.end(), window) == m_children.end())
        m_children.push_back(window);
}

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

bool CThemeView::SaveChildViews()
{
    for (CQDView* view : ChildViews())
        if (view->IsModified() && !view->SaveToFile(view->GetFilePath(), TRUE))
            return false;
    return true;
}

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
    if (path.empty() || !SaveChildViews())
        return FALSE;
    lumide::theme::ThemeViewSite& site = Site();
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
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
    ReadMarks();
    lumide::theme::ThemeSaveResult result =
        lumide::theme::SaveTheme(m_items, m_workFolder, site.ExternFolderOf(path), path);
    // Marks a move could not make true are back as they were.
    for (const auto& [window, item] : m_records)
        if (item->kind == ThemeItemKind::Resource)
            m_tree.SetMark(window, item->mark);
    for (const std::string& message : result.messages)
        (void)site.Ask(Wide(message), u"Error", MB_OK | MB_ICONERROR);
    for (const std::string& line : result.outputLines)
        site.AddOutputLine(0, Wide(line));
    if (!result.written)
        return FALSE;
    site.ThemeSaved(path, result.anyExtern);
    SetModified(FALSE);
    return TRUE;
}

BOOL CThemeView::OnCloseView()
{
    // The tied CSS views go first, the last opened first.
    std::vector<CQDView*> children = ChildViews();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (CFrameWnd* frame = (*it)->GetParentFrame())
            frame->DestroyWindow();
    m_children.clear();
    if (!m_workFolder.empty()) {
        std::error_code error;
        fs::remove_all(m_workFolder, error);
    }
    m_records.clear();
    if (m_tree.GetSafeHwnd() != nullptr)
        m_tree.DeleteAllItems();
    return CQDView::OnCloseView();
}

BOOL CThemeView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nID == kCmdEdit || nID == kCmdSetExtern || nID == kCmdUnsetExtern) {
        const bool oneSheet = m_tree.GetSelectedCount() == 1 && ItemOf(m_tree.GetSelectedItem()) != nullptr &&
                              ItemOf(m_tree.GetSelectedItem())->kind == ThemeItemKind::StyleSheet;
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

BOOL CThemeView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == kTreeId) {
        if (header->code == TVN_SELCHANGED)
            ShowSelection();
        if (header->code == NM_DBLCLK) {
            EditSelected();
            *pResult = 0;
            return TRUE;
        }
    }
    return CQDView::OnNotify(wParam, lParam, pResult);
}

BOOL CThemeView::PreTranslateMessage(MSG* msg)
{
    if (msg != nullptr && msg->message == WM_KEYDOWN && m_tree.GetSafeHwnd() != nullptr &&
        (msg->hwnd == m_tree.GetSafeHwnd() || ::IsChild(m_tree.GetSafeHwnd(), msg->hwnd))) {
        if (msg->wParam == VK_RETURN) {
            EditSelected();
            return TRUE;
        }
        // Space: the first selected resource file decides for all.
        if (msg->wParam == VK_SPACE && !m_inThemeFolder) {
            for (HTREEITEM window = m_tree.GetFirstSelectedItem(); window != nullptr;
                 window = m_tree.GetNextSelectedItem(window)) {
                const ThemeItem* item = ItemOf(window);
                if (item != nullptr && item->kind == ThemeItemKind::Resource) {
                    SetExternState(m_tree.GetMark(window) == lumide::theme::kExternMark);
                    break;
                }
            }
            return TRUE;
        }
    }
    return CQDView::PreTranslateMessage(msg);
}
