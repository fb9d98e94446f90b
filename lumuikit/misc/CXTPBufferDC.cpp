// The buffered device context.
//
// The buffer starts as a copy of the destination's pixels under the
// rectangle, so what the painter leaves untouched stays as it was; it
// takes the destination's font, colours and background mode, so drawing
// reads the same as on the destination.
#include "lumuikit/misc/CXTPBufferDC.h"

CXTPBufferDC::CXTPBufferDC(HDC hDestDC, const CRect& rcPaint)
{
    Begin(CDC::FromHandle(hDestDC), rcPaint);
}

CXTPBufferDC::CXTPBufferDC(CDC* pDestDC, const CRect& rcPaint)
{
    Begin(pDestDC, rcPaint);
}

CXTPBufferDC::CXTPBufferDC(CDC* pDestDC)
{
    CRect clip;
    if (pDestDC != nullptr)
        pDestDC->GetClipBox(&clip);
    Begin(pDestDC, clip);
}

CXTPBufferDC::~CXTPBufferDC()
{
    if (m_buffered) {
        if (!m_discarded)
            Flush();
        SelectObject(m_pOldBitmap);
        DeleteDC();
    } else if (m_hDC != nullptr) {
        Detach();
    }
}

void CXTPBufferDC::Begin(CDC* pDestDC, const CRect& rcPaint)
{
    m_pDestDC = pDestDC;
    m_rect = rcPaint;
    m_rect.NormalizeRect();
    if (pDestDC == nullptr || pDestDC->GetSafeHdc() == nullptr)
        return;
    const bool canBuffer = !m_rect.IsRectEmpty() && CreateCompatibleDC(pDestDC);
    if (canBuffer && m_bitmap.CreateCompatibleBitmap(pDestDC, m_rect.Width(), m_rect.Height())) {
        m_pOldBitmap = SelectObject(&m_bitmap);
        m_buffered = true;
        SetWindowOrg(m_rect.left, m_rect.top);
        BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), pDestDC, m_rect.left, m_rect.top, SRCCOPY);
    } else {
        if (canBuffer)
            DeleteDC();
        // Drawn straight into the destination.
        Attach(pDestDC->GetSafeHdc());
        return;
    }
    if (CFont* font = pDestDC->GetCurrentFont())
        SelectObject(font);
    SetTextColor(pDestDC->GetTextColor());
    SetBkColor(pDestDC->GetBkColor());
    SetBkMode(pDestDC->GetBkMode());
}

void CXTPBufferDC::Discard()
{
    m_discarded = true;
}

void CXTPBufferDC::TakeSnapshot()
{
    if (m_buffered && !m_discarded)
        Flush();
}

void CXTPBufferDC::Flush()
{
    m_pDestDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                      SRCCOPY);
}
