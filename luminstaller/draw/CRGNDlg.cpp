// The shaped dialog base, its region resources and the transparent static
// text of CRGNDlg.h.
#include "CRGNDlg.h"

#include "CMemDC.h"
#include "Cy_Text.h"

#include <cmath>
#include <cstring>
#include <pango/pangocairo.h>
#include <vector>

namespace {

// "IDR_RGN1": one rectangle of 300 x 119.
constexpr uint8_t kInstallerRegion[] = {
    32, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 16, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 44, 1, 0, 0, 119, 0, 0, 0,
    0,  0, 0, 0, 0, 0, 0, 0, 44, 1, 0, 0, 119, 0, 0, 0,
};

int32_t Word(const uint8_t* at)
{
    return int32_t(uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24);
}

}  // namespace

Cy_ResourceBytes FindRegionResource(const std::string& name)
{
    if (name == "IDR_RGN1")
        return {kInstallerRegion, sizeof kInstallerRegion};
    return {};
}

HRGN RegionFromData(const uint8_t* data, size_t size, float xScale, float yScale)
{
    if (!data || size < 32 || Word(data) != 32 || Word(data + 4) != 1)
        return nullptr;
    const int32_t count = Word(data + 8);
    if (count < 0 || size_t(count) > (size - 32) / 16)
        return nullptr;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (int32_t i = 0; i < count && region; ++i) {
        const uint8_t* rect = data + 32 + 16 * size_t(i);
        HRGN part = CreateRectRgn(int(std::lround(Word(rect) * xScale)), int(std::lround(Word(rect + 4) * yScale)),
                                  int(std::lround(Word(rect + 8) * xScale)),
                                  int(std::lround(Word(rect + 12) * yScale)));
        CombineRgn(region, region, part, RGN_OR);
        DeleteObject(part);
    }
    return region;
}

CRGNDlg::~CRGNDlg()
{
    if (m_region)
        DeleteObject(m_region);
}

bool CRGNDlg::OnInitDialog(HWND hwnd, int pixelsPer100X, int pixelsPer100Y)
{
    m_xScale = float(pixelsPer100X) / 150.0f;
    m_yScale = float(pixelsPer100Y) / 163.0f;
    const Cy_ResourceBytes bytes = FindRegionResource(m_regionName);
    if (bytes.data) {
        m_region = RegionFromData(bytes.data, bytes.size, m_xScale, m_yScale);
        if (HRGN window = RegionFromData(bytes.data, bytes.size, m_xScale, m_yScale))
            SetWindowRgn(hwnd, window, TRUE);
    }
    return true;
}

namespace {

constexpr const char16_t* kStaticClass = u"lumTransStatic";

}  // namespace

CTransStatic::~CTransStatic()
{
    if (m_hwnd) {
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
}

bool CTransStatic::Create(const RECT& rect, HWND parent, UINT id, BackgroundPainter background, uint32_t textColor)
{
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &CTransStatic::WindowProc;
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.lpszClassName = kStaticClass;
        return RegisterClassExW(&wc) != 0;
    }();
    if (!registered)
        return false;
    m_background = std::move(background);
    m_textColor = textColor;
    m_hwnd = CreateWindowExW(0, kStaticClass, u"", WS_CHILD | WS_VISIBLE, rect.left, rect.top, rect.right - rect.left,
                             rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(uintptr_t(id)), nullptr, nullptr);
    if (!m_hwnd)
        return false;
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return true;
}

void CTransStatic::SetText(const std::u16string& text)
{
    SetWindowTextW(m_hwnd, text.c_str());
    HWND parent = GetParent(m_hwnd);
    RECT rect{};
    GetWindowRect(m_hwnd, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    MapWindowPoints(nullptr, parent, corners, 2);
    const RECT inParent{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    InvalidateRect(parent, &inParent, TRUE);
    UpdateWindow(parent);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    UpdateWindow(m_hwnd);
}

LRESULT CTransStatic::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CTransStatic*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && message == WM_PAINT) {
        self->Paint();
        return 0;
    }
    if (self && message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void CTransStatic::Paint()
{
    PAINTSTRUCT paint{};
    BeginPaint(m_hwnd, &paint);
    {
        CMemDC memory(m_hwnd);
        cairo_t* cairo = memory.Context();
        // The parent's picture under the control, then the text, right-aligned.
        RECT rect{};
        GetWindowRect(m_hwnd, &rect);
        POINT origin{rect.left, rect.top};
        MapWindowPoints(nullptr, GetParent(m_hwnd), &origin, 1);
        cairo_save(cairo);
        cairo_translate(cairo, -origin.x, -origin.y);
        if (m_background)
            m_background(cairo);
        cairo_restore(cairo);
        char16_t buffer[512] = {};
        const int length = GetWindowTextW(m_hwnd, buffer, 512);
        const std::string text = Cy_ToUtf8(std::u16string(buffer, size_t(length > 0 ? length : 0)));
        if (!text.empty()) {
            PangoLayout* layout = pango_cairo_create_layout(cairo);
            PangoFontDescription* font = pango_font_description_from_string("Sans 9");
            pango_layout_set_font_description(layout, font);
            pango_font_description_free(font);
            pango_layout_set_text(layout, text.c_str(), -1);
            RECT client{};
            GetClientRect(m_hwnd, &client);
            // Every line to the right edge, as a right-aligned static's.
            pango_layout_set_width(layout, int(client.right) * PANGO_SCALE);
            pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
            int width = 0, height = 0;
            pango_layout_get_pixel_size(layout, &width, &height);
            SetSourceColor(cairo, m_textColor);
            cairo_move_to(cairo, 0, (client.bottom - height) / 2.0);
            pango_cairo_show_layout(cairo, layout);
            g_object_unref(layout);
        }
    }
    EndPaint(m_hwnd, &paint);
}
