// The bookmark pane (CBarBookmark.h).
#include "lumide/panes/bookmark/CBarBookmark.h"

#include "lumide/bookmarks/BookmarkEditorSync.h"
#include "lumide/bookmarks/BookmarkGoTo.h"
#include "lumide/bookmarks/CQDBookmarkStore.h"
#include "lumide/core/FileOpenSite.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPCommandBarsOffice2013Theme.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/object/CCmdUI.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <iterator>
#include <mutex>

using namespace lumide::bookmarks;

namespace {

// A new command needs three places: kCommands in HandleCommand, a case in Enabled and a case in
// Run. HandleCommand turns away an id outside kCommands, and Enabled answers false for an id it
// has no case for, so the command would stay grey.
constexpr UINT kToggle = 33195;
constexpr UINT kPrevious = 33199;
constexpr UINT kNext = 33200;
// In this pair the previous command has the higher id, unlike kPrevious and kNext, so don't derive
// the direction from the order of the ids.
constexpr UINT kPreviousInDocument = 32057;
constexpr UINT kNextInDocument = 32056;
constexpr UINT kClear = 33202;
constexpr UINT kClearInDocument = 33218;
constexpr UINT kDelete = 33207;
constexpr UINT kDeleteAll = 33208;
constexpr UINT kEnableAll = 33209;
constexpr UINT kRename = 33284;
constexpr UINT kGoTo = 33285;
constexpr UINT kToolBarId = 1001;

// A 0 is a separator: ten entries give seven buttons in four groups. Delete, delete all, enable
// all, rename and go to have no button; the list's right-click menu offers them.
constexpr UINT kToolBarButtons[] = {kToggle, 0, kPrevious, kNext, 0, kPreviousInDocument, kNextInDocument, 0,
                                    kClear, kClearInDocument};

// The text before the line break is the status bar prompt, the text after it the button's tooltip.
constexpr STRINGTABLEROW kStrings[] = {
    {kToggle, u"Toggle Bookmark\nToggle Bookmark"},
    {kPrevious, u"Previous Bookmark\nPrevious Bookmark"},
    {kNext, u"Next Bookmark\nNext Bookmark"},
    {kPreviousInDocument, u"Previous Bookmark in Document\nPrevious Bookmark in Document"},
    {kNextInDocument, u"Next Bookmark in Document\nNext Bookmark in Document"},
    {kClear, u"Clear Bookmarks\nClear Bookmarks"},
    {kClearInDocument, u"Clear Bookmarks in Document\nClear Bookmarks in Document"},
};

// Dialog 1025: the list over the whole pane (the toolbar is laid above it).
void RegisterBookmarkPaneResources()
{
    // The constructor calls this for every pane object; the flag lets the registration happen once
    // per process, even with panes made on several threads.
    static std::once_flag once;
    std::call_once(once, [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
        t.fontName = u"MS Shell Dlg";
        t.pointSize = 8;
        t.cx = 300;
        t.cy = 120;
        // LVS_EDITLABELS is what lets EditLabel rename a row in place, and LVS_SHOWSELALWAYS keeps
        // the selected row visible while an editor has the focus.
        t.items = {{u"SysListView32", WORD(kListId), u"", 0, 0, 300, 120,
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS, 0}};
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kTemplateId, t);
        // A toolbar resource already present under this id in some module wins; the built-in
        // button list is only the fallback.
        if (!lummfc::FindResourceBlockInModules(RT_TOOLBAR, MAKEINTRESOURCEW(kToolBarResource)))
            lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(kToolBarResource), kToolBarButtons,
                                     std::size(kToolBarButtons));
        lummfc::RegisterStringTable(module, kStrings, int(std::size(kStrings)));
    });
}

// A path without a buffer becomes an empty string, so no null pointer reaches FromUtf8.
CString PathText(const Cy_XString& path) { return CString::FromUtf8(path.GetString() ? path.GetString() : ""); }

bool HasMarker(CLumcodeedit& editor)
{
    return editor.FindMarker(0, int(codeedit::MarkerMask(codeedit::kMarkerBookmark)), 1) >= 0;
}

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CBarBookmark, CQDPane)

LUM_BEGIN_MESSAGE_MAP(CBarBookmark, CQDPane)
    LUM_ON_WM_SIZE()
    LUM_ON_MESSAGE(WM_CHECKLIST_CHANGED, OnCheckChanged)
    LUM_ON_NOTIFY(NM_DBLCLK, kListId, OnListDoubleClick)
    LUM_ON_NOTIFY(NM_RCLICK, kListId, OnListRightClick)
    LUM_ON_NOTIFY(LVN_ENDLABELEDIT, kListId, OnListEndEdit)
    LUM_ON_NOTIFY(CBN_XTP_EXECUTE, kFilterBoxId, OnFilterChosen)
LUM_END_MESSAGE_MAP()

CBarBookmark::CBarBookmark(BookmarkEditorSync& sync, BookmarkPaneSite* site, CWnd* parent)
    : CQDPane(kTemplateId, parent), m_sync(&sync), m_site(site != nullptr ? site : &m_noSite)
{
    // Has to happen before the dialog window is created from kTemplateId. The initializer above
    // also points m_site at m_noSite when no site is given, so the other methods use m_site
    // without a null check.
    RegisterBookmarkPaneResources();
}

CBarBookmark::~CBarBookmark() = default;

// Carries bookmarks from the store to the editor; UpdateFromEditor goes the other way. A null page
// counts as "", the source page. Without a list window RebuildList returns at once, so this also
// works on a pane that was never created.
void CBarBookmark::CheckBookmarks(const Cy_XString& path, CLumcodeedit& editor, const char* page)
{
    ++m_checks;
    m_sync->ApplyToEditor(PathText(path), editor, CString::FromUtf8(page ? page : ""));
    RebuildList();
}

void CBarBookmark::UpdateFromEditor(const Cy_XString& path, CLumcodeedit& editor, const char* page)
{
    // Called on every change of the editor's text: the list is shown anew
    // only when a bookmark moved.
    if (m_sync->SyncFromEditor(PathText(path), editor, CString::FromUtf8(page ? page : "")))
        RebuildList();
}

void CBarBookmark::SetSync(BookmarkEditorSync& sync)
{
    if (m_sync == &sync)
        return;
    // Only the address is kept, so the object must outlive the pane or be replaced here first. The
    // list is rebuilt at once because the handlers use list row numbers as indexes into the
    // current store's rows.
    m_sync = &sync;
    RebuildList();
}

BOOL CBarBookmark::OnInitDialog()
{
    // The base class goes first, then the list is subclassed: the columns, styles and rows below
    // all need the control attached to m_list.
    CQDPane::OnInitDialog();
    m_list.SubclassDlgItem(kListId, this);
    m_list.InitControl(TRUE);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    m_list.InsertColumn(0, u"Bookmark", LVCFMT_LEFT, 130);
    m_list.InsertColumn(1, u"File", LVCFMT_LEFT, 300);
    m_list.InsertColumn(2, u"Line Number", LVCFMT_LEFT, 100);
    m_list.InsertColumn(3, u"Type", LVCFMT_LEFT, 70);
    m_list.SetUseCheckAllButton();
    // If the toolbar can't be made or loaded, the pane still opens with its list. FilterBox then
    // returns null and FillFilterBox does nothing.
    if (m_toolBar.CreateToolBar(WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_ALIGN_TOP, this, kToolBarId) &&
        m_toolBar.LoadToolBar(kToolBarResource)) {
        m_toolBar.SetPaintManager(new CXTPCommandBarsOffice2013Theme());
        // The box's caption as a label before it, beginning the group.
        if (CXTPControl* label = m_toolBar.GetControls()->Add(xtpControlLabel, 0)) {
            label->SetCaption(u"Project Filter: ");
            label->SetBeginGroup(TRUE);
        }
        if (auto* box = dynamic_cast<CXTPControlComboBox*>(m_toolBar.GetControls()->Add(xtpControlComboBox,
                                                                                        kFilterBoxId))) {
            box->SetWidth(kFilterBoxWidth);
            box->SetDropDownWidth(kFilterDropDownWidth);
            box->SetDropDownListStyle(TRUE);
            // Completion from the box's own entries.
            box->EnableAutoComplete(TRUE);
        }
    }
    // Comes after the list and the filter box are set up, since it fills both.
    RebuildList();
    LayOut();
    return TRUE;
}

// Null while the toolbar has no window or holds no such combo box; callers must check.
CXTPControlComboBox* CBarBookmark::FilterBox()
{
    if (m_toolBar.GetSafeHwnd() == nullptr || m_toolBar.GetControls() == nullptr)
        return nullptr;
    return dynamic_cast<CXTPControlComboBox*>(m_toolBar.GetControls()->FindControl(kFilterBoxId));
}

void CBarBookmark::FillFilterBox()
{
    CXTPControlComboBox* box = FilterBox();
    if (box == nullptr)
        return;
    // The entries are brought up to date before they are read. A position in the box is taken as
    // the filter's index, both here and in OnFilterChosen, so the two must keep the same order.
    // With 3 strings in the box and 5 entries, the loop adds entries 3 and 4.
    CQDBookmarkStore& store = m_sync->Store();
    store.UpdateFilterEntries();
    const std::vector<CString>& entries = store.FilterEntries();
    // Entries are only ever added.
    for (int i = box->GetCount(); i < int(entries.size()); ++i)
        box->AddString(entries[size_t(i)].GetString());
    box->SetCurSel(store.GetFilter());
}

// Fills the list so that list row i shows store.Rows()[i]. The check, rename and go-to handlers
// rely on this match, so code that changes the store's rows must call this afterwards.
void CBarBookmark::RebuildList()
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    // While this is set, OnCheckChanged and OnFilterChosen ignore what they are told. Otherwise
    // setting the checks would write back to the store, and a selection notice from the filter box
    // could start another rebuild inside this one.
    m_filling = true;
    FillFilterBox();
    CQDBookmarkStore& store = m_sync->Store();
    store.RebuildList();
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    int row = 0;
    for (const BookmarkRow& bookmark : store.Rows()) {
        _xmlNode* element = bookmark.element;
        const int at = m_list.InsertItem(row++, CQDBookmarkStore::IdOf(element).GetString());
        m_list.SetItemText(at, 1, CQDBookmarkStore::FileOf(element).GetString());
        m_list.SetItemText(at, 2, CString::FromUtf8(std::to_string(CQDBookmarkStore::LineOf(element))).GetString());
        m_list.SetItemText(at, 3, CQDBookmarkStore::TypeOf(element).GetString());
        m_list.SetCheck(at, CQDBookmarkStore::IsEnabled(element));
        // DeleteAllItems dropped the list's own selection; it is restored from the flag kept in
        // the store's row.
        if (bookmark.selected)
            m_list.SetItemState(at, LVIS_SELECTED, LVIS_SELECTED);
    }
    m_list.RefreshState();
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
    m_filling = false;
}

void CBarBookmark::OnProjectOpened()
{
    // Only the filter at index 1 makes the list depend on the project opened here; under any other
    // filter the list is left as it is.
    if (m_sync->Store().GetFilter() == 1)
        RebuildList();
}

// Copies the list's selection into the store's rows. SelectedCount answers from those flags, so
// the right-click menu and F2 call this before they ask it. The loop stops at the shorter of the
// two, in case list and store differ in length.
void CBarBookmark::ReadListSelection()
{
    std::vector<BookmarkRow>& rows = m_sync->Store().Rows();
    for (int row = 0; row < int(rows.size()) && row < m_list.GetItemCount(); ++row)
        rows[size_t(row)].selected = (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

LRESULT CBarBookmark::OnCheckChanged(WPARAM wParam, LPARAM lParam)
{
    std::vector<BookmarkRow>& rows = m_sync->Store().Rows();
    const int row = int(lParam);
    // lParam is the row and wParam the new check state. A row outside the store's range is
    // ignored.
    if (!m_filling && row >= 0 && row < int(rows.size()))
        CQDBookmarkStore::SetEnabled(rows[size_t(row)].element, wParam != 0);
    return 0;
}

// Accepts any row number: the -1 that GetNextItem gives for no selection ends here, as does a
// missing open site.
void CBarBookmark::GoToRow(int row)
{
    std::vector<BookmarkRow>& rows = m_sync->Store().Rows();
    lumide::FileOpenSite* site = m_site->OpenSite();
    if (row < 0 || row >= int(rows.size()) || site == nullptr)
        return;
    BookmarkGoTo(*site, *m_sync).GoToBookmark(rows[size_t(row)].element);
}

void CBarBookmark::OnListDoubleClick(NMHDR*, LRESULT* result)
{
    if (result != nullptr)
        *result = 0;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row >= 0)
        GoToRow(row);
}

void CBarBookmark::OnListEndEdit(NMHDR* header, LRESULT* result)
{
    if (result != nullptr)
        *result = 0;
    const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(header);
    std::vector<BookmarkRow>& rows = m_sync->Store().Rows();
    // The text is null when the user cancels the edit.
    if (info == nullptr || info->item.pszText == nullptr || info->item.iItem < 0 || info->item.iItem >= int(rows.size()))
        return;
    const CString text(info->item.pszText);
    // An empty name is refused: the result stays 0 and the list keeps the old label.
    if (text.IsEmpty())
        return;
    CQDBookmarkStore::Rename(rows[size_t(info->item.iItem)].element, text);
    m_list.SetItemText(info->item.iItem, 0, text.GetString());
    // For LVN_ENDLABELEDIT a nonzero result accepts the new label.
    if (result != nullptr)
        *result = 1;
}

void CBarBookmark::OnListRightClick(NMHDR*, LRESULT* result)
{
    if (result != nullptr)
        *result = 0;
    // Has to come before the Enabled calls below, which count the selected rows in the store.
    ReadListSelection();
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    // Menu 259's first pop-up.
    menu.AppendMenu(MF_STRING, kGoTo, u"&Goto Bookmark");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, kRename, u"&Rename");
    menu.AppendMenu(MF_STRING, kDelete, u"&Delete");
    menu.AppendMenu(MF_STRING, kDeleteAll, u"Delete &All");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, kEnableAll, u"&Enable All Bookmarks");
    for (UINT id : {kGoTo, kRename, kDelete, kDeleteAll, kEnableAll})
        if (!Enabled(id))
            menu.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    POINT at{};
    ::GetCursorPos(&at);
    // With TPM_RETURNCMD the chosen id is returned instead of being sent as a command, so Run is
    // called directly; 0 means the menu was dismissed. Grey items can't be chosen, so Enabled
    // isn't asked again.
    const UINT chosen = CXTPCommandBars::TrackPopupMenu(&menu, TPM_RETURNCMD, at.x, at.y, this);
    menu.DestroyMenu();
    if (chosen != 0)
        Run(chosen);
}

void CBarBookmark::OnFilterChosen(NMHDR*, LRESULT* result)
{
    if (result != nullptr)
        *result = 1;
    CXTPControlComboBox* box = FilterBox();
    // Choices made by FillFilterBox itself are skipped; only the user's choice sets the filter.
    if (box == nullptr || m_filling)
        return;
    m_sync->Store().SetFilter(box->GetCurSel());
    RebuildList();
}

// Decides both the grey state of a command and whether HandleCommand runs it. With two rows
// selected, delete is enabled while rename and go to are not, as they need exactly one.
bool CBarBookmark::Enabled(UINT id)
{
    CQDBookmarkStore& store = m_sync->Store();
    CString file, type;
    CLumcodeedit* editor = nullptr;
    switch (id) {
    case kToggle:
        return m_site->ActiveEditor(file, editor, type) && editor != nullptr;
    case kPreviousInDocument:
    case kNextInDocument:
    case kClearInDocument:
        return m_site->ActiveEditor(file, editor, type) && editor != nullptr && HasMarker(*editor);
    case kPrevious:
    case kNext:
    case kClear:
    case kDeleteAll:
        return store.HasBookmarks();
    case kDelete:
        return store.SelectedCount() > 0;
    case kRename:
    case kGoTo:
        return store.SelectedCount() == 1;
    case kEnableAll:
        return store.AnyRowDisabled();
    default:
        return false;
    }
}

void CBarBookmark::Toggle()
{
    CString file, type;
    CLumcodeedit* editor = nullptr;
    if (!m_site->ActiveEditor(file, editor, type) || editor == nullptr)
        return;
    m_sync->Toggle(file, *editor, type, m_site->ProjectPath());
    RebuildList();
}

void CBarBookmark::MoveInDocument(bool forward)
{
    CString file, type;
    CLumcodeedit* editor = nullptr;
    if (!m_site->ActiveEditor(file, editor, type) || editor == nullptr)
        return;
    const int mask = int(codeedit::MarkerMask(codeedit::kMarkerBookmark));
    const int caret = editor->GetCaretLine();
    int line = editor->FindMarker(forward ? caret + 1 : caret - 1, mask, forward ? 1 : -1);
    if (line < 0)  // round the document's end
        line = editor->FindMarker(forward ? 0 : editor->GetLineCount() - 1, mask, forward ? 1 : -1);
    if (line < 0)
        return;
    editor->GotoLine(line);
    editor->SetFocus();
}

// Doesn't ask Enabled; the callers check first. The selection is read from the list before any
// command, so delete works on the rows selected now.
void CBarBookmark::Run(UINT id)
{
    CQDBookmarkStore& store = m_sync->Store();
    ReadListSelection();
    lumide::FileOpenSite* site = m_site->OpenSite();
    switch (id) {
    case kToggle:
        Toggle();
        break;
    case kPreviousInDocument:
    case kNextInDocument:
        MoveInDocument(id == kNextInDocument);
        break;
    case kPrevious:
    case kNext: {
        const int row = store.NextBookmark(id == kNext);
        if (row >= 0) {
            // Leaves the found row as the only selected one. The next Run reads this selection
            // back into the store.
            for (int i = 0; i < m_list.GetItemCount(); ++i)
                m_list.SetItemState(i, i == row ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
            GoToRow(row);
        }
        break;
    }
    case kClear:
    // Both commands empty the store the same way. Without an open site nothing is removed and the
    // list is just rebuilt.
    case kDeleteAll:
        if (site != nullptr)
            store.ClearAll(*site);
        RebuildList();
        break;
    case kClearInDocument: {
        CString file, type;
        CLumcodeedit* editor = nullptr;
        if (site != nullptr && m_site->ActiveEditor(file, editor, type))
            store.ClearInDocument(file, *site);
        RebuildList();
        break;
    }
    case kDelete:
        if (site != nullptr)
            store.DeleteSelected(*site);
        RebuildList();
        break;
    case kEnableAll:
        store.EnableAll();
        RebuildList();
        break;
    case kRename: {
        const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
        if (row >= 0) {
            // EditLabel works only when the list has the focus. The new name arrives later, in
            // OnListEndEdit.
            m_list.SetFocus();
            (void)m_list.EditLabel(row);
        }
        break;
    }
    case kGoTo:
        GoToRow(m_list.GetNextItem(-1, LVNI_SELECTED));
        break;
    default:
        break;
    }
}

// TRUE means the id belongs to this pane, even when the command is disabled and nothing runs, so
// it isn't passed on to another handler.
BOOL CBarBookmark::HandleCommand(UINT id, int code, void* extra)
{
    static constexpr UINT kCommands[] = {kToggle,  kPrevious,  kNext,      kPreviousInDocument, kNextInDocument, kClear,
                                         kClearInDocument, kDelete, kDeleteAll, kEnableAll, kRename, kGoTo};
    if (std::find(std::begin(kCommands), std::end(kCommands), id) == std::end(kCommands))
        return FALSE;
    if (code == CN_UPDATE_COMMAND_UI) {
        if (extra != nullptr)
            static_cast<CCmdUI*>(extra)->Enable(Enabled(id));
        return TRUE;
    }
    if (code != CN_COMMAND)
        return FALSE;
    if (Enabled(id))
        Run(id);
    return TRUE;
}

BOOL CBarBookmark::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The toolbar's buttons come here first.
    if ((nCode == CN_COMMAND && pExtra == nullptr) || nCode == CN_UPDATE_COMMAND_UI)
        if (HandleCommand(nID, nCode, pExtra))
            return TRUE;
    return CQDPane::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CBarBookmark::PreTranslateMessage(MSG* pMsg)
{
    // F2 in the list renames its one selected row.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F2 && pMsg->hwnd == m_list.GetSafeHwnd()) {
        // During a label edit the key goes to the edit box's window, so the test above fails and
        // F2 doesn't start a second rename. With no row or several selected, the key goes on to
        // the base class.
        ReadListSelection();
        if (m_sync->Store().SelectedCount() == 1) {
            Run(kRename);
            return TRUE;
        }
    }
    return CQDPane::PreTranslateMessage(pMsg);
}

// Called at the end of OnInitDialog and again on every WM_SIZE.
void CBarBookmark::LayOut()
{
    LayOutBelowToolBar(m_toolBar, m_list);
}

void CBarBookmark::OnSize(UINT type, int cx, int cy)
{
    CQDPane::OnSize(type, cx, cy);
    LayOut();
}
