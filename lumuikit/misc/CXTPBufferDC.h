// A device context that draws into a memory bitmap of a rectangle of
// another DC and copies the bitmap there when it ends (or on Discard, not
// at all), so a control paints in layers without flicker. Coordinates are
// the destination's: the memory DC's origin is moved to the rectangle's
// corner. A destination that cannot be buffered is drawn into directly.
#pragma once

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"

class CXTPBufferDC : public CDC {
public:
    CXTPBufferDC(HDC hDestDC, const CRect& rcPaint);
    CXTPBufferDC(CDC* pDestDC, const CRect& rcPaint);
    // The whole clip box of the destination.
    explicit CXTPBufferDC(CDC* pDestDC);
    ~CXTPBufferDC() override;

    // Nothing is copied at the end.
    void Discard();
    // The destination DC.
    CDC* GetDestDC() const { return m_pDestDC; }
    // Copies what is drawn so far to the destination now.
    void TakeSnapshot();

private:
    void Begin(CDC* pDestDC, const CRect& rcPaint);
    void Flush();

    CDC* m_pDestDC = nullptr;
    CBitmap m_bitmap;
    CGdiObject* m_pOldBitmap = nullptr;
    CRect m_rect;
    bool m_buffered = false;
    bool m_discarded = false;
};
