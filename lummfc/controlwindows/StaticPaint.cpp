// How a "Static" window draws itself: its text in the parent's colours
// (WM_CTLCOLORSTATIC) with the style's alignment, wrapping, prefixes and
// ellipsis; its bitmap (centred with SS_CENTERIMAGE, else at the top
// left) or icon; or its rectangle, frame or etched line.
#include "controlwindows/StaticControl_p.h"

#include "controlwindows/ControlDraw_p.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/Icon.h"

namespace lummfc::controls {

namespace {

// Draws a static according to the type bits of its style. Paint hands an owner-drawn static to the
// parent at once; otherwise it selects the font, gets the background brush, and finishes
// rectangles, frames and etched lines early. Bitmaps, icons and text share the background fill and
// the optional sunken edge. An icon is first turned into a 32-bit bitmap, so both kinds of image
// end in the same alpha blend.
void DrawStaticImage(CDC& dc, CBitmap* bitmap, const CRect& rect, bool centred)
{
    CDC memory;
    if (bitmap == nullptr || !memory.CreateCompatibleDC(&dc))
        return;
    CBitmap* old = memory.SelectObject(bitmap);
    int w = bitmap->GetWidth(), h = bitmap->GetHeight();
    // An image larger than the area gets a negative offset and loses both sides equally: 60 pixels
    // in a width of 40 start at -10.
    int x = centred ? rect.left + (rect.Width() - w) / 2 : rect.left;
    int y = centred ? rect.top + (rect.Height() - h) / 2 : rect.top;
    // A constant alpha of 255 leaves the blending to the alpha of each pixel.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    dc.AlphaBlend(x, y, w, h, &memory, 0, 0, w, h, blend);
    // The caller's bitmap must leave the memory DC before that DC is destroyed at the end of the
    // scope.
    memory.SelectObject(old);
}

// Draws nothing when there is no icon or its pixels can't be read. The bitmap is local, which
// works because DrawStaticImage deselects it before returning.
void DrawStaticIcon(CDC& dc, HICON icon, const CRect& rect, bool centred)
{
    plat::IconPixels pixels;
    if (icon == nullptr || !plat::GetIconPixels(icon, pixels))
        return;
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(pixels.width, pixels.height, 1, 32, pixels.bgra.data()))
        return;
    DrawStaticImage(dc, &bitmap, rect, centred);
}

}  // namespace

void StaticControl::Paint()
{
    CPaintDC dc(m_hwnd);
    CRect rect = ClientRect(m_hwnd);
    DWORD style = Style(), type = Type();
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    if (type == SS_OWNERDRAW) {
        DRAWITEMSTRUCT draw{ODT_STATIC, Id(), 0, ODA_DRAWENTIRE, enabled ? 0u : ODS_DISABLED, m_hwnd,
                            dc.GetSafeHdc(), rect, 0};
        SendMessageW(Parent(), WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&draw));
        return;
    }
    SelectControlFont(dc, m_font);
    HBRUSH background = ParentBrush(*this, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
    switch (type) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
        dc.FillSolidRect(&rect, GetSysColor(type == SS_BLACKRECT ? COLOR_3DDKSHADOW
                                            : type == SS_GRAYRECT ? COLOR_BTNSHADOW
                                                                  : COLOR_BTNHIGHLIGHT));
        return;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: {
        COLORREF c = GetSysColor(type == SS_BLACKFRAME ? COLOR_3DDKSHADOW
                                 : type == SS_GRAYFRAME ? COLOR_BTNSHADOW
                                                        : COLOR_BTNHIGHLIGHT);
        FillRect(dc.GetSafeHdc(), &rect, background);
        dc.Draw3dRect(&rect, c, c);
        return;
    }
    case SS_ETCHEDHORZ:
    case SS_ETCHEDVERT:
    case SS_ETCHEDFRAME:
        FillRect(dc.GetSafeHdc(), &rect, background);
        dc.DrawEdge(&rect, EDGE_ETCHED, type == SS_ETCHEDHORZ ? BF_TOP : type == SS_ETCHEDVERT ? BF_LEFT : BF_RECT);
        return;
    default:
        break;
    }
    FillRect(dc.GetSafeHdc(), &rect, background);
    // BF_ADJUST shrinks rect by the edge, so the image or text below stays inside it.
    if (style & SS_SUNKEN)
        dc.DrawEdge(&rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    if (type == SS_BITMAP) {
        DrawStaticImage(dc, CBitmap::FromHandle(static_cast<HBITMAP>(m_bitmap)), rect, (style & SS_CENTERIMAGE) != 0);
        return;
    }
    if (type == SS_ICON) {
        DrawStaticIcon(dc, static_cast<HICON>(m_icon), rect, (style & SS_CENTERIMAGE) != 0);
        return;
    }
    UINT format = DT_EXPANDTABS;
    switch (type) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFTNOWORDWRAP: format |= DT_LEFT; break;
    case SS_SIMPLE: format |= DT_LEFT | DT_SINGLELINE; break;
    default: format |= DT_LEFT | DT_WORDBREAK; break;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    // DT_VCENTER needs DT_SINGLELINE, so word wrapping is given up here.
    if (style & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    // The ellipsis kinds are values of a two-bit field, and the word kind has both bits set; hence
    // the comparison under the mask instead of a test of single bits.
    if ((style & SS_ELLIPSISMASK) == SS_ENDELLIPSIS)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_END_ELLIPSIS;
    else if ((style & SS_ELLIPSISMASK) == SS_PATHELLIPSIS)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_PATH_ELLIPSIS;
    else if ((style & SS_ELLIPSISMASK) == SS_WORDELLIPSIS)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_WORD_ELLIPSIS;
    DrawControlText(dc, Text(), rect, format, enabled);
}

}  // namespace lummfc::controls
