// CTiImagePreview and CTiImagePreviewCtrl (CTiImagePreview.h).
#include "lumdesignkit/controls/preview/CTiImagePreview.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CPaintDC.h"
#include "lumuikit/misc/CXTPBufferDC.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace CTiImagePreviewLook {

constexpr COLORREF kPreviewGround = RGB(113, 113, 115);
constexpr COLORREF kRule = RGB(66, 67, 68);
constexpr COLORREF kTitle = RGB(252, 176, 64);
constexpr COLORREF kSeparator = RGB(168, 168, 169);

// The answer of the owner (else the parent) to a pre-translated message;
// TRUE when there is neither.
BOOL HandToOwner(CWnd* window, MSG* pMsg)
{
    CWnd* target = window->GetOwner();
    if (target == nullptr)
        target = window->GetParent();
    // A target whose window is gone counts as none. TRUE tells the message loop that the message
    // has been dealt with, so it is not dispatched.
    if (target == nullptr || target->GetSafeHwnd() == nullptr)
        return TRUE;
    return target->PreTranslateMessage(pMsg);
}

}  // namespace CTiImagePreviewLook

using namespace CTiImagePreviewLook;

// ---- the view dialog ----------------------------------------------------------

LUM_IMPLEMENT_DYNCREATE(CTiImagePreviewCtrl, CXTPResizeDialog)

CTiImagePreviewCtrl::CTiImagePreviewCtrl() : CXTPResizeDialog(IDD_TI_IMAGE_PREVIEW_VIEW, nullptr)
{
    lumdesignkit::RegisterTiDialogs();
}

BOOL CTiImagePreviewCtrl::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    m_wndImage.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL,
                        client, this, IDC_TI_PREVIEW_AREA);
    // Tied to the dialog's top left and bottom right corners, so the view keeps filling the dialog
    // as its size changes.
    SetResize(IDC_TI_PREVIEW_AREA, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    return TRUE;
}

// The parent is the preview dialog, which hands messages on in the same way, so a key pressed in
// the view climbs to the owner or parent of the preview.
BOOL CTiImagePreviewCtrl::PreTranslateMessage(MSG* pMsg) { return HandToOwner(this, pMsg); }

LRESULT CTiImagePreviewCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: {
        // The base class moves the anchored view first; ResetScroll reads the view's client size
        // and would otherwise work with the old one.
        const LRESULT result = CXTPResizeDialog::WindowProc(message, wParam, lParam);
        m_wndImage.ResetScroll();
        return result;
    }
    case WM_MOUSEWHEEL: {
        // The wheel with Ctrl held is swallowed here: it neither scrolls nor reaches the base
        // class.
        if (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL)
            return 0;
        CRect view;
        m_wndImage.GetWindowRect(&view);
        // Wheel messages carry screen coordinates, which is why they are compared with the window
        // rectangle and not the client one. They can be negative on a monitor left of or above the
        // main one.
        if (view.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) {
            // One message is one page step whatever the size of its delta: 120 pages up once, and
            // -240 pages down once.
            const UINT code = GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_PAGEUP : SB_PAGEDOWN;
            m_wndImage.ScrollForm((GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) ? SB_HORZ : SB_VERT, code, 0);
        }
        break;
    }
    // The view reports to this dialog, which only passes the report up to the preview. It must be
    // sent and not posted, since lParam points to texts that last no longer than the view's call.
    case WM_IMAGE_INFO_CHANGED:
        if (CWnd* parent = GetParent())
            return parent->SendMessage(message, wParam, lParam);
        return 1;
    default:
        break;
    }
    return CXTPResizeDialog::WindowProc(message, wParam, lParam);
}

// ---- the preview ----------------------------------------------------------------

LUM_IMPLEMENT_DYNCREATE(CTiImagePreview, CXTPResizeDialog)

CTiImagePreview::CTiImagePreview() : CXTPResizeDialog(IDD_TI_IMAGE_PREVIEW, nullptr)
{
    lumdesignkit::RegisterTiDialogs();
}

BOOL CTiImagePreview::Create(CWnd* pParent) { return CDialog::Create(IDD_TI_IMAGE_PREVIEW, pParent); }

void CTiImagePreview::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TI_PREVIEW_ZOOM, m_btnZoom);
    DDX_Control(pDX, IDC_TI_PREVIEW_SLIDER, m_sbZoom);
}

BOOL CTiImagePreview::OnInitDialog()
{
    // The base call runs DoDataExchange, which ties m_btnZoom and m_sbZoom to the template's
    // controls; the steps below need both windows.
    CXTPResizeDialog::OnInitDialog();
    // 1. The view over the marked area, inside the frame lines.
    CRect area;
    ::GetWindowRect(::GetDlgItem(GetSafeHwnd(), IDC_TI_PREVIEW_AREA), &area);
    ScreenToClient(&area);
    area.DeflateRect(4, 28, 4, 3);
    m_ctrlPreview.Create(IDD_TI_IMAGE_PREVIEW_VIEW, this);
    // The child dialog gets its template number as control id, because SetResize below finds it by
    // that id.
    m_ctrlPreview.SetDlgCtrlID(IDD_TI_IMAGE_PREVIEW_VIEW);
    m_ctrlPreview.MoveWindow(&area);
    m_ctrlPreview.ShowWindow(SW_SHOW);
    // 2. The slider's range.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The slider counts in positions from 1 to 240, not in percent; CTiZoomButton converts between
    // the two. The start position is replaced when the current zoom is set below.
    info.nMin = 1;
    info.nMax = 240;
    info.nPage = 0;
    info.nPos = 120;
    m_sbZoom.SetScrollInfo(&info, TRUE);
    // 3. The zoom button: its magnifier, the drop-down part, flat, themed.
    CImageList icons;
    if (MakeIcon(icons, IDB_TI_PREVIEW_ZOOM_ICON, CLR_NONE, 16, 16)) {
        HICON icon = icons.ExtractIcon(0);
        m_btnZoom.SetIcon(CSize(16, 16), icon, icon);
        ::DestroyIcon(icon);
    }
    m_btnZoom.SetPushButtonStyle(xtpButtonSplitDropDown);
    m_btnZoom.SetFlatStyle(TRUE);
    m_btnZoom.SetTheme(new CTiZoomButtonTheme);
    // The same limits that SetScalePercentile clamps to, 20 and 400 unless the fields change.
    m_btnZoom.SetMinMax(m_nMin, m_nMax);
    // 4. Fonts, the slider's height and ground.
    m_btnZoom.SetFont(GetFont());
    m_sbZoom.SetFont(GetFont());
    m_sbZoom.ResizeScrollbar();
    // The same colour with which Paint fills the dialog, so the slider shows no edge of its own.
    m_sbZoom.SetBackgroundColor(kPreviewGround);
    // 5. Anchors.
    SetResize(IDD_TI_IMAGE_PREVIEW_VIEW, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDC_TI_PREVIEW_SLIDER, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDC_TI_PREVIEW_ZOOM, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    // 6. As the size says, at the current zoom, without texts.
    ShowControlsForWidth();
    SetScalePercentile(m_nPercent);
    for (CString& text : m_strInfo)
        text.Empty();
    Invalidate();
    return TRUE;
}

BOOL CTiImagePreview::PreTranslateMessage(MSG* pMsg) { return HandToOwner(this, pMsg); }

void CTiImagePreview::ShowControlsForWidth()
{
    // A size message can arrive before the controls are tied to their members; there is nothing to
    // show or hide then.
    if (m_sbZoom.GetSafeHwnd() == nullptr || m_btnZoom.GetSafeHwnd() == nullptr)
        return;
    CRect client, slider, zoom;
    GetClientRect(&client);
    m_sbZoom.GetWindowRect(&slider);
    m_btnZoom.GetWindowRect(&zoom);
    // With a slider 150 wide and a button 60 wide, a client width of 220 shows both, 200 shows
    // only the slider and 140 shows neither.
    m_sbZoom.ShowWindow(slider.Width() < client.Width() ? SW_SHOW : SW_HIDE);
    m_btnZoom.ShowWindow(slider.Width() + zoom.Width() < client.Width() ? SW_SHOW : SW_HIDE);
    Invalidate();
}

// Slider, zoom button and start-up all change the zoom here, so the field, the button's text, the
// thumb and the view stay in step. A request for 450 is kept as 400, which is a scale of 4.0. The
// percent is stored even while the windows do not exist yet.
void CTiImagePreview::SetScalePercentile(int nPercent)
{
    m_nPercent = std::clamp(nPercent, m_nMin, m_nMax);
    CString text;
    text.Format(u"%d%%", m_nPercent);
    if (m_btnZoom.GetSafeHwnd() != nullptr)
        m_btnZoom.SetWindowText(text);
    if (m_sbZoom.GetSafeHwnd() != nullptr)
        m_sbZoom.SetScrollPos(CTiZoomButton::GetSliderPos(m_nPercent), TRUE);
    // The scale has to be set before the redraw, because RedrawPreview computes the scroll ranges
    // from it.
    m_ctrlPreview.SetScale(GetScale());
    if (m_ctrlPreview.GetView().GetSafeHwnd() != nullptr)
        m_ctrlPreview.RedrawPreview();
}

void CTiImagePreview::OnSlider(UINT nCode, int nTrackPos)
{
    // Paging left from 120 gives 100, and from 130 gives 80; paging right from 100 gives 150. The
    // smaller step keeps the low end from being crossed in one or two jumps.
    const int page = nCode == SB_PAGELEFT && m_nPercent <= 120 ? 20 : 50;
    int percent = m_nPercent;
    switch (nCode) {
    case SB_LINELEFT:
        percent -= 10;
        break;
    case SB_LINERIGHT:
        percent += 10;
        break;
    case SB_PAGELEFT:
        percent -= page;
        break;
    case SB_PAGERIGHT:
        percent += page;
        break;
    case SB_THUMBTRACK: {
        int position = nTrackPos;
        // The call replaces the position with its percent in place, so the snap on the next line
        // compares percents: 95 becomes 100, while 90 and 110 stay as they are.
        CTiZoomButton::GetZoomPercentile(position);
        percent = position > 90 && position < 110 ? 100 : position;
        break;
    }
    default:
        break;
    }
    // Codes without a case, such as the one sent when scrolling ends, set the same percent again,
    // which puts the thumb back where that percent belongs, for example after a snap.
    SetScalePercentile(percent);
}

void CTiImagePreview::Paint()
{
    // Must be made even if nothing is drawn: it marks the window as painted, and without it the
    // system would go on sending WM_PAINT.
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    // Drawing goes to a memory bitmap that is copied to the window when this object ends, so no
    // half-drawn state is seen.
    CXTPBufferDC memory(&paint, client);
    CFont* oldFont = memory.SelectObject(GetFont());
    memory.FillSolidRect(&client, kPreviewGround);
    memory.FillSolidRect(client.left + 4, client.top + 22, client.Width() - 8, 1, kRule);
    memory.FillSolidRect(client.left + 4, client.bottom - 23, client.Width() - 8, 1, kRule);
    memory.SetBkMode(TRANSPARENT);
    // An empty title means that no image is reported, and then none of the four texts is drawn.
    if (!m_strInfo[3].IsEmpty()) {
        memory.SetTextColor(kTitle);
        memory.TextOut(client.left + 6, client.top + 5, m_strInfo[3]);
        memory.SetTextColor(RGB(255, 255, 255));
        CRect slider, zoom;
        m_sbZoom.GetWindowRect(&slider);
        m_btnZoom.GetWindowRect(&zoom);
        const int controls = slider.Width() + zoom.Width();
        int x = client.left + 6;
        const int y = client.bottom - 18;
        for (int i = 0; i < 3; ++i) {
            const CSize size = memory.GetTextExtent(m_strInfo[i]);
            // With a client width of 400 and 210 for the controls, an 80 wide text at 6 needs 296
            // and is drawn. The next starts at 97 with its separator at 91; if it is 70 wide it
            // needs 377 and fits. A third one, 90 wide at 178, would need 478 and ends the loop.
            if (x + size.cx + controls > client.Width())
                break;
            if (i > 0)
                memory.FillSolidRect(x - 6, y, 1, size.cy, kSeparator);
            memory.TextOut(x, y, m_strInfo[i]);
            x += size.cx + 11;
        }
    }
    memory.SelectObject(oldFont);
}

LRESULT CTiImagePreview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: {
        const LRESULT result = CXTPResizeDialog::WindowProc(message, wParam, lParam);
        ShowControlsForWidth();
        return result;
    }
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Paint covers the whole client area, so erasing first would only cause flicker.
        return TRUE;
    case WM_HSCROLL:
        // lParam names the scroll bar that sent the message; any other sender is left to the base
        // class.
        if (reinterpret_cast<HWND>(lParam) == m_sbZoom.GetSafeHwnd()) {
            OnSlider(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            return 0;
        }
        break;
    case WM_ZOOM_CHANGE:
        // lParam is a percent here, not a slider position.
        SetScalePercentile(static_cast<int>(lParam));
        return 0;
    case WM_IMAGE_INFO_CHANGED: {
        // The array belongs to the sender and is valid only during this call, so the texts are
        // copied at once. A null pointer empties all four.
        const auto* texts = reinterpret_cast<const CString*>(lParam);
        // Pixel size, file size, kind, then the title.
        for (int i = 0; i < 4; ++i)
            m_strInfo[i] = texts != nullptr ? texts[i] : CString();
        Invalidate();
        return 1;
    }
    default:
        break;
    }
    return CXTPResizeDialog::WindowProc(message, wParam, lParam);
}
