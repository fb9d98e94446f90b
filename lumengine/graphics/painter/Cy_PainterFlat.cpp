// The flat entry points the scene-graph nodes draw through, and the clear
// that starts every render of a dirty rectangle. Each only checks its
// painter and hands over to the member that does the work; the rendered
// announcement lives with the window, whose calls it makes.
#include "lumengine/graphics/painter/Cy_PainterFlat.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "graphics/painter/Cy_PainterRects_p.h"

#include <algorithm>

namespace lumrt {

using namespace painterrects;

namespace {

// Transparent black for a layered window, white with alpha 0 otherwise.
constexpr uint32_t kClearLayered = 0x00000000u;
constexpr uint32_t kClearOpaque = 0x00FFFFFFu;

}  // namespace

int CyPainterSetClip(Cy_Painter* p, const Cy_Rect& rect, int rx, int ry, int corners)
{
    if (!p)
        return 0;
    if (rx != 0 && ry != 0)
        p->SetClippingRoundRect(rect, rx, ry, corners);
    else
        p->SetClippingRect(rect);
    return 0;
}

int CyPainterPushClip(Cy_Painter* p)
{
    if (p)
        p->PushClip();
    return 0;
}

int CyPainterPopClip(Cy_Painter* p)
{
    if (p)
        p->PopClip();
    return 0;
}

int CyPainterPushOpacity(Cy_Painter* p, int percent)
{
    if (p)
        p->PushOpacity(percent);
    return 0;
}

int CyPainterPopOpacity(Cy_Painter* p)
{
    if (p)
        p->PopOpacity();
    return 0;
}

int CyPainterPushTransform(Cy_Painter* p)
{
    if (p)
        p->PushTransform();
    return 0;
}

int CyPainterPopTransform(Cy_Painter* p)
{
    if (p)
        p->PopTransform();
    return 0;
}

int CyPainterScale(Cy_Painter* p, int percent)
{
    if (p)
        p->ScaleByPercent(percent);
    return 0;
}

int CyPainterTranslate(Cy_Painter* p, int dx, int dy)
{
    if (p)
        p->Translate(dx, dy);
    return 0;
}

int CyPainterFillClipRegion(Cy_Painter* p, const Cy_Brush& brush, const Cy_Rect& rect)
{
    if (p)
        p->FillClipRegion(brush, rect);
    return 0;
}

int CyPainterFillRect(Cy_Painter* p, const Cy_Brush& brush, const Cy_Rect& rect)
{
    if (p && !IsEmpty(rect))
        p->FillRectangle(brush, rect);
    return 0;
}

int CyPainterDrawHLine(Cy_Painter* p, const Cy_Pen& pen, int y, int x1, int x2, int top)
{
    if (x1 == x2)
        return -1;
    if (p) {
        if (top)
            p->DrawLineHT(pen, y, x1, x2);
        else
            p->DrawLineHB(pen, y, x1, x2);
    }
    return 0;
}

int CyPainterDrawVLine(Cy_Painter* p, const Cy_Pen& pen, int x, int y1, int y2, int left)
{
    if (y1 == y2)
        return -1;
    if (p) {
        if (left)
            p->DrawLineVL(pen, x, y1, y2);
        else
            p->DrawLineVR(pen, x, y1, y2);
    }
    return 0;
}

int CyPainterDrawRectInset(Cy_Painter* p, const Cy_Pen& pen, const Cy_Rect& rect)
{
    if (p && !IsEmpty(rect))
        p->DrawRectangleInset(pen, rect);
    return 0;
}

int CyPainterDrawRoundRectInset(Cy_Painter* p, const Cy_Pen& pen, const Cy_Rect& rect, int rx, int ry, int corners,
                                int sides)
{
    if (p && !IsEmpty(rect))
        p->DrawRoundRectInset(pen, rect, rx, ry, corners, sides);
    return 0;
}

int CyPainterDrawText(Cy_Painter* p, const Cy_VGFontInfo* font, const Cy_Colorref& colour, const Cy_Rect& rect,
                      const char16_t* text, int length, unsigned align, unsigned flags, int spacing, int tabSize)
{
    if (p && font && text)
        p->CyDrawText(*font, colour, rect, text, length, align, flags, spacing, tabSize);
    return 0;
}

int CyPainterDrawTextForSelectBox(Cy_Painter* p, const Cy_VGFontInfo* font, const Cy_Colorref& colour,
                                  const Cy_Rect& rect, const char16_t* text, int length, int selStart, int selEnd,
                                  const Cy_Colorref& selectedText, const Cy_Colorref& selection, unsigned align,
                                  unsigned flags, int spacing, int tabSize)
{
    if (p && font && text)
        p->CyDrawTextForSelectBox(*font, colour, rect, text, length, align, selStart, selEnd, selectedText, selection,
                                  flags, spacing, tabSize);
    return 0;
}

int CyPainterFillMask(Cy_Painter* p, const uint8_t* mask, int x, int y, int width, int height,
                      const Cy_Rect& exclusion, const Cy_Colorref& colour, Cy_VGColorSource* source)
{
    if (!p)
        return 0;
    if (source)
        p->FillMaskExcluding(x, y, width, height, exclusion, mask, *source);
    else
        p->FillMaskExcluding(x, y, width, height, exclusion, mask, colour);
    return 0;
}

int CyPainterClearRect(Cy_Painter* p, const Cy_Rect& r, int layered)
{
    if (!p)
        return -1;
    StoreWord(p->renderBuffer, r, layered ? kClearLayered : kClearOpaque);
    p->masterClipBox = p->InsideDevice(r);
    p->clip.box = p->masterClipBox;
    p->ReplaceClipRegion(nullptr);
    return 0;
}

}  // namespace lumrt
