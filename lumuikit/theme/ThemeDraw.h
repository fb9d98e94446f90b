// Small drawing steps every kit theme shares: a face filled and framed by
// one pixel, a frame alone, and text in a font for the length of a scope.
#pragma once

#include "lummfc/gdi/CDC.h"
#include "lumstrings/strings/CString.h"

namespace lumuikit {

// A one-pixel frame of `frame` on all four sides of the rectangle.
void FrameOnePixel(CDC* pDC, const RECT& rc, COLORREF frame);
// The rectangle filled with `fill`, then framed with `frame`.
void FillFramed(CDC* pDC, const RECT& rc, COLORREF fill, COLORREF frame);

// Where an icon of szIcon (cx 0: none) and a one-line text go inside the
// content rectangle: side by side with nGap between them, the pair aligned
// as nAlign says (BS_LEFT, BS_RIGHT, else centred), each centred
// vertically. The text rectangle is cut to the content.
void LayOutIconAndText(CDC* pDC, const CRect& rcContent, CSize szIcon, int nGap, const CString& strText, UINT nAlign,
                       CPoint& ptIcon, CRect& rcText);

// Selects a font (the default GUI font for null) and puts the one before
// back when the scope ends.
class ScopedFont {
public:
    ScopedFont(CDC* pDC, HFONT hFont);
    ~ScopedFont();
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

private:
    CDC* m_pDC;
    HGDIOBJ m_hOld;
};

}  // namespace lumuikit
