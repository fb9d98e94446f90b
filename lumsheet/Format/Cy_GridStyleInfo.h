// The resolved look of one grid area, gathered once so that the painters
// and the cell-value getters need not ask the style system cell by cell:
// the grid itself, and for each of the head, body and summary bands the
// look of its cells and of its selected cells. The grid's style passes
// fill the records entry by entry; the per-row pass re-evaluates the
// entries bound to the data row. The spreadsheet export and the contents
// editor keep records of this one definition too.
//
// An entry is its source (the holder the value came from, or the bind or
// expression text), its value (a counted style value, what readers use)
// and a bound flag (1 when the value depends on the data row). An entry is
// unset while it has no value or its value holds its default: every
// fallback treats both alike.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdint>

using Cy_BackGroundPtr = Cy_ObjectPtrT<Cy_BackGround>;
using Cy_GradationsPtr = Cy_ObjectPtrT<Cy_Gradations>;
using Cy_ColorPtr = Cy_ObjectPtrT<Cy_Color>;
using Cy_FontPtr = Cy_ObjectPtrT<Cy_Font>;
using Cy_BorderPtr = Cy_ObjectPtrT<Cy_Border>;
using Cy_EnumPtr = Cy_ObjectPtrT<Cy_Enum>;
using Cy_PaddingPtr = Cy_ObjectPtrT<Cy_Padding>;
using Cy_AlignPtr = Cy_ObjectPtrT<Cy_Align>;
using Cy_ScalarPtr = Cy_ObjectPtrT<Cy_Scalar>;

// One style attribute of a record.
template <class Value>
struct Cy_GridStyleEntry {
    Cy_BindExprProperty source;
    Cy_ObjectPtrT<Value> value;
    int32_t bound = 0;

    // No value, or one that holds its default.
    bool IsUnset() const { return !value.Get() || value->ChkDefault(); }
};

struct Cy_GridStyleInfo {
    Cy_GridStyleInfo();
    ~Cy_GridStyleInfo();
    Cy_GridStyleInfo(const Cy_GridStyleInfo&) = delete;
    Cy_GridStyleInfo& operator=(const Cy_GridStyleInfo&) = delete;

    // The bind state's two values: no entry follows the data row (the
    // per-row pass skips the record), or at least one does.
    static constexpr int32_t kNoBind = -9;
    static constexpr int32_t kBound = 2;

    // The band's pseudo state as the grid last stored it; resolution never
    // reads it.
    int32_t pseudo = 0;
    int32_t bindState = kNoBind;
    Cy_GridStyleEntry<Cy_BackGround> background;
    Cy_GridStyleEntry<Cy_Gradations> gradation;
    Cy_GridStyleEntry<Cy_Color> color;
    Cy_GridStyleEntry<Cy_Font> font;
    // The look of odd data rows; readers take the plain entries while these
    // are unset.
    Cy_GridStyleEntry<Cy_BackGround> background2;
    Cy_GridStyleEntry<Cy_Gradations> gradation2;
    Cy_GridStyleEntry<Cy_Color> color2;
    Cy_GridStyleEntry<Cy_Border> border;
    // The spare entries are kept for the sources a cell's own record
    // fills; nothing fills or reads their values.
    Cy_GridStyleEntry<Cy_PropertyValue_Interface> spare1;
    Cy_GridStyleEntry<Cy_Border> line;
    Cy_GridStyleEntry<Cy_Enum> linetype;
    Cy_GridStyleEntry<Cy_Padding> padding;
    Cy_GridStyleEntry<Cy_Align> align;
    Cy_GridStyleEntry<Cy_PropertyValue_Interface> spare2;
    Cy_GridStyleEntry<Cy_Enum> wordwrap;
    Cy_BindExprProperty accessibilitySource;
    // An accessibility value made with the record, with no owner (through
    // the style class table, which makes every style class by name); none
    // only when memory ran out.
    Cy_ObjectPtrT<Cy_PropertyValue_Interface> accessibility;
    Cy_GridStyleEntry<Cy_PropertyValue_Interface> spare3;
    Cy_GridStyleEntry<Cy_Scalar> linespace;
    // The grid's fillareatype and hideendline, 0 at their defaults; the
    // three first band records carry them.
    int32_t fillAreaType = 0;
    int32_t hideEndLineType = 0;
};
