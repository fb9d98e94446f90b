// The ActiveX canvas's drawing: the three DIB sections, a windowless
// control drawn into them with its alpha channel recovered, snapshots,
// the pixels handed to the painter, and a bitmap as a BMP file.
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_RawImage.h"

#include <algorithm>
#include <cstring>

namespace {

HBITMAP MakeSection(HDC dc, int width, int height, uint32_t** bits)
{
    *bits = nullptr;
    if (width <= 0 || height <= 0)
        return nullptr;
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    *bits = bitmap ? static_cast<uint32_t*>(pixels) : nullptr;
    return bitmap;
}

void DropSection(HBITMAP& bitmap, uint32_t*& bits)
{
    if (bitmap)
        ::DeleteObject(bitmap);
    bitmap = nullptr;
    bits = nullptr;
}

// The bitmap's own size, which every pass over its pixels keeps within.
DibView ViewOf(HBITMAP bitmap)
{
    DibView view;
    if (!bitmap || !GetDibView(bitmap, &view))
        view = DibView {};
    return view;
}

void Fill(HBITMAP bitmap, uint8_t byte)
{
    const DibView view = ViewOf(bitmap);
    if (view.pixels)
        std::memset(view.pixels, byte, size_t(view.width) * size_t(view.height) * 4);
}

bool Overlap(const RECT& a, const RECT& b)
{
    const auto inside = [](const RECT& r, LONG x, LONG y) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    return inside(a, b.left, b.top) || inside(a, b.right, b.bottom) || inside(b, a.left, a.top) ||
           inside(b, a.right, a.bottom);
}

void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

bool Cy_AxCanvas::AdjustsAlpha() const
{
    Cy_Variant value;
    return m_component && m_component->GetProperty(Cy_XString("adjustalpha"), value) == 0 &&
           value.Deref().ToBoolean();
}

bool Cy_AxCanvas::WantsAlphaBitmap() const
{
    return AdjustsAlpha() || (m_component && m_component->IsWindowed());
}

void Cy_AxCanvas::DeleteBitmaps()
{
    DropSection(m_drawBitmap, m_drawBits);
    DropSection(m_alphaBitmap, m_alphaBits);
    DropSection(m_snapshotBitmap, m_snapshotBits);
}

void Cy_AxCanvas::ReCreateBitmap(const RECT& rect)
{
    DeleteBitmaps();
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    m_drawBitmap = MakeSection(m_memoryDC, width, height, &m_drawBits);
    m_snapshotBitmap = MakeSection(m_memoryDC, width, height, &m_snapshotBits);
    if (WantsAlphaBitmap())
        m_alphaBitmap = MakeSection(m_memoryDC, width, height, &m_alphaBits);
}

void Cy_AxCanvas::DrawIntoBitmap(HBITMAP target, bool recoverAlpha)
{
    const RECT bounds {0, 0, m_siteRect.right - m_siteRect.left, m_siteRect.bottom - m_siteRect.top};
    const auto draw = [&] {
        (void)m_view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, m_memoryDC, &bounds, &bounds, nullptr, 0);
    };
    Fill(target, 0);
    draw();
    if (!recoverAlpha || !m_alphaBitmap)
        return;
    (void)::SelectObject(m_memoryDC, m_alphaBitmap);
    Fill(m_alphaBitmap, 0xFF);
    draw();
    (void)::SelectObject(m_memoryDC, target);
    const DibView black = ViewOf(target);
    const DibView white = ViewOf(m_alphaBitmap);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const int width = std::min({int(client.Width()), black.width, white.width});
    const int height = std::min({int(client.Height()), black.height, white.height});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* pixel = reinterpret_cast<uint8_t*>(&black.pixels[size_t(y) * size_t(black.width) + size_t(x)]);
            const auto* over = reinterpret_cast<const uint8_t*>(&white.pixels[size_t(y) * size_t(white.width) + size_t(x)]);
            pixel[3] = uint8_t(pixel[0] - over[0] - 1);
        }
}

int Cy_AxCanvas::CreateDeactivateBitmap(const RECT* rect)
{
    if (!m_view || !m_snapshotBitmap || !m_memoryDC)
        return 0;
    HGDIOBJ previous = ::SelectObject(m_memoryDC, m_snapshotBitmap);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (rect) {
        client.right = client.left + (rect->right - rect->left);
        client.bottom = client.top + (rect->bottom - rect->top);
    }
    if (client.IsEmpty()) {
        (void)::SelectObject(m_memoryDC, previous);
        return 0;
    }
    DrawIntoBitmap(m_snapshotBitmap, true);
    (void)::SelectObject(m_memoryDC, previous);
    return 1;
}

void Cy_AxCanvas::PaintPixels(Cy_Painter& painter, HBITMAP bitmap, const Cy_Rect& client)
{
    const DibView view = ViewOf(bitmap);
    const int width = std::min(int(client.Width()), view.width);
    const int height = std::min(int(client.Height()), view.height);
    if (!view.pixels || width <= 0 || height <= 0)
        return;
    // The painter reads the DIB's own rows; the image owns nothing.
    Cy_RawImage image;
    image.format = 4;
    image.width = width;
    image.height = height;
    image.rowLength = view.width * 4;
    image.size = int64_t(image.rowLength) * height;
    image.pixels = reinterpret_cast<uint8_t*>(view.pixels);
    image.ownsPixels = false;
    image.premultiplied = true;
    painter.DrawRawImage(Cy_Rect(client.left, client.top, client.left + width, client.top + height), image);
    image.pixels = nullptr;
}

int32_t Cy_AxCanvas::OnDrawClient(Cy_Painter& painter)
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.IsEmpty())
        return 0;
    if (m_component && m_component->CanBitmapDrawing()) {
        if (!m_component->IsBitmapDrawing())
            return -1;
        if (m_snapshotBits)
            PaintPixels(painter, m_snapshotBitmap, client);
        return 0;
    }
    if (IsWindowedCanvas())
        return 0;
    if (!m_inPlaceActive || !m_view || !m_memoryDC)
        return 0;
    // The sections follow the client size, however the canvas came by it
    // (a layout may size it without a move).
    const DibView current = ViewOf(m_drawBitmap);
    if (current.width != client.Width() || current.height != client.Height())
        ReCreateBitmap(RECT {0, 0, int32_t(client.Width()), int32_t(client.Height())});
    if (!m_drawBitmap)
        return 0;
    HGDIOBJ previous = ::SelectObject(m_memoryDC, m_drawBitmap);
    if (m_siteRect.right > m_siteRect.left && m_siteRect.bottom > m_siteRect.top) {
        DrawIntoBitmap(m_drawBitmap, AdjustsAlpha());
        PaintPixels(painter, m_drawBitmap, client);
    }
    (void)::SelectObject(m_memoryDC, previous);
    return 0;
}

// The container canvas's paint, with a fresh snapshot taken first: in
// bitmap drawing the client step shows it in place of the live drawing.
int32_t Cy_AxCanvas::OnOwnBitmapPaint(Cy_Painter& painter, Cy_Canvas* root, int plain, int show)
{
    if (GetStatus() & CY_CANVAS_HIDDEN)
        return 0;
    (void)CreateDeactivateBitmap(nullptr);
    return Cy_ContainerCanvas::OnOwnBitmapPaint(painter, root, plain, 0);
}

HRESULT Cy_AxCanvas::DrawInto(HDC dc, const RECT* clip)
{
    if ((clip && !Overlap(*clip, m_siteRect)) || !m_visible || !m_view)
        return S_FALSE;
    return m_view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &m_siteRect, &m_siteRect, nullptr, 0);
}

int32_t Cy_AxCanvas::CreateBMPData(HBITMAP bitmap, HDC, std::vector<uint8_t>& out)
{
    const DibView view = ViewOf(bitmap);
    if (!view.pixels)
        return -1;
    const uint32_t rowBytes = uint32_t(view.width) * 4;
    const uint32_t imageSize = rowBytes * uint32_t(view.height);
    out.clear();
    out.reserve(14 + 40 + imageSize);
    PutLE(out, 0x4D42, 2);
    PutLE(out, 14 + 40 + imageSize, 4);
    PutLE(out, 0, 4);
    PutLE(out, 14 + 40, 4);
    PutLE(out, 40, 4);
    PutLE(out, uint32_t(view.width), 4);
    PutLE(out, uint32_t(view.height), 4);
    PutLE(out, 1, 2);
    PutLE(out, 32, 2);
    PutLE(out, BI_RGB, 4);
    PutLE(out, imageSize, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    // The file keeps its rows bottom-up, as a positive height says.
    for (int y = view.height - 1; y >= 0; --y) {
        const int row = view.topDown ? y : view.height - 1 - y;
        const auto* bytes = reinterpret_cast<const uint8_t*>(view.pixels + size_t(row) * size_t(view.width));
        out.insert(out.end(), bytes, bytes + rowBytes);
    }
    return 0;
}
