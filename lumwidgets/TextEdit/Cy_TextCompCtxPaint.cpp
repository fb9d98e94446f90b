// Painting of the text component context: the text line by line from the
// first line the vertical scroll position leaves in view, each sub-line
// aligned, its characters batched into runs of equal decoration, and the
// selection highlighted over what was drawn; and the extent of the laid-out
// text for owners that size themselves by it.
//
// Within one sub-line (WalkSubLine):
// 1. Each character at a selected position opens the highlight zone at its
//    x, or moves the open zone's end there.
// 2. A carriage return ends the sub-line; a character starting beyond the
//    rectangle's right clips the rest.
// 3. A character is measured in the font of its decoration and appended
//    to the pending run; a tab, and a blank that carries a justify extra,
//    draw nothing and end the run, so the text after them starts a run of
//    its own at its own x. Characters that end left of the rectangle are
//    skipped.
// 4. After the characters the run is drawn, and the zone (closed to the x
//    after the last character when the selection goes on) is painted over
//    the text across the sub-line's full height.
#include "lumwidgets/TextEdit/Cy_TextCompCtx.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <utility>

namespace {

int CharBytes(char lead, int left)
{
    return std::clamp(CyGetWCharRequireSize(lead), 1, std::max(left, 1));
}

void SwapDecoration(Cy_VariantArray* a, Cy_VariantArray* b)
{
    if (a && b)
        std::swap(*a, *b);
}

}  // namespace

void Cy_TextCompCtx::RebuildLineInfo()
{
    if (Cy_Component* owner = GetOwnerComponent()) {
        Cy_Rect client;
        (void)owner->GetClientRect(client, CY_COORD_CLIENT);
        const Cy_RectF rect = OwnerTextRect(client);
        SetPropRect(Cy_Rect(Truncate(rect.left), Truncate(rect.top), Truncate(rect.right), Truncate(rect.bottom)));
    }
    RebuildLineIndexAll(1);
}

int Cy_TextCompCtx::FirstVisibleLine(double& skipped) const
{
    skipped = 0;
    if (!CheckMultiLine())
        return 0;
    // A line whose bottom reaches the scroll position is the first one
    // painted; the last line always is.
    const double position = GetScrollPoint().y;
    int line = 0;
    for (; line < GetLineCount() - 1; ++line) {
        const double height = GetSubLineHeight(line);
        if (skipped + height >= position)
            break;
        skipped += height;
    }
    return line;
}

void Cy_TextCompCtx::EnsureLineLayout(int line)
{
    const _CY_LINE_INDEX_INFO* record = GetLineIndexInfo(line);
    if (record && record->built)
        return;
    RebuildLineIndexAfter(line, 1);
    (void)UpdateScroll(3);
}

void Cy_TextCompCtx::PaintText(Cy_Painter* painter, const Cy_Rect& rect)
{
    if (!painter)
        return;
    SetPropRect(rect);
    ApplyDefaultToCanvas(painter);
    const Cy_PointF scroll = GetScrollPoint();
    Cy_PointF origin(rect.left - scroll.x, rect.top);
    double skipped = 0;
    const int first = FirstVisibleLine(skipped);
    if (CheckMultiLine())
        origin.y += skipped - scroll.y;
    int lineStart = GetStartLineLength(first);
    LineVAlign(origin.y);
    const double bottom = rect.top + GetCanvasHeight();
    for (int line = first; line < GetLineCount(); ++line) {
        double advance = 0;
        if (!PaintLine(painter, origin, line, advance, lineStart))
            break;
        origin.y += advance;
        if (origin.y > bottom)
            break;
    }
}

int Cy_TextCompCtx::PaintLine(Cy_Painter* painter, const Cy_PointF& origin, int line, double& advance,
                              int& lineStart)
{
    advance = 0;
    EnsureLineLayout(line);
    const Cy_RectF rect = GetPropRect();
    const double space = GetProplineSpace();
    Cy_DecoratedXString lineText;
    (void)GetLine(line, lineText);
    double y = origin.y;
    int offset = 0;
    for (int sub = 0; sub < GetSubLineCount(line); ++sub) {
        const double height = GetSubLineHeight(line, sub);
        const double descent = GetSubLineHeightDes(line, sub);
        const int end = offset + GetSubLineLength(line, sub);
        if (y > rect.bottom)
            return 0;
        const double step = space + GetSubBeforeLineHeightDes(line, sub) + height - descent;
        y += step;  // the sub-line's baseline
        advance += step;
        if (y < rect.top) {
            offset = end;
            continue;
        }
        Cy_PointF at(origin.x, y);
        double blankExtra = 0;
        LineHAlign(GetSubLineWidth(line, sub), at, lineText, end, offset, blankExtra);
        _CY_EDIT_ZONE zone{0, 0, 0};
        const double x = WalkSubLine(painter, line, offset, end, at.x, y, blankExtra, lineStart, &zone);
        SetPaintZone(lineStart + offset, x, zone, 0);
        PaintPaintZone(painter, zone, y + descent, height);
        offset = end;
    }
    lineStart += GetLineLength(line);
    return 1;
}

double Cy_TextCompCtx::WalkSubLine(Cy_Painter* painter, int line, int& offset, int end, double x, double y,
                                   double blankExtra, int lineStart, _CY_EDIT_ZONE* zone)
{
    const Cy_RectF rect = GetPropRect();
    const int start = GetStartLineLength(line);
    const int available = std::max(GetText().GetLength() - start, 0);
    end = std::min(end, std::clamp(GetLineLength(line), 0, available));
    const char* text = GetText().GetString() + start;
    const double tabSize = GetTabSize();
    const bool draw = zone != nullptr;
    Cy_VariantArray decoration, runDecoration;
    Cy_XString run;
    Cy_PointF runOrigin;
    while (offset < end) {
        const char c = text[offset];
        const int n = CharBytes(c, end - offset);
        if (draw)
            SetPaintZone(lineStart + offset, x, *zone, 1);
        if (c == '\r')
            break;
        if (x > rect.right) {
            offset = end;
            break;
        }
        ApplyDecorateToCanvas(painter, decoration, start + offset + n, 1);
        // A zero byte counts as a blank.
        const bool blank = c == ' ' || c == '\0';
        const Cy_XString character = c == '\0' ? Cy_XString(" ") : Cy_XString(text + offset, n);
        const double width = GetCharSize(painter, character);
        const Cy_PointF here(x, y);
        double step = width;
        if (c == '\t') {
            step = tabSize * width + blankExtra;
            if (draw && x + tabSize * width >= rect.left)
                PaintBufferText(painter, runOrigin, run, here, character, &runDecoration, &decoration, 0);
        } else if (blank) {
            step = width + blankExtra;
            if (draw && x + width >= rect.left)
                PaintBufferText(painter, runOrigin, run, here, character, &runDecoration, &decoration,
                                blankExtra == 0 ? 1 : 0);
        } else if (draw && x + width >= rect.left) {
            PaintBufferText(painter, runOrigin, run, here, character, &runDecoration, &decoration, 1);
        }
        x += step;
        offset += n;
    }
    if (draw)
        PaintBufferText(painter, runOrigin, run, Cy_PointF(), Cy_XString(), &runDecoration, &decoration, 0);
    return x;
}

void Cy_TextCompCtx::PaintBufferText(Cy_Painter* painter, Cy_PointF& runOrigin, Cy_XString& run, Cy_PointF origin,
                                     const Cy_XString& character, Cy_VariantArray* runDecoration,
                                     Cy_VariantArray* decoration, int append)
{
    if (!append) {
        if (run.GetLength() == 0)
            return;
        // The run keeps the decoration of its first character; the
        // characters measured since may have selected another font.
        if (runDecoration)
            ApplyDecorateToCanvas(painter, *runDecoration, 0, 0);
        if (painter)
            painter->CyDrawText(m_font, m_color, Round(runOrigin.x), Round(runOrigin.y), run);
        run.Release();
        return;
    }
    const auto startOrAppend = [&] {
        if (run.GetLength() == 0) {
            runOrigin = origin;
            run = character;
        } else {
            run += character;
        }
    };
    if (runDecoration && runDecoration->GetCount() > 0) {
        if (EqualVarientList(runDecoration, decoration)) {
            startOrAppend();
            return;
        }
        PaintBufferText(painter, runOrigin, run, origin, character, runDecoration, decoration, 0);
        runOrigin = origin;
        run = character;
        SwapDecoration(runDecoration, decoration);
        return;
    }
    startOrAppend();
    SwapDecoration(runDecoration, decoration);
}

// --- the selection highlight ---------------------------------------------------------------

int Cy_TextCompCtx::GetInIndex(int index, int anchor, int end)
{
    return index >= std::min(anchor, end) && index <= std::max(anchor, end) ? 1 : 0;
}

void Cy_TextCompCtx::SetPaintZone(int index, double x, _CY_EDIT_ZONE& zone, int force)
{
    int start = 0, end = 0;
    GetSelect(start, end);
    SetPaintZone(index, x, zone, start, end, force);
}

void Cy_TextCompCtx::SetPaintZone(int index, double x, _CY_EDIT_ZONE& zone, int start, int end, int force)
{
    if (!force && !zone.flag)
        return;
    if (!GetInIndex(index, start, end))
        return;
    if (zone.flag) {
        zone.endX = x;
        return;
    }
    zone.flag = 1;
    zone.startX = zone.endX = x;
}

void Cy_TextCompCtx::PaintPaintZone(Cy_Painter* painter, _CY_EDIT_ZONE& zone, double bottom, double height)
{
    if (!zone.flag)
        return;
    if (const Cy_ObjectPtrT<Cy_Color> colour = GetPropSelectColor())
        PaintPaintZone(painter, colour->GetColorref(), zone, bottom, height, 1);
}

void Cy_TextCompCtx::PaintPaintZone(Cy_Painter* painter, Cy_Colorref colour, _CY_EDIT_ZONE& zone, double bottom,
                                    double height, int fill)
{
    if (painter && zone.flag && zone.endX > zone.startX) {
        const int left = Round(zone.startX);
        const int right = Round(zone.endX);
        if (fill) {
            Cy_Brush brush(colour);
            (void)brush.SetAntiAliasing(0);
            painter->FillRectangle(brush, Cy_Rect(left, Round(bottom - height), right, Round(bottom)));
        } else {
            Cy_Pen pen(colour);
            (void)pen.SetAntiAliasing(0);
            painter->DrawLine(pen, left, Round(bottom), right, Round(bottom));
        }
    }
    zone.startX = zone.endX = -1;
}

// --- the extent of the text ----------------------------------------------------------------

void Cy_TextCompCtx::GetTextExtent(Cy_Painter* painter, Cy_Rect* extent, int)
{
    if (!IsBound() || !extent)
        return;
    ApplyDefaultToCanvas(painter);
    double skipped = 0;
    const int first = FirstVisibleLine(skipped);
    const Cy_RectF rect = GetPropRect();
    for (int line = first; line < GetLineCount(); ++line) {
        EnsureLineLayout(line);
        double y = rect.top;
        double lineHeight = 0;
        int offset = 0;
        for (int sub = 0; sub < GetSubLineCount(line); ++sub) {
            const int end = offset + GetSubLineLength(line, sub);
            const double step =
                GetSubBeforeLineHeightDes(line, sub) + GetSubLineHeight(line, sub) - GetSubLineHeightDes(line, sub);
            y += step;
            lineHeight += step;
            if (y >= rect.top) {
                int at = offset;
                const double x = WalkSubLine(painter, line, at, end, rect.left, y, 0, 0, nullptr);
                extent->right = std::max(extent->right, Truncate(x - rect.left));
            }
            offset = end;
        }
        extent->bottom += Truncate(lineHeight);
    }
}
