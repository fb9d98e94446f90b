// The style table and its fonts (see StyleTable.h).
#include "lumcodeedit/view/StyleTable.h"

#include <algorithm>

namespace codeedit {

namespace {

bool SameFont(const CodeStyle& a, const CodeStyle& b)
{
    return a.face == b.face && a.points == b.points && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.strikeOut == b.strikeOut;
}

}  // namespace

StyleTable::StyleTable()
{
    ResetDefault();
    ClearAll();
}

void StyleTable::ResetDefault()
{
    m_styles[kStyleDefault] = CodeStyle{};
    m_fontsValid = false;
}

void StyleTable::ClearAll()
{
    const CodeStyle base = m_styles[kStyleDefault];
    m_styles.fill(base);
    m_fontsValid = false;
}

void StyleTable::MakeFonts()
{
    // Fonts whose look stays are kept with their measured widths.
    std::vector<FontEntry> old = std::move(m_fonts);
    m_fonts.clear();
    for (int s = 0; s < kStyleCount; ++s) {
        const CodeStyle& look = m_styles[s];
        auto found = std::find_if(m_fonts.begin(), m_fonts.end(),
                                  [&](const FontEntry& entry) { return SameFont(entry.look, look); });
        if (found == m_fonts.end()) {
            auto kept = std::find_if(old.begin(), old.end(),
                                     [&](const FontEntry& entry) { return entry.font && SameFont(entry.look, look); });
            if (kept != old.end()) {
                m_fonts.push_back(std::move(*kept));
            } else {
                LOGFONTW record{};
                // Points to pixels at 96 an inch, as character heights.
                record.lfHeight = -(std::max(1, look.points) * 96 + 36) / 72;
                record.lfWeight = look.bold ? FW_BOLD : FW_NORMAL;
                record.lfItalic = look.italic;
                record.lfUnderline = look.underline;
                record.lfStrikeOut = look.strikeOut;
                const size_t n = std::min<size_t>(look.face.size(), LF_FACESIZE - 1);
                std::copy_n(look.face.data(), n, record.lfFaceName);
                FontEntry entry;
                entry.look = look;
                entry.font = std::make_unique<CFont>();
                entry.font->CreateFontIndirect(&record);
                entry.ascii.fill(-1);
                m_fonts.push_back(std::move(entry));
            }
            found = m_fonts.end() - 1;
        }
        m_fontOf[s] = static_cast<int>(found - m_fonts.begin());
    }
    m_fontsValid = true;
    m_lineHeight = 0;
}

CFont* StyleTable::Font(int style)
{
    if (!m_fontsValid)
        MakeFonts();
    return m_fonts[m_fontOf[Clamp(style)]].font.get();
}

int StyleTable::CharWidth(CDC& dc, int style, char32_t code)
{
    if (!m_fontsValid)
        MakeFonts();
    FontEntry& entry = m_fonts[m_fontOf[Clamp(style)]];
    if (code < 128 && entry.ascii[code] >= 0)
        return entry.ascii[code];
    if (code >= 128) {
        auto found = entry.others.find(code);
        if (found != entry.others.end())
            return found->second;
    }
    char16_t units[2];
    int count = 1;
    if (code >= 0x10000) {
        units[0] = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
        units[1] = static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        count = 2;
    } else {
        units[0] = static_cast<char16_t>(code);
    }
    const int width = std::max(0, static_cast<int>(dc.GetTextExtent(units, count).cx));
    if (code < 128)
        entry.ascii[code] = width;
    else if (entry.others.size() < 65536)
        entry.others.emplace(code, width);
    return width;
}

void StyleTable::Measure()
{
    Font(kStyleDefault);
    if (m_lineHeight > 0)
        return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    int ascent = 0;
    int descent = 0;
    for (FontEntry& entry : m_fonts) {
        CFont* old = dc.SelectObject(entry.font.get());
        TEXTMETRICW metrics{};
        if (dc.GetTextMetrics(&metrics)) {
            ascent = std::max<int>(ascent, metrics.tmAscent);
            descent = std::max<int>(descent, metrics.tmDescent);
        }
        dc.SelectObject(old);
    }
    CFont* old = dc.SelectObject(Font(kStyleDefault));
    m_spaceWidth = std::max(1, CharWidth(dc, kStyleDefault, U' '));
    dc.SelectObject(old);
    m_ascent = std::max(1, ascent);
    m_lineHeight = std::max(1, ascent + descent);
}

int StyleTable::LineHeight()
{
    Measure();
    return m_lineHeight;
}

int StyleTable::Ascent()
{
    Measure();
    return m_ascent;
}

int StyleTable::SpaceWidth()
{
    Measure();
    return m_spaceWidth;
}

}  // namespace codeedit
