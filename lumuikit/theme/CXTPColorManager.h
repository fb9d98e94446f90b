// The kit's colour roles: the system colour indices (COLOR_BTNFACE 15 to
// COLOR_BTNHIGHLIGHT 20 and the rest) answered from the kit's palette
// rather than the desktop's, so every kit window draws the same on every
// back end; an application may replace a role (SetColor) and put the kit's
// values back (RefreshColors). Also the hue-luminance-saturation
// conversions the colour pickers use, and the paint managers' colour
// value (CXTPPaintManagerColor): a standard colour the theme's metrics set,
// which a custom colour may override.
#pragma once

#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/WinDef.h"


// The roles are process-wide: every manager object (and the static calls)
// reads and writes the same table, so CXTPColorManager::GetColor(16) and
// XTPColorManager()->GetColor(16) answer alike.
class CXTPColorManager {
public:
    // Indices 0 to 30, as GetSysColor's.
    static constexpr int kColorCount = 31;

    CXTPColorManager() = default;

    // The colour of role `nIndex`; black for an index out of range.
    static COLORREF GetColor(int nIndex);
    // Replaces a role's colour until RefreshColors; out of range does nothing.
    static void SetColor(int nIndex, COLORREF clr);
    // Every role back to the kit's palette.
    static void RefreshColors();

    // Hue, luminance and saturation each from 0 to 1 to a colour.
    static COLORREF HLStoRGB(double hue, double luminance, double saturation);
    // A colour to hue, luminance and saturation, each from 0 to 1.
    static void RGBtoHSL(COLORREF clr, double& hue, double& saturation, double& luminance);
    // `clrFrom` moved toward `clrTo` by nPercent (0 to 100).
    static COLORREF BlendColors(COLORREF clrFrom, COLORREF clrTo, int nPercent);
};

// The process's colour manager, made on first use.
CXTPColorManager* XTPColorManager();

// A paint manager's colour: the standard value a theme's RefreshMetrics
// sets, and a custom value an application sets over it, which survives
// later RefreshMetrics. Assigning a COLORREF sets the standard value.
class CXTPPaintManagerColor {
public:
    static constexpr COLORREF kDefault = 0xFFFFFFFF;

    CXTPPaintManagerColor() = default;
    CXTPPaintManagerColor(COLORREF clr) : m_clrStandard(clr) {}

    CXTPPaintManagerColor& operator=(COLORREF clr)
    {
        SetStandardValue(clr);
        return *this;
    }
    operator COLORREF() const { return GetColor(); }

    // The custom value when set, else the standard one.
    COLORREF GetColor() const { return m_clrCustom != kDefault ? m_clrCustom : m_clrStandard; }
    COLORREF GetStandardColor() const { return m_clrStandard; }
    void SetStandardValue(COLORREF clr) { m_clrStandard = clr; }
    void SetCustomValue(COLORREF clr) { m_clrCustom = clr; }
    void SetDefaultValue() { m_clrCustom = kDefault; }
    BOOL IsCustomValue() const { return m_clrCustom != kDefault; }
    BOOL IsDefaultValue() const { return m_clrCustom == kDefault; }

private:
    COLORREF m_clrStandard = kDefault;
    COLORREF m_clrCustom = kDefault;
};
