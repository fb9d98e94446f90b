// CTiImageWindow (CTiImageWindow.h).
#include "lumdesignkit/controls/preview/CTiImageWindow.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Path.h"
#include "lumdesignkit/controls/preview/DcImageTarget.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumimagekit/CxImage.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "lumuikit/misc/CXTPBufferDC.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace CTiImageWindowLook {

constexpr COLORREF kViewGround = RGB(113, 113, 115);
constexpr COLORREF kFrameTopLeft = RGB(167, 186, 197);

// In the order the image pane lists them; JPEG 2000 (j2c, j2k, jp2, jpc,
// jpf, jpx), MNG and JNG among them since the imaging kit reads them.
constexpr const char* kSupportedExtensions[] = {
    "bmp", "crw", "dib", "eps", "gif", "j2c", "j2k", "jfif", "jng", "jp2", "jpc", "jpe", "jpeg",
    "jpf", "jpg", "jpx", "mng", "nef", "pcx", "pict", "png", "psd", "tgp", "tif", "tiff"};

// The project's paths keep backslashes; the path splitter splits at them.
std::string WithBackslashes(const Cy_XString& path)
{
    std::string text(path.GetString(), path.GetLength());
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

CString ToCString(const std::string& text) { return XSTR_TO_CSTR(text.c_str()); }

}  // namespace CTiImageWindowLook

using namespace CTiImageWindowLook;

LUM_IMPLEMENT_DYNAMIC(CTiImageWindow, CWnd)

CTiImageWindow::CTiImageWindow() = default;

CTiImageWindow::~CTiImageWindow() = default;

// The extension is compared whole and without regard to case: "PNG" is accepted, while ".png" and
// an empty text are not.
BOOL CTiImageWindow::IsSupportImageFormat(const Cy_XString& ext)
{
    for (const char* known : kSupportedExtensions)
        if (ext.CompareNoCase(known) == 0)
            return TRUE;
    return FALSE;
}

// The pointer is null before the first load and after an unsupported path; after a failed load it
// holds an image that is not valid. Both count as no image.
bool CTiImageWindow::HasImage() const { return m_pImage != nullptr && m_pImage->IsValid(); }

CSize CTiImageWindow::ScaledSize() const
{
    if (!HasImage())
        return CSize(0, 0);
    // Fractions are dropped: 333 at 0.2 gives 66, and 3 at 0.2 gives 0, which is why Paint draws
    // at least one pixel each way.
    return CSize(static_cast<int>(m_pImage->GetWidth() * m_dScale), static_cast<int>(m_pImage->GetHeight() * m_dScale));
}

void CTiImageWindow::SendInfo(const CString* texts)
{
    // Sent and not posted, because the texts are local to RedrawPreview and must still exist when
    // the parent copies them.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_IMAGE_INFO_CHANGED, 0, reinterpret_cast<LPARAM>(texts));
}

void CTiImageWindow::ShowPreview(const Cy_XString& path)
{
    // The path already shown is not loaded again from here; RedrawPreview is the call that reads
    // the same file anew.
    if (path.Compare(m_strImagePath.GetString()) == 0 && path.GetLength() == m_strImagePath.GetLength())
        return;
    // Stored before the format is checked, since RedrawPreview takes its path from this member.
    m_strImagePath = path;
    const Cy_Path parts(WithBackslashes(path).c_str());
    if (!path.IsEmpty() && IsSupportImageFormat(parts.GetExt())) {
        RedrawPreview();
        return;
    }
    // An empty or unsupported path drops the old image, takes back the scroll ranges and, with the
    // null pointer, clears the parent's texts.
    m_pImage.reset();
    InvalidateRect(nullptr, FALSE);
    InitScroll(0, 0);
    SendInfo(nullptr);
}

// Reads the file again and starts at the top left corner. The pixels are kept unscaled; the scale
// only enters the scroll ranges and the drawing. The report to the parent goes out only for an
// image that loaded.
void CTiImageWindow::RedrawPreview()
{
    m_nVScroll = 0;
    m_nHScroll = 0;
    m_pImage = std::make_unique<CxImage>();
    const std::string path = WithBackslashes(m_strImagePath);
    if (!path.empty())
        m_pImage->Load(ToCString(path).GetString());
    InvalidateRect(nullptr, FALSE);
    if (!m_pImage->IsValid())
        return;
    // Takes the unscaled size, as InitScroll applies the scale itself.
    InitScroll(m_pImage->GetWidth(), m_pImage->GetHeight());
    const Cy_Path parts(path.c_str());
    std::string ext(parts.GetExt().GetString(), parts.GetExt().GetLength());
    // The parameter is unsigned because toupper is not defined for negative char values other than
    // EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    // The order is fixed: the preview stores the texts by index and treats index 3 as the title.
    // For Logo.png with 153600 bytes they include "153.60 kb", "PNG Image" and "Logo.png".
    CString texts[4];
    texts[0].Format(u"%d x %d px", m_pImage->GetWidth(), m_pImage->GetHeight());
    texts[1].Format(u"%.2f kb", Cy_File::GetFileSize(path.c_str()) / 1000.0);
    texts[2] = ToCString(ext) + u" Image";
    texts[3] = ToCString(std::string(parts.GetName().GetString(), parts.GetName().GetLength()) + "." +
                         std::string(parts.GetExt().GetString(), parts.GetExt().GetLength()));
    SendInfo(texts);
}

void CTiImageWindow::InitScroll(int nWidth, int nHeight)
{
    m_nVScroll = 0;
    m_nHScroll = 0;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    SetScrollInfo(SB_HORZ, &info, FALSE);
    SetScrollInfo(SB_VERT, &info, FALSE);
    CRect client;
    GetClientRect(&client);
    // A 400 wide image in a client 300 wide needs 200 at scale 0.5 and fits; at 1.0 it needs 400,
    // and the range becomes 417.
    int width = static_cast<int>(nWidth * m_dScale);
    int height = static_cast<int>(nHeight * m_dScale);
    // Room for the other bar once one is needed.
    if (client.Width() < width)
        width += 17;
    if (client.Height() < height)
        height += 17;
    // The last flag keeps a bar that is not needed visible but disabled, so the client area does
    // not change size from image to image.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nPos = 0;
    info.nMax = width;
    // The page is the visible width, so the thumb shows the visible share and ScrollForm can stop
    // at maximum less page.
    info.nPage = static_cast<UINT>(client.Width());
    SetScrollInfo(SB_HORZ, &info, TRUE);
    info.nMax = height;
    info.nPage = static_cast<UINT>(client.Height());
    SetScrollInfo(SB_VERT, &info, TRUE);
}

// Used after a size change: the ranges depend on the client size, and the view returns to the top
// left corner.
void CTiImageWindow::ResetScroll()
{
    if (!HasImage())
        return;
    InitScroll(m_pImage->GetWidth(), m_pImage->GetHeight());
    Invalidate(FALSE);
}

// Serves both the bars' own messages and the wheel, which the surrounding dialog turns into page
// codes. An unknown code keeps the position but still limits it.
void CTiImageWindow::ScrollForm(int nBar, UINT nCode, int nPos)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    if (!GetScrollInfo(nBar, &info, SIF_ALL))
        return;
    int position = info.nPos;
    switch (nCode) {
    case SB_LINEUP:
        position -= 1;
        break;
    case SB_LINEDOWN:
        position += 1;
        break;
    case SB_PAGEUP:
        position -= kPageStep;
        break;
    case SB_PAGEDOWN:
        position += kPageStep;
        break;
    case SB_THUMBPOSITION:
        position = nPos;
        break;
    case SB_THUMBTRACK:
        // Taken from the scroll info, as the position in the message itself has only 16 bits.
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = 0;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        break;
    }
    const int page = static_cast<int>(info.nPage);
    // With a maximum of 417 and a page of 300, position 150 becomes 117. If the image fits, as
    // with 150 and 300, this gives -150, so the limit at zero has to come second.
    if (position + page > info.nMax)
        position = info.nMax - page;
    position = std::max(position, 0);
    SetScrollPos(nBar, position, TRUE);
    (nBar == SB_VERT ? m_nVScroll : m_nHScroll) = position;
    Invalidate(FALSE);
}

void CTiImageWindow::Paint()
{
    // Made before the early return, since it is what marks the window as painted.
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    CXTPBufferDC memory(&paint, client);
    memory.FillSolidRect(&client, kViewGround);
    if (HasImage()) {
        CRect window;
        GetWindowRect(&window);
        const CSize scaled = ScaledSize();
        // A 300 wide image in a 500 wide window starts at 100. An 800 wide one starts at 0 and
        // moves left by the scroll position.
        const int left = (scaled.cx < window.Width() ? window.Width() / 2 - scaled.cx / 2 : 0) - m_nHScroll;
        const int top = (scaled.cy < window.Height() ? window.Height() / 2 - scaled.cy / 2 : 0) - m_nVScroll;
        const CRect dest(left, top, left + std::max<int>(1, scaled.cx), top + std::max<int>(1, scaled.cy));
        DcImageTarget target(&memory);
        m_pImage->Draw(target, dest);
        CRect frame = dest;
        // One pixel larger on each side, so the frame lies around the image and covers none of it.
        frame.InflateRect(1, 1);
        memory.Draw3dRect(&frame, kFrameTopLeft, ::GetSysColor(COLOR_3DLIGHT));
    }
}

// A left press: the view takes the focus and runs its own loop over the
// thread's messages while it holds the capture:
//   - a left release lets the capture go and ends the loop;
//   - a mouse move repaints the view (the image does not move);
//   - Escape ends the loop; other keys are swallowed;
//   - a quit message is posted again and ends the loop;
//   - everything else is dispatched.
// After Escape or a quit the view repaints and lets the capture go.
void CTiImageWindow::TrackPress()
{
    SetCapture();
    bool repaint = false;
    MSG msg{};
    // Also ends when another window takes the capture while a message is being dispatched.
    while (::GetCapture() == m_hWnd) {
        // Zero is the quit message and a negative result a failure; both leave the loop. Quit is
        // posted again because this loop has taken it from the queue and the outer loop still has
        // to see it.
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            repaint = true;
            break;
        }
        if (msg.message == WM_LBUTTONUP) {
            ::ReleaseCapture();
            break;
        }
        if (msg.message == WM_MOUSEMOVE) {
            Invalidate(FALSE);
            // Moves are not dispatched, so the window procedure does not see them during a press.
            continue;
        }
        if (msg.message == WM_KEYDOWN) {
            if (msg.wParam == VK_ESCAPE) {
                repaint = true;
                break;
            }
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    if (repaint) {
        Invalidate(FALSE);
        ::ReleaseCapture();
    }
}

LRESULT CTiImageWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area, so there is nothing to erase.
        return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
        ScrollForm(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
        return 0;
    case WM_RBUTTONDOWN:
        SetFocus();
        break;
    case WM_LBUTTONDOWN: {
        SetFocus();
        // The base class handles the press before the loop starts, because TrackPress returns only
        // once the press is over.
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        TrackPress();
        return result;
    }
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
