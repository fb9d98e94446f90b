// A page picture in a memory DC.
#include "lummfc/print/MemoryPrintDevice.h"

LumMemoryPrintDevice::LumMemoryPrintDevice(CSize page) : m_page(page)
{
    m_ready = page.cx > 0 && page.cy > 0 && m_dc.CreateCompatibleDC(nullptr) &&
              m_bitmap.CreateBitmap(page.cx, page.cy, 1, 32, nullptr) && m_dc.SelectObject(&m_bitmap) != nullptr;
}

BOOL LumMemoryPrintDevice::BeginPage()
{
    if (!m_ready)
        return FALSE;
    // The whole page white, in device pixels; the origins and clip the
    // view's OnPrepareDC just set stay for its OnPrint.
    const int saved = m_dc.SaveDC();
    m_dc.SelectClipRgn(nullptr);
    m_dc.SetWindowOrg(0, 0);
    m_dc.SetViewportOrg(0, 0);
    m_dc.FillSolidRect(0, 0, m_page.cx, m_page.cy, RGB(255, 255, 255));
    m_dc.RestoreDC(saved);
    return TRUE;
}

const uint8_t* LumMemoryPrintDevice::EndPage(int* stride)
{
    if (!m_ready || !stride)
        return nullptr;
    *stride = m_page.cx * 4;
    return m_bitmap.GetPixels();
}
