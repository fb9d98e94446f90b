// The off-screen picture of CMemDC.h over a cairo image surface, whose
// pixels (premultiplied B, G, R, A words) are what the window layer takes.
#include "CMemDC.h"

void SetSourceColor(cairo_t* cairo, uint32_t color)
{
    cairo_set_source_rgb(cairo, (color & 0xff) / 255.0, ((color >> 8) & 0xff) / 255.0, ((color >> 16) & 0xff) / 255.0);
}

CMemDC::CMemDC(HWND hwnd, const RECT* rect) : m_hwnd(hwnd), m_rect{}
{
    RECT client{};
    GetClientRect(hwnd, &client);
    m_rect = rect ? *rect : client;
    // The picture covers the client area, as the window layer takes it; only
    // the rectangle is drawn and put on the window.
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, client.right > 0 ? client.right : 0,
                                           client.bottom > 0 ? client.bottom : 0);
    m_cairo = cairo_create(m_surface);
    cairo_rectangle(m_cairo, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top);
    cairo_clip(m_cairo);
    SetSourceColor(m_cairo, GetSysColor(COLOR_BTNFACE));
    cairo_paint(m_cairo);
}

CMemDC::~CMemDC()
{
    cairo_surface_flush(m_surface);
    const int width = cairo_image_surface_get_width(m_surface);
    const int height = cairo_image_surface_get_height(m_surface);
    if (width > 0 && height > 0)
        (void)plat::PresentWindow(m_hwnd, m_rect, cairo_image_surface_get_data(m_surface),
                                  cairo_image_surface_get_stride(m_surface), width, height, false);
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}
