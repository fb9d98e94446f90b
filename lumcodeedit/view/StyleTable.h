// The control's styles: what each style number draws with (face,
// size, weight, slant, lines, colours) and the fonts they need, made once a
// distinct look and kept until a style changes. Style 32 is the default the
// others copy on StyleClearAll; 33 colours the line-number margin, 34 and 35
// matched and unmatched braces, 37 indentation guides.
//
// Every style's line height is the tallest font's, so lines keep one height
// whatever styles they hold (scrolling and printing count lines).
#pragma once

#include "lumcodeedit/CodeEditMessages.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/WinDef.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace codeedit {

struct CodeStyle {
    std::u16string face = u"DejaVu Sans Mono";
    int points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    COLORREF fore = RGB(0, 0, 0);
    COLORREF back = RGB(255, 255, 255);
    bool operator==(const CodeStyle&) const = default;
};

class StyleTable {
public:
    StyleTable();

    const CodeStyle& Style(int style) const { return m_styles[Clamp(style)]; }
    // Changes one style through the setter; false (nothing changed) for a
    // number outside the table.
    template <class Setter>
    bool Change(int style, Setter&& set)
    {
        if (style < 0 || style >= kStyleCount)
            return false;
        set(m_styles[style]);
        m_fontsValid = false;
        return true;
    }
    // Every style becomes a copy of the default (32).
    void ClearAll();
    // The default style back to the control's first look.
    void ResetDefault();

    // The font of a style, made on first use.
    CFont* Font(int style);
    // The advance of one character in the style's font; dc must have that
    // font selected. Measured once a font and character.
    int CharWidth(CDC& dc, int style, char32_t code);
    // Pixel height of one line, the baseline's distance from the line's top
    // and the width of a space in the default style's font.
    int LineHeight();
    int Ascent();
    int SpaceWidth();

private:
    static int Clamp(int style) { return style < 0 || style >= kStyleCount ? kStyleDefault : style; }
    void Measure();
    void MakeFonts();

    struct FontEntry {
        CodeStyle look;
        std::unique_ptr<CFont> font;
        std::array<int, 128> ascii;  // -1: not measured yet
        std::unordered_map<char32_t, int> others;
    };
    std::array<CodeStyle, kStyleCount> m_styles;
    // One font per distinct look; m_fontOf maps a style to its entry.
    std::vector<FontEntry> m_fonts;
    std::array<int, kStyleCount> m_fontOf{};
    bool m_fontsValid = false;
    int m_lineHeight = 0;
    int m_ascent = 0;
    int m_spaceWidth = 0;
};

}  // namespace codeedit
