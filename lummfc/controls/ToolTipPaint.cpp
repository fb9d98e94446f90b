// Painting of "tooltips_class32": the tip's face and its text.
#include "controls/ToolTip_p.h"

#include <algorithm>

namespace lummfc::controls {

// Works out a tip's window size from its text, margins and maximum width, and answers paint
// requests by validating the window.
SIZE ToolTip::TipSize(const std::u16string& text)
{
    const int width = TextWidth(m_font, text);
    const int line = TextHeight(m_font);
    int w = width, lines = 1;
    if (m_maxWidth > 0 && width > m_maxWidth) {
        w = m_maxWidth;
        // Division rounded up: a 250-pixel text with a maximum of 100 gives (250 + 99) / 100 = 3
        // lines.
        lines = (width + m_maxWidth - 1) / m_maxWidth;
    }
    return SIZE{w + 8 + m_margin.left + m_margin.right, lines * line + 6 + m_margin.top + m_margin.bottom};
}

void ToolTip::Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(m_hwnd, &paint);
    if (!dc)
        return;
    EndPaint(m_hwnd, &paint);
}

} // namespace lummfc::controls
