// The edit list box, its toolbar and its in-place editor (the protocol is
// in CXTPEditListBox.h).
#include "lumuikit/controls/CXTPEditListBox.h"

#include "controls/ControlsLook_p.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMsgMap.h"

#include <utility>

using namespace lumuikit::controls_look;

// Lets the user add, rename, delete and reorder rows of a list box, with a button bar above it and
// an editor placed over the row. BeginItemEdit picks or adds the row and opens the editor. The
// editor ends itself through EndEdit, which sends the list a commit or cancel command; the list
// updates the row, drops its pointer in FinishEdit and only then notifies its owner. The editor
// destroys its window and deletes itself last. m_nIndex, m_bNewItem and m_strItemDefault describe
// the edit in progress and must stay unchanged until it has ended.
LUM_IMPLEMENT_DYNAMIC(CXTPItemEdit, CXTPBrowseEdit)
LUM_IMPLEMENT_DYNAMIC(CXTPEditListBoxToolBar, CWnd)
LUM_IMPLEMENT_DYNAMIC(CXTPEditListBox, CXTPListBox)

// ---- the in-place editor ----

LUM_BEGIN_MESSAGE_MAP(CXTPItemEdit, CXTPBrowseEdit)
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_CHAR()
    LUM_ON_WM_GETDLGCODE()
LUM_END_MESSAGE_MAP()

BOOL CXTPItemEdit::Create(CWnd* pList, const CRect& rect, const CString& strText, BOOL bBrowse)
{
    if (pList == nullptr || pList->m_hWnd == nullptr)
        return FALSE;
    m_bBrowse = bBrowse;
    m_hWndNotify = pList->m_hWnd;
    if (!CXTPBrowseEdit::Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, pList, XTP_IDC_LBOX_EDIT))
        return FALSE;
    // Set only once the window exists: after a failed Create the object still belongs to the
    // caller, which deletes it.
    m_bAutoDelete = true;
    SetFont(pList->GetFont(), FALSE);
    SetWindowText(strText.GetString());
    SetFocus();
    SelectAll();
    return TRUE;
}

// Ends the edit once, by commit or cancel. DestroyWindow leads to PostNcDestroy, which deletes the
// object, so callers must return without touching a member.
void CXTPItemEdit::EndEdit(BOOL bCommit)
{
    if (m_bEnded || m_hWnd == nullptr)
        return;
    // Set before anything is sent: the list takes the focus back while handling the command, and
    // the resulting OnKillFocus calls EndEdit again.
    m_bEnded = true;
    // Read before the notification because the list takes the new text from m_strWindowText.
    GetWindowText(m_strWindowText);
    // Locals, so that nothing after SendMessage depends on the members.
    const HWND notify = m_hWndNotify;
    const HWND self = m_hWnd;
    if (notify != nullptr && ::IsWindow(notify))
        ::SendMessageW(notify, WM_COMMAND,
                       MAKEWPARAM(XTP_IDC_LBOX_EDIT, bCommit ? XTP_LBN_LABELEDITEND : XTP_LBN_LABELEDITCANCEL),
                       reinterpret_cast<LPARAM>(self));
    // The window (and with it this object) goes last; the list has let
    // go of it while handling the notification.
    if (::IsWindow(self))
        ::DestroyWindow(self);
}

BOOL CXTPItemEdit::PreTranslateMessage(MSG* pMsg)
{
    // Caught before a dialog can take Enter and Escape for its default and cancel buttons.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        EndEdit(pMsg->wParam == VK_RETURN);
        return TRUE;
    }
    return CXTPBrowseEdit::PreTranslateMessage(pMsg);
}

void CXTPItemEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Enter and Escape reach here when no pump translated them first.
    if (nChar == VK_RETURN || nChar == VK_ESCAPE) {
        EndEdit(nChar == VK_RETURN);
        return;
    }
    CXTPBrowseEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CXTPItemEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The key-down has already dealt with these keys, and a single-line edit would beep at their
    // characters.
    if (nChar == VK_RETURN || nChar == VK_ESCAPE)
        return;
    CXTPBrowseEdit::OnChar(nChar, nRepCnt, nFlags);
}

UINT CXTPItemEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CXTPItemEdit::OnKillFocus(CWnd* pNewWnd)
{
    CXTPBrowseEdit::OnKillFocus(pNewWnd);
    // The focus goes to the chooser while browsing, or to the editor's own
    // button; the edit goes on.
    if (m_bBrowsing || (pNewWnd != nullptr && pNewWnd->m_hWnd == GetBrowseButton().m_hWnd))
        return;
    // Moving the focus anywhere else commits, so clicking another control keeps the typed text.
    EndEdit(TRUE);
}

void CXTPItemEdit::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

// ---- the toolbar ----

LUM_BEGIN_MESSAGE_MAP(CXTPEditListBoxToolBar, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

namespace {

// The buttons' faces until the owner gives them icons.
constexpr const char16_t* kButtonGlyphs[CXTPEditListBoxToolBar::kButtonCount] = {u"+", u"x", u"^", u"v"};
// Leaves one pixel above and one below for the bar's frame.
constexpr int kToolButtonSize = CXTPEditListBoxToolBar::kHeight - 2;

}  // namespace

BOOL CXTPEditListBoxToolBar::Create(CXTPEditListBox* pListBox, const CRect& rect)
{
    // The bar is a child of the list's parent, a sibling of the list, so it isn't destroyed along
    // with the list's children.
    CWnd* parent = pListBox != nullptr ? pListBox->GetParent() : nullptr;
    if (parent == nullptr)
        return FALSE;
    m_pListBox = pListBox;
    if (!CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, 0))
        return FALSE;
    SetFont(pListBox->GetFont(), FALSE);
    for (int i = 0; i < kButtonCount; ++i) {
        // Ids start at 1, and OnCommand subtracts 1 to get the index back. The empty rectangles
        // are filled in by PlaceButtons below.
        m_buttons[i].Create(kButtonGlyphs[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this,
                            static_cast<UINT>(i + 1));
        m_buttons[i].SetFlatStyle(TRUE);
    }
    PlaceButtons();
    return TRUE;
}

void CXTPEditListBoxToolBar::SetTitle(const CString& strTitle)
{
    m_strTitle = strTitle;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CXTPEditListBoxToolBar::ShowButtons(DWORD dwListStyle)
{
    m_dwListStyle = dwListStyle;
    PlaceButtons();
}

void CXTPEditListBoxToolBar::PlaceButtons()
{
    if (m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // New and delete share one flag, up and down the other; with both flags set, no button shows.
    const bool shown[kButtonCount] = {
        (m_dwListStyle & LBS_XTP_ONLY_UP_DOWN) == 0, (m_dwListStyle & LBS_XTP_ONLY_UP_DOWN) == 0,
        (m_dwListStyle & LBS_XTP_HIDE_UP_DOWN) == 0, (m_dwListStyle & LBS_XTP_HIDE_UP_DOWN) == 0};
    // Right-aligned in their order.
    int right = client.right - 1;
    // Walks from the last button to the first so that hidden ones leave no gap. With a client
    // right edge of 100 and, say, 18-pixel buttons, the last covers 81 to 99 and the one before it
    // 63 to 81.
    for (int i = kButtonCount - 1; i >= 0; --i) {
        // A size message can arrive while the bar is being created, before its buttons have
        // windows.
        if (m_buttons[i].m_hWnd == nullptr)
            continue;
        m_buttons[i].ShowWindow(shown[i] ? SW_SHOW : SW_HIDE);
        if (!shown[i])
            continue;
        m_buttons[i].MoveWindow(right - kToolButtonSize, client.top + 1, kToolButtonSize, kToolButtonSize);
        right -= kToolButtonSize;
    }
}

void CXTPEditListBoxToolBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    PlaceButtons();
}

BOOL CXTPEditListBoxToolBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPEditListBoxToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The dialog's face, as under the flat buttons on it.
    FillFramed(&dc, client, GetSysColor(COLOR_BTNFACE), kGroundLight);
    CFont* font = GetFont();
    CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
    CRect text = client;
    text.left += 4;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kText);
    // DT_NOPREFIX shows an ampersand in the title as it is. WS_CLIPCHILDREN keeps the text off the
    // buttons.
    dc.DrawText(m_strTitle, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (old != nullptr)
        dc.SelectObject(old);
}

BOOL CXTPEditListBoxToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int button = static_cast<int>(LOWORD(wParam)) - 1;
    if (HIWORD(wParam) != BN_CLICKED || button < 0 || button >= kButtonCount || m_pListBox == nullptr ||
        m_pListBox->m_hWnd == nullptr)
        return CWnd::OnCommand(wParam, lParam);
    switch (button) {
    case kNew: m_pListBox->BeginItemEdit(TRUE); break;
    case kDelete: m_pListBox->DeleteCurrentItem(); break;
    case kUp: m_pListBox->MoveItemUp(); break;
    default: m_pListBox->MoveItemDown(); break;
    }
    return TRUE;
}

// ---- the list ----

LUM_BEGIN_MESSAGE_MAP(CXTPEditListBox, CXTPListBox)
    LUM_ON_CONTROL(XTP_LBN_LABELEDITEND, XTP_IDC_LBOX_EDIT, OnItemEditEnd)
    LUM_ON_CONTROL(XTP_LBN_LABELEDITCANCEL, XTP_IDC_LBOX_EDIT, OnItemEditCancel)
    LUM_ON_CONTROL_REFLECT_EX(LBN_DBLCLK, OnDblClk)
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

CXTPEditListBox::CXTPEditListBox() = default;

CXTPEditListBox::~CXTPEditListBox() = default;

// May be called before or after the bar exists: the values are stored, and Initialize passes them
// on when it creates the bar.
void CXTPEditListBox::SetListEditStyle(LPCWSTR lpszTitle, DWORD dwLStyle)
{
    m_strTitle = lpszTitle != nullptr ? lpszTitle : u"";
    m_dwLStyle = dwLStyle;
    if (m_editGroup.m_hWnd != nullptr) {
        m_editGroup.SetTitle(m_strTitle);
        m_editGroup.ShowButtons(m_dwLStyle);
    }
}

void CXTPEditListBox::SetListEditStyle(UINT nTitle, DWORD dwLStyle)
{
    CString title;
    title.LoadString(nTitle);
    SetListEditStyle(title.GetString(), dwLStyle);
}

// Sets whether new edits, deletions and moves are accepted, and greys the buttons to match. An
// editor already open isn't closed.
void CXTPEditListBox::EnableEdit(BOOL bEnable)
{
    m_bEnableEdit = bEnable ? TRUE : FALSE;
    if (m_editGroup.m_hWnd != nullptr)
        for (int i = 0; i < CXTPEditListBoxToolBar::kButtonCount; ++i)
            m_editGroup.GetButton(i).EnableWindow(m_bEnableEdit);
}

void CXTPEditListBox::Initialize(bool bAutoFont)
{
    CXTPListBox::Initialize(bAutoFont);
    // An existing bar means this has run before; going on would take the bar's height off the list
    // a second time.
    if (m_hWnd == nullptr || m_editGroup.m_hWnd != nullptr || GetParent() == nullptr)
        return;
    CRect rc;
    GetWindowRect(&rc);
    GetParent()->ScreenToClient(&rc);
    // The bar takes its height from the top of the list, so together they fill the list's old
    // rectangle. A list shorter than the bar gives up all its height.
    const int bar = std::min<int>(CXTPEditListBoxToolBar::kHeight, rc.Height());
    if (!m_editGroup.Create(this, CRect(rc.left, rc.top, rc.right, rc.top + bar)))
        return;
    m_editGroup.SetTitle(m_strTitle);
    m_editGroup.ShowButtons(m_dwLStyle);
    MoveWindow(rc.left, rc.top + bar, rc.Width(), rc.Height() - bar);
    // Brings the new buttons in line with a state chosen before they existed.
    EnableEdit(m_bEnableEdit);
}

CWnd* CXTPEditListBox::GetNotifyWnd() const
{
    CWnd* owner = GetOwner();
    return owner != nullptr ? owner : GetParent();
}

void CXTPEditListBox::NotifyOwner(WORD wCode)
{
    if (CWnd* notify = GetNotifyWnd())
        notify->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), wCode), reinterpret_cast<LPARAM>(m_hWnd));
}

CString CXTPEditListBox::GetEditItemText()
{
    // m_strItemDefault is both the editor's starting text and what OnItemEditEnd compares the
    // result with. An index out of range leaves it empty.
    m_strItemDefault.Empty();
    if (m_nIndex >= 0 && m_nIndex < GetCount())
        GetText(m_nIndex, m_strItemDefault);
    return m_strItemDefault;
}

void CXTPEditListBox::CreateEditControl(CRect rect)
{
    if (m_pItemEdit != nullptr)
        m_pItemEdit->EndEdit(FALSE);
    auto* edit = new CXTPItemEdit;
    edit->SetDlgStyle((m_dwLStyle & LBS_XTP_BROWSE_FILE) ? BES_XTP_CHOOSEFILE : BES_XTP_CHOOSEDIR);
    if (!edit->Create(this, rect, m_strItemDefault, (m_dwLStyle & (LBS_XTP_BROWSE | LBS_XTP_BROWSE_FILE)) != 0)) {
        // Create failed, so the editor's self-deletion isn't switched on yet and the object is
        // freed here.
        delete edit;
        return;
    }
    m_pItemEdit = edit;
    if (!m_strFilter.IsEmpty())
        edit->SetDlgFilter(m_strFilter.GetString());
    if (!m_strInitialDir.IsEmpty())
        edit->SetDlgInitialDir(m_strInitialDir.GetString());
}

void CXTPEditListBox::BeginItemEdit(BOOL bNewItem)
{
    if (!m_bEnableEdit || m_hWnd == nullptr || GetNotifyWnd() == nullptr)
        return;
    // Commits the open edit before the fields below are overwritten, since its end handler still
    // needs the old row and the new-item flag.
    if (m_pItemEdit != nullptr)
        m_pItemEdit->EndEdit(TRUE);
    m_bNewItem = bNewItem;
    if (bNewItem) {
        // The row returned is used rather than the last one, because a sorted list may place the
        // empty string elsewhere.
        m_nIndex = AddString(u"");
        SetCurSel(m_nIndex);
    } else {
        m_nIndex = GetCurSel();
    }
    // Catches a failed AddString and a list with no selection, both of which give a negative
    // index.
    if (m_nIndex < 0 || m_nIndex >= GetCount()) {
        m_nIndex = -1;
        m_bNewItem = FALSE;
        return;
    }
    GetEditItemText();
    // With this style the owner is told that an edit is wanted, and no editor is opened here. The
    // row and its text are already set by then.
    if (m_dwLStyle & LBS_XTP_NOTIFYEDIT) {
        NotifyOwner(XTP_LBN_EDITREQUEST);
        return;
    }
    CRect rc;
    GetItemRect(m_nIndex, &rc);
    // Adds two pixels above and below for the bordered editor: a row from 20 to 36 gets one from
    // 18 to 38.
    rc.InflateRect(0, 2);
    CreateEditControl(rc);
}

void CXTPEditListBox::FinishEdit()
{
    // Dropped first, so that the list no longer refers to the editor, which destroys itself once
    // the notification returns. A row index of -1 leaves the selection alone.
    m_pItemEdit = nullptr;
    m_bNewItem = FALSE;
    if (m_nIndex >= 0 && m_nIndex < GetCount())
        SetCurSel(m_nIndex);
    SetFocus();
}

// Changes a row's text by deleting it and inserting it again at the same index, carrying its item
// data across. InsertString doesn't sort, so the row keeps its place. The deletion loses the
// selection, which callers set again.
void CXTPEditListBox::ReplaceItemText(int nIndex, const CString& strText)
{
    const DWORD_PTR data = GetItemData(nIndex);
    DeleteString(static_cast<UINT>(nIndex));
    const int placed = InsertString(nIndex, strText.GetString());
    SetItemData(placed, data);
}

void CXTPEditListBox::OnItemEditEnd()
{
    if (m_pItemEdit == nullptr)
        return;
    // Copied while the pointer is valid, since FinishEdit clears it.
    const CString text = m_pItemEdit->m_strWindowText;
    if (m_bNewItem) {
        // A new row left empty is removed again and reported as a cancel, even though the editor
        // committed.
        if (text.IsEmpty()) {
            DeleteString(static_cast<UINT>(m_nIndex));
            m_nIndex = -1;
            FinishEdit();
            NotifyOwner(XTP_LBN_LABELEDITCANCEL);
            return;
        }
        ReplaceItemText(m_nIndex, text);
        FinishEdit();
        // Sent after FinishEdit, so the owner's handler finds the edit closed and may begin
        // another.
        NotifyOwner(XTP_LBN_NEWITEM);
        return;
    }
    // Unchanged text is reported as a cancel: "abc" committed as "abc" sends
    // XTP_LBN_LABELEDITCANCEL, while "abd" sends XTP_LBN_LABELEDITEND.
    if (text == m_strItemDefault || m_nIndex < 0 || m_nIndex >= GetCount()) {
        FinishEdit();
        NotifyOwner(XTP_LBN_LABELEDITCANCEL);
        return;
    }
    ReplaceItemText(m_nIndex, text);
    FinishEdit();
    NotifyOwner(XTP_LBN_LABELEDITEND);
}

void CXTPEditListBox::OnItemEditCancel()
{
    if (m_pItemEdit == nullptr)
        return;
    // A row added for typing goes again.
    if (m_bNewItem && m_nIndex >= 0 && m_nIndex < GetCount()) {
        DeleteString(static_cast<UINT>(m_nIndex));
        m_nIndex = -1;
    }
    FinishEdit();
    NotifyOwner(XTP_LBN_LABELEDITCANCEL);
}

void CXTPEditListBox::DeleteCurrentItem()
{
    if (!m_bEnableEdit || m_hWnd == nullptr)
        return;
    const int index = GetCurSel();
    if (index < 0)
        return;
    DeleteString(static_cast<UINT>(index));
    const int count = GetCount();
    // Selects the row that moved into the gap, or the new last one: deleting index 2 of 3 rows
    // selects min(2, 1) = 1.
    if (count > 0)
        SetCurSel(std::min(index, count - 1));
}

// Exchanges text and item data of two rows. Everything is read before the first replacement
// overwrites it. ReplaceItemText keeps the data already at an index, so each call is followed by
// SetItemData: rows A/1 and B/2 become B/1, then B/2, and the second row A/2, then A/1.
void CXTPEditListBox::SwapItems(int nFirst, int nSecond)
{
    CString first, second;
    GetText(nFirst, first);
    GetText(nSecond, second);
    const DWORD_PTR firstData = GetItemData(nFirst);
    const DWORD_PTR secondData = GetItemData(nSecond);
    ReplaceItemText(nFirst, second);
    SetItemData(nFirst, secondData);
    ReplaceItemText(nSecond, first);
    SetItemData(nSecond, firstData);
}

void CXTPEditListBox::MoveItemUp()
{
    const int index = GetCurSel();
    // Covers both no selection (-1) and the first row, which can't go higher.
    if (!m_bEnableEdit || index <= 0)
        return;
    SwapItems(index - 1, index);
    SetCurSel(index - 1);
}

void CXTPEditListBox::MoveItemDown()
{
    const int index = GetCurSel();
    // The last row can't go lower: index 2 of 3 rows gives 3 >= 3.
    if (!m_bEnableEdit || index < 0 || index + 1 >= GetCount())
        return;
    SwapItems(index, index + 1);
    SetCurSel(index + 1);
}

BOOL CXTPEditListBox::OnDblClk()
{
    BeginItemEdit(FALSE);
    return FALSE;  // the parent hears the double click as well
}

void CXTPEditListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    // Keys handled here return at once and don't reach the base.
    case VK_F2: BeginItemEdit(FALSE); return;
    case VK_INSERT: BeginItemEdit(TRUE); return;
    case VK_DELETE: DeleteCurrentItem(); return;
    default: CXTPListBox::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void CXTPEditListBox::OnDestroy()
{
    // The editor goes with the list as its child; it tells nobody then.
    if (m_pItemEdit != nullptr) {
        // Without a window to notify, the editor's EndEdit skips its message, so no row is changed
        // and the owner hears nothing while the list is being destroyed.
        m_pItemEdit->m_hWndNotify = nullptr;
        m_pItemEdit = nullptr;
    }
    // As the list's sibling, the bar has to be destroyed explicitly.
    if (m_editGroup.m_hWnd != nullptr)
        m_editGroup.DestroyWindow();
    CXTPListBox::OnDestroy();
}
