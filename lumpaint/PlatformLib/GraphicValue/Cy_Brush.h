// Cy_Brush: the fill value the painter takes: a colour and a style (solid,
// hatch, gradient, texture or none) with the hatch pattern, gradient or
// texture that style uses. The brush only refers to those; whoever sets
// them keeps them alive while the brush is drawn with.
//
// Unlike the other drawing values, SetColor and SetStyle answer the value
// just stored rather than the one replaced; callers rely on either form.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"

#include <cstdint>

class Cy_Gradient;
class Cy_HatchPattern;
class Cy_Texture;

enum _Cy_BrushStyle : int32_t {
    CY_BS_SOLID = 1,
    CY_BS_HATCH = 2,
    CY_BS_GRADIENT = 3,
    CY_BS_TEXTURE = 4,
    CY_BS_NULL = 5,
};

class Cy_Brush {
public:
    Cy_Brush() = default;
    explicit Cy_Brush(const Cy_Colorref& color) : m_color(color) {}
    Cy_Brush(const Cy_Brush&) = default;
    Cy_Brush& operator=(const Cy_Brush&) = default;

    Cy_Colorref GetColor() const { return m_color; }
    _Cy_BrushStyle GetStyle() const { return m_style; }
    int GetAntiAliasing() const { return m_antiAliasing; }
    Cy_HatchPattern* GetHatchPattern() const { return m_hatchPattern; }
    Cy_Gradient* GetGradient() const { return m_gradient; }
    Cy_Texture* GetTexture() const { return m_texture; }

    Cy_Colorref SetColor(const Cy_Colorref& color)
    {
        m_color = color;
        return m_color;
    }
    _Cy_BrushStyle SetStyle(const _Cy_BrushStyle& style)
    {
        m_style = style;
        return m_style;
    }
    int SetAntiAliasing(int antiAliasing)
    {
        int old = m_antiAliasing;
        m_antiAliasing = antiAliasing;
        return old;
    }
    void SetGradient(Cy_Gradient* gradient) { m_gradient = gradient; }
    void SetHatchPattern(Cy_HatchPattern* pattern) { m_hatchPattern = pattern; }
    void SetTexture(Cy_Texture* texture) { m_texture = texture; }

private:
    Cy_Colorref m_color = Cy_Colorref::FromValue(0xff000000);
    _Cy_BrushStyle m_style = CY_BS_SOLID;
    Cy_HatchPattern* m_hatchPattern = nullptr;
    Cy_Gradient* m_gradient = nullptr;
    Cy_Texture* m_texture = nullptr;
    int32_t m_antiAliasing = 1;
};
