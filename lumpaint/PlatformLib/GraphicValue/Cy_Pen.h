// Cy_Pen: the stroke value the painter draws lines and outlines with:
// colour, width, style, join, cap, anti-aliasing, miter limit and the dash
// pattern derived from style and width. A plain value class, built on the
// stack by every library that draws.
//
// The dash pattern is rebuilt whenever the width or the style changes, so it
// always matches them; a copy carries it along unchanged.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"

#include <cstdint>

enum _Cy_PenStyle : int32_t {
    CY_PS_SOLID = 1,
    CY_PS_DASH = 2,
    CY_PS_DASHDOT = 3,
    CY_PS_DASHDOTDOT = 4,
    CY_PS_DOT = 5,
    CY_PS_NULL = 6,
    CY_PS_CUSTOM = 7,
};

// Line joins and caps as the stroker numbers them.
enum vg_line_join_e : int32_t {
    vg_miter_join = 0,
    vg_round_join = 1,
    vg_bevel_join = 2,
};

enum vg_line_cap_e : int32_t {
    vg_butt_cap = 0,
    vg_square_cap = 1,
    vg_round_cap = 2,
};

class Cy_Pen {
public:
    static constexpr int kMaxDashEntries = 32;

    Cy_Pen();
    explicit Cy_Pen(const Cy_Colorref& color);
    Cy_Pen(const Cy_Colorref& color, const _Cy_PenStyle& style);
    Cy_Pen(const Cy_Pen&) = default;
    Cy_Pen& operator=(const Cy_Pen&) = default;

    Cy_Colorref GetColor() const { return m_color; }
    int GetWidth() const { return m_width; }
    _Cy_PenStyle GetStyle() const { return m_style; }
    vg_line_join_e GetJoin() const { return m_join; }
    vg_line_cap_e GetCap() const { return m_cap; }
    int GetAntiAliasing() const { return m_antiAliasing; }
    int GetMiterJoinLimit() const { return m_miterJoinLimit; }

    // Alternating on and off lengths in pixels, starting with on.
    int GetDashCount() const { return m_dashCount; }
    int GetDashTotal() const { return m_dashTotal; }
    const int32_t* GetDashPattern() const { return m_dash; }

    // Every setter answers the value it replaced.
    Cy_Colorref SetColor(const Cy_Colorref& color);
    int SetWidth(int width);
    _Cy_PenStyle SetStyle(const _Cy_PenStyle& style);
    vg_line_join_e SetJoin(const vg_line_join_e& join);
    vg_line_cap_e SetCap(const vg_line_cap_e& cap);
    int SetAntiAliasing(int antiAliasing);
    int SetMiterJoinLimit(int limit);

private:
    void BuildDashPattern();
    void AddDash(int64_t on, int64_t off);

    Cy_Colorref m_color = Cy_Colorref::FromValue(0xff000000);
    int32_t m_width = 1;
    _Cy_PenStyle m_style = CY_PS_SOLID;
    vg_line_join_e m_join = vg_bevel_join;
    vg_line_cap_e m_cap = vg_butt_cap;
    int32_t m_dashCount = 0;
    [[maybe_unused]] int32_t m_dashReserved = 0;  // kept so the pattern keeps its layout
    int32_t m_dashTotal = 0;
    int32_t m_dash[kMaxDashEntries] = {};
    int32_t m_antiAliasing = 1;
    int32_t m_miterJoinLimit = 1;
};
