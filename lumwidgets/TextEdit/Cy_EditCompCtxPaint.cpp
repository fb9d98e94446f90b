// The edit component context's painting and scrolling: the text with its
// selection and IME clause, the display-null text, the caret, the
// measuring hooks that measure with the painter, and the scroll ranges the
// owner hands its scroll bars.
//
// Coordinates. Positions of the line table are text coordinates: x from
// the line's start (the alignment offset included), y from the first
// line's top. The owner paints with the text rectangle in its painter's
// coordinates; a point of the text is drawn at the rectangle's corner plus
// its text coordinates, less the scroll positions, the vertical start
// (valign) added.
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <string>

namespace {

// Text colour when the component has no colour property; kWhite is the fallback for the composed
// character drawn over the caret block.
constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
// The overwrite caret's width where no character stands under it.
constexpr int kEndCaretWidth = 9;
// The IME target clause's underline.
constexpr int kClauseUnderline = 2;

// The range, step and view of one axis into a scroll state.
struct ScrollRange {
    // Content size less view size, so it is zero or negative when the text fits; enabled is 0 in
    // that case.
    int max;
    int step;
    int view;
    int enabled;
};

void FillRange(Cy_ScrollEventInfo& target, const ScrollRange& range)
{
    target.min = 0;
    target.max = range.max;
    target.line = -1;
    target.lineDown = target.lineUp = range.step;
    target.page = -1;
    target.view = range.view;
    // A page keeps one step of the old view in sight: view 100 and step 20 give a page of 80. A
    // view no larger than the step, say 15 against 20, pages by its full 15, so a page move does
    // not fall to zero or turn backwards.
    target.pageUp = target.pageDown = range.view - range.step < 1 ? range.view : range.view - range.step;
    target.enabled = range.enabled;
}

// Both the context's state and the owner's info get the range; keepPos
// hands the context's position to the info, otherwise the info's becomes
// the context's. A disabled axis stands at 0.
int ApplyRange(Cy_ScrollEventInfo* own, Cy_ScrollEventInfo* info, const ScrollRange& range, int keepPos)
{
    if (own)
        FillRange(*own, range);
    if (info) {
        FillRange(*info, range);
        // The owner's info gets no negative maximum, while the context's state keeps the raw one:
        // a text of 80 in a view of 100 leaves -20 in own and 0 in info.
        info->max = std::max(info->max, 0);
    }
    // This return has to come before the clamps below: a disabled axis can have a negative max,
    // and std::clamp is undefined when its upper bound lies under its lower one.
    if (!range.enabled) {
        if (own)
            own->pos = 0;
        if (info)
            info->pos = 0;
        return 0;
    }
    // With just one of the two present there is nothing to exchange, and that one keeps its
    // position, subject to the clamp.
    if (own && info) {
        if (keepPos)
            info->pos = own->pos;
        else
            own->pos = info->pos;
    }
    // A text that shrank leaves no position past its end.
    if (own)
        own->pos = std::clamp(own->pos, 0, range.max);
    if (info)
        info->pos = std::clamp(info->pos, 0, range.max);
    return 1;
}

// The pixels of rect in colour, not anti-aliased: the selection, the
// caret and the clause underline stand on whole pixels (a one-pixel line
// drawn on a pixel edge would smear over two).
void FillCrisp(Cy_Painter& painter, const Cy_Colorref& colour, const Cy_Rect& rect)
{
    Cy_Brush brush(colour);
    (void)brush.SetAntiAliasing(0);
    painter.FillRectangle(brush, rect);
}

// Takes over the position, view and enabled state but leaves the target's range and step sizes
// alone. A null on either side makes it a no-op.
void CopyScrollView(const Cy_ScrollEventInfo* from, Cy_ScrollEventInfo* to)
{
    if (!from || !to)
        return;
    to->pos = from->pos;
    to->view = from->view;
    to->enabled = from->enabled;
}

}  // namespace

// --- style and measuring --------------------------------------------------------------------

int Cy_EditCompCtx::ApplyFontToRender(Cy_StaticFontRender* render)
{
    return Cy_EditContext::ApplyFontToRender(render);
}

int Cy_EditCompCtx::ApplyStyleToPaint(int flag)
{
    return Cy_EditContext::ApplyStyleToPaint(flag);
}

// Loads the paint font and text colour from the properties, falling back to 9-point arial and
// opaque black. The painter overloads that measure text read PaintFont(), so this has to run
// before them whenever the properties may have changed.
int Cy_EditCompCtx::ApplyStyleToPaint(Cy_Painter*)
{
    const Cy_ObjectPtrT<Cy_Font> font = GetPropFont();
    PaintFont() = font ? font->GetFontInfo() : Cy_VGFontInfo("arial", 9, 0);
    const Cy_ObjectPtrT<Cy_Color> color = GetPropColor();
    PaintTextColor() = color ? color->GetColorref() : Cy_Colorref::FromValue(kOpaqueBlack);
    return 1;
}

// The overloads that take a font render use the base class's measuring; those that take a painter
// measure with the painter and the current PaintFont().
int Cy_EditCompCtx::GetCharRunWidth(Cy_StaticFontRender* render, const char* chars, int bytes)
{
    return Cy_EditContext::GetCharRunWidth(render, chars, bytes);
}

int Cy_EditCompCtx::GetTextWidth(Cy_StaticFontRender* render, const Cy_XString& text)
{
    return Cy_EditContext::GetTextWidth(render, text);
}

int Cy_EditCompCtx::GetCharRunExtent(Cy_StaticFontRender* render, const char* chars, int bytes, Cy_Rect& out)
{
    return Cy_EditContext::GetCharRunExtent(render, chars, bytes, out);
}

int Cy_EditCompCtx::GetTextExtent(Cy_StaticFontRender* render, const Cy_XString& text, Cy_Rect& out)
{
    return Cy_EditContext::GetTextExtent(render, text, out);
}

int Cy_EditCompCtx::GetCharRunWidth(Cy_Painter* painter, const char* chars, int bytes)
{
    Cy_Rect extent;
    // A failed measurement, including a null painter or an empty text, counts as width 0, so
    // callers cannot tell it from a text without width.
    return GetCharRunExtent(painter, chars, bytes, extent) ? extent.right - extent.left : 0;
}

int Cy_EditCompCtx::GetTextWidth(Cy_Painter* painter, const Cy_XString& text)
{
    Cy_Rect extent;
    return GetTextExtent(painter, text, extent) ? extent.right - extent.left : 0;
}

int Cy_EditCompCtx::GetCharRunExtent(Cy_Painter* painter, const char* chars, int bytes, Cy_Rect& out)
{
    Cy_XString run;
    // A negative byte count means the characters end at a zero byte. Null characters leave the run
    // empty, which the call below answers with 0.
    if (chars)
        run.Set(chars, bytes < 0 ? static_cast<int>(std::char_traits<char>::length(chars)) : bytes);
    return GetTextExtent(painter, run, out);
}

int Cy_EditCompCtx::GetTextExtent(Cy_Painter* painter, const Cy_XString& text, Cy_Rect& out)
{
    // On this early return out is left as the caller passed it, so the result must be checked
    // before out is read.
    if (!painter || text.IsEmpty())
        return 0;
    return cy_widget_draw::MeasureLine(*painter, PaintFont(), text, out) ? 1 : 0;
}

int Cy_EditCompCtx::GetLineMetrics(Cy_StaticFontRender* render, int& height, int& ascent, int& descent)
{
    return Cy_EditContext::GetLineMetrics(render, height, ascent, descent);
}

int Cy_EditCompCtx::GetLineHeight(Cy_StaticFontRender* render)
{
    return Cy_EditContext::GetLineHeight(render);
}

int Cy_EditCompCtx::GetLineMetrics(Cy_Painter* painter, int& height, int& ascent, int& descent)
{
    height = ascent = descent = 0;
    // Without a painter the three values stay 0 and GetLineMetricsFrom still decides the result;
    // GetLineHeight for a painter answers -1 instead.
    if (painter)
        (void)painter->GetTextLineHeight(PaintFont(), &height, &ascent, &descent);
    return GetLineMetricsFrom(height, ascent, descent);
}

int Cy_EditCompCtx::GetLineHeight(Cy_Painter* painter)
{
    int height = 0, ascent = 0, descent = 0;
    if (!painter || !painter->GetTextLineHeight(PaintFont(), &height, &ascent, &descent))
        return -1;
    return height;
}

void Cy_EditCompCtx::UpdateLineSpace()
{
    // The distance from one line's top to the next: a line space of 4 and a line height of 16 give
    // a pitch of 20. Painting and vertical scrolling count in this pitch, so it must be renewed
    // when either part changes.
    SetLinePitch(GetPropLineSpace() + GetLineHeightPx());
}

// --- painting ---------------------------------------------------------------------------------

void Cy_EditCompCtx::PaintText(Cy_Painter* painter, const Cy_Rect& rect)
{
    if (!painter)
        return;
    // The display-null text stands for a value that is null or undefined,
    // never for one that is the empty text.
    const bool empty = IsMaskEditKind() && GetMaskEngine() ? GetMaskEngine()->IsEmptyValue() != 0 : GetLength() == 0;
    // A context in null-text mode skips this branch and paints its own lines. A focused edit skips
    // it as well, so PaintCaret finds a caret rectangle that PaintLines has just refreshed.
    if (!GetNullTextMode() && !HasFocus() && empty && IsValueNull() && !GetPropDisplayNullText().IsEmpty() &&
        !GetValue().ToString().IsEmpty()) {
        PaintNullText(painter, rect);
        return;
    }
    PaintLines(painter, rect, nullptr);
}

void Cy_EditCompCtx::PaintTextForSearchCombo(Cy_Painter* painter, const Cy_Rect& rect)
{
    // The search text takes the place of each drawn line's own text, at that line's start and
    // baseline; the edit's text, line table and selection stay as they are.
    if (painter)
        PaintLines(painter, rect, &m_searchText);
}

void Cy_EditCompCtx::SetSearchText(Cy_XString text)
{
    m_searchText = text;
}

void Cy_EditCompCtx::PaintLines(Cy_Painter* painter, const Cy_Rect& rect, const Cy_XString* shownText)
{
    (void)ApplyStyleToPaint(painter);
    // The metrics are measured with the paint font, so they come after ApplyStyleToPaint; ascent
    // then gives every line's baseline and height the selection's depth.
    int height = 0, ascent = 0, descent = 0;
    (void)GetLineMetrics(painter, height, ascent, descent);
    // A missing property leaves the selection colour already held in place, unlike the text
    // colour, which falls back to black.
    if (const Cy_ObjectPtrT<Cy_Color> color = GetPropSelectColor())
        PaintSelectTextColor() = color->GetColorref();
    if (const Cy_ObjectPtrT<Cy_Color> color = GetPropSelectBackground())
        PaintSelectBackColor() = color->GetColorref();

    int scrollX = 0, scrollY = 0;
    GetScrollOffsets(scrollX, scrollY);
    int top = 0;
    AddVAlignOffset(GetPropVAlign(), top);
    // With rect.left 10 and a scroll of 30 the origin is -20, so text at x 50 is drawn at 30.
    const int originX = rect.left - scrollX;
    const int originY = rect.top + top - scrollY;
    // At least 1, because the pitch is a divisor below and may still be 0 or negative.
    const int pitch = std::max(GetLinePitch(), 1);
    const int scrolled = std::max(scrollY, 0);
    const int first = scrolled / pitch;
    // Only lines that can touch the rectangle are drawn. With pitch 20, scroll 50 and height 100,
    // first is 2 (its lower half shows) and last is 150 / 20 = 7, or the final line if that comes
    // sooner. An empty line table gives last -1 and the loop does not run.
    const int last = std::min(GetLineCount() - 1, (scrolled + std::max(static_cast<int>(rect.Height()), 0)) / pitch);
    SetDrawnLines(first, last);

    const _CY_TEXT_INDEX caret = GetCaretPos();
    // The caret rectangle is refreshed in text coordinates and then moved to the painter's.
    // PaintCaret reads m_paintCaretRect without working it out again, so the lines have to be
    // painted before the caret.
    UpdateCaretRect(caret.index, caret.line);
    const Cy_Rect& caretRect = GetCaretRect();
    m_paintCaretRect = Cy_Rect(caretRect.left + originX, caretRect.top + originY, caretRect.right + originX,
                               caretRect.bottom + originY);

    const Cy_VGFontInfo& font = PaintFont();
    const Cy_Colorref textColor = PaintTextColor();
    const Cy_Colorref selectColor = PaintSelectTextColor();
    int selStart = 0, selEnd = 0;
    GetSelect(selStart, selEnd);
    const Cy_CompositeContext& composite = GetCompositeContext();

    for (int line = first; line <= last; ++line) {
        const int lineTop = originY + GetLineTop(line);
        const int start = GetLineStart(line);
        const int end = start + GetLineByteLength(line);
        const auto xOf = [&](int offset) { return originX + GetXOfOffset(offset, line); };
        const auto drawRun = [&](int from, int to, const Cy_Colorref& colour) {
            if (from < to)
                DrawRun(*painter, font, colour, from, to, xOf(from), lineTop + ascent);
        };
        if (shownText) {
            painter->CyDrawText(font, textColor, xOf(start), lineTop + ascent, *shownText);
            continue;
        }
        // The selection is cut to this line. A selection of 5 to 25 on a line of 10 to 20 becomes
        // 10 to 20; on a line of 30 to 40 both ends clamp to 30, s < e fails and the line is drawn
        // plain.
        const int s = std::clamp(selStart, start, end);
        const int e = std::clamp(selEnd, start, end);
        if (selStart != selEnd && s < e) {
            // The background goes down before the text, or it would cover the selected characters.
            // The line is then drawn in up to three runs, and drawRun drops the empty ones.
            FillCrisp(*painter, PaintSelectBackColor(), Cy_Rect(xOf(s), lineTop, xOf(e), lineTop + height));
            drawRun(start, s, textColor);
            drawRun(s, e, selectColor);
            drawRun(e, end, textColor);
            continue;
        }
        drawRun(start, end, textColor);
        // The clause is underlined only while nothing is selected. It is cut to the line like a
        // selection, so a clause that spans a wrap gets a piece on each line.
        if (selStart == selEnd && composite.targetStart >= 0 && composite.targetEnd > composite.targetStart) {
            const int from = std::clamp(composite.targetStart, start, end);
            const int to = std::clamp(composite.targetEnd, start, end);
            if (from < to) {
                // The underline straddles the line's bottom edge: for a line top of 0 and a height
                // of 16, y is 15 and the fill covers rows 15 and 16.
                const int y = lineTop + height - kClauseUnderline / 2;
                FillCrisp(*painter, selectColor, Cy_Rect(xOf(from), y, xOf(to), y + kClauseUnderline));
            }
        }
    }
}

void Cy_EditCompCtx::DrawRun(Cy_Painter& painter, const Cy_VGFontInfo& font, const Cy_Colorref& colour, int from,
                             int to, int x, int baseline)
{
    // A TAB is drawn as the room of its blanks: the text between TABs goes
    // where the layout put it, so no text is ever multiplied by the tab
    // size to be drawn.
    const Cy_XString& display = GetDisplayText();
    // segment is the start of the text not drawn yet and segmentX its place, while x follows p.
    // Text is drawn only at a TAB or at the end, so a stretch between TABs goes out in one call.
    int segment = from;
    int segmentX = x;
    for (int p = from; p < to;) {
        // At least one byte, so the loop moves on, and no more than the run has left, so a
        // character cut by the run's end is not read past it.
        const int step = std::max(1, std::min(CyGetWCharRequireSize(display.GetAt(p)), to - p));
        if (display.GetAt(p) == '\t') {
            // For "ab", a TAB and "cd" from x 0, with letters 8 wide and a TAB of 24, "ab" is
            // drawn at 0 and "cd" at 40. Two TABs in a row leave an empty segment, which draws
            // nothing.
            if (segment < p)
                painter.CyDrawText(font, colour, segmentX, baseline, display.Mid(segment, p - segment));
            x += AdvanceAt(p, step);
            segment = p + step;
            segmentX = x;
        } else {
            x += AdvanceAt(p, step);
        }
        p += step;
    }
    // Draws what follows the last TAB; a run that ends in a TAB has segment equal to to and
    // nothing left.
    if (segment < to)
        painter.CyDrawText(font, colour, segmentX, baseline, display.Mid(segment, to - segment));
}

void Cy_EditCompCtx::PaintNullText(Cy_Painter* painter, const Cy_Rect& rect)
{
    if (!painter)
        return;
    const Cy_XString nullText = GetPropDisplayNullText();
    // The null text has a context of its own for the same component and kind, so this edit's text
    // and line table stay untouched. It is created on first use and set up again when its display
    // text differs from the property.
    if (!m_nullTextContext || m_nullTextContext->GetDisplayText() != nullText) {
        if (!m_nullTextContext)
            m_nullTextContext = new Cy_EditCompCtx;
        if (!m_nullTextContext)
            return;
        (void)m_nullTextContext->SetCompProp(GetComponent(), GetKind(), 1);
        // The scroll views go over before Layout and PaintText, which run on the second context's
        // own scroll states.
        CopyScrollView(GetHScrollState(), m_nullTextContext->GetHScrollState());
        CopyScrollView(GetVScrollState(), m_nullTextContext->GetVScrollState());
        m_nullTextContext->Layout(1, rect.left, rect.top, rect.right, rect.bottom);
    }
    m_nullTextContext->PaintText(painter, rect);
}

void Cy_EditCompCtx::PaintCaret(Cy_Painter* painter)
{
    if (!painter || !HasFocus() || GetPropReadOnly())
        return;
    const Cy_CompositeContext& composite = GetCompositeContext();
    // plainLength is the byte length of the composed character; outside a composition it counts as
    // 0 and the ordinary caret is drawn.
    const int block = composite.active ? composite.plainLength : 0;
    const Cy_ObjectPtrT<Cy_Color> caretColor = GetPropCaretColor();
    Cy_Rect area = m_paintCaretRect;

    if (block > 0) {
        // A single-character composition shows as a block: the composed
        // character over the caret colour, readable in either phase.
        (void)ApplyStyleToPaint(painter);
        const int caret = GetCaretPos().index;
        // The composed character ends at the caret: a caret at 6 and a block of 3 bytes give bytes
        // 3 to 6.
        const int from = std::max(0, caret - block);
        const Cy_XString text = GetDisplayText().Mid(from, caret - from);
        // With the paint flag set, the left edge moves back by the character's width while the
        // right edge stays, so the block covers the character before the caret.
        if (GetPaintFlag())
            area.left -= GetTextWidth(painter, text);
        const int baseline = area.top + GetCaretAscent();
        // In the visible phase the fill must precede the character. Without a caret colour the
        // fill is left out, but the character is still drawn in the composite colour, or white.
        if (m_caretObject.IsVisible()) {
            if (caretColor)
                painter->FillRectangle(Cy_Brush(caretColor->GetColorref()), area);
            const Cy_ObjectPtrT<Cy_Color> composite = GetPropCompositeColor();
            painter->CyDrawText(PaintFont(), composite ? composite->GetColorref() : Cy_Colorref::FromValue(kWhite),
                                area.left, baseline, text);
        } else if (area.right > area.left) {
            painter->CyDrawText(PaintFont(), PaintTextColor(), area.left, baseline, text);
        }
        return;
    }
    if (!m_caretObject.IsVisible() || !caretColor)
        return;
    const Cy_Colorref colour = caretColor->GetColorref();
    // Insert mode shows a one-pixel bar the height of the caret rectangle; overwrite mode shows a
    // one-pixel line along its bottom, as wide as the character at the caret.
    if (GetInsertMode()) {
        FillCrisp(*painter, colour, Cy_Rect(area.left, area.top, area.left + 1, area.bottom));
        return;
    }
    Cy_XString under;
    // This width relies on the paint font that PaintLines set, since this path does not apply the
    // style itself. At the text's end, or over a character without width, the fixed width stands
    // in.
    int width = GetCompCaretChar(&under) ? GetTextWidth(painter, under) : 0;
    if (width <= 0)
        width = kEndCaretWidth;
    FillCrisp(*painter, colour, Cy_Rect(area.left, area.bottom - 1, area.left + width, area.bottom));
}

int Cy_EditCompCtx::GetCompCaretPos(int& x, int& y)
{
    int scrollX = 0, scrollY = 0;
    GetScrollOffsets(scrollX, scrollY);
    const _CY_TEXT_INDEX caret = GetCaretPos();
    x = GetXOfOffset(caret.index, caret.line) - scrollX;
    // A text area's caret stands on its display line: the IME places its
    // window there.
    y = IsTextAreaKind() ? caret.line * GetLinePitch() : 0;
    AddVAlignOffset(GetPropVAlign(), y);
    y -= scrollY;
    return 1;
}

int Cy_EditCompCtx::GetCompCaretChar(Cy_XString* out)
{
    const int caret = GetCaretPos().index;
    // A caret at the text's end has no character under it, and a read-only edit reports none. out
    // is then left unchanged; passing null for it just asks whether there is a character.
    if (GetPropReadOnly() || caret < 0 || caret >= GetLength())
        return 0;
    const int bytes = std::min(std::max(1, CyGetWCharRequireSize(GetAt(caret))), GetLength() - caret);
    if (out)
        *out = GetDisplayText().Mid(caret, bytes);
    return 1;
}

// --- scrolling and layout ---------------------------------------------------------------------

int Cy_EditCompCtx::OnResize(Cy_Rect rect)
{
    if (GetPropReadOnly())
        return ResizeTextRect(rect.left, rect.top, rect.right, rect.bottom, 1);
    // The hold is a local, so it lasts until ResizeTextRect has returned its result; a read-only
    // edit resizes without one.
    CaretHold hold(*this);
    return ResizeTextRect(rect.left, rect.top, rect.right, rect.bottom, 1);
}

int Cy_EditCompCtx::OnHScroll(const Cy_Object*, Cy_EventInfo* info)
{
    // An info of another type, or null, casts to null; the position then stays as it is and the
    // call still answers 1.
    const auto* scroll = dynamic_cast<const Cy_ScrollEventInfo*>(info);
    if (scroll && GetHScrollState())
        GetHScrollState()->pos = scroll->pos;
    return 1;
}

int Cy_EditCompCtx::OnVScroll(const Cy_Object*, Cy_EventInfo* info)
{
    const auto* scroll = dynamic_cast<const Cy_ScrollEventInfo*>(info);
    if (scroll && GetVScrollState())
        GetVScrollState()->pos = scroll->pos;
    return 1;
}

int Cy_EditCompCtx::UpdateScroll(int, int)
{
    // Both arguments are ignored: the component is asked for a new layout instead of being handed
    // a range.
    if (Cy_Component* component = GetComponent())
        (void)component->RecalcLayout(4);
    return 1;
}

void Cy_EditCompCtx::OnReDraw()
{
    if (Cy_Component* component = GetComponent())
        (void)component->Redraw(2);
}

void Cy_EditCompCtx::OnReDrawNCControl()
{
    Cy_Component* component = GetComponent();
    if (component && IsTextAreaKind())
        (void)component->RecalcLayout(4);
}

namespace {

// rect inside the owner's "padding".
Cy_Rect InsidePadding(Cy_Component* component, const Cy_Rect& rect, const Cy_Padding* padding)
{
    // Works on a copy; without a component or a padding the rectangle comes back unchanged.
    Cy_Rect client = rect;
    if (component && padding)
        (void)component->GetClientRectPadding(client, padding);
    return client;
}

}  // namespace

int Cy_EditCompCtx::CheckHScroll(const Cy_Rect& rect, Cy_ScrollEventInfo* info, int keepPos)
{
    // The padding's raw pointer is used within this one expression, while ReadStyle's result still
    // exists. Storing the pointer alone for later would lose that guarantee.
    const Cy_Rect client = InsidePadding(GetComponent(), rect, ReadStyle<Cy_Padding>("padding").Get());
    // The layout for this rectangle must come first, because the view size and the widest line
    // read below are its results.
    Layout(0, client.left, client.top, client.right, client.bottom);
    const uint32_t wrap = IsTextAreaKind() ? GetPropWordWrap() : 0;
    const int view = GetTextRectWidth();
    // A widest line of 260 in a view of 200 gives a maximum of 60, so the position runs from 0 to
    // 60. Lines that wrap get no horizontal scrolling whatever their width, and kinds other than
    // the text area count as not wrapping.
    const int max = GetWidestLineWidth() - view;
    const int enabled = (wrap == 0 || wrap == CY_WORDWRAP_NONE) && max >= 1 ? 1 : 0;
    return ApplyRange(GetHScrollState(), info, ScrollRange{max, GetLineHeightPx(), view, enabled}, keepPos);
}

int Cy_EditCompCtx::CheckVScroll(const Cy_Rect& rect, Cy_ScrollEventInfo* info, int keepPos)
{
    const Cy_Rect client = InsidePadding(GetComponent(), rect, ReadStyle<Cy_Padding>("padding").Get());
    Layout(0, client.left, client.top, client.right, client.bottom);
    const int view = GetTextRectHeight();
    const int max = GetTextHeight() - view;
    const int enabled = max >= 1 ? 1 : 0;
    // The step is the line pitch, spacing included, so one step moves the text by exactly one
    // line.
    return ApplyRange(GetVScrollState(), info, ScrollRange{max, GetLinePitch(), view, enabled}, keepPos);
}

int Cy_EditCompCtx::CheckNScroll(Cy_Rect& rect, Cy_EventInfo* horizontal, Cy_EventInfo* vertical, int)
{
    // Only a text area has its vertical range checked. In both calls the context's position wins
    // over the info's, and an info of another type casts to null, which still updates the
    // context's own state.
    if (IsTextAreaKind())
        (void)CheckVScroll(rect, dynamic_cast<Cy_ScrollEventInfo*>(vertical), 1);
    (void)CheckHScroll(rect, dynamic_cast<Cy_ScrollEventInfo*>(horizontal), 1);
    return 1;
}
