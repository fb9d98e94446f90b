// Cy_Pen: setters and the dash pattern built from the pen's style and width.
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"

#include <algorithm>

Cy_Pen::Cy_Pen()
{
    BuildDashPattern();
}

Cy_Pen::Cy_Pen(const Cy_Colorref& color) : m_color(color)
{
    BuildDashPattern();
}

Cy_Pen::Cy_Pen(const Cy_Colorref& color, const _Cy_PenStyle& style) : m_color(color), m_style(style)
{
    BuildDashPattern();
}

Cy_Colorref Cy_Pen::SetColor(const Cy_Colorref& color)
{
    Cy_Colorref old = m_color;
    m_color = color;
    return old;
}

int Cy_Pen::SetWidth(int width)
{
    int old = m_width;
    m_width = width;
    BuildDashPattern();
    return old;
}

_Cy_PenStyle Cy_Pen::SetStyle(const _Cy_PenStyle& style)
{
    _Cy_PenStyle old = m_style;
    m_style = style;
    BuildDashPattern();
    return old;
}

vg_line_join_e Cy_Pen::SetJoin(const vg_line_join_e& join)
{
    vg_line_join_e old = m_join;
    m_join = join;
    return old;
}

vg_line_cap_e Cy_Pen::SetCap(const vg_line_cap_e& cap)
{
    vg_line_cap_e old = m_cap;
    m_cap = cap;
    return old;
}

int Cy_Pen::SetAntiAliasing(int antiAliasing)
{
    int old = m_antiAliasing;
    m_antiAliasing = antiAliasing;
    return old;
}

int Cy_Pen::SetMiterJoinLimit(int limit)
{
    int old = m_miterJoinLimit;
    m_miterJoinLimit = limit;
    return old;
}

namespace {

// Widths come from style texts and scripts and may be anything, so the
// pattern lengths stop at the integer range rather than wrap.
int32_t Saturated(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void Cy_Pen::AddDash(int64_t on, int64_t off)
{
    if (m_dashCount + 2 > kMaxDashEntries)
        return;
    m_dash[m_dashCount++] = Saturated(on);
    m_dash[m_dashCount++] = Saturated(off);
    m_dashTotal = Saturated(int64_t(m_dashTotal) + m_dash[m_dashCount - 2] + m_dash[m_dashCount - 1]);
}

// Solid, null and custom pens keep a one-on, one-off pattern of the width so
// that a painter switching them to dashed still has a valid pattern.
void Cy_Pen::BuildDashPattern()
{
    const int64_t w = m_width;
    m_dashCount = 0;
    m_dashTotal = 0;
    switch (m_style) {
    case CY_PS_DASH:
        AddDash(4 * w, 4 * w);
        break;
    case CY_PS_DASHDOT:
        AddDash(2 * w, w);
        AddDash(4 * w, w);
        break;
    case CY_PS_DASHDOTDOT:
        AddDash(3 * w, w);
        for (int i = 0; i < 3; ++i)
            AddDash(w, w);
        break;
    default:
        AddDash(w, w);
        break;
    }
}
