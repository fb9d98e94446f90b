// The page device print jobs draw on: a memory DC over a page picture of
// the size given (pixels of the page as the printer will get it, fitted to
// its printable area), made white at each page.
#pragma once

#include "lummfc/gdi/CDC.h"
#include "lummfc/print/PrintLoop.h"

class LumMemoryPrintDevice : public LumPrintDevice {
public:
    // A4 at 150 pixels per inch unless told otherwise.
    explicit LumMemoryPrintDevice(CSize page = CSize(1240, 1754));

    // False when the page picture could not be made (too large, no memory).
    bool IsReady() const { return m_ready; }

    CSize PageSize() const override { return m_page; }
    CDC* GetDC() override { return m_ready ? &m_dc : nullptr; }
    BOOL BeginPage() override;
    const uint8_t* EndPage(int* stride) override;

private:
    CSize m_page;
    CDC m_dc;
    CBitmap m_bitmap;
    bool m_ready = false;
};
