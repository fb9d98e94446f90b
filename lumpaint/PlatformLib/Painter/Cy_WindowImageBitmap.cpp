// The window back buffer: allocation with a checked size, the clear and
// pass preparation, and presenting through the window's presenter.
#include "lumpaint/PlatformLib/Painter/Cy_WindowImageBitmap.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"

#include <algorithm>
#include <new>

int Cy_WindowImageBitmap::Init(int32_t width, int32_t height)
{
    if (m_pixels || width <= 0 || height <= 0)
        return 1;
    if (width > kMaxSide || height > kMaxSide || int64_t(width) * int64_t(height) * 4 > kMaxBytes)
        return 0;
    m_pixels.reset(new (std::nothrow) uint32_t[size_t(width) * size_t(height)]);
    if (!m_pixels) {
        Finalize();
        return 0;
    }
    m_width = width;
    m_height = height;
    return 1;
}

int Cy_WindowImageBitmap::Resize(int32_t width, int32_t height)
{
    Finalize();
    return Init(width, height);
}

void Cy_WindowImageBitmap::Finalize()
{
    m_pixels.reset();
    m_width = 0;
    m_height = 0;
}

int Cy_WindowImageBitmap::Draw(Cy_WindowPresenter* window, const Cy_Rect& rect)
{
    Cy_Rect source = rect;
    if (!window || !m_pixels || !source.Intersect(Cy_Rect(0, 0, m_width, m_height)))
        return 1;
    Cy_WindowPresentBlock block{m_pixels.get(), m_width, m_height, source, source.left, source.top,
                                int32_t(source.Width()), int32_t(source.Height())};
    window->Blit(block);
    return 1;
}

int Cy_WindowImageBitmap::DrawStretched(Cy_WindowPresenter* window, const Cy_Rect& rect)
{
    if (!window || !m_pixels)
        return 1;
    Cy_WindowPresentBlock block{m_pixels.get(), m_width,  m_height, Cy_Rect(0, 0, m_width, m_height), 0, 0,
                                int32_t(rect.Width()), int32_t(rect.Height())};
    window->Blit(block);
    return 1;
}

int Cy_WindowImageBitmap::DrawLayeredWnd(Cy_WindowPresenter* window, const Cy_Rect& rect)
{
    if (!window)
        return 1;
    int32_t x = 0, y = 0;
    window->ClientOrigin(x, y);
    return DrawLayeredWnd(window, x, y, int32_t(rect.Width()), int32_t(rect.Height()));
}

int Cy_WindowImageBitmap::DrawLayeredWnd(Cy_WindowPresenter* window, int32_t x, int32_t y, int32_t width,
                                         int32_t height)
{
    if (!window || !m_pixels)
        return 1;
    // The layered window shows the buffer from its origin; a size past the
    // buffer would read beyond it.
    width = std::clamp(width, 0, m_width);
    height = std::clamp(height, 0, m_height);
    Cy_WindowPresentBlock block{m_pixels.get(), m_width, m_height, Cy_Rect(0, 0, width, height), x, y,
                                width,          height};
    window->PushLayered(block);
    return 1;
}

int32_t Cy_WindowImageBitmap::CopyBufferToImage(const Cy_Rect* rect, const Cy_Colorref& color, int keepAlpha)
{
    if (PrepareArea(rect, keepAlpha) != 0)
        return -1;
    return FillArea(*rect, color);
}

int32_t Cy_WindowImageBitmap::FillArea(const Cy_Rect& rect, const Cy_Colorref& color)
{
    Cy_PainterContext* context = m_owner ? m_owner->GetCurrentRasterizer() : nullptr;
    if (!m_pixels || !context)
        return -1;
    Cy_Rect clear = rect;
    if (!clear.Intersect(Cy_Rect(0, 0, m_width, m_height)))
        return 0;
    // The fill routine the surface chose for the processor; it stores the
    // same words whatever the surface's alpha mode or target. Rows that
    // span the buffer lie end to end and go as one run, which the buffer's
    // size limit keeps within an int.
    uint32_t* first = m_pixels.get() + int64_t(clear.top) * m_width + clear.left;
    int32_t rows = int32_t(clear.Height()), run = int32_t(clear.Width());
    const int32_t skip = m_width - run;
    if (run == m_width) {
        run *= rows;
        rows = 1;
    }
    context->surface.FillRect(first, color.GetValue(), rows, run, skip);
    return 0;
}

int32_t Cy_WindowImageBitmap::PrepareArea(const Cy_Rect* rect, int keepAlpha)
{
    if (!m_pixels || !m_owner || !rect)
        return -1;
    Cy_PainterContext* context = m_owner->GetCurrentRasterizer();
    if (!context)
        return -1;
    context->BindSurface(m_pixels.get(), m_width, m_height, keepAlpha != 0);
    const Cy_VGRect pass{rect->left, rect->top, rect->right, rect->bottom};
    context->PreparePass(pass);
    m_owner->SetClipBox(*rect);
    return 0;
}
