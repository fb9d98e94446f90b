// Text cells ("text", "number", "exponent", "currency", "decoratetext" and
// "none"): the information step that fills the text record for the row,
// and the text painter, which draws the display text plainly, as
// decorated text, inside the text control's box ("editdisplay" "display")
// or once across a run of suppressed cells.
#include "lumsheet/Core/Cy_Grid.h"

#include "Paint/Cy_GridPaint_p.h"

#include "lumwidgets/TextEdit/Cy_TextCompCtx.h"

#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

using namespace cy_grid_paint;

namespace {

// Paints a text cell in two steps. An information method first puts the text to show into the text
// record in m_drawCaches, and FillTextInfo adds alignment, flags, line space and the borrowed
// control look, reusing a plan kept for the cell when its styles cannot change between rows.
// DrawTextContent then reads that record and draws. The record is shared, so the reference a step
// returns describes a cell only until the next step fills it. DrawOverText draws without the
// record, from a font, colour and text its caller has already resolved.
int32_t LineSpaceOf(const Cy_RawCell& cell)
{
    const Cy_ObjectPtrT<Cy_Scalar> space = Pick<Cy_Scalar>(cell, kLinespace);
    return space && !space->GetValue().IsEmptyOrNull() ? space->GetValue().Deref().ToInt32() : 0;
}

// An alignment that fits: the vertical part goes when the text is taller
// than the rectangle, the horizontal part when it is wider, so that the
// text then starts at the top or left edge.
int32_t FitAlign(Cy_Painter* painter, const Cy_VGFontInfo& font, const Cy_Rect& rect, const Cy_XString& text,
                 int32_t align)
{
    Cy_Rect extent;
    (void)painter->GetTextExtent(font, &extent, text);
    if (!Measured(extent))
        return align;
    // The two tests are independent. Align 5 with text 26 pixels high in a rectangle of 20 becomes
    // 4: still centred across, but starting at the top. If only the width is too large, 5 becomes
    // 1.
    if (extent.Height() > rect.Height())
        align &= ~kAlignVert;
    if (extent.Width() > rect.Width())
        align &= ~kAlignHorz;
    return align;
}

}  // namespace

Cy_VGFontInfo Cy_Grid::FontInfoOf(const Cy_FontPtr& font) const
{
    if (font)
        return font->GetFontInfo();
    return m_styleGrid.font.value ? m_styleGrid.font.value->GetFontInfo() : Cy_VGFontInfo();
}

Cy_Colorref Cy_Grid::ColourOf(const Cy_ColorPtr& colour)
{
    return colour ? colour->GetColorref() : Cy_Colorref::FromValue(0xff000000);
}

Cy_XString Cy_Grid::GetCellPaintText(Cy_RawCell* cell, int32_t row, int32_t pivot)
{
    return PaintTextOf(dynamic_cast<Cy_Cell*>(cell), row, pivot);
}

// Negative rows and pivots pass the range test, since they stand for the head, summary and side
// bands. With m_nRowCount 10, row 9 shows its text and row 10 gives an empty one.
Cy_XString Cy_Grid::PaintTextOf(Cy_Cell* source, int32_t row, int32_t pivot)
{
    // Rows past the data and pivots past the pivots (fill areas) show no
    // text.
    if (!source || (row >= 0 && row >= m_nRowCount) || (pivot >= 0 && pivot >= m_nPivotCount))
        return Cy_XString();
    return GetCellDispText(source, row, pivot, 0, 0);
}

// --- information steps -------------------------------------------------------------------------

Cy_GridTextInfo& Cy_Grid::FillTextInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int fill)
{
    return FillTextInfo(cell, dynamic_cast<Cy_Cell*>(cell), align, textFlags, fill);
}

bool Cy_Grid::IsTextRecordRowFree(Cy_Cell& source) const
{
    // A held look means the cell's style values and display type stay as
    // the first row of the paint left them; the wrap and the control
    // display are the record's other row-dependent sources.
    const int look = m_drawCaches.look;
    // An expression bound to either property may answer differently for each row, so one bound
    // holder is enough to keep the cell away from the plan.
    return (look == Cy_GridDrawCaches::kLookHeld || look == Cy_GridDrawCaches::kLookNowHeld) &&
           !source.GetHolder(kWordwrap)->isSetBindExpr() && !source.GetHolder(kEditdisplay)->isSetBindExpr();
}

Cy_GridTextInfo& Cy_Grid::FillTextInfo(Cy_RawCell* cell, Cy_Cell* source, int32_t align, int32_t textFlags,
                                       int fill)
{
    Cy_GridTextInfo& info = m_drawCaches.text;
    // Set before the early return, because DrawTextContent reads the text through this pointer.
    // With fill 0 only the text is valid; the other fields still hold what an earlier cell left.
    info.text = &info.dispText;
    if (!fill || !cell)
        return info;
    Cy_GridTextPlan* plan = nullptr;
    if (source && IsTextRecordRowFree(*source)) {
        plan = LastTextPlanOf(source);
        plan = plan ? plan : TextPlanFor(*source);
    }
    // The incoming alignment and flags are fallbacks that can end up in the result, so a plan made
    // for other inputs does not count and is computed again and overwritten below.
    if (plan && plan->infoKept && plan->infoAlignIn == align && plan->infoFlagsIn == textFlags) {
        info.align = plan->align;
        info.textFlags = plan->textFlags;
        info.ctrlDisplay = plan->ctrlDisplay;
        info.decorate = plan->decorate;
        info.lineSpace = plan->lineSpace;
    } else {
        // The incoming align is split into its parts to complete a partly set value: 5 gives 4
        // across and 1 down. Without any value the whole of it is used.
        info.align = AlignOf(Pick<Cy_Align>(*cell, kAlign).Get(), align & kAlignHorz, align & kAlignVert, align);
        const int32_t wrap = OwnWordWrap(*cell);
        // A wrap of the cell's own replaces the caller's flags and always carries bit 0, so 2
        // becomes 3. A negative wrap means none and keeps the caller's flags.
        info.textFlags = wrap >= 0 ? (wrap | 1) : textFlags;
        info.ctrlDisplay = std::max(0, cell->GetEnumValue(kEditdisplay));
        info.decorate = cell->GetEnumValue(kDisplaytype) == kDispDecorateText ? 1 : 0;
        info.lineSpace = LineSpaceOf(*cell);
        if (plan) {
            plan->infoKept = true;
            plan->infoAlignIn = align;
            plan->infoFlagsIn = textFlags;
            plan->align = info.align;
            plan->textFlags = info.textFlags;
            plan->ctrlDisplay = info.ctrlDisplay;
            plan->decorate = info.decorate;
            plan->lineSpace = info.lineSpace;
        }
    }
    // Runs for planned and freshly computed records alike, as the plan holds nothing of the
    // control's look. It needs ctrlDisplay, so it comes after both branches.
    BorrowTextControl(info, cell, info.ctrlDisplay == 1, true);
    return info;
}

Cy_GridTextInfo& Cy_Grid::GetTextInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row,
                                      int32_t pivot, int fill)
{
    auto* source = dynamic_cast<Cy_Cell*>(cell);
    m_drawCaches.text.dispText = PaintTextOf(source, row, pivot);
    return FillTextInfo(cell, source, align, textFlags, fill);
}

Cy_GridTextInfo& Cy_Grid::GetTextInfoMeasure(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row,
                                             int32_t pivot, int fill)
{
    auto* source = dynamic_cast<Cy_Cell*>(cell);
    // A cell with a mask, or one that is not a Cy_Cell, takes the full display text. Any other is
    // measured by its value's plain string, which spares the display text step.
    if (!source || !GetCellMask(source, row, pivot, 0).IsEmpty())
        return GetTextInfo(cell, align, textFlags, row, pivot, fill);
    m_drawCaches.text.dispText = GetCellValue(source, row, pivot, 0).ToString();
    return FillTextInfo(cell, align, textFlags, fill);
}

Cy_GridTextInfo& Cy_Grid::GetNoneInfo(Cy_RawCell* cell, int32_t align, int32_t, int32_t, int32_t, int fill)
{
    Cy_GridTextInfo& info = m_drawCaches.text;
    // With an empty text DrawTextContent can still draw the control's box but returns before its
    // text part. Alignment comes straight from the caller and the cell's wrap is not read.
    info.dispText = Cy_XString();
    info.text = &info.dispText;
    if (!fill || !cell)
        return info;
    info.align = align;
    info.textFlags = 1;
    info.ctrlDisplay = std::max(0, cell->GetEnumValue(kEditdisplay));
    info.decorate = cell->GetEnumValue(kDisplaytype) == kDispDecorateText ? 1 : 0;
    info.lineSpace = LineSpaceOf(*cell);
    BorrowTextControl(info, cell, info.ctrlDisplay == 1, false);
    return info;
}

// --- the text painter ----------------------------------------------------------------------------

int32_t Cy_Grid::DrawTextContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, const Cy_FontPtr& font,
                                 const Cy_ColorPtr& colour, Cy_GridTextInfo& info, const Cy_GridSuppInfo& supp,
                                 int flags)
{
    // Bit 1 of flags draws the control's box and bit 0 the text: 1 is text alone, 2 the box alone,
    // 3 both.
    if (!painter || flags == 0)
        return 0;
    Cy_VGFontInfo face = FontInfoOf(font);
    Cy_Colorref ink = ColourOf(colour);
    Cy_Rect rect = Inclusive(content);
    const bool controlLook = flags & 2;
    if (controlLook) {
        // The margin comes off before the box is drawn and the padding after it, so the border
        // lies inside the margin and the text inside the padding. Each step shrinks the same rect,
        // so their order matters.
        if (info.ctrlMargin)
            (void)GetRectDeflateMargin(rect, info.ctrlMargin.Get(), 1);
        (void)DrawButton(canvas, painter, rect, info.ctrlBackground.Get(), info.ctrlGradation.Get(), nullptr,
                         info.ctrlBorder.Get(), info.ctrlBorderType.Get(), face, ink, Cy_XString(), nullptr,
                         kAlignCentreMiddle, 1, 0);
        if (info.ctrlPadding)
            (void)GetRectDeflatePadding(rect, info.ctrlPadding.Get(), 1);
    }
    if (!(flags & 1))
        return 0;
    int32_t align = info.align;
    if (info.ctrlDisplay == 1) {
        if (info.ctrlFont)
            face = info.ctrlFont->GetFontInfo();
        if (info.ctrlColor)
            ink = info.ctrlColor->GetColorref();
        // The control's alignment fills its unset parts with 4 and 1. When it has none, a drawn
        // box uses 1, left and middle, and a cell without the box keeps its own.
        align = AlignOf(info.ctrlAlign.Get(), 4, 1, controlLook ? 1 : align);
    }
    const Cy_XString& text = info.text ? *info.text : info.dispText;
    if (text.IsEmpty())
        return 0;

    Cy_Rect target = rect, clip = rect;
    if ((supp.align & kSuppOver) && supp.value != 0) {
        // One text across the merged cells, each cell showing its part.
        target = Inclusive(supp.runRect);
        clip = Inclusive(back);
        align = GetSuppAlign(&supp, align);
    } else if (controlLook) {
        // Only text in the control's box is refitted. Elsewhere the alignment stands and the clip
        // cuts what is too large.
        align = FitAlign(painter, face, rect, text, align);
    }
    // No path returns between here and EndClipping; one added later would leave the painter
    // clipped for the cells that follow.
    painter->BeginClipping();
    painter->SetClippingRect(clip);
    if (info.decorate) {
        // Decorated text keeps the cell's own font and colour values: the
        // markup runs resolve against them.
        if (!m_drawCaches.decorateContext)
            m_drawCaches.decorateContext = Cy_ObjectPtr(new Cy_TextCompCtx());
        // The context is created once and reused for later cells, so properties, text and line
        // space must all be set before PaintText or the previous cell's would be painted.
        auto* context = static_cast<Cy_TextCompCtx*>(m_drawCaches.decorateContext.Get());
        (void)context->SetCompProp(target, static_cast<uint32_t>(align), font.Get(), colour.Get(),
                                   static_cast<uint32_t>(info.textFlags & ~1), 1);
        context->SetString(text, 1);
        context->SetLineSpace(info.lineSpace);
        context->PaintText(painter, target);
    } else {
        painter->CyDrawText(face, ink, target, text, static_cast<unsigned>(align),
                            static_cast<unsigned>(info.textFlags), info.lineSpace);
    }
    painter->EndClipping();
    return 0;
}

void Cy_Grid::DrawOverText(Cy_Painter* painter, const Cy_Rect& back, const Cy_GridSuppInfo& supp,
                           const Cy_VGFontInfo& font, const Cy_Colorref& colour, const Cy_XString& text,
                           int32_t align, int32_t textFlags)
{
    if (!painter || text.IsEmpty())
        return;
    painter->BeginClipping();
    painter->SetClippingRect(Inclusive(back));
    // The text is laid out over the whole run while the clip above holds it to this cell's
    // background, as in DrawTextContent. Line space is always 0 here.
    painter->CyDrawText(font, colour, Inclusive(supp.runRect), text, static_cast<unsigned>(GetSuppAlign(&supp, align)),
                        static_cast<unsigned>(textFlags), 0);
    painter->EndClipping();
}
