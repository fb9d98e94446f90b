// The cell lines of one paint, kept per border object (see the header for
// how long a record stands).
#include "lumsheet/Paint/Cy_GridBorderSides.h"

#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

namespace {

constexpr int32_t kStyleDouble = 10;

int32_t NumberOf(const Cy_Scalar* scalar)
{
    return scalar && !scalar->GetValue().IsEmptyOrNull() ? scalar->GetValue().Deref().ToInt32() : 0;
}

Cy_Pen StripPen(const Cy_Colorref& colour, _Cy_PenStyle style, int width)
{
    Cy_Pen pen(colour, style);
    pen.SetWidth(width);
    pen.SetAntiAliasing(0);
    return pen;
}

// Works out one side from its line object: width, style and colours first, then the pens of its
// strips. A null line leaves the side at its defaults, with width 0 and no strips.
void FillSide(Cy_GridBorderSides::Side& side, const Cy_LineType* line)
{
    // Slots and the spare are reused for other borders, so the previous side's pens and strip
    // count have to go before the early returns below.
    side = Cy_GridBorderSides::Side();
    if (!line)
        return;
    side.width = std::max(0, NumberOf(line->GetWidth()));
    side.style = line->GetStyle() ? line->GetStyle()->GetCurValue() : 0;
    if (line->GetColor())
        side.colour = line->GetColor()->GetColorref();
    side.colour2 = line->GetColor2() ? line->GetColor2()->GetColorref() : side.colour;
    if (side.width <= 0)
        return;
    if (side.style == kStyleDouble) {
        // Rounding up gives the odd pixel to the outer strip: width 3 makes strips of 2 and 1,
        // while width 1 makes a single strip and no second pen.
        side.outer = (side.width + 1) / 2;
        side.pens[0] = StripPen(side.colour, CY_PS_SOLID, side.outer);
        side.strips = 1;
        if (side.width > 1) {
            side.pens[1] = StripPen(side.colour2, CY_PS_SOLID, side.width - side.outer);
            side.strips = 2;
        }
        return;
    }
    side.outer = side.width;
    side.pens[0] = StripPen(side.colour, LineStyle2PenStyle(side.style), side.width);
    side.strips = 1;
}

}  // namespace

void Cy_GridBorderSides::Begin()
{
    End();
    m_painting = true;
    m_era = CyStyleEra();
}

void Cy_GridBorderSides::End()
{
    // Only the border references are released; the measured sides stay in the slots, out of reach
    // once the count is 0, until Fill overwrites them.
    for (int i = 0; i < m_count; ++i)
        m_entries[i].border = nullptr;
    m_spare.border = nullptr;
    m_count = 0;
    // Of tests this pointer before anything else, and a released entry holds a null border, so a
    // question for no border could otherwise match it.
    m_last = nullptr;
    m_painting = false;
}

// The answer points into this object and may be overwritten by the next question for another
// border, so it should be used before asking again.
const Cy_GridBorderSides::Entry* Cy_GridBorderSides::Find(const Cy_Border* border)
{
    if (!border)
        return nullptr;
    auto* line = const_cast<Cy_Border*>(border);
    if (!m_painting) {
        Fill(m_spare, *line);
        return &m_spare;
    }
    if (const uint64_t era = CyStyleEra(); era != m_era) {
        for (int i = 0; i < m_count; ++i)
            m_entries[i].border = nullptr;
        // m_last may stay as it is: with the count at 0, the code below fills the first slot and
        // points m_last there.
        m_count = 0;
        m_era = era;
    }
    for (int i = 0; i < m_count; ++i)
        if (m_entries[i].border.Get() == border)
            return m_last = &m_entries[i];
    // The spare is refilled by the next question: it is never the last.
    if (m_count == kSlots) {
        m_last = nullptr;
        Fill(m_spare, *line);
        return &m_spare;
    }
    Entry& entry = m_entries[m_count++];
    Fill(entry, *line);
    return m_last = &entry;
}

void Cy_GridBorderSides::Fill(Entry& entry, Cy_Border& border)
{
    entry.border = &border;
    // The component's own shrinking of a rectangle by the border, measured
    // once on an empty rectangle at the origin.
    Cy_Rect probe;
    const Cy_Rect inner = GetRectDeflateBorder(probe, &border, 0);
    entry.inset[kLeft] = inner.left;
    entry.inset[kTop] = inner.top;
    // Right and bottom edges move in the negative direction, so an inner right of -2 gives an
    // inset of 2. Negating in 64 bits keeps the lowest 32-bit value from overflowing.
    entry.inset[kRight] = Saturated(-int64_t(inner.right));
    entry.inset[kBottom] = Saturated(-int64_t(inner.bottom));
    FillSide(entry.sides[kLeft], border.GetLeftDrawValue());
    FillSide(entry.sides[kTop], border.GetTopDrawValue());
    FillSide(entry.sides[kRight], border.GetRightDrawValue());
    FillSide(entry.sides[kBottom], border.GetBottomDrawValue());
}
