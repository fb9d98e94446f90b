// CQDFormCtrl (CQDFormCtrl.h): the keys the canvas takes before the
// dialog, the zoom steps, sizes and scroll ranges, the scroll bars, the
// wheel, the insert cursor and the background.
//
// The form window keeps its bars' numbers (range, page, position) as
// standard bars, but windows here draw no bars of their own. So:
// 1. the canvas host shows two bar controls, the vertical one at the
//    form window's right and the horizontal one below it, in the rectangle
//    the docked pane leaves;
// 2. whoever changes the form window's numbers (the ranges, a size, the
//    wheel, the surface's own scrolling through 2226) copies them to the
//    controls (ShowScrollBars);
// 3. a control's request goes to the form window as a request of its own
//    bar, which scrolls the form, and the numbers come back by (2).
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumide/formdesigner/canvas/CreateDragCursor.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lummfc/frame/FrameIds.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CImageList.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace FormCtrlInputDetail {

constexpr UINT kLeftOverId = 0xE900;
constexpr int kFirstImageList = 0;
constexpr int kSecondImageList = 18;

bool ControlHeld() { return GetKeyState(VK_CONTROL) < 0; }

bool IsZoomIn(const MSG& msg) { return msg.wParam == VK_ADD || msg.wParam == VK_OEM_PLUS; }
bool IsZoomOut(const MSG& msg) { return msg.wParam == VK_SUBTRACT || msg.wParam == VK_OEM_MINUS; }

// The position kept inside [0, maximum - extent].
int Clamped(int position, int maximum, int extent) { return std::max(0, std::min(position, maximum - extent)); }

SCROLLINFO ScrollInfo(UINT mask)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = mask;
    return info;
}

}  // namespace FormCtrlInputDetail

BOOL CQDFormCtrl::PreTranslateMessage(MSG* pMsg)
{
    using namespace FormCtrlInputDetail;
    if (RouteLayoutTabClick(pMsg))
        return TRUE;
    // The in-place editor and F2 (the form's own rename) take keys before
    // every accelerator of the IDE.
    if (m_pDesignForm && m_pDesignForm->IsFocusInplaceEditLayout())
        return CQDResizeDialog::PreTranslateMessage(pMsg);
    // A lone Alt opens the frame's menu as F10 does; its key-up would go to
    // the dialog keys and on to the surface, which keeps it.
    if (pMsg->message == WM_SYSKEYUP && pMsg->wParam == VK_MENU && plat::TakeLoneAltRelease()) {
        ::SendMessageW(::GetAncestor(m_hWnd, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, 0);
        return TRUE;
    }
    const bool keyDown = pMsg->message == WM_KEYDOWN;
    if (keyDown && pMsg->wParam == VK_F2)
        return CQDResizeDialog::PreTranslateMessage(pMsg);
    if (keyDown && ControlHeld() && (IsZoomIn(*pMsg) || IsZoomOut(*pMsg))) {
        StepZoom(IsZoomIn(*pMsg) ? 1 : -1);
        return TRUE;
    }
    if (const HACCEL accel = m_sites.shell.Accelerators())
        if (TranslateAcceleratorW(m_hWnd, accel, pMsg))
            return TRUE;
    if (CWnd* zoomTab = m_pView ? m_pView->GetZoomTab() : nullptr)
        if (zoomTab->GetSafeHwnd() && zoomTab->PreTranslateMessage(pMsg))
            return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CQDFormCtrl::StepZoom(int direction)
{
    if (!m_pDesignForm)
        return;
    int zoom = m_pDesignForm->GetZoom();
    // Steps of 10 between 20 and 400: a step is taken only when it stays
    // inside.
    if (direction > 0 && zoom <= kMaxZoom - kZoomStep)
        zoom += kZoomStep;
    else if (direction < 0 && zoom >= kMinZoom + kZoomStep)
        zoom -= kZoomStep;
    else
        return;
    if (m_pView)
        m_pView->ShowZoom(zoom);
    m_pDesignForm->DoZoom(zoom, 0, -1, 1);
    m_pDesignForm->InvalidateForm();
}

void CQDFormCtrl::OnSize(UINT nType, int cx, int cy)
{
    FitFormWindow();
    CQDResizeDialog::OnSize(nType, cx, cy);
}

void CQDFormCtrl::FitFormWindow()
{
    using namespace FormCtrlInputDetail;
    CRect client;
    GetClientRect(&client);
    RepositionBars(0, 0xFFFF, kLeftOverId, reposDefault, nullptr, &client);
    CRect rest;
    RepositionBars(0, 0xFFFF, kLeftOverId, reposQuery, &rest, &client);
    if (const HWND form = FormWindow()) {
        const int barWidth = std::min(GetSystemMetrics(SM_CXVSCROLL), rest.Width());
        const int barHeight = std::min(GetSystemMetrics(SM_CYHSCROLL), rest.Height());
        const CRect area(rest.left, rest.top, rest.right - barWidth, rest.bottom - barHeight);
        (void)::MoveWindow(form, area.left, area.top, area.Width(), area.Height(), TRUE);
        m_wndVertBar.MoveWindow(area.right, area.top, barWidth, area.Height(), TRUE);
        m_wndHorzBar.MoveWindow(area.left, area.bottom, area.Width(), barHeight, TRUE);
        RECT formClient{};
        (void)::GetClientRect(form, &formClient);
        const int extent[2] = {formClient.right - formClient.left, formClient.bottom - formClient.top};
        for (int bar : {SB_HORZ, SB_VERT}) {
            SCROLLINFO info = ScrollInfo(SIF_ALL);
            (void)::GetScrollInfo(form, bar, &info);
            const int position = Clamped(info.nPos, info.nMax, extent[bar == SB_VERT]);
            m_pDesignForm->SetScrollPos(bar == SB_VERT, position, 1);
            SCROLLINFO next = ScrollInfo(SIF_POS);
            next.nPos = position;
            (void)::SetScrollInfo(form, bar, &next, TRUE);
        }
        m_pDesignForm->ResizeFormBaseWindow(Cy_Size(extent[0], extent[1]), 1);
    }
    ShowScrollBars();
}

void CQDFormCtrl::ShowScrollBars()
{
    using namespace FormCtrlInputDetail;
    const HWND form = FormWindow();
    for (int bar : {SB_HORZ, SB_VERT}) {
        CScrollBar& control = FormScrollBar(bar);
        if (!control.GetSafeHwnd())
            continue;
        SCROLLINFO info = ScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
        const bool shown = form && ::GetScrollInfo(form, bar, &info);
        if (shown)
            (void)control.SetScrollInfo(&info, TRUE);
        if (bool(control.IsWindowVisible()) != shown)
            control.ShowWindow(shown ? SW_SHOWNA : SW_HIDE);
    }
}

void CQDFormCtrl::PassScroll(int bar, UINT code, UINT position)
{
    const HWND form = FormWindow();
    if (!form)
        return;
    // The form window's own bar knows no track position: the thumb's place
    // goes as a position (the design area stays within 16 bits).
    const UINT passed = code == SB_THUMBTRACK ? UINT(SB_THUMBPOSITION) : code;
    (void)::SendMessageW(form, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(passed, position), 0);
    // While the thumb is dragged the control keeps its own place.
    if (code != SB_THUMBTRACK)
        ShowScrollBars();
}

void CQDFormCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar && pScrollBar->GetSafeHwnd() == m_wndHorzBar.GetSafeHwnd())
        return PassScroll(SB_HORZ, nSBCode, nPos);
    CQDResizeDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CQDFormCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar && pScrollBar->GetSafeHwnd() == m_wndVertBar.GetSafeHwnd())
        return PassScroll(SB_VERT, nSBCode, nPos);
    CQDResizeDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

LRESULT CQDFormCtrl::OnCanvasScrollChanged(WPARAM, LPARAM)
{
    const HWND form = FormWindow();
    if (!m_pDesignForm || !form)
        return -1;
    for (int bar : {SB_HORZ, SB_VERT})
        (void)::SetScrollPos(form, bar, m_pDesignForm->GetScrollPos(bar == SB_VERT), TRUE);
    ShowScrollBars();
    return 0;
}

void CQDFormCtrl::SetScrollRanges(int width, int height)
{
    SCROLLINFO cleared = FormCtrlInputDetail::ScrollInfo(SIF_ALL);
    (void)SetScrollInfo(SB_HORZ, &cleared, TRUE);
    (void)SetScrollInfo(SB_VERT, &cleared, TRUE);
    const HWND form = FormWindow();
    if (!form)
        return;
    Cy_Rect base = m_pDesignForm->GetBaseRect();
    base.right += 30;
    base.bottom -= 30;
    SCROLLINFO horizontal = FormCtrlInputDetail::ScrollInfo(SIF_ALL);
    horizontal.nMax = width;
    horizontal.nPage = UINT(std::max(0, base.right - base.left));
    SCROLLINFO vertical = FormCtrlInputDetail::ScrollInfo(SIF_ALL);
    vertical.nMax = height;
    vertical.nPage = UINT(std::max(0, base.bottom - base.top));
    (void)::SetScrollInfo(form, SB_HORZ, &horizontal, TRUE);
    (void)::SetScrollInfo(form, SB_VERT, &vertical, TRUE);
    ShowScrollBars();
}

BOOL CQDFormCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    using namespace FormCtrlInputDetail;
    if (nFlags & MK_CONTROL) {
        StepZoom(zDelta > 0 ? 1 : -1);
        return TRUE;
    }
    CRect window;
    GetWindowRect(&window);
    if (const HWND form = window.PtInRect(pt) ? FormWindow() : nullptr) {
        SCROLLINFO info = ScrollInfo(SIF_ALL);
        if (::GetScrollInfo(form, SB_VERT, &info)) {
            // The raw delta, a pixel a unit (120 a notch).
            const int position = Clamped(info.nPos - zDelta, info.nMax, int(info.nPage));
            if (position != info.nPos) {
                SCROLLINFO next = ScrollInfo(SIF_POS);
                next.nPos = position;
                (void)::SetScrollInfo(form, SB_VERT, &next, TRUE);
                m_pDesignForm->SetScrollPos(1, position, 1);
                ShowScrollBars();
            }
        }
    }
    return Default() != 0;
}

BOOL CQDFormCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    const HWND form = FormWindow();
    if (nHitTest == HTCLIENT && form && pWnd && pWnd->GetSafeHwnd() == form) {
        const int command = m_pView ? m_pView->GetToolboxCommand() : kPointerTool;
        if (command == kPointerTool)
            return TRUE;  // the form keeps its own cursor
        if (command > kPointerTool) {
            // Only the cursor the canvas made goes; the form's own stay.
            HCURSOR previous = m_hInsertCursor;
            m_hInsertCursor = GetInsertCursor();
            (void)SetCursor(m_hInsertCursor);
            if (previous)
                (void)DestroyCursor(previous);
            return TRUE;
        }
        if (m_pView)
            m_pView->SetToolboxCommand(kPointerTool);
    }
    return CQDResizeDialog::OnSetCursor(pWnd, nHitTest, message);
}

HCURSOR CQDFormCtrl::GetInsertCursor()
{
    using namespace FormCtrlInputDetail;
    const int command = m_pView ? m_pView->GetToolboxCommand() : kPointerTool;
    const int index = m_sites.images.ImageIndexOfCommand(command);
    if (index < 0)
        return nullptr;
    HICON icon = nullptr;
    CImageList* first = GetImageList(kFirstImageList);
    if (first && index < first->GetImageCount())
        icon = first->ExtractIcon(index);
    if (!icon)
        if (CImageList* second = GetImageList(kSecondImageList))
            icon = second->ExtractIcon(index - (first ? first->GetImageCount() : 0));
    if (!icon)
        return nullptr;
    HCURSOR cursor = lumide::formdesigner::CreateDragCursor(icon);
    (void)DestroyIcon(icon);
    return cursor;
}

HCURSOR CQDFormCtrl::GetInsertCursor(const char* className)
{
    using namespace FormCtrlInputDetail;
    const int index = className ? m_sites.images.ImageIndexOfClass(className) : -1;
    CImageList* first = index < 0 ? nullptr : GetImageList(kFirstImageList);
    HICON icon = first && index < first->GetImageCount() ? first->ExtractIcon(index) : nullptr;
    if (!icon)
        return nullptr;
    HCURSOR cursor = lumide::formdesigner::CreateDragCursor(icon);
    (void)DestroyIcon(icon);
    return cursor;
}

BOOL CQDFormCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, kBackground);
    return TRUE;
}
