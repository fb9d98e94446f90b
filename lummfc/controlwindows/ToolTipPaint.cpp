// Painting of "tooltips_class32": the tip's face and its text.
#include "controlwindows/CommonControlDraw_p.h"
#include "controlwindows/ToolTip_p.h"

#include "lummfc/window/CPaintDC.h"

#include <algorithm>

namespace lummfc::controls {

SIZE ToolTip::TipSize(const std::u16string& text)
{
    const int width = TextWidth(m_font, text);
    const int line = TextHeight(m_font);
    int w = width, lines = 1;
    if (m_maxWidth > 0 && width > m_maxWidth) {
        w = m_maxWidth;
        lines = (width + m_maxWidth - 1) / m_maxWidth;
    }
    return SIZE{w + 8 + m_margin.left + m_margin.right, lines * line + 6 + m_margin.top + m_margin.bottom};
}

void ToolTip::Paint()
{
    CPaintDC dc(m_hwnd);
    RECT client{};
    GetClientRect(m_hwnd, &client);
    dc.FillSolidRect(&client, OrDefault(m_bkColor, COLOR_INFOBK));
    dc.Draw3dRect(&client, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
    SelectControlFont(dc, m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(OrDefault(m_textColor, COLOR_INFOTEXT));
    RECT inner{client.left + 4 + m_margin.left, client.top + 3 + m_margin.top, client.right - 4 - m_margin.right,
               client.bottom - 3 - m_margin.bottom};
    const UINT wrap = m_maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE;
    dc.DrawText(m_shownText.c_str(), static_cast<int>(m_shownText.size()), &inner, DT_NOPREFIX | wrap);
}

} // namespace lummfc::controls
