// The grid contents editor dialog: its start, layout, split bar, tab
// windows, OK and Close, and the core's questions answered over windows
// (DlgEditGridCtse.h). The source view, the property pane and the menus
// with the key routing are in the sibling sources.
#include "lumide/contents/ui/gridctse/DlgEditGridCtse.h"

#include "lumide/contents/ui/gridctse/DlgEditGridCtseSmall.h"
#include "lumide/resources/GridCtseResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace lc = lumide::contents;
using namespace lumide;

namespace {

// The main frame's accelerator table, translated while the source view
// is shown.
constexpr UINT kMainFrameAccelerators = 128;
// An extended window style bit that CreateTabWnd clears together with WS_EX_CLIENTEDGE, so the tab
// strips are drawn without either edge.
constexpr DWORD kStaticEdge = 0x00020000;

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CDlgEditGridCtse, CQDResizeDialog)

LUM_BEGIN_MESSAGE_MAP(CDlgEditGridCtse, CQDResizeDialog)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_DESTROY()
    LUM_ON_WM_NCHITTEST()
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_MESSAGE(WM_SPLITBAR_MOVED, OnSplitBarMoved)
    LUM_ON_MESSAGE(lc::kMsgFormButtonDown, OnFormButton)
    LUM_ON_MESSAGE(lc::kMsgFormButtonUp, OnFormButton)
    LUM_ON_MESSAGE(lc::kMsgColumnSelected, OnGridSelection)
    LUM_ON_MESSAGE(lc::kMsgRowSelected, OnGridSelection)
    LUM_ON_MESSAGE(lc::kMsgCellSelected, OnGridSelection)
    LUM_ON_MESSAGE(lc::kMsgHeadSelected, OnGridSelection)
    LUM_ON_MESSAGE(lc::kMsgBodySelected, OnGridSelection)
    LUM_ON_MESSAGE(lc::kMsgSummSelected, OnGridSelection)
    LUM_ON_MESSAGE(lc::kMsgSubCellChanged, OnGridSelection)
    LUM_ON_MESSAGE(2026, OnGridRButtonDown)
    LUM_ON_MESSAGE(2131, OnGridResizing)
    LUM_ON_MESSAGE(2132, OnGridResizing)
    LUM_ON_MESSAGE(XTPWM_PROPERTYGRID_NOTIFY, OnPropGridNotify)
    LUM_ON_CONTROL(CBN_SELCHANGE, kIdGridCtsePseudo, OnPseudoChanged)
LUM_END_MESSAGE_MAP()

// ---- the tab windows ----------------------------------------------------------------------------

int CDlgEditGridCtse::CQdCtseTabWnd::GetCurSel() const { return GetSafeHwnd() ? CXTPTabCtrl::GetCurSel() : -1; }

// Gives -1 rather than 0 while the strip has no window, so "no window" and "no tabs" can be told
// apart.
int CDlgEditGridCtse::CQdCtseTabWnd::GetItemCount() const
{
    return GetSafeHwnd() ? CXTPTabCtrl::GetItemCount() : -1;
}

int CDlgEditGridCtse::CQdCtseTabWnd::AppendTab(const CString& text)
{
    if (!GetSafeHwnd())
        return -1;
    // Inserting at the current count appends: with two tabs present the new one goes in at index
    // 2.
    return int(InsertItem(GetItemCount(), text.GetString()));
}

CString CDlgEditGridCtse::CQdCtseTabWnd::GetTabText(int index) const
{
    if (!GetSafeHwnd())
        return CString();
    // Room for 255 characters and the ending zero. SyncFormatTabs compares what comes back with
    // the model's text.
    char16_t buffer[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = 256;
    if (!GetItem(index, &item))
        return CString();
    return CString(buffer);
}

void CDlgEditGridCtse::CQdCtseTabWnd::SetTabText(int index, const CString& text)
{
    if (!GetSafeHwnd())
        return;
    // TCITEMW wants a writable pointer, though setting an item only reads it. The copy outlives
    // the call because SendMessage returns after the control has handled the message.
    CString copy = text;
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char16_t*>(copy.GetString());
    (void)SendMessage(TCM_SETITEMW, WPARAM(index), LPARAM(&item));
}

int CDlgEditGridCtse::CQdCtseTabWnd::SelectTab(int index)
{
    if (!GetSafeHwnd())
        return -1;
    // The dialog hears of the selection only if the control really ended on index, so a refused
    // index is not reported. Selecting the tab that is already current is reported again.
    const int previous = SetCurSel(index);
    if (CXTPTabCtrl::GetCurSel() == index)
        m_owner.OnTabSelected(GetDlgCtrlID(), index);
    return previous;
}

int CDlgEditGridCtse::CQdCtseTabWnd::TabAt(CPoint point) const
{
    if (!GetSafeHwnd())
        return -1;
    TCHITTESTINFO hit{};
    hit.pt = point;
    return HitTest(&hit);
}

void CDlgEditGridCtse::CQdCtseTabWnd::OnSelChange()
{
    // The base class handles the change first; the index is read after it and passed on.
    // OnTabSelected drops the report while SyncFormatTabs is at work.
    CXTPTabCtrl::OnSelChange();
    m_owner.OnTabSelected(GetDlgCtrlID(), CXTPTabCtrl::GetCurSel());
}

// ---- construction and the request ---------------------------------------------------------------

CDlgEditGridCtse::CDlgEditGridCtse(CWnd* pParent, lc::GridCtseEditorSite& site)
    : CQDResizeDialog(kIdGridCtseDialog, pParent, 0)
    , m_site(site)
    , m_core(*this)
{
    // Registered in the constructor so that it comes before DoModal and before OnInitDialog loads
    // the accelerator tables.
    RegisterGridCtseResources();
}

CDlgEditGridCtse::~CDlgEditGridCtse() = default;

void CDlgEditGridCtse::TakeRequest(const formedits::ContentsEditorRequest& request, const Cy_XString& formPath)
{
    m_core.TakeRequest(request, formPath);
    // Copied at once, so GetContents() gives the request's text even if the start fails and
    // OnInitDialog ends the dialog without going through OnOK or OnCancel.
    m_strContents = m_core.Contents();
}

CRect CDlgEditGridCtse::ChildRect(int id) const
{
    CRect rect;
    if (CWnd* child = GetDlgItem(id)) {
        child->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

// The position is the frame's outer corner in dialog coordinates, but the size is its client area,
// so a border is not counted. A frame at (10, 40), 504 wide with 2-pixel borders, gives x = 10 and
// width = 500.
void CDlgEditGridCtse::FormFrame(int& x, int& y, int& width, int& height)
{
    CRect frame;
    if (CWnd* view = GetDlgItem(kIdGridCtseView))
        view->GetClientRect(&frame);
    const CRect place = ChildRect(kIdGridCtseView);
    x = place.left;
    y = place.top;
    width = frame.Width();
    height = frame.Height();
}

// ---- the start ----------------------------------------------------------------------------------

BOOL CDlgEditGridCtse::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    const HWND self = GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, IDCANCEL), ::GetDlgItem(self, IDOK)}, 1);
    SetMinSize(CSize(400, 300));
    // PreTranslateMessage translates keys only when both tables are loaded; if either is missing,
    // neither view has its accelerators.
    m_hAccel = lummfc::LoadAcceleratorsFromModules(kIdGridCtseAccelerators);
    m_hMainAccel = lummfc::LoadAcceleratorsFromModules(kMainFrameAccelerators);

    // The steps run in the order they depend on each other, and the first failure skips the rest.
    // Of these failures, only that of the pane shows a message from here.
    bool started = m_core.CreateDesignForm() != 0;
    if (started && !CreatePropertyGrid()) {
        ShowMessage("Fail to create 'Grid Contents Editor'", "Error", MB_ICONERROR);
        started = false;
    }
    // The split bar needs the design form's window and the pane. CreateTabWindows selects
    // "Formats", which runs ShowSource(0) through OnTabSelected, so that call comes before
    // CreateSourceEditor has made the source editor.
    started = started && CreateSplitBar() && CreateTabWindows() && CreateSourceEditor();
    if (!started) {
        // EndDialog is called directly, not through OnCancel, so the core's OnClose does not run.
        // OnDestroy still releases whatever was created.
        EndDialog(IDCANCEL);
        return FALSE;
    }

    // The state list spans the pane's width, keeping its own top and height.
    const CRect grid = ChildRect(kIdGridCtseProperty);
    CRect pseudo = ChildRect(kIdGridCtsePseudo);
    m_cmbPseudo.MoveWindow(grid.left, pseudo.top, grid.Width(), pseudo.Height());

    // The anchors come after the state list has its final place and before the saved placement is
    // loaded, so a restored dialog size already moves the children by them.
    SetResizeAnchors();
    m_wndSplitBar.Invalidate();
    LayoutDesignForm();
    m_wndPropGrid.ShowHelp(FALSE);
    m_wndPropGrid.SetPropertySort(xtpGridSortAlphabetical);
    (void)AutoLoadPlacement(u"DailogLayouts\\GridContentsEdit");

    if (!m_core.LoadFormatTabs()) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    SyncFormatTabs();
    m_core.SetApplied(false);
    m_bApplied = 0;
    // Read-only has to be set on both ways of editing, the source text and the pane. The format
    // menu checks the core's flag itself.
    if (m_core.IsReadOnly()) {
        m_wndSource.SetReadOnly(TRUE);
        m_wndPropGrid.m_bReadOnly = 1;
        m_wndPropGrid.SetReadOnly(1);
    }
    // OK starts disabled. PreTranslateMessage enables it once the source text is modified or the
    // undo list holds an entry.
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(FALSE);
    return TRUE;
}

int CDlgEditGridCtse::CreateSplitBar()
{
    lc::CQdGridCtse* form = m_core.DesignForm();
    if (m_faults.splitBar || !form || !form->GetWindowHandle() || !m_wndPropGrid.GetSafeHwnd())
        return 0;
    if (!m_wndSplitBar.Create(WS_CHILD | WS_VISIBLE, CRect(), this, kIdGridCtseSplitBar))
        return 0;
    // The left pane is the frame, not the design form lying over it. The bar therefore moves the
    // frame, and LayoutDesignForm has to bring the form after it.
    m_wndSplitBar.SetPanes(GetDlgItem(kIdGridCtseView), &m_wndPropGrid);
    LayoutDesignForm();
    return 1;
}

std::unique_ptr<CDlgEditGridCtse::CQdCtseTabWnd> CDlgEditGridCtse::CreateTabWnd(int placeholder)
{
    if (m_faults.tabWindow)
        return nullptr;
    auto tabs = std::make_unique<CQdCtseTabWnd>(*this);
    const CRect place = ChildRect(placeholder);
    // The strip takes over the placeholder's rectangle and gets its id plus 100, as 1390 gives
    // 1490. OnTabSelected and SetResizeAnchors go by the new id.
    if (!tabs->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, place, this, UINT(placeholder + 100)))
        return nullptr;
    tabs->ModifyStyle(WS_BORDER, 0);
    // SWP_FRAMECHANGED makes the window work out its frame again; without it the removed edges
    // could stay in the cached frame.
    tabs->ModifyStyleEx(WS_EX_CLIENTEDGE | kStaticEdge, WS_EX_NOPARENTNOTIFY, SWP_FRAMECHANGED);
    return tabs;
}

int CDlgEditGridCtse::CreateTabWindows()
{
    m_pFormatTab = CreateTabWnd(kIdGridCtseTabHolder);
    m_pViewTab = m_pFormatTab ? CreateTabWnd(kIdGridCtseViewTabHolder) : nullptr;
    if (!m_pFormatTab || !m_pViewTab)
        return 0;
    (void)m_pFormatTab->SetMinTabWidth(1);
    (void)m_pViewTab->AppendTab(u"Formats");
    (void)m_pViewTab->AppendTab(u"Design Source");
    (void)m_pViewTab->SelectTab(0);
    return 1;
}

void CDlgEditGridCtse::SetResizeAnchors()
{
    // Each point is the share of the dialog's growth that a corner follows, top left first, then
    // bottom right. If the dialog grows by 100 x 50, the view (stay, both) grows by 100 x 50, the
    // pane (right, both) moves 100 to the right and grows 50 taller, and the view tabs (bottom,
    // both) move down 50 and widen by 100.
    const CXTPResizePoint stay(0, 0), right(1, 0), bottom(0, 1), both(1, 1);
    SetResize(IDOK, both, both);
    SetResize(IDCANCEL, both, both);
    SetResize(kIdGridCtseProperty, right, both);
    SetResize(kIdGridCtseView, stay, both);
    SetResize(kIdGridCtseFormatTabs, stay, right);
    SetResize(kIdGridCtseViewTabs, bottom, both);
    SetResize(kIdGridCtseSplitBar, right, both);
    SetResize(kIdGridCtseSource, stay, both);
    SetResize(kIdGridCtsePseudo, right, right);
}

void CDlgEditGridCtse::LayoutDesignForm(int trim)
{
    lc::CQdGridCtse* form = m_core.DesignForm();
    const HWND window = form ? form->GetWindowHandle() : nullptr;
    if (!window)
        return;
    // The form's parent is the dialog (FormParent), so the frame's rectangle in dialog coordinates
    // can be used for MoveWindow as it is.
    const CRect place = ChildRect(kIdGridCtseView);
    ::MoveWindow(window, place.left, place.top, place.Width(), place.Height(), TRUE);
    // The window covers the whole frame, but the form lays itself out in a width less trim: for a
    // frame 600 wide, OnSize passes 3 and the form gets 597.
    form->Resize(place.Width() - trim, place.Height(), true);
    form->InvalidateGrid();
}

// ---- size, split bar, hit test ------------------------------------------------------------------

void CDlgEditGridCtse::OnSize(UINT nType, int cx, int cy)
{
    // The base class moves the children by their anchors first; LayoutDesignForm then reads the
    // frame's new place. WM_SIZE can also arrive before the design form or split bar exists, hence
    // the checks.
    CQDResizeDialog::OnSize(nType, cx, cy);
    if (m_core.DesignForm())
        LayoutDesignForm(3);
    if (nType != SIZE_MINIMIZED && m_wndSplitBar.GetSafeHwnd()) {
        m_wndSplitBar.ResetPanesPos();
        m_wndSplitBar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

LRESULT CDlgEditGridCtse::OnSplitBarMoved(WPARAM, LPARAM lParam)
{
    lc::CQdGridCtse* form = m_core.DesignForm();
    if (!form || !form->GetWindowHandle() || !m_wndSplitBar.GetSafeHwnd() || !m_wndPropGrid.GetSafeHwnd() ||
        !m_cmbPseudo.GetSafeHwnd())
        return 0;
    // The low word is the distance and the high word its direction: 12 with 1 means 12 pixels to
    // the right, 12 with any other value means 12 to the left. Moving right widens the format tabs
    // and narrows the state list, whose right edge stays put.
    const int distance = HIWORD(lParam) == 1 ? int(LOWORD(lParam)) : -int(LOWORD(lParam));
    if (m_pFormatTab && m_pFormatTab->GetSafeHwnd()) {
        CRect tabs = ChildRect(kIdGridCtseFormatTabs);
        tabs.right += distance;
        m_pFormatTab->MoveWindow(&tabs);
    }
    CRect pseudo = ChildRect(kIdGridCtsePseudo);
    pseudo.left += distance;
    m_cmbPseudo.MoveWindow(&pseudo);
    LayoutDesignForm();
    // The places after the drag become the base for the anchors. Without this, the next resize of
    // the dialog would put these windows back where they were before the drag.
    for (const UINT id : {UINT(kIdGridCtseView), UINT(kIdGridCtseProperty), UINT(kIdGridCtseSplitBar),
                          UINT(kIdGridCtseFormatTabs), UINT(kIdGridCtsePseudo)})
        (void)ResetResizePos(id);
    return 0;
}

LRESULT CDlgEditGridCtse::OnNcHitTest(CPoint point)
{
    // A hit on the minimise box is passed off as client area, so a mouse press there does not
    // start the system's minimise.
    const LRESULT hit = CQDResizeDialog::DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    return hit == HTMINBUTTON ? LRESULT(HTCLIENT) : hit;
}

// ---- OK, Close, destroy -------------------------------------------------------------------------

void CDlgEditGridCtse::OnOK()
{
    // A source text that ApplySource does not take keeps the dialog open, and the core's OnOK is
    // not reached.
    if (m_bSourceShown && !ApplySource())
        return;
    const int result = m_core.OnOK();
    m_strContents = m_core.Contents();
    EndDialog(result);
}

void CDlgEditGridCtse::OnCancel()
{
    // The core knows nothing of the source editor's window, so both flags are handed over just
    // before OnClose decides. A result of 0 means stay open; any other value ends the dialog.
    m_core.SetSourceModified(m_wndSource.GetSafeHwnd() && m_wndSource.GetModify());
    m_core.SetApplied(m_bApplied != 0);
    const int result = m_core.OnClose();
    if (result == 0)
        return;
    m_strContents = m_core.Contents();
    EndDialog(result);
}

void CDlgEditGridCtse::OnDestroy()
{
    // WM_DESTROY reaches the dialog before its child windows are destroyed, so the design form and
    // the strips can still be taken down here. After a failed start either strip may be null.
    CQDResizeDialog::OnDestroy();
    m_core.ReleaseDesignForm();
    for (auto* tabs : {m_pFormatTab.get(), m_pViewTab.get()})
        if (tabs && tabs->GetSafeHwnd()) {
            (void)tabs->DeleteAllItems();
            tabs->DestroyWindow();
        }
}

// ---- the tab events -----------------------------------------------------------------------------

void CDlgEditGridCtse::SyncFormatTabs()
{
    if (!m_pFormatTab || !m_pFormatTab->GetSafeHwnd())
        return;
    lc::GridCtseTabs& model = m_core.FormatTabs();
    // While this is set, OnTabSelected ignores reports from the strip. Otherwise a half-rebuilt
    // strip could feed its selection back to the core and enter this method again.
    m_bSyncingTabs = true;
    // The strip is rebuilt only when a count or a text differs. An added format shows in the
    // count, a renamed one in the text comparison, which stops at the first difference.
    bool same = m_pFormatTab->GetItemCount() == model.GetItemCount();
    for (int i = 0; same && i < model.GetItemCount(); ++i)
        same = m_pFormatTab->GetTabText(i).ToUtf8() == model.GetTabText(i);
    if (!same) {
        (void)m_pFormatTab->DeleteAllItems();
        for (const std::string& text : model.Texts())
            (void)m_pFormatTab->AppendTab(CString::FromUtf8(text));
    }
    // SetCurSel is used instead of SelectTab, which would report the selection. A rebuild also
    // loses the selection, so it is put back here.
    if (m_pFormatTab->CXTPTabCtrl::GetCurSel() != model.GetCurSel())
        (void)m_pFormatTab->SetCurSel(model.GetCurSel());
    m_pFormatTab->m_nCurrent = model.current;
    m_bSyncingTabs = false;
}

void CDlgEditGridCtse::OnTabSelected(int id, int index)
{
    if (m_bSyncingTabs)
        return;
    if (id == kIdGridCtseFormatTabs) {
        if (m_bSourceShown)
            return;
        // A value still typed in the pane's in-place edit is applied first.
        CTiPropGridItem* row = static_cast<CTiPropGridItem*>(m_wndPropGrid.GetSelectedItem());
        // This must come before SelectTab: the typed value belongs to the format still current,
        // and after the change it would be applied to the newly selected one.
        CWnd* focus = CWnd::GetFocus();
        if (row && focus && dynamic_cast<CTiPropGridInplaceEdit*>(focus)) {
            CString typed;
            focus->GetWindowText(typed);
            row->SetValue(typed);
            (void)m_core.ApplyEditedValue(row->GetName().ToUtf8(), typed.ToUtf8(), m_wndPropGrid.IsStyleItem(row) != 0);
        }
        // The core decides what the click leads to, so the strip is then set from its model rather
        // than left as clicked.
        m_core.SelectTab(index);
        SyncFormatTabs();
        return;
    }
    if (id == kIdGridCtseViewTabs && m_pViewTab) {
        m_pViewTab->m_nCurrent = index;
        // Index 1 is "Design Source", the second tab appended in CreateTabWindows; every other
        // index shows the design view.
        ShowSource(index == 1 ? 1 : 0);
    }
}

// ---- the commands -------------------------------------------------------------------------------

bool CDlgEditGridCtse::IsEditorCommand(UINT id) const
{
    // This must accept the same ids as the switch in RunCommand. An id accepted here but missing
    // there would be swallowed, since OnCommand returns TRUE for it without anything having run.
    return (id >= 33123 && id <= 33137 && id != 33134) || id == 33288 || (id >= 33186 && id <= 33190 && id != 33187);
}

void CDlgEditGridCtse::RunCommand(UINT id)
{
    switch (id) {
    case 33123: m_core.OnAddFormat(); break;
    case 33124: m_core.OnDeleteFormat(); break;
    case 33125: m_core.OnCopyAndAddFormat(); break;
    case 33126: m_core.OnRenameFormat(); break;
    case 33127: m_core.OnCut(); break;
    case 33128: m_core.OnCopy(); break;
    case 33129: m_core.OnPaste(); break;
    case 33130: m_core.OnAdd(); break;
    case 33131: m_core.OnInsert(); break;
    case 33132: m_core.OnDelete(); break;
    case 33133: m_core.OnMergeCells(); break;
    case 33135: m_core.OnSameSize(); break;
    case 33136: m_core.OnUndo(); break;
    case 33137: m_core.OnRedo(); break;
    case 33186: m_core.OnAddColumn(); break;
    case 33188: m_core.OnAddBodyRow(); break;
    case 33189: m_core.OnAddHeadRow(); break;
    case 33190: m_core.OnAddSummRow(); break;
    case 33288: m_core.OnSplitCell(); break;
    default: return;
    }
    // Commands can add, delete or rename formats, so the tabs are matched to the model after each
    // one. An unknown id has already returned above.
    SyncFormatTabs();
    Invalidate();
}

BOOL CDlgEditGridCtse::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // lParam is 0 for menu items and accelerators; controls send their window handle. While the
    // source view is shown, editor commands go to the base class instead.
    if (lParam == 0 && !m_bSourceShown && IsEditorCommand(id)) {
        RunCommand(id);
        return TRUE;
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}

// ---- the core's questions -----------------------------------------------------------------------

int CDlgEditGridCtse::AskYesNoCancel(const std::string& text, const std::string& caption)
{
    // The check below matches the question word for word. If the core's wording changed, a Yes in
    // the source view would no longer take the edited text first.
    const int answer = MsgBox(GetSafeHwnd(), CString::FromUtf8(text), CString::FromUtf8(caption).GetString(),
                              MB_YESNOCANCEL | MB_ICONQUESTION);
    // Saving from the source view takes its text first; a text that does
    // not parse keeps the dialog open.
    if (answer == IDYES && text == "Save changes?" && m_bSourceShown && !ApplySource())
        return IDCANCEL;
    return answer;
}

void CDlgEditGridCtse::ShowMessage(const std::string& text, const std::string& caption, unsigned icon)
{
    (void)MsgBox(GetSafeHwnd(), CString::FromUtf8(text), CString::FromUtf8(caption).GetString(), MB_OK | icon);
}

void CDlgEditGridCtse::Beep() { (void)::MessageBeep(MB_ICONWARNING); }

bool CDlgEditGridCtse::AskName(const std::string& title, std::string& text)
{
    CDlgEditGridCtseRename dialog(this);
    dialog.m_strCaption = CString::FromUtf8(title);
    dialog.m_strText = CString::FromUtf8(text);
    if (dialog.DoModal() != IDOK)
        return false;
    text = dialog.m_strText.ToUtf8();
    return true;
}

int CDlgEditGridCtse::AskColumnsOrRows(const std::string& title)
{
    CDlgEditGridCtseSelect dialog(this);
    // m_nChoice works both ways: it goes in as the id of the command asking, with Add (33130) for
    // any other title, and is read back as the chosen option. The result is 1 for columns, 2 for
    // rows and 0 for cancel or neither.
    dialog.m_nChoice = title == "Cut" ? 33127 : title == "Insert" ? 33131 : title == "Delete" ? 33132 : 33130;
    if (dialog.DoModal() != IDOK)
        return 0;
    return dialog.m_nChoice == kIdSelectColumns ? 1 : dialog.m_nChoice == kIdSelectRows ? 2 : 0;
}

int CDlgEditGridCtse::AskPasteMode()
{
    CDlgEditGridCtsePaste dialog(this);
    return dialog.DoModal() == IDOK ? dialog.m_nChoice : 0;
}

bool CDlgEditGridCtse::AskSameSize(int current, bool& direct, std::string& typed)
{
    CDlgEditGridCtseSameSize dialog(this);
    dialog.SetSize(current);
    // On cancel, direct and typed keep the caller's values.
    if (dialog.DoModal() != IDOK)
        return false;
    direct = dialog.m_nChoice == kIdSameSizeDirect;
    typed = std::to_string(dialog.GetSize());
    return true;
}

void CDlgEditGridCtse::Invalidate()
{
    // The qualified name matters, as a plain Invalidate() would call this override again. The grid
    // is redrawn separately, even when the dialog has no window.
    if (GetSafeHwnd())
        CWnd::Invalidate();
    if (lc::CQdGridCtse* form = m_core.DesignForm())
        form->InvalidateGrid();
}
