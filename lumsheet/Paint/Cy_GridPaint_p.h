// What the cell painters share inside the grid library: the display-type
// and suppression codes, reading a cell's style value for the row with the
// band record as fallback, and the small rectangle and alignment rules the
// content painters all follow.
#pragma once

#include "lumsheet/Format/Cy_GridStyleInfo.h"
#include "lumsheet/Format/Cy_RawCell.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <cstdint>

namespace cy_grid_paint {

enum : int32_t {
    kDispNone = 0,
    kDispNormal = 1,
    kDispText = 2,
    kDispNumber = 3,
    kDispExponent = 4,
    kDispDate = 5,
    kDispCurrency = 6,
    kDispCheckBox = 7,
    kDispPlain = 8,
    kDispCombo = 9,
    kDispImage = 10,
    kDispButton = 11,
    kDispBar = 12,
    kDispTree = 13,
    kDispDecorateText = 15,
};
// suppressalign: 0x40 marks the over alignments.
constexpr int32_t kSuppOver = 0x40;
// Alignment parts: horizontal 4 centre, 8 right; vertical 1 middle, 2 bottom.
constexpr int32_t kAlignHorz = 12, kAlignVert = 3, kAlignCentreMiddle = 5;

// The cell's own value when set, else the band record's entry when set,
// else none.
template <class V>
Cy_ObjectPtrT<V> Pick(const Cy_RawCell& cell, int prop, const Cy_GridStyleEntry<V>& entry)
{
    if (auto* own = dynamic_cast<V*>(cell.GetEffectiveValue(prop)); own && CyIsStyleValueSet(own))
        return Cy_ObjectPtrT<V>(own);
    return entry.IsUnset() ? Cy_ObjectPtrT<V>() : entry.value;
}

template <class V>
Cy_ObjectPtrT<V> Pick(const Cy_RawCell& cell, int prop)
{
    auto* own = dynamic_cast<V*>(cell.GetEffectiveValue(prop));
    return own && CyIsStyleValueSet(own) ? Cy_ObjectPtrT<V>(own) : Cy_ObjectPtrT<V>();
}

template <class V>
Cy_ObjectPtrT<V> Either(const Cy_ObjectPtrT<V>& first, const Cy_ObjectPtrT<V>& second)
{
    return first ? first : second;
}

// Painted rectangles include their right and bottom edges.
inline Cy_Rect Inclusive(Cy_Rect rect)
{
    rect.right += 1;
    rect.bottom += 1;
    return rect;
}

// Whether a one-line text measure took place. GetTextExtent answers the
// first glyph's bearing, which many faces make negative ("r" in DejaVu Sans),
// not a status; a measure that found no text or no face leaves the
// extent as it was, so the extent starts empty and the measure counts
// only when it is no longer.
inline bool Measured(const Cy_Rect& extent) { return extent.Height() > 0; }

// An alignment value with the given defaults for what it leaves unset;
// fallback when there is no value.
inline int32_t AlignOf(const Cy_Align* align, int32_t horz, int32_t vert, int32_t fallback)
{
    return align && CyIsStyleValueSet(align) ? align->GetValue(horz, vert) : fallback;
}

}  // namespace cy_grid_paint
