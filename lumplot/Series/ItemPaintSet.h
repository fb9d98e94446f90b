// ItemPaintSet: the pens, brushes and hatch patterns of one data item,
// filled by its series for one item and one rectangle (the one gradients
// are laid over), used for that item and dropped. Brush n goes with
// hatch pattern n.
//
//   0  stroke and fill              bar, line and pie items
//   1  select stroke and fill       selected bars and slices, the line of
//                                   a selected series
//   2  point stroke and fill        point shapes
//   3  select point stroke and fill point shapes of selected items
//   4  stroke, fill over the data text gradation (its pen width is the
//      bars' default item spacing)
//   5  select stroke, select fill over the select data text gradation
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"

enum : int {
    kPaintItem = 0,
    kPaintSelectItem = 1,
    kPaintPoint = 2,
    kPaintSelectPoint = 3,
    kPaintItemText = 4,
    kPaintSelectItemText = 5,
    kPaintSlots = 6,
};

// Not copied: each brush points at the hatch pattern beside it.
struct ItemPaintSet {
    ItemPaintSet() = default;
    ItemPaintSet(const ItemPaintSet&) = delete;
    ItemPaintSet& operator=(const ItemPaintSet&) = delete;

    Cy_Pen pens[kPaintSlots];
    Cy_Brush brushes[kPaintSlots];
    Cy_HatchPattern hatches[kPaintSlots];
};
