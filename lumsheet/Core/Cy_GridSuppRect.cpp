// Suppressed runs: the text area of a run of equal values drawn as one
// (down the rows, or across the pivots), the alignment a cell's content is
// drawn with across its run, and the tests that decide, for each display
// type, whether a part of a suppressed cell is drawn, in the cell or across
// the run. The drawing code fills the suppression record; these read it.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"

namespace {

// The suppressalign code: bit 1 first, 2 middle, 4 last, and whether the
// run is plain (drawn in one of its cells) or over (drawn once across it).
constexpr int32_t kSuppFirst = 1, kSuppMiddle = 2, kSuppLast = 4, kSuppPlain = 0x20, kSuppOver = 0x40;
// The parts of a Cy_Align code.
constexpr int32_t kAlignHorz = 0x1C, kAlignVert = 3;
constexpr int32_t kAlignCenter = 4, kAlignRight = 8, kAlignMiddle = 1, kAlignBottom = 2;
// The answers of the part tests.
constexpr int32_t kSkipPart = 0, kPartInCell = 1, kPartAcrossRun = 3;
// The plain pseudo state of a style record.
constexpr int32_t kPseudoNormal = 1;

bool IsOver(const Cy_GridSuppInfo* supp) { return supp && (supp->align & kSuppOver); }
bool IsPlain(const Cy_GridSuppInfo* supp) { return supp && (supp->align & kSuppPlain); }
bool IsShown(const Cy_GridSuppInfo* supp) { return !supp || Cy_Grid::IsSuppTextShown(*supp); }
bool IsNormal(const Cy_GridStyleInfo* style) { return style && style->pseudo == kPseudoNormal; }

}  // namespace

// --- text rectangles --------------------------------------------------------------------------------

Cy_Rect& Cy_Grid::InsetSuppText(Cy_Rect& rect, Cy_RawCell* cell, int32_t row, int32_t pivot)
{
    // What the cell leaves unset the body band's record gives.
    const auto effective = [cell](int prop, Cy_Object* fallback) {
        return cell->IsEffectiveSet(prop) ? cell->GetEffectiveValue(prop) : fallback;
    };
    (void)GetCellRectBorder(rect, cell, nullptr, row, pivot, effective(kLine, m_styleBody.line.value.Get()),
                            effective(kLinetype, m_styleBody.linetype.value.Get()));
    (void)GetCellRectPadding(rect, cell, nullptr, row, pivot, effective(kPadding, m_styleBody.padding.value.Get()));
    return rect;
}

Cy_Rect Cy_Grid::GetSuppTextRect(Cy_RawCell* cell, int32_t row, int32_t pivot)
{
    Cy_Rect rect;
    if (!cell)
        return rect;
    (void)GetCellRect(rect, cell, nullptr, GetBand(row), row, pivot, 0, 0);
    return InsetSuppText(rect, cell, row, pivot);
}

Cy_Rect Cy_Grid::GetVSuppRect(Cy_RawCell* cell, int32_t first, int32_t last, int32_t pivot)
{
    if (first == last)
        return GetSuppTextRect(cell, first, pivot);
    const Cy_Rect r1 = GetSuppTextRect(cell, first, pivot);
    const Cy_Rect r2 = GetSuppTextRect(cell, last, pivot);
    return Cy_Rect(r1.left, r1.top, r2.right, r2.bottom);
}

Cy_Rect Cy_Grid::GetHSuppRect(Cy_RawCell* cell, int32_t first, int32_t last, int32_t row)
{
    if (first == last)
        return GetSuppTextRect(cell, row, first);
    const Cy_Rect r1 = GetSuppTextRect(cell, row, first);
    const Cy_Rect r2 = GetSuppTextRect(cell, row, last);
    return Cy_Rect(r1.left, r1.top, r2.right, r2.bottom);
}

Cy_Rect Cy_Grid::GetVSuppRect(Cy_RawCell* cell, Cy_Rect rect, int32_t first, int32_t last, int32_t current,
                              int32_t pivot)
{
    int32_t top = rect.top, bottom = rect.bottom;
    if (first != last) {
        top = GetSuppTextRect(cell, first, pivot).top;
        bottom = GetSuppTextRect(cell, last, pivot).bottom;
    }
    Cy_Rect result(rect.left, top, rect.right, bottom);
    // Scrolled to the end, a run that starts above the body is drawn from
    // the body's top, inside the first row's border and padding.
    if (cell && current >= 0 && (m_viewRows.m_nHiddenFlags & kVEnd)) {
        Cy_Rect body = GetBodyDrawRect(0);
        if (top < body.top)
            result.top = InsetSuppText(body, cell, first, pivot).top;
    }
    return result;
}

Cy_Rect Cy_Grid::GetHSuppRect(Cy_RawCell* cell, Cy_Rect rect, int32_t first, int32_t last, int32_t row, int32_t)
{
    if (first == last) {
        if (!cell)
            return rect;
        (void)GetCellRect(rect, cell, nullptr, GetBand(row), row, first, 0, 0);
        return InsetSuppText(rect, cell, row, first);
    }
    const Cy_Rect r1 = GetSuppTextRect(cell, row, first);
    const Cy_Rect r2 = GetSuppTextRect(cell, row, last);
    return Cy_Rect(r1.left, rect.top, r2.right, rect.bottom);
}

// --- alignment across a run ----------------------------------------------------------------------------

int32_t Cy_Grid::GetSuppAlign(const Cy_GridSuppInfo* supp, int32_t align)
{
    if (!supp || supp->value == 0)
        return align;
    const int32_t place = supp->align;
    if (supp->value > 0) {
        const int32_t vert = (place & kSuppFirst) ? 0 : (place & kSuppLast) ? kAlignBottom
                             : (place & kSuppMiddle)                       ? kAlignMiddle
                                                                           : 0;
        return (align & kAlignHorz) | vert;
    }
    const int32_t horz = (place & kSuppFirst) ? 0 : (place & kSuppLast) ? kAlignRight
                         : (place & kSuppMiddle)                        ? kAlignCenter
                                                                        : 0;
    return (align & kAlignVert) | horz;
}

// --- part tests -----------------------------------------------------------------------------------------

int32_t Cy_Grid::GetSuppTextPartMask(Cy_RawCell*, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                     int32_t, int32_t)
{
    if (IsShown(supp))
        return IsNormal(style) && (!supp || supp->value == 0 || IsPlain(supp)) ? kPartAcrossRun : kPartInCell;
    return IsPlain(supp) ? kSkipPart : kPartInCell;
}

int32_t Cy_Grid::GetSuppCheckPartMask(Cy_RawCell*, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo*, int32_t,
                                      int32_t)
{
    if (IsOver(supp) || IsShown(supp))
        return kPartInCell;
    return supp->value > 1 || supp->value < -1 ? kSkipPart : kPartInCell;
}

int32_t Cy_Grid::GetSuppComboPartMask(Cy_RawCell*, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                      int32_t, int32_t)
{
    if (IsOver(supp))
        return kPartInCell;
    if (!IsShown(supp))
        return kSkipPart;
    return IsNormal(style) ? kPartAcrossRun : kPartInCell;
}

int32_t Cy_Grid::GetSuppDatePartMask(Cy_RawCell* cell, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                     int32_t row, int32_t pivot)
{
    return GetSuppComboPartMask(cell, supp, style, row, pivot);
}

int32_t Cy_Grid::GetSuppImagePartMask(Cy_RawCell*, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo*, int32_t,
                                      int32_t)
{
    return IsPlain(supp) && !IsShown(supp) ? kSkipPart : kPartInCell;
}

int32_t Cy_Grid::GetSuppBarPartMask(Cy_RawCell*, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo*, int32_t,
                                    int32_t)
{
    if (IsOver(supp))
        return kPartInCell;
    return IsShown(supp) ? kPartAcrossRun : kSkipPart;
}

int32_t Cy_Grid::GetSuppButtonPartMask(Cy_RawCell* cell, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                       int32_t row, int32_t pivot)
{
    return GetSuppBarPartMask(cell, supp, style, row, pivot);
}

int32_t Cy_Grid::GetSuppTreePartMask(Cy_RawCell*, const Cy_GridSuppInfo*, const Cy_GridStyleInfo*, int32_t, int32_t)
{
    return kPartAcrossRun;
}
