// The text progress bar of CTextProgressCtrl.h: its messages, its marquee
// timer and its painting through CMemDC, the text laid out by Pango.
#include "CTextProgressCtrl.h"

#include "CMemDC.h"
#include "Cy_Text.h"

#include <algorithm>
#include <pango/pangocairo.h>

int CTextProgressCtrl::s_direction = 1;

namespace {

constexpr const char16_t* kClassName = u"lumTextProgress";
constexpr UINT_PTR kMarqueeTimer = 1;
constexpr int kColorButtonShadow = 16;

bool RegisterOnce(WNDPROC proc)
{
    static const bool registered = [proc] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = proc;
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.lpszClassName = kClassName;
        return RegisterClassExW(&wc) != 0;
    }();
    return registered;
}

}  // namespace

CTextProgressCtrl::~CTextProgressCtrl()
{
    if (m_hwnd) {
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
}

bool CTextProgressCtrl::Create(DWORD style, const RECT& rect, HWND parent, UINT id)
{
    if (!RegisterOnce(&WindowProc))
        return false;
    m_hwnd = CreateWindowExW(0, kClassName, u"", style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                             rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(uintptr_t(id)), nullptr, nullptr);
    if (!m_hwnd)
        return false;
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return true;
}

LRESULT CTextProgressCtrl::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CTextProgressCtrl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return self ? self->OnMessage(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

int CTextProgressCtrl::UpperLimit() const
{
    if (GetWindowLongPtrW(m_hwnd, GWL_STYLE) & kPBS_MARQUEE)
        return int((double(m_marqueeSize + 100) * m_max + 0.5) / 100);
    return m_max;
}

void CTextProgressCtrl::Redraw()
{
    InvalidateRect(m_hwnd, nullptr, TRUE);
    UpdateWindow(m_hwnd);
}

LRESULT CTextProgressCtrl::SetPos(int position)
{
    const int previous = m_position;
    m_position = std::max(m_min, std::min(position, UpperLimit()));
    Redraw();
    return previous;
}

LRESULT CTextProgressCtrl::SetColor(uint32_t& member, uint32_t color)
{
    const uint32_t previous = member;
    member = color;
    Redraw();
    return LRESULT(previous);
}

uint32_t CTextProgressCtrl::Resolved(uint32_t color, int systemColor)
{
    return color == kDefaultColor ? GetSysColor(systemColor) : color;
}

LRESULT CTextProgressCtrl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previousRange = [this] { return LRESULT((uint32_t(m_max) << 16) | (uint32_t(m_min) & 0xffff)); };
    switch (message) {
    case kPBM_SETRANGE: {
        const LRESULT previous = previousRange();
        m_min = int(lParam & 0xffff);
        m_max = int((lParam >> 16) & 0xffff);
        return previous;
    }
    case kPBM_SETRANGE32: {
        const LRESULT previous = previousRange();
        m_min = int(wParam);
        m_max = int(lParam);
        return previous;
    }
    case kPBM_SETPOS: return SetPos(int(wParam));
    case kPBM_DELTAPOS: return SetPos(m_position + int(wParam));
    case kPBM_SETSTEP: {
        const int previous = m_step;
        m_step = int(wParam);
        return previous;
    }
    case kPBM_STEPIT: {
        int p = m_position + m_step;
        if (p < m_min)
            p = m_max - (m_min - p);
        else if (p > m_max)
            p = m_min + (p - m_max);
        return SetPos(p);
    }
    case kPBM_GETRANGE:
        if (lParam) {
            reinterpret_cast<PBRANGE*>(lParam)->iLow = m_min;
            reinterpret_cast<PBRANGE*>(lParam)->iHigh = m_max;
        }
        return wParam ? m_min : m_max;
    case kPBM_GETPOS: return m_position;
    case kPBM_SETBARCOLOR: return SetColor(m_barColor, uint32_t(lParam));
    case kCCM_SETBKCOLOR: return SetColor(m_backColor, uint32_t(lParam));
    case kPBM_SETTEXTCOLOR: return SetColor(m_textColor, uint32_t(lParam));
    case kPBM_SETTEXTBARCOLOR: return SetColor(m_textBarColor, uint32_t(lParam));
    case kPBM_GETBARCOLOR: return Resolved(m_barColor, COLOR_HIGHLIGHT);
    case kPBM_GETBKCOLOR: return Resolved(m_backColor, COLOR_BTNFACE);
    case kPBM_GETTEXTCOLOR: return Resolved(m_textColor, COLOR_WINDOWTEXT);
    case kPBM_GETTEXTBARCOLOR: return Resolved(m_textBarColor, COLOR_WINDOW);
    case kPBM_SHOWPERCENT: {
        const int previous = m_showPercent;
        m_showPercent = int(wParam);
        Redraw();
        return previous;
    }
    case kPBM_ALIGNTEXT: {
        const int previous = m_alignment;
        m_alignment = int(wParam);
        Redraw();
        return previous;
    }
    case kPBM_SETMARQUEESIZE:
        m_marqueeSize = int(wParam);
        Redraw();
        return 0;
    case kPBM_SETMARQUEE: {
        m_showPercent = 0;
        const LONG_PTR style = GetWindowLongPtrW(m_hwnd, GWL_STYLE);
        if (wParam) {
            SetWindowLongPtrW(m_hwnd, GWL_STYLE, style | kPBS_MARQUEE);
            SetTimer(m_hwnd, kMarqueeTimer, UINT(lParam), nullptr);
        } else {
            KillTimer(m_hwnd, kMarqueeTimer);
            SetWindowLongPtrW(m_hwnd, GWL_STYLE, style & ~LONG_PTR(kPBS_MARQUEE));
        }
        Redraw();
        return LRESULT(wParam);
    }
    case WM_TIMER:
        if (wParam != kMarqueeTimer)
            break;
        if (s_direction == 1 && m_position >= UpperLimit())
            s_direction = -1;
        else if (s_direction == -1 && m_position <= m_min)
            s_direction = 1;
        SetPos(m_position + s_direction);
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); return 0;
    default: break;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

std::string CTextProgressCtrl::DisplayText() const
{
    char16_t buffer[512] = {};
    const int length = GetWindowTextW(m_hwnd, buffer, 512);
    std::string text = Cy_ToUtf8(std::u16string(buffer, size_t(length > 0 ? length : 0)));
    if (m_showPercent && m_max > m_min) {
        const double f = double(m_position - m_min) / double(m_max - m_min);
        text += std::to_string(int(f * 100 + 0.5)) + "%";
    }
    return text;
}

void CTextProgressCtrl::Paint()
{
    PAINTSTRUCT paint{};
    BeginPaint(m_hwnd, &paint);
    if (m_min < m_max) {
        RECT client{};
        GetClientRect(m_hwnd, &client);
        CMemDC memory(m_hwnd, &client);
        Draw(memory.Context(), client);
    }
    EndPaint(m_hwnd, &paint);
}

void CTextProgressCtrl::Draw(cairo_t* cairo, const RECT& client) const
{
    const uint32_t bar = Resolved(m_barColor, COLOR_HIGHLIGHT);
    const uint32_t back = Resolved(m_backColor, COLOR_BTNFACE);
    const uint32_t text = Resolved(m_textColor, COLOR_WINDOWTEXT);
    const uint32_t textBar = Resolved(m_textBarColor, COLOR_WINDOW);
    const LONG_PTR style = GetWindowLongPtrW(m_hwnd, GWL_STYLE);
    const bool vertical = (style & kPBS_VERTICAL) != 0;
    const bool marquee = (style & kPBS_MARQUEE) != 0;

    // The flat sunken edge, then the inside.
    SetSourceColor(cairo, GetSysColor(kColorButtonShadow));
    cairo_rectangle(cairo, client.left + 0.5, client.top + 0.5, client.right - client.left - 1,
                    client.bottom - client.top - 1);
    cairo_set_line_width(cairo, 1);
    cairo_stroke(cairo);
    const int left = client.left + 1, top = client.top + 1, right = client.right - 1, bottom = client.bottom - 1;
    const int length = vertical ? bottom - top : right - left;
    const double f = double(m_position - m_min) / double(m_max - m_min);

    // The bar as a span [from, to) along the control's length, from the
    // left or from the bottom.
    int to = int(length * f);
    int from = 0;
    if (marquee)
        from = to - (length * m_marqueeSize + 50) / 100;
    from = std::max(0, from);
    to = std::min(length, std::max(to, 0));
    auto area = [&](int a, int b) {
        if (vertical)
            cairo_rectangle(cairo, left, bottom - b, right - left, b - a);
        else
            cairo_rectangle(cairo, left + a, top, b - a, bottom - top);
    };
    const std::pair<int, int> parts[3] = {{0, from}, {from, to}, {to, length}};
    for (int i = 0; i < 3; ++i) {
        if (parts[i].second <= parts[i].first)
            continue;
        SetSourceColor(cairo, i == 1 ? bar : back);
        area(parts[i].first, parts[i].second);
        cairo_fill(cairo);
    }

    const std::string label = DisplayText();
    if (label.empty())
        return;
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* font = pango_font_description_from_string("Sans 9");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, label.c_str(), -1);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    for (int i = 0; i < 3; ++i) {
        if (parts[i].second <= parts[i].first)
            continue;
        cairo_save(cairo);
        area(parts[i].first, parts[i].second);
        cairo_clip(cairo);
        SetSourceColor(cairo, i == 1 ? textBar : text);
        if (vertical) {
            const double along = m_alignment == 0 ? bottom - 3 : m_alignment == 2 ? top + 2 + width
                                                                                 : (top + bottom + width) / 2.0;
            cairo_move_to(cairo, (left + right - height) / 2.0, along);
            cairo_rotate(cairo, -1.5707963267948966);
        } else {
            const double x = m_alignment == 0 ? left + 2 : m_alignment == 2 ? right - width - 3
                                                                            : (left + right - width) / 2.0;
            cairo_move_to(cairo, x, (top + bottom - height) / 2.0);
        }
        pango_cairo_show_layout(cairo, layout);
        cairo_restore(cairo);
    }
    g_object_unref(layout);
}
