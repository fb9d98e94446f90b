// The typed map entries of the common window messages: LUM_ON_WM_SIZE()
// and the like, each calling the handler of the usual name and signature
// (OnSize(UINT nType, int cx, int cy), ...) with the message's parameters
// unpacked, and the reflected kinds a control declares for what its parent
// hands back (LUM_ON_WM_CTLCOLOR_REFLECT, ...). Included by CWnd.h.
#pragma once

#include "lummfc/window/CWnd.h"

namespace lum_map {

inline CWnd* Wnd(WPARAM value)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(value));
}
// For the messages that carry the window in lParam, such as WM_ACTIVATE and WM_CAPTURECHANGED.
inline CWnd* Wnd(LPARAM value)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(value));
}
// The scroll-bar control of a scroll message, or null for the window's own
// bar (the wrapper is a CWnd; handlers compare it or ask it for window
// state only).
inline CScrollBar* ScrollBar(LPARAM value)
{
    // The zero test comes before the lookup, so a handler can rely on null meaning the window's
    // own bar.
    return value != 0 ? reinterpret_cast<CScrollBar*>(Wnd(value)) : nullptr;
}

// void (UINT nChar, UINT nRepCnt, UINT nFlags)
template <class T, auto Pfn>
BOOL Key(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    // TRUE reports the message as handled. c.result is not written, so the value it already had
    // stands as the answer. An lParam of 0x001E0001 has given the handler a repeat count of 1 and
    // flags of 0x001E.
    return TRUE;
}
// void (UINT nFlags or nHitTest, CPoint point)
template <class T, auto Pfn>
BOOL Mouse(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(static_cast<UINT>(c.wParam), CPoint(c.lParam));
    // One invoker serves two families. Client-area messages bring key flags and a point in client
    // coordinates; the WM_NC* ones bring a hit-test code and a point in screen coordinates.
    return TRUE;
}
// void (UINT nType, int cx, int cy)
template <class T, auto Pfn>
BOOL Size(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    // Sizes are unsigned words: an lParam of 0x01E00280 arrives as cx 640 and cy 480.
    return TRUE;
}
// void (int x, int y)
template <class T, auto Pfn>
BOOL Move(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(GET_X_LPARAM(c.lParam), GET_Y_LPARAM(c.lParam));
    // Positions must be unpacked as signed words, unlike sizes. A window 10 pixels left of the
    // origin has the low word 0xFFF6, which is -10 here but would be 65526 through LOWORD.
    return TRUE;
}
// void (UINT_PTR nIDEvent)
template <class T, auto Pfn>
BOOL Timer(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(static_cast<UINT_PTR>(c.wParam));
    // The identifier is passed at full pointer width, so it compares equal to the nIDEvent given
    // to SetTimer.
    return TRUE;
}
// int (LPCREATESTRUCT): 0 goes on, -1 fails the creation.
template <class T, auto Pfn>
BOOL Create(CCmdTarget* t, LumMsgCall& c)
{
    // The int is widened with its sign, so a handler's -1 is still -1 for whoever reads c.result.
    c.result = (Self<T>(t)->*Pfn)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
    return TRUE;
}
// BOOL (LPCREATESTRUCT), and other handlers whose BOOL is the answer:
// BOOL (CDC*) for WM_ERASEBKGND.
template <class T, auto Pfn>
BOOL NcCreate(CCmdTarget* t, LumMsgCall& c)
{
    // The meaning is the reverse of Create's: here 0 is FALSE and stops the creation, while
    // nonzero lets it go on.
    c.result = (Self<T>(t)->*Pfn)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
    return TRUE;
}
template <class T, auto Pfn>
BOOL EraseBkgnd(CCmdTarget* t, LumMsgCall& c)
{
    // A nonzero answer says that the background is done. The device context comes from the sender
    // of the message, so the handler draws on it but does not release it.
    c.result = (Self<T>(t)->*Pfn)(LumTempDC(reinterpret_cast<HDC>(c.wParam)));
    return TRUE;
}
// HBRUSH (CDC*, CWnd*, UINT nCtlColor) for every WM_CTLCOLOR* message.
template <class T, auto Pfn>
BOOL CtlColor(CCmdTarget* t, LumMsgCall& c)
{
    // Needs the real message in c.message, not the WM_CTLCOLOR the entry is listed under.
    // WM_CTLCOLORSTATIC, 0x0138, less WM_CTLCOLORMSGBOX, 0x0132, gives 6, which is
    // CTLCOLOR_STATIC.
    const UINT kind = c.message - WM_CTLCOLORMSGBOX;
    // The brush handle itself is the answer. A null brush still counts as handled here, unlike in
    // CtlColorReflect.
    c.result = reinterpret_cast<LRESULT>(
        (Self<T>(t)->*Pfn)(LumTempDC(reinterpret_cast<HDC>(c.wParam)), Wnd(c.lParam), kind));
    return TRUE;
}
// HBRUSH CtlColor(CDC*, UINT nCtlColor) of a control: a null brush leaves
// the colours to the parent.
template <class T, auto Pfn>
BOOL CtlColorReflect(CCmdTarget* t, LumMsgCall& c)
{
    // lParam points at a record here and is not a window as in CtlColor, because the reflected
    // message has to bring the device context and the kind together. It must not be null, since it
    // is read without a check.
    const AFX_CTLCOLOR* ctl = reinterpret_cast<const AFX_CTLCOLOR*>(c.lParam);
    HBRUSH brush = (Self<T>(t)->*Pfn)(LumTempDC(ctl->hDC), ctl->nCtlType);
    c.result = reinterpret_cast<LRESULT>(brush);
    // FALSE reports the message as not handled, so the search for an answer can go on. The null
    // already stored in c.result is then not meant as one.
    return brush != nullptr ? TRUE : FALSE;
}
// void (UINT nSBCode, UINT nPos, CScrollBar*)
template <class T, auto Pfn>
BOOL Scroll(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(LOWORD(c.wParam), HIWORD(c.wParam), ScrollBar(c.lParam));
    // The position travels in 16 bits: 70000 would arrive as 4464. A handler with a larger range
    // should ask GetScrollInfo for the position instead.
    return TRUE;
}
// void HScroll(UINT nSBCode, UINT nPos) of a scroll-bar control.
template <class T, auto Pfn>
BOOL ScrollReflect(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(LOWORD(c.wParam), HIWORD(c.wParam));
    // No scroll bar is passed on, because the control that receives the reflected message is the
    // scroll bar.
    return TRUE;
}
// void (CWnd* pOther): the other window is in wParam.
template <class T, auto Pfn>
BOOL Focus(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(Wnd(c.wParam));
    // For WM_SETFOCUS the other window is the one that lost the focus, for WM_KILLFOCUS the one
    // that gets it. The handle can be null, for instance when the focus moves to another program.
    return TRUE;
}
// void (CWnd*) from lParam (WM_CAPTURECHANGED).
template <class T, auto Pfn>
BOOL WndInLParam(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(Wnd(c.lParam));
    // The window passed is the one gaining the capture, not the one losing it.
    return TRUE;
}
// void (CWnd* pWnd, CPoint pos)
template <class T, auto Pfn>
BOOL ContextMenu(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(Wnd(c.wParam), CPoint(c.lParam));
    // The point is in screen coordinates. A menu asked for from the keyboard comes with an lParam
    // of -1, that is the point -1, -1, and the handler must then choose a place itself.
    return TRUE;
}
// BOOL (CWnd* pWnd, UINT nHitTest, UINT message)
template <class T, auto Pfn>
BOOL SetCursor(CCmdTarget* t, LumMsgCall& c)
{
    // The low word is the hit-test code and the high word the mouse message that caused this one.
    // A TRUE answer stops further processing of the cursor.
    c.result = (Self<T>(t)->*Pfn)(Wnd(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}
// int (CWnd* pDesktopWnd, UINT nHitTest, UINT message)
template <class T, auto Pfn>
BOOL MouseActivate(CCmdTarget* t, LumMsgCall& c)
{
    // The answer is one of the MA_* codes, which decide both whether the window activates and
    // whether the click is still delivered, so it is passed on unchanged.
    c.result = (Self<T>(t)->*Pfn)(Wnd(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}
// void (UINT, LPARAM)
template <class T, auto Pfn>
BOOL WordAndLong(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(static_cast<UINT>(c.wParam), c.lParam);
    // wParam goes through whole. For WM_SYSCOMMAND the system uses its low four bits, so a handler
    // masks with 0xFFF0 before comparing: 0xF012 becomes 0xF010, SC_MOVE.
    return TRUE;
}
// void (BOOL bShow, UINT nStatus)
template <class T, auto Pfn>
BOOL ShowWindow(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
    // A status of 0 means that the message comes from a ShowWindow call and not from a change in
    // another window.
    return TRUE;
}
// void (BOOL bActive, DWORD dwThreadID)
template <class T, auto Pfn>
BOOL ActivateApp(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(static_cast<BOOL>(c.wParam), static_cast<DWORD>(c.lParam));
    return TRUE;
}
// void (UINT uFlags, LPCWSTR lpszSection)
template <class T, auto Pfn>
BOOL SettingChange(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(static_cast<UINT>(c.wParam), reinterpret_cast<LPCWSTR>(c.lParam));
    // The section name can be null, so a handler has to test it before comparing.
    return TRUE;
}
// void (UINT nState, CWnd* pWndOther, BOOL bMinimized)
template <class T, auto Pfn>
BOOL Activate(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(LOWORD(c.wParam), Wnd(c.lParam), HIWORD(c.wParam) != 0 ? TRUE : FALSE);
    // wParam holds two values: the state in the low word and the minimized mark in the high word.
    // The mark may be any nonzero number, so it is turned into a plain TRUE.
    return TRUE;
}
// UINT ()
template <class T, auto Pfn>
BOOL GetDlgCode(CCmdTarget* t, LumMsgCall& c)
{
    // The answer is a set of DLGC_* bits telling the dialog which keys the control wants for
    // itself.
    c.result = static_cast<LRESULT>((Self<T>(t)->*Pfn)());
    return TRUE;
}
// void (int nIDCtl, record*) and int (int nIDCtl, record*)
template <class T, auto Pfn, class Record>
BOOL ItemRecord(CCmdTarget* t, LumMsgCall& c)
{
    using Result = decltype((Self<T>(t)->*Pfn)(0, static_cast<Record*>(nullptr)));
    // The decltype above only asks for the handler's return type and does not call it. A void
    // handler, such as one for drawing, has no answer of its own and reports TRUE.
    if constexpr (std::is_void_v<Result>) {
        (Self<T>(t)->*Pfn)(static_cast<int>(c.wParam), reinterpret_cast<Record*>(c.lParam));
        c.result = TRUE;
    } else {
        // Here the handler's value is the answer, as for WM_COMPAREITEM, where its sign orders the
        // two items.
        c.result = (Self<T>(t)->*Pfn)(static_cast<int>(c.wParam), reinterpret_cast<Record*>(c.lParam));
    }
    return TRUE;
}
// void DrawItem(record*) of an owner-drawn control.
template <class T, auto Pfn, class Record>
BOOL ItemRecordReflect(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(reinterpret_cast<Record*>(c.lParam));
    // The control identifier in wParam is not passed on: the receiver is that control. The record
    // is the sender's, so what a measuring handler writes into it reaches the sender directly.
    c.result = TRUE;
    return TRUE;
}
// void (CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
template <class T, auto Pfn>
BOOL InitMenuPopup(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(LumTempMenu(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam),
                       HIWORD(c.lParam) != 0 ? TRUE : FALSE);
    // The low word of lParam is the position of the item that opens the popup, and a nonzero high
    // word marks the window's own system menu.
    return TRUE;
}
// void (UINT nItemID, UINT nFlags, HMENU hSysMenu)
template <class T, auto Pfn>
BOOL MenuSelect(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<HMENU>(c.lParam));
    // Flags of 0xFFFF together with a null menu mean that the menu was closed, so a handler should
    // test for that before using nItemID.
    return TRUE;
}
// BOOL (UINT nFlags, short zDelta, CPoint pt), and void for WM_MOUSEHWHEEL.
template <class T, auto Pfn>
BOOL Wheel(CCmdTarget* t, LumMsgCall& c)
{
    using Result = decltype((Self<T>(t)->*Pfn)(0u, short{0}, CPoint()));
    // The two halves of wParam are read apart because the delta is signed. 0xFF880004 gives flags
    // of 4, the Shift key, and a delta of -120, one notch back.
    const UINT flags = GET_KEYSTATE_WPARAM(c.wParam);
    const short delta = GET_WHEEL_DELTA_WPARAM(c.wParam);
    // The branch is chosen when the template is built, so a void handler compiles although there
    // is no value to store, and c.result is then left as it was.
    if constexpr (std::is_void_v<Result>) {
        (Self<T>(t)->*Pfn)(flags, delta, CPoint(c.lParam));
    } else {
        c.result = (Self<T>(t)->*Pfn)(flags, delta, CPoint(c.lParam)) ? TRUE : FALSE;
    }
    return TRUE;
}
// BOOL (CWnd* pWnd, COPYDATASTRUCT*)
template <class T, auto Pfn>
BOOL CopyData(CCmdTarget* t, LumMsgCall& c)
{
    // The block and the data it points at are valid only during this call, so a handler that needs
    // them later must copy them.
    c.result = (Self<T>(t)->*Pfn)(Wnd(c.wParam), reinterpret_cast<COPYDATASTRUCT*>(c.lParam));
    return TRUE;
}
// LRESULT (CPoint) for WM_NCHITTEST.
template <class T, auto Pfn>
BOOL NcHitTest(CCmdTarget* t, LumMsgCall& c)
{
    // The point is in screen coordinates. The answer is a hit-test code, which later comes back in
    // the WM_NC* mouse messages and in WM_SETCURSOR.
    c.result = (Self<T>(t)->*Pfn)(CPoint(c.lParam));
    return TRUE;
}
// void (BOOL bCalcValidRects, NCCALCSIZE_PARAMS*)
template <class T, auto Pfn>
BOOL NcCalcSize(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(c.wParam != 0 ? TRUE : FALSE, reinterpret_cast<NCCALCSIZE_PARAMS*>(c.lParam));
    // The handler answers by changing the rectangles in place. When wParam is 0, lParam points at
    // a single RECT, so only the first rectangle of the record may be touched.
    return TRUE;
}
// BOOL (BOOL bActive) for WM_NCACTIVATE; void (BOOL) for WM_ENABLE.
template <class T, auto Pfn>
BOOL Flag(CCmdTarget* t, LumMsgCall& c)
{
    using Result = decltype((Self<T>(t)->*Pfn)(FALSE));
    // With a void handler, as for WM_ENABLE, there is no answer to give and c.result stays as it
    // was.
    if constexpr (std::is_void_v<Result>) {
        (Self<T>(t)->*Pfn)(c.wParam != 0 ? TRUE : FALSE);
    } else {
        // For WM_NCACTIVATE the answer matters: FALSE keeps the title bar from changing to
        // inactive.
        c.result = (Self<T>(t)->*Pfn)(c.wParam != 0 ? TRUE : FALSE);
    }
    return TRUE;
}
// void (record*) from lParam: MINMAXINFO*, WINDOWPOS*.
template <class T, auto Pfn, class Record>
BOOL RecordInLParam(CCmdTarget* t, LumMsgCall& c)
{
    (Self<T>(t)->*Pfn)(reinterpret_cast<Record*>(c.lParam));
    // What the handler writes into the record goes straight back to the sender. That is how size
    // limits and a pending move are changed.
    return TRUE;
}

}  // namespace lum_map

// Builds one map entry, with its trailing comma so that entries can simply follow each other. The
// invoker is a template instance, so its address carries the class and the handler at no cost in
// stored data.
#define LUM_ON_WM_ENTRY(message, invoker) {message, 0, 0, 0, nullptr, &invoker},

// ThisClass must name the map's class where the macro is used. The parentheses around the invoker
// are needed: without them the comma between the template arguments would split it into two macro
// arguments.
#define LUM_ON_WM_ACTIVATE() LUM_ON_WM_ENTRY(WM_ACTIVATE, (lum_map::Activate<ThisClass, &ThisClass::OnActivate>))
#define LUM_ON_WM_ACTIVATEAPP()                                                                              \
    LUM_ON_WM_ENTRY(WM_ACTIVATEAPP, (lum_map::ActivateApp<ThisClass, &ThisClass::OnActivateApp>))
#define LUM_ON_WM_CANCELMODE() LUM_ON_WM_ENTRY(WM_CANCELMODE, (lum_map::Command<ThisClass, &ThisClass::OnCancelMode>))
#define LUM_ON_WM_CAPTURECHANGED()                                                                           \
    LUM_ON_WM_ENTRY(WM_CAPTURECHANGED, (lum_map::WndInLParam<ThisClass, &ThisClass::OnCaptureChanged>))
#define LUM_ON_WM_CHAR() LUM_ON_WM_ENTRY(WM_CHAR, (lum_map::Key<ThisClass, &ThisClass::OnChar>))
// Handling WM_CLOSE takes the place of the default, which destroys the window. OnClose must
// destroy it or pass the message on if the window is to go.
#define LUM_ON_WM_CLOSE() LUM_ON_WM_ENTRY(WM_CLOSE, (lum_map::Command<ThisClass, &ThisClass::OnClose>))
// The third template argument is the type lParam is cast to. It has to match the handler's pointer
// parameter, or the entry does not compile.
#define LUM_ON_WM_COMPAREITEM()                                                                              \
    LUM_ON_WM_ENTRY(WM_COMPAREITEM,                                                                           \
                    (lum_map::ItemRecord<ThisClass, &ThisClass::OnCompareItem, COMPAREITEMSTRUCT>))
#define LUM_ON_WM_CONTEXTMENU()                                                                              \
    LUM_ON_WM_ENTRY(WM_CONTEXTMENU, (lum_map::ContextMenu<ThisClass, &ThisClass::OnContextMenu>))
#define LUM_ON_WM_COPYDATA() LUM_ON_WM_ENTRY(WM_COPYDATA, (lum_map::CopyData<ThisClass, &ThisClass::OnCopyData>))
#define LUM_ON_WM_CREATE() LUM_ON_WM_ENTRY(WM_CREATE, (lum_map::Create<ThisClass, &ThisClass::OnCreate>))
// One entry covers every WM_CTLCOLOR* message, and the invoker works out which one came from the
// message number.
#define LUM_ON_WM_CTLCOLOR() LUM_ON_WM_ENTRY(WM_CTLCOLOR, (lum_map::CtlColor<ThisClass, &ThisClass::OnCtlColor>))
#define LUM_ON_WM_DELETEITEM()                                                                               \
    LUM_ON_WM_ENTRY(WM_DELETEITEM, (lum_map::ItemRecord<ThisClass, &ThisClass::OnDeleteItem, DELETEITEMSTRUCT>))
#define LUM_ON_WM_DESTROY() LUM_ON_WM_ENTRY(WM_DESTROY, (lum_map::Command<ThisClass, &ThisClass::OnDestroy>))
#define LUM_ON_WM_DRAWITEM()                                                                                 \
    LUM_ON_WM_ENTRY(WM_DRAWITEM, (lum_map::ItemRecord<ThisClass, &ThisClass::OnDrawItem, DRAWITEMSTRUCT>))
// Shares its invoker with WM_NCACTIVATE; the handler's return type alone decides whether an answer
// is stored.
#define LUM_ON_WM_ENABLE() LUM_ON_WM_ENTRY(WM_ENABLE, (lum_map::Flag<ThisClass, &ThisClass::OnEnable>))
#define LUM_ON_WM_ERASEBKGND()                                                                               \
    LUM_ON_WM_ENTRY(WM_ERASEBKGND, (lum_map::EraseBkgnd<ThisClass, &ThisClass::OnEraseBkgnd>))
#define LUM_ON_WM_GETDLGCODE()                                                                               \
    LUM_ON_WM_ENTRY(WM_GETDLGCODE, (lum_map::GetDlgCode<ThisClass, &ThisClass::OnGetDlgCode>))
#define LUM_ON_WM_GETMINMAXINFO()                                                                            \
    LUM_ON_WM_ENTRY(WM_GETMINMAXINFO,                                                                         \
                    (lum_map::RecordInLParam<ThisClass, &ThisClass::OnGetMinMaxInfo, MINMAXINFO>))
#define LUM_ON_WM_HSCROLL() LUM_ON_WM_ENTRY(WM_HSCROLL, (lum_map::Scroll<ThisClass, &ThisClass::OnHScroll>))
#define LUM_ON_WM_INITMENUPOPUP()                                                                            \
    LUM_ON_WM_ENTRY(WM_INITMENUPOPUP, (lum_map::InitMenuPopup<ThisClass, &ThisClass::OnInitMenuPopup>))
#define LUM_ON_WM_KEYDOWN() LUM_ON_WM_ENTRY(WM_KEYDOWN, (lum_map::Key<ThisClass, &ThisClass::OnKeyDown>))
#define LUM_ON_WM_KEYUP() LUM_ON_WM_ENTRY(WM_KEYUP, (lum_map::Key<ThisClass, &ThisClass::OnKeyUp>))
#define LUM_ON_WM_KILLFOCUS() LUM_ON_WM_ENTRY(WM_KILLFOCUS, (lum_map::Focus<ThisClass, &ThisClass::OnKillFocus>))
#define LUM_ON_WM_LBUTTONDBLCLK()                                                                            \
    LUM_ON_WM_ENTRY(WM_LBUTTONDBLCLK, (lum_map::Mouse<ThisClass, &ThisClass::OnLButtonDblClk>))
#define LUM_ON_WM_LBUTTONDOWN()                                                                              \
    LUM_ON_WM_ENTRY(WM_LBUTTONDOWN, (lum_map::Mouse<ThisClass, &ThisClass::OnLButtonDown>))
#define LUM_ON_WM_LBUTTONUP() LUM_ON_WM_ENTRY(WM_LBUTTONUP, (lum_map::Mouse<ThisClass, &ThisClass::OnLButtonUp>))
#define LUM_ON_WM_MBUTTONDBLCLK()                                                                            \
    LUM_ON_WM_ENTRY(WM_MBUTTONDBLCLK, (lum_map::Mouse<ThisClass, &ThisClass::OnMButtonDblClk>))
#define LUM_ON_WM_MBUTTONDOWN()                                                                              \
    LUM_ON_WM_ENTRY(WM_MBUTTONDOWN, (lum_map::Mouse<ThisClass, &ThisClass::OnMButtonDown>))
#define LUM_ON_WM_MBUTTONUP() LUM_ON_WM_ENTRY(WM_MBUTTONUP, (lum_map::Mouse<ThisClass, &ThisClass::OnMButtonUp>))
#define LUM_ON_WM_MEASUREITEM()                                                                              \
    LUM_ON_WM_ENTRY(WM_MEASUREITEM,                                                                           \
                    (lum_map::ItemRecord<ThisClass, &ThisClass::OnMeasureItem, MEASUREITEMSTRUCT>))
#define LUM_ON_WM_MENUSELECT()                                                                               \
    LUM_ON_WM_ENTRY(WM_MENUSELECT, (lum_map::MenuSelect<ThisClass, &ThisClass::OnMenuSelect>))
#define LUM_ON_WM_MOUSEACTIVATE()                                                                            \
    LUM_ON_WM_ENTRY(WM_MOUSEACTIVATE, (lum_map::MouseActivate<ThisClass, &ThisClass::OnMouseActivate>))
// Comes only after TrackMouseEvent has asked for it, and has to be asked for again after each
// time; WM_MOUSELEAVE works the same way.
#define LUM_ON_WM_MOUSEHOVER() LUM_ON_WM_ENTRY(WM_MOUSEHOVER, (lum_map::Mouse<ThisClass, &ThisClass::OnMouseHover>))
#define LUM_ON_WM_MOUSEHWHEEL() LUM_ON_WM_ENTRY(WM_MOUSEHWHEEL, (lum_map::Wheel<ThisClass, &ThisClass::OnMouseHWheel>))
#define LUM_ON_WM_MOUSELEAVE() LUM_ON_WM_ENTRY(WM_MOUSELEAVE, (lum_map::Command<ThisClass, &ThisClass::OnMouseLeave>))
#define LUM_ON_WM_MOUSEMOVE() LUM_ON_WM_ENTRY(WM_MOUSEMOVE, (lum_map::Mouse<ThisClass, &ThisClass::OnMouseMove>))
// Unlike in WM_MOUSEMOVE, the point is in screen coordinates, so a handler needs ScreenToClient
// before testing it against its own layout.
#define LUM_ON_WM_MOUSEWHEEL() LUM_ON_WM_ENTRY(WM_MOUSEWHEEL, (lum_map::Wheel<ThisClass, &ThisClass::OnMouseWheel>))
#define LUM_ON_WM_MOVE() LUM_ON_WM_ENTRY(WM_MOVE, (lum_map::Move<ThisClass, &ThisClass::OnMove>))
#define LUM_ON_WM_NCACTIVATE() LUM_ON_WM_ENTRY(WM_NCACTIVATE, (lum_map::Flag<ThisClass, &ThisClass::OnNcActivate>))
#define LUM_ON_WM_NCCALCSIZE()                                                                               \
    LUM_ON_WM_ENTRY(WM_NCCALCSIZE, (lum_map::NcCalcSize<ThisClass, &ThisClass::OnNcCalcSize>))
#define LUM_ON_WM_NCCREATE() LUM_ON_WM_ENTRY(WM_NCCREATE, (lum_map::NcCreate<ThisClass, &ThisClass::OnNcCreate>))
// The last message a window gets. Its children are already gone, and the handle must not be used
// afterwards.
#define LUM_ON_WM_NCDESTROY() LUM_ON_WM_ENTRY(WM_NCDESTROY, (lum_map::Command<ThisClass, &ThisClass::OnNcDestroy>))
#define LUM_ON_WM_NCHITTEST() LUM_ON_WM_ENTRY(WM_NCHITTEST, (lum_map::NcHitTest<ThisClass, &ThisClass::OnNcHitTest>))
#define LUM_ON_WM_NCLBUTTONDBLCLK()                                                                          \
    LUM_ON_WM_ENTRY(WM_NCLBUTTONDBLCLK, (lum_map::Mouse<ThisClass, &ThisClass::OnNcLButtonDblClk>))
#define LUM_ON_WM_NCLBUTTONDOWN()                                                                            \
    LUM_ON_WM_ENTRY(WM_NCLBUTTONDOWN, (lum_map::Mouse<ThisClass, &ThisClass::OnNcLButtonDown>))
#define LUM_ON_WM_NCLBUTTONUP()                                                                              \
    LUM_ON_WM_ENTRY(WM_NCLBUTTONUP, (lum_map::Mouse<ThisClass, &ThisClass::OnNcLButtonUp>))
#define LUM_ON_WM_NCMOUSEMOVE()                                                                              \
    LUM_ON_WM_ENTRY(WM_NCMOUSEMOVE, (lum_map::Mouse<ThisClass, &ThisClass::OnNcMouseMove>))
#define LUM_ON_WM_NCPAINT() LUM_ON_WM_ENTRY(WM_NCPAINT, (lum_map::Command<ThisClass, &ThisClass::OnNcPaint>))
#define LUM_ON_WM_NCRBUTTONDOWN()                                                                            \
    LUM_ON_WM_ENTRY(WM_NCRBUTTONDOWN, (lum_map::Mouse<ThisClass, &ThisClass::OnNcRButtonDown>))
#define LUM_ON_WM_NCRBUTTONUP()                                                                              \
    LUM_ON_WM_ENTRY(WM_NCRBUTTONUP, (lum_map::Mouse<ThisClass, &ThisClass::OnNcRButtonUp>))
// The handler has to validate the window, usually through BeginPaint, or the message keeps coming
// back.
#define LUM_ON_WM_PAINT() LUM_ON_WM_ENTRY(WM_PAINT, (lum_map::Command<ThisClass, &ThisClass::OnPaint>))
#define LUM_ON_WM_PARENTNOTIFY()                                                                             \
    LUM_ON_WM_ENTRY(WM_PARENTNOTIFY, (lum_map::WordAndLong<ThisClass, &ThisClass::OnParentNotify>))
#define LUM_ON_WM_RBUTTONDBLCLK()                                                                            \
    LUM_ON_WM_ENTRY(WM_RBUTTONDBLCLK, (lum_map::Mouse<ThisClass, &ThisClass::OnRButtonDblClk>))
#define LUM_ON_WM_RBUTTONDOWN()                                                                              \
    LUM_ON_WM_ENTRY(WM_RBUTTONDOWN, (lum_map::Mouse<ThisClass, &ThisClass::OnRButtonDown>))
#define LUM_ON_WM_RBUTTONUP() LUM_ON_WM_ENTRY(WM_RBUTTONUP, (lum_map::Mouse<ThisClass, &ThisClass::OnRButtonUp>))
#define LUM_ON_WM_SETCURSOR() LUM_ON_WM_ENTRY(WM_SETCURSOR, (lum_map::SetCursor<ThisClass, &ThisClass::OnSetCursor>))
#define LUM_ON_WM_SETFOCUS() LUM_ON_WM_ENTRY(WM_SETFOCUS, (lum_map::Focus<ThisClass, &ThisClass::OnSetFocus>))
#define LUM_ON_WM_SETTINGCHANGE()                                                                            \
    LUM_ON_WM_ENTRY(WM_SETTINGCHANGE, (lum_map::SettingChange<ThisClass, &ThisClass::OnSettingChange>))
#define LUM_ON_WM_SHOWWINDOW()                                                                               \
    LUM_ON_WM_ENTRY(WM_SHOWWINDOW, (lum_map::ShowWindow<ThisClass, &ThisClass::OnShowWindow>))
#define LUM_ON_WM_SIZE() LUM_ON_WM_ENTRY(WM_SIZE, (lum_map::Size<ThisClass, &ThisClass::OnSize>))
#define LUM_ON_WM_SYSCHAR() LUM_ON_WM_ENTRY(WM_SYSCHAR, (lum_map::Key<ThisClass, &ThisClass::OnSysChar>))
#define LUM_ON_WM_SYSCOLORCHANGE()                                                                           \
    LUM_ON_WM_ENTRY(WM_SYSCOLORCHANGE, (lum_map::Command<ThisClass, &ThisClass::OnSysColorChange>))
#define LUM_ON_WM_SYSCOMMAND()                                                                               \
    LUM_ON_WM_ENTRY(WM_SYSCOMMAND, (lum_map::WordAndLong<ThisClass, &ThisClass::OnSysCommand>))
#define LUM_ON_WM_SYSKEYDOWN() LUM_ON_WM_ENTRY(WM_SYSKEYDOWN, (lum_map::Key<ThisClass, &ThisClass::OnSysKeyDown>))
#define LUM_ON_WM_SYSKEYUP() LUM_ON_WM_ENTRY(WM_SYSKEYUP, (lum_map::Key<ThisClass, &ThisClass::OnSysKeyUp>))
#define LUM_ON_WM_TIMER() LUM_ON_WM_ENTRY(WM_TIMER, (lum_map::Timer<ThisClass, &ThisClass::OnTimer>))
#define LUM_ON_WM_VSCROLL() LUM_ON_WM_ENTRY(WM_VSCROLL, (lum_map::Scroll<ThisClass, &ThisClass::OnVScroll>))
// Tells of a change already made, so editing the record has no effect on it; WM_WINDOWPOSCHANGING
// is the place for that.
#define LUM_ON_WM_WINDOWPOSCHANGED()                                                                         \
    LUM_ON_WM_ENTRY(WM_WINDOWPOSCHANGED,                                                                      \
                    (lum_map::RecordInLParam<ThisClass, &ThisClass::OnWindowPosChanged, WINDOWPOS>))
#define LUM_ON_WM_WINDOWPOSCHANGING()                                                                        \
    LUM_ON_WM_ENTRY(WM_WINDOWPOSCHANGING,                                                                     \
                    (lum_map::RecordInLParam<ThisClass, &ThisClass::OnWindowPosChanging, WINDOWPOS>))

// A control's entries for what its parent reflects to it.
#define LUM_ON_WM_CTLCOLOR_REFLECT()                                                                         \
    LUM_ON_WM_ENTRY(OCM_CTLCOLOR, (lum_map::CtlColorReflect<ThisClass, &ThisClass::CtlColor>))
// The reflected number is WM_REFLECT_BASE plus the message, so a control can list this beside
// LUM_ON_WM_HSCROLL. The handler is HScroll, without the On prefix, as for the other reflected
// entries.
#define LUM_ON_WM_HSCROLL_REFLECT()                                                                          \
    LUM_ON_WM_ENTRY(OCM_HSCROLL, (lum_map::ScrollReflect<ThisClass, &ThisClass::HScroll>))
#define LUM_ON_WM_VSCROLL_REFLECT()                                                                          \
    LUM_ON_WM_ENTRY(OCM_VSCROLL, (lum_map::ScrollReflect<ThisClass, &ThisClass::VScroll>))
#define LUM_ON_WM_DRAWITEM_REFLECT()                                                                         \
    LUM_ON_WM_ENTRY(OCM_DRAWITEM, (lum_map::ItemRecordReflect<ThisClass, &ThisClass::DrawItem, DRAWITEMSTRUCT>))
// The handler must fill in the item's size through the record, since the invoker only adds the
// TRUE answer.
#define LUM_ON_WM_MEASUREITEM_REFLECT()                                                                      \
    LUM_ON_WM_ENTRY(OCM_MEASUREITEM,                                                                          \
                    (lum_map::ItemRecordReflect<ThisClass, &ThisClass::MeasureItem, MEASUREITEMSTRUCT>))
// Reuses the invoker of the unreflected message: the parameters are the same and only the message
// number and the handler's name differ.
#define LUM_ON_WM_PARENTNOTIFY_REFLECT()                                                                     \
    LUM_ON_WM_ENTRY(OCM_PARENTNOTIFY, (lum_map::WordAndLong<ThisClass, &ThisClass::ParentNotify>))
