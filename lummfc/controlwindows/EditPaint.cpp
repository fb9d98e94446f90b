// How an "Edit" window draws itself: its border, the background its parent
// gives (WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC when read-only or disabled,
// which are grey by default), the visible lines with the selection in the
// highlight colours while focused, and the caret; with WS_VSCROLL a
// multi-line edit keeps its scroll bar's numbers up to date first. The caret is drawn
// steady: the pictures of a scene do not depend on when they are taken.
#include "controlwindows/EditControl_p.h"

#include "controlwindows/ControlDraw_p.h"
#include "controlwindows/ControlText_p.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

namespace lummfc::controls {

void EditControl::Paint()
{
    if (Multiline() && (Style() & WS_VSCROLL)) {
        int count = static_cast<int>(Lines().size());
        UpdateChildScrollBar(m_hwnd, 0, std::max(0, count - 1), VisibleLines(), m_firstLine, false);
        m_linesValid = false;
    }
    CPaintDC dc(m_hwnd);
    CRect rect = ClientRect(m_hwnd);
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    bool grey = ReadOnly() || !enabled;
    SelectControlFont(dc, m_font);
    HBRUSH background = ParentBrush(*this, dc, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                    grey ? COLOR_BTNFACE : COLOR_WINDOW, COLOR_WINDOWTEXT);
    COLORREF textColour = enabled ? dc.GetTextColor() : GetSysColor(COLOR_GRAYTEXT);
    FillRect(dc.GetSafeHdc(), &rect, background);
    if (Border() == 2)
        dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    else if (Border() == 1) {
        dc.Draw3dRect(&rect, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        rect.DeflateRect(1, 1);
    }
    rect.right -= ChildScrollBarWidth(m_hwnd);
    dc.IntersectClipRect(&rect);
    dc.SetBkMode(TRANSPARENT);

    const auto& lines = Lines();
    int height = TextHeight(m_font);
    bool showSelection = m_anchor != m_caret && (m_focused || (Style() & ES_NOHIDESEL));
    for (int i = m_firstLine; i < static_cast<int>(lines.size()); ++i) {
        int y = Border() + (i - m_firstLine) * height;
        if (y >= rect.bottom)
            break;
        const Line& line = lines[static_cast<size_t>(i)];
        std::u16string shown = Shown(line);
        int x = LineX(line);
        int from = std::clamp(SelStart() - line.start, 0, line.length);
        int to = std::clamp(SelEnd() - line.start, 0, line.length);
        if (!showSelection)
            from = to = line.length;
        auto piece = [&](int a, int b, bool selected) {
            if (b <= a)
                return;
            int left = x + TextWidth(m_font, std::u16string_view(shown).substr(0, static_cast<size_t>(a)));
            int right = x + TextWidth(m_font, std::u16string_view(shown).substr(0, static_cast<size_t>(b)));
            if (selected)
                dc.FillSolidRect(left, y, right - left, height, GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
            dc.TextOut(left, y, shown.c_str() + a, b - a);
        };
        piece(0, from, false);
        piece(from, to, true);
        piece(to, line.length, false);
    }
    if (m_focused) {
        POINT at = PosFromChar(m_caret);
        dc.FillSolidRect(at.x, at.y, 1, height, GetSysColor(COLOR_WINDOWTEXT));
    }
}

}  // namespace lummfc::controls
