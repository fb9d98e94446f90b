// The canvas node's text: measured with the painter and placed by the text
// alignment and baseline.
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"

#include <algorithm>

namespace lumrt {

Cy_Point Cy_SGCanvasNode::TextOrigin(uint32_t flags, int32_t x, int32_t y, int32_t width, int32_t height,
                                     int32_t descent)
{
    const uint32_t align = flags & 0x0F;
    const uint32_t baseline = flags & 0xF0;
    int64_t left = x;
    if (align == kAlignRight || align == kAlignEnd)
        left = int64_t(x) - width;
    else if (align == kAlignCenter)
        left = int64_t(x) - (width >> 1);
    int64_t top;
    if (baseline & kBaselineBottom)
        top = int64_t(y) - descent;
    else if (baseline & kBaselineMiddle)
        top = int64_t(y) + height - ((height >> 1) + descent);
    else if ((baseline & kBaselineAlphabetic) && !(baseline & kBaselineHanging))
        top = y;
    else
        top = int64_t(y) + height;
    const auto clamp = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return {clamp(left), clamp(top)};
}

void Cy_SGCanvasNode::FillText(const Cy_XString& text, int32_t x, int32_t y)
{
    plat::CriticalSectionLock hold(m_lock);
    // Texts come from script: one past the cap on script texts is cut.
    const int32_t length = std::min(text.GetLength(), kMaxTextLength);
    if (length <= 0)
        return;
    Cy_Rect extent{};
    m_painter.GetTextExtent(m_font, &extent, text.GetString(), length, 4);
    int lineHeight = 0, ascent = 0, descent = 0;
    m_painter.GetTextLineHeight(m_font, &lineHeight, &ascent, &descent);
    const Cy_Point at = TextOrigin(m_textFlags, x, y, extent.right - extent.left, extent.bottom - extent.top, descent);
    // Always the fill colour, never the gradient or pattern.
    const Cy_Colorref colour = m_fillColour;
    Draw([&](Cy_Painter& p) { p.CyDrawText(m_font, colour, at.x, at.y, text.GetString(), length, 4); });
}

}  // namespace lumrt
