// In-place editing of CTreeListCtrl (CTreeListCtrl.h) and the editor and
// tip windows (TreeListEdit.h). An edit cycle belongs to one item: it
// starts with a saved copy of the item's texts, opens one editor at a time
// over a cell, moves between columns with Tab, and ends by committing
// (the owner may reject a cell or the whole item) or by cancelling, which
// puts the saved texts back.
#include "lumdesignkit/controls/treelist/TreeListEdit.h"

#include "lumdesignkit/controls/treelist/CTreeListCtrl.h"
#include "lumdesignkit/controls/treelist/TreeListPaint.h"

#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinUser.h"

#include <algorithm>

LUM_IMPLEMENT_DYNAMIC(CTreeListStaticCtrl, CStatic)
LUM_IMPLEMENT_DYNAMIC(CTreeListEditCtrl, CEdit)
LUM_IMPLEMENT_DYNAMIC(CTreeListComboCtrl, CComboBox)
LUM_IMPLEMENT_DYNAMIC(CTreeListTipCtrl, CWnd)

LUM_BEGIN_MESSAGE_MAP(CTreeListStaticCtrl, CStatic)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(CTreeListEditCtrl, CEdit)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_KILLFOCUS()
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(CTreeListComboCtrl, CComboBox)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_KILLFOCUS()
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(CTreeListTipCtrl, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_TIMER()
    LUM_ON_WM_MOUSEACTIVATE()
LUM_END_MESSAGE_MAP()

namespace tree_list_edit {

constexpr const char16_t* kTipClass = u"Velkaris.TreeListTipCtrl";
constexpr UINT_PTR kFadeInTimer = 1;
constexpr UINT_PTR kFadeOutTimer = 2;
constexpr DWORD kAlignBits = 0x3;  // ES_/SS_ LEFT 0, CENTER 1, RIGHT 2

CTreeListCtrl* OwnerOf(CWnd* editor)
{
    return dynamic_cast<CTreeListCtrl*>(editor->GetParent());
}

CString TextOf(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text;
}

}  // namespace tree_list_edit

using namespace tree_list_edit;

// ---- the editors ----

int CTreeListStaticCtrl::OnCreate(LPCREATESTRUCT create)
{
    const int result = CStatic::OnCreate(create);
    m_pOwner = OwnerOf(this);
    return result;
}

void CTreeListStaticCtrl::OnKillFocus(CWnd* next)
{
    CStatic::OnKillFocus(next);
    if (m_pOwner)
        m_pOwner->SetCtrlFocus(next, FALSE);
}

BOOL CTreeListStaticCtrl::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_LEFT || msg->wParam == VK_RIGHT || msg->wParam == VK_UP || msg->wParam == VK_DOWN))
        return TRUE;
    return CStatic::PreTranslateMessage(msg);
}

BOOL CTreeListStaticCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTreeListStaticCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    CRect text(client.left + 3, client.top + 1, client.right - 4, client.bottom);
    const DWORD style = CWnd::GetStyle();
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if ((style & kAlignBits) == SS_RIGHT)
        format |= DT_RIGHT;
    else if ((style & kAlignBits) == SS_CENTER)
        format |= DT_CENTER;
    CFont* old = dc.SelectObject(GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(TextOf(*this), &text, format);
    dc.SelectObject(old);
}

int CTreeListEditCtrl::OnCreate(LPCREATESTRUCT create)
{
    const int result = CEdit::OnCreate(create);
    m_pOwner = OwnerOf(this);
    return result;
}

void CTreeListEditCtrl::OnKillFocus(CWnd* next)
{
    CEdit::OnKillFocus(next);
    if (m_pOwner)
        m_pOwner->SetCtrlFocus(next, FALSE);
}

int CTreeListComboCtrl::OnCreate(LPCREATESTRUCT create)
{
    const int result = CComboBox::OnCreate(create);
    m_pOwner = OwnerOf(this);
    return result;
}

void CTreeListComboCtrl::OnKillFocus(CWnd* next)
{
    CComboBox::OnKillFocus(next);
    // The list's own drop-down part is not another window of the user's.
    if (m_pOwner && !(next && ::IsChild(m_hWnd, next->m_hWnd)))
        m_pOwner->SetCtrlFocus(next, FALSE);
}

// ---- the edit cycle ----

CWnd* CTreeListCtrl::EditorOfKind(int kind) const
{
    switch (kind) {
    case 0: return m_static.get();
    case 1: return m_edit.get();
    case 2: return m_combo.get();
    default: return nullptr;
    }
}

CWnd* CTreeListCtrl::GetControl(CTreeListItem* item, int column) const
{
    if (!GetState(TLS_MODIFY) || !item || !ValidColumn(column))
        return nullptr;
    return EditorOfKind(m_columns[column]->m_nModify);
}

BOOL CTreeListCtrl::BeginModify(CTreeListItem* item, int column)
{
    if ((GetStyle() & TLC_READ_ONLY) || !item || !ValidColumn(column))
        return FALSE;
    if (!GetState(TLS_MODIFY)) {
        m_pEditItem = item;
        m_nEditCol = column;
        m_pSaved = std::make_unique<CTreeListItem>(GetColumnCount());
        m_pSaved->m_texts = item->m_texts;
    } else if (item != m_pEditItem) {
        if (!UpdateModify())
            return FALSE;
        return BeginModify(item, column);
    } else {
        const BOOL committed = UpdateModifyColumn();
        SetState(TLS_MODIFY);
        if (committed)
            return BeginControl(item, column);
        RestoreControl(item, m_nEditCol);
        return FALSE;
    }
    SetState(TLS_MODIFY);
    BeginControl(item, column);
    Invalidate();
    return TRUE;
}

BOOL CTreeListCtrl::BeginControl(CTreeListItem* item, int column)
{
    m_static->SetWindowText(u"");
    m_edit->SetWindowText(u"");
    m_combo->ResetContent();
    Notify(TLN_BEGIN_CONTROL, m_pEditItem, column);
    if (!GetState(TLS_MODIFY) || m_pEditItem != item)
        return FALSE;  // the owner ended the cycle meanwhile
    CRect rect;
    if (!GetItemRect(item, column, &rect, TRUE))
        rect.SetRectEmpty();
    switch (m_columns[column]->m_nModify) {
    case 0: PlaceBox(m_static.get(), item, column, rect, false); break;
    case 1: PlaceBox(m_edit.get(), item, column, rect, true); break;
    case 2:
        rect.OffsetRect(0, -1);
        PlaceCombo(item, column, rect);
        break;
    default: break;
    }
    return TRUE;
}

BOOL CTreeListCtrl::PlaceBox(CWnd* editor, CTreeListItem* item, int column, CRect rect, bool edit)
{
    if (rect.IsRectEmpty())
        return FALSE;
    const CTreeListColumnInfo* info = m_columns[column];
    const char16_t* text = GetItemText(item, column);
    if (rect.Width() < info->m_nMinWidth)
        rect.right = rect.left + info->m_nWidth;
    if (rect.Width() < GetStringWidth(text ? text : u""))
        rect.right = rect.left + info->m_nWidth;
    if (GetStyle() & TLC_GRID_H)
        rect.top -= 1;
    if (GetStyle() & TLC_GRID_V)
        rect.left -= 1;
    DWORD align = 0;
    if (info->m_dwFormat & TLF_TEXT_LEFT)
        align = 0;
    else if (info->m_dwFormat & TLF_TEXT_RIGHT)
        align = 2;
    else if (info->m_dwFormat & TLF_TEXT_CENTER)
        align = 1;
    editor->ModifyStyle(kAlignBits, align);
    m_pEditItem = item;
    m_nEditCol = column;
    editor->MoveWindow(&rect, TRUE);
    editor->EnableWindow(TRUE);
    editor->SetWindowText(text ? text : u"");
    if (edit) {
        m_edit->SetSel(0, -1);
        m_edit->ScrollCaret();
    }
    editor->ShowWindow(SW_SHOW);
    editor->SetFocus();
    return TRUE;
}

BOOL CTreeListCtrl::PlaceCombo(CTreeListItem* item, int column, CRect rect)
{
    if (rect.IsRectEmpty())
        return FALSE;
    rect.bottom += 6 * m_nItemHeight;
    m_pEditItem = item;
    m_nEditCol = column;
    const CString& choices = m_columns[column]->m_strDefault;
    int start = 0;
    for (;;) {
        const int bar = choices.Find(u'|', start);
        if (bar < 0) {
            m_combo->AddString(choices.Mid(start));
            break;
        }
        m_combo->AddString(choices.Mid(start, bar - start));
        start = bar + 1;
    }
    m_combo->MoveWindow(&rect, TRUE);
    m_combo->EnableWindow(TRUE);
    const char16_t* text = GetItemText(item, column);
    if (m_combo->SelectString(-1, text ? text : u"") == CB_ERR) {
        m_combo->InsertString(0, text ? text : u"");
        m_combo->SetCurSel(0);
    }
    m_combo->ShowWindow(SW_SHOW);
    m_combo->SetFocus();
    return TRUE;
}

BOOL CTreeListCtrl::RestoreControl(CTreeListItem* item, int column)
{
    if (!ValidColumn(column))
        return FALSE;
    CWnd* editor = EditorOfKind(m_columns[column]->m_nModify);
    if (!editor)
        return FALSE;
    CRect rect;
    if (!GetItemRect(item, column, &rect, TRUE))
        return FALSE;
    editor->MoveWindow(&rect, TRUE);
    editor->EnableWindow(TRUE);
    editor->ShowWindow(SW_SHOW);
    editor->SetFocus();
    return TRUE;
}

void CTreeListCtrl::CancelControl(bool notify)
{
    if (!ValidColumn(m_nEditCol))
        return;
    const int kind = m_columns[m_nEditCol]->m_nModify;
    CWnd* editor = EditorOfKind(kind);
    if (!editor)
        return;
    if (notify && m_pEditItem && (kind == 1 || kind == 2))
        CTreeListModel::SetItemText(m_pEditItem, TextOf(*editor), m_nEditCol);
    // The focus comes back to the control before the editor goes, so the
    // editor's losing it is not taken for the focus leaving the control.
    if (GetFocus() == editor && m_hWnd)
        SetFocus();
    editor->ShowWindow(SW_HIDE);
    editor->EnableWindow(FALSE);
    if (notify)
        Notify(TLN_END_CONTROL, m_pEditItem, m_nEditCol);
}

bool CTreeListCtrl::EditChanged(int column) const
{
    if (!m_pEditItem || !m_pSaved || !ValidColumn(column))
        return false;
    const char16_t* now = GetItemText(m_pEditItem, column);
    const size_t slot = static_cast<size_t>(column);
    const CString before = slot < m_pSaved->m_texts.size() ? m_pSaved->m_texts[slot] : CString();
    return before != CString(now ? now : u"");
}

bool CTreeListCtrl::AnyEditChanged() const
{
    for (int column = 0; column < GetColumnCount(); ++column)
        if (EditChanged(column))
            return true;
    return false;
}

void CTreeListCtrl::RestoreEditTexts(bool all)
{
    if (!m_pEditItem || !m_pSaved)
        return;
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (!all && column != m_nEditCol)
            continue;
        const size_t slot = static_cast<size_t>(column);
        CTreeListModel::SetItemText(m_pEditItem, slot < m_pSaved->m_texts.size() ? m_pSaved->m_texts[slot] : u"",
                                    column);
    }
}

void CTreeListCtrl::EndEditCycle(int endColumn)
{
    CTreeListItem* item = m_pEditItem;
    m_pSaved.reset();
    SetState(0, TLS_MODIFY | TLS_UPDATING);
    m_pEditItem = nullptr;
    m_nEditCol = -1;
    Notify(TLN_END_MODIFY, item, endColumn);
    Invalidate();
}

BOOL CTreeListCtrl::UpdateModify()
{
    if (GetState(TLS_UPDATING))
        return TRUE;
    if (!GetState(TLS_MODIFY))
        return FALSE;
    SetState(TLS_UPDATING);
    CancelControl();
    if (EditChanged(m_nEditCol) && Notify(TLN_CELL_CHANGING, m_pEditItem, m_nEditCol) < 0) {
        RestoreEditTexts(false);
        EndEditCycle(0);
        return FALSE;
    }
    if (!AnyEditChanged()) {
        EndEditCycle(1);
        return TRUE;
    }
    if (Notify(TLN_ITEM_CHANGING, m_pEditItem, 0) < 0) {
        RestoreEditTexts(true);
        EndEditCycle(0);
        return FALSE;
    }
    EndEditCycle(0);
    return TRUE;
}

BOOL CTreeListCtrl::UpdateModifyColumns()
{
    SetState(TLS_UPDATING);
    CancelControl();
    const bool rejected = (EditChanged(m_nEditCol) && Notify(TLN_CELL_CHANGING, m_pEditItem, m_nEditCol) < 0) ||
                          (AnyEditChanged() && Notify(TLN_ITEM_CHANGING, m_pEditItem, 0) < 0);
    if (rejected) {
        SetState(0, TLS_MODIFY | TLS_UPDATING);
        return FALSE;
    }
    EndEditCycle(AnyEditChanged() ? 0 : 1);
    return TRUE;
}

BOOL CTreeListCtrl::UpdateModifyColumn()
{
    if (GetState(TLS_UPDATING) || !GetState(TLS_MODIFY))
        return TRUE;
    SetState(TLS_UPDATING);
    CancelControl();
    if (EditChanged(m_nEditCol) && Notify(TLN_CELL_CHANGING, m_pEditItem, m_nEditCol) < 0) {
        RestoreEditTexts(false);
        SetState(0, TLS_MODIFY | TLS_UPDATING);
        return FALSE;
    }
    SetState(0, TLS_MODIFY | TLS_UPDATING);
    return TRUE;
}

BOOL CTreeListCtrl::FinishModify()
{
    if (GetState(TLS_UPDATING))
        return TRUE;
    if (!GetState(TLS_MODIFY))
        return FALSE;
    if (UpdateModifyColumns()) {
        Invalidate();
        return TRUE;
    }
    SetState(TLS_MODIFY);
    RestoreControl(m_pEditItem, m_nEditCol);
    Invalidate();
    return FALSE;
}

BOOL CTreeListCtrl::CancelModify()
{
    if (GetState(TLS_UPDATING))
        return TRUE;
    if (!GetState(TLS_MODIFY))
        return FALSE;
    SetState(TLS_UPDATING);
    CancelControl();
    RestoreEditTexts(true);
    EndEditCycle(1);
    return TRUE;
}

int CTreeListCtrl::GetNextModifyCol() const
{
    const std::vector<int>& order = GetColumnOrder();
    const int at = DisplayPosition(m_nEditCol);
    for (size_t i = at < 0 ? 0 : static_cast<size_t>(at) + 1; i < order.size(); ++i)
        if (m_columns[order[i]]->m_nModify != 0)
            return order[i];
    return -1;
}

int CTreeListCtrl::GetPrevModifyCol() const
{
    const std::vector<int>& order = GetColumnOrder();
    for (int i = DisplayPosition(m_nEditCol) - 1; i >= 0; --i)
        if (m_columns[order[static_cast<size_t>(i)]]->m_nModify != 0)
            return order[static_cast<size_t>(i)];
    return -1;
}

BOOL CTreeListCtrl::OnEditingKey(UINT key)
{
    if (GetColumnOrder().empty())
        return TRUE;
    switch (key) {
    case VK_TAB: {
        const int column = (::GetKeyState(VK_SHIFT) < 0) ? GetPrevModifyCol() : GetNextModifyCol();
        if (column >= 0)
            BeginModify(m_pEditItem, column);
        return TRUE;
    }
    case VK_RETURN: FinishModify(); return TRUE;
    case VK_ESCAPE: CancelModify(); return TRUE;
    default: return FALSE;
    }
}

BOOL CTreeListCtrl::SetCtrlFocus(CWnd* window, BOOL gaining)
{
    if (m_tip)
        m_tip->Hide();
    if (window == this || (window && window->m_hWnd == m_hWnd))
        return FALSE;
    const bool own = window && IsOwnWindow(window);
    if (own)
        return FALSE;
    if (gaining) {
        SetState(TLS_FOCUS);
    } else {
        CancelModify();
        SetState(0, TLS_FOCUS);
    }
    Invalidate();
    return TRUE;
}

// ---- the tip ----

CTreeListTipCtrl::CTreeListTipCtrl() : m_bLayered(TreeListLayeredAvailable())
{
    m_font.Attach(GetStockObject(SYSTEM_FIXED_FONT));
}

CTreeListTipCtrl::~CTreeListTipCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CTreeListTipCtrl::Create(CTreeListCtrl* owner)
{
    m_pOwner = owner;
    if (!RegisterTreeListClass(kTipClass, CS_DBLCLKS, COLOR_INFOBK))
        return FALSE;
    const DWORD ex = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | (m_bLayered ? DWORD(WS_EX_LAYERED) : 0u);
    return CreateEx(ex, kTipClass, u"", WS_POPUP | WS_BORDER, CRect(0, 0, 0, 0), owner, 0);
}

void CTreeListTipCtrl::SetTipFont(CFont* font)
{
    LOGFONTW record{};
    if (!font || !font->GetLogFont(&record))
        return;
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&record);
}

BOOL CTreeListTipCtrl::Show(const CRect& cell, const char16_t* text, UINT format)
{
    if (cell.IsRectEmpty()) {
        Hide();
        return FALSE;
    }
    if (m_rcCell.EqualRect(cell))
        return TRUE;
    m_rcCell = cell;
    const CString value(text ? text : u"");
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_font);
    const int width = dc.GetTextExtent(value).cx;
    dc.SelectObject(old);
    if (cell.Width() >= width + 5) {
        Hide();
        return FALSE;
    }
    m_strText = value;
    m_nFormat = format;
    CRect tip = cell;
    m_pOwner->ClientToScreen(&tip);
    tip.left -= 1;
    tip.top -= 1;
    if (format & DT_RIGHT) {
        tip.left = tip.right - width - 6;
    } else if (format & DT_CENTER) {
        const int c = (width - cell.Width()) / 2;
        tip.right += c + 2;
        tip.left -= c + 3;
    } else {
        tip.right = tip.left + width + 5;
    }
    m_rcTip = tip;
    Invalidate();
    KillTimer(kFadeOutTimer);
    SetWindowPos(&CWnd::wndTopMost, tip.left, tip.top, tip.Width(), tip.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow();
    if (m_bLayered) {
        if (m_nAlpha < 255)
            SetTimer(kFadeInTimer, kFadeIn / (255 / kStep), nullptr);
        ApplyOpacity();
    }
    return TRUE;
}

void CTreeListTipCtrl::Hide()
{
    if (!m_hWnd || !IsWindowVisible())
        return;
    if (m_bLayered) {
        KillTimer(kFadeInTimer);
        SetTimer(kFadeOutTimer, kFadeOut / (255 / kStep), nullptr);
    } else {
        ShowWindow(SW_HIDE);
    }
}

void CTreeListTipCtrl::ApplyOpacity()
{
    ::SetLayeredWindowAttributes(m_hWnd, 0, static_cast<BYTE>(m_nAlpha), LWA_ALPHA);
}

void CTreeListTipCtrl::OnTimer(UINT_PTR id)
{
    if (id == kFadeInTimer) {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        m_nAlpha = std::min(255, m_nAlpha + kStep);
        if (m_nAlpha >= 255)
            KillTimer(kFadeInTimer);
        ApplyOpacity();
    } else if (id == kFadeOutTimer) {
        m_nAlpha = std::max(0, m_nAlpha - kStep);
        if (m_nAlpha <= 0) {
            KillTimer(kFadeOutTimer);
            ShowWindow(SW_HIDE);
        }
        ApplyOpacity();
    }
}

int CTreeListTipCtrl::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

BOOL CTreeListTipCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTreeListTipCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, 0xF0FFFF);
    CRect text(client.left + 2, client.top, client.right - 3, client.bottom);
    CFont* old = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(m_strText, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    dc.SelectObject(old);
}
