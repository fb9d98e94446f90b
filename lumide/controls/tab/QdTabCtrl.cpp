// CQdTabCtrl, CQdSubTabCtrl and CQdZoomTabCtrl (QdTabCtrl.h).
#include "lumide/controls/tab/QdTabCtrl.h"

#include "lumdesignkit/controls/zoom/CTiZoomButton.h"
#include "lumide/controls/tab/QdZoomButton.h"
#include "lumide/controls/tab/QdZoomButtonTheme.h"
#include "lummfc/controls/CScrollBar.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// Hosts tabs that pass notifications and commands up to their parent, and adds tab tips, keyboard
// switching and zoom scrolling. PreTranslateMessage is the entry for the first two: mouse moves go
// to ShowTabTip, which asks the virtual GetTabTip for the text, and Ctrl with a page key goes to
// SwitchTab, which lets the owner decide. The sub tab control replaces the text source and
// supplies its own tooltip window. The zoom strip finds the form, bar and button through its
// parent view on each scroll.
LUM_IMPLEMENT_DYNCREATE(CQdTabCtrl, CXTPTabCtrl)

LUM_BEGIN_MESSAGE_MAP(CQdTabCtrl, CXTPTabCtrl)
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

CQdTabCtrl::CQdTabCtrl() = default;

CQdTabCtrl::~CQdTabCtrl() = default;

// Default() passes on the message being handled with its original parameters, so the arguments
// stay unnamed here and in the next three handlers.
void CQdTabCtrl::OnLButtonDown(UINT, CPoint) { Default(); }
void CQdTabCtrl::OnMouseMove(UINT, CPoint) { Default(); }
void CQdTabCtrl::OnLButtonUp(UINT, CPoint) { Default(); }
void CQdTabCtrl::OnSize(UINT, int, int) { Default(); }

CString CQdTabCtrl::GetTabTip(int nTab)
{
    return GetViewCaption(nTab);
}

BOOL CQdTabCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The parent's handlers serve the tabs' notifications.
    if (const HWND parent = ::GetParent(GetSafeHwnd())) {
        ::SendMessageW(parent, WM_NOTIFY, wParam, lParam);
        return TRUE;
    }
    return CXTPTabCtrl::OnNotify(wParam, lParam, pResult);
}

BOOL CQdTabCtrl::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd* parent = GetParent())
        return parent->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return CXTPTabCtrl::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CQdTabCtrl::ShowTabTip(MSG* pMsg)
{
    CToolTipCtrl* tips = GetTips();
    if (tips == nullptr || tips->GetSafeHwnd() == nullptr)
        return;
    TCHITTESTINFO hit{};
    // The coordinates are signed 16-bit halves; the casts keep a point left of or above the
    // control negative, so 0xFFFE becomes -2 and not 65534.
    hit.pt = POINT{short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam))};
    const int tab = HitTest(&hit);
    if (tab < 0) {
        tips->Pop();
    } else {
        const CString text = GetTabTip(tab);
        CString current;
        tips->GetText(current, this);
        // The whole control is one tool whose text follows the tab under the mouse. It is
        // registered anew only when the text differs, so moves within one tab leave it alone.
        if (current != text) {
            tips->DelTool(this);
            tips->AddTool(this, text.GetString());
        }
    }
    tips->RelayEvent(pMsg);
}

BOOL CQdTabCtrl::SwitchTab(bool forward)
{
    CWnd* owner = GetOwner();
    const int count = GetItemCount();
    if (owner == nullptr || count <= 0)
        return FALSE;
    const int old = GetCurSel();
    // Adding count keeps the step back from going negative: with 4 tabs, forward from 3 gives 0
    // and back from 0 gives 3.
    const int next = forward ? (old + 1) % count : (old - 1 + count) % count;
    // The new tab is selected before the owner is asked, as the message carries no parameters and
    // the owner can only learn the target from the control.
    SetCurSel(next);
    const LRESULT answer = owner->SendMessage(kMsgAskViewSwitch, 0, 0);
    if (answer > 0) {
        // The owner lets the view list switch, from where it stood.
        SetCurSel(old);
        forward ? NextView() : PrevView();
    } else if (answer < 0) {
        // The owner refused the change: the tab stays where it was.
        SetCurSel(old);
    } else {
        // The owner may have chosen another tab meanwhile (a sub layout
        // tab bar goes back from a cancelled "+"): its choice stays.
        SetActiveView(GetCurSel());
    }
    // The key is swallowed after all three answers, a refusal included.
    return TRUE;
}

BOOL CQdTabCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE) {
        ShowTabTip(pMsg);
        return FALSE;
    }
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_NEXT || pMsg->wParam == VK_PRIOR) &&
        (::GetKeyState(VK_CONTROL) & 0x8000) != 0 && m_bCtrlPageSwitch)
        return SwitchTab(pMsg->wParam == VK_NEXT);
    return FALSE;
}

// ---- CQdSubTabCtrl ----

LUM_IMPLEMENT_DYNCREATE(CQdSubTabCtrl, CQdTabCtrl)

CQdSubTabCtrl::CQdSubTabCtrl() = default;

CQdSubTabCtrl::~CQdSubTabCtrl()
{
    if (m_tips.GetSafeHwnd() != nullptr)
        m_tips.DestroyWindow();
}

void CQdSubTabCtrl::PreSubclassWindow()
{
    // The base runs first; EnsureTips then does its work only if the control has its window
    // handle.
    CQdTabCtrl::PreSubclassWindow();
    EnsureTips();
}

void CQdSubTabCtrl::EnsureTips()
{
    // The tooltip needs the control's window: made as soon as it has one
    // (subclassed, or created and asked for its tips).
    if (m_tips.GetSafeHwnd() == nullptr && GetSafeHwnd() != nullptr && m_tips.Create(this)) {
        m_tips.Activate(TRUE);
        m_tips.AddTool(this, u"");
        // Setting a maximum width makes a tooltip honour line breaks in its text; the large value
        // keeps it from wrapping elsewhere.
        m_tips.SetMaxTipWidth(32767);
    }
}

CToolTipCtrl* CQdSubTabCtrl::GetTips()
{
    EnsureTips();
    return &m_tips;
}

void CQdSubTabCtrl::UpdateToolTip(int nTab, LPCWSTR lpszText)
{
    // This inserts and never overwrites: a negative index or one past the end appends, and any
    // other moves the later texts up by one. With two texts stored, index 5 becomes 2 and index 0
    // shifts both.
    const size_t at = nTab < 0 ? m_arrTips.size() : std::min(size_t(nTab), m_arrTips.size());
    m_arrTips.insert(m_arrTips.begin() + std::ptrdiff_t(at), CString(lpszText != nullptr ? lpszText : u""));
}

CString CQdSubTabCtrl::GetTabTip(int nTab)
{
    // A stored empty text still counts as stored, so the caption is used only for tabs beyond the
    // end of the list.
    if (nTab >= 0 && size_t(nTab) < m_arrTips.size())
        return m_arrTips[size_t(nTab)];
    return CQdTabCtrl::GetTabTip(nTab);
}

void CQdSubTabCtrl::RemoveAllTabs()
{
    // Texts are matched to tabs by index alone, so both lists are emptied together; leftover texts
    // would show on the tabs added next.
    DeleteAllItems();
    m_arrTips.clear();
}

// ---- CQdZoomTabCtrl ----

LUM_IMPLEMENT_DYNCREATE(CQdZoomTabCtrl, CQdTabCtrl)

LUM_BEGIN_MESSAGE_MAP(CQdZoomTabCtrl, CQdTabCtrl)
    LUM_ON_WM_HSCROLL()
LUM_END_MESSAGE_MAP()

CQdZoomTabCtrl::CQdZoomTabCtrl() = default;

CQdZoomTabCtrl::~CQdZoomTabCtrl() = default;

void CQdZoomTabCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    auto* view = dynamic_cast<CQdZoomView*>(GetParent());
    CQdZoomForm* form = view != nullptr ? view->GetZoomForm() : nullptr;
    CScrollBar* bar = view != nullptr ? view->GetZoomBar() : nullptr;
    // Scrolls from any other bar are ignored. The window handles are compared, so two wrapper
    // objects for the same window still match.
    if (form == nullptr || bar == nullptr || pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != bar->GetSafeHwnd())
        return;
    int current = bar->GetScrollPos();
    // Converts the bar's position to a percentage in place; ZoomAfterScroll expects a percentage
    // here but the raw position in nPos.
    CTiZoomButton::GetZoomPercentile(current);
    const int percent = lumide::controls::ZoomAfterScroll(int(nSBCode), current, int(nPos));
    lumide::controls::ApplyZoom(*form, *bar, view->GetZoomButton(), percent);
}
