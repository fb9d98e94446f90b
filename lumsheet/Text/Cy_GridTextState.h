// What the display texts keep: the suppression record of the cell being
// drawn and the bounds of the runs kept across paints, the string-mask
// engine, whether the display cell was written into, and the text plans
// of a paint. The display texts (Cy_GridTexts.h) derive from it.
#pragma once

#include "lumsheet/Text/Cy_GridSuppInfo.h"
#include "lumsheet/Text/Cy_GridTextPlan.h"

#include "lumbase/object/Cy_Object.h"

#include <cstdint>

struct Cy_GridTextState {
    Cy_GridSuppInfo m_suppInfo;
    // What the kept suppression runs were counted within (Text/Cy_GridSuppress.cpp).
    struct SuppRunBounds {
        int32_t view = 0, level = 0, rows = -1, top = -1, bottom = -1;
        bool operator==(const SuppRunBounds&) const = default;
    };
    SuppRunBounds m_suppRunBounds;
    // The string-mask engine the display texts share, made on first use.
    Cy_ObjectPtr m_maskEngine;
    // Whether the display cell has been written into since its last reset.
    bool m_bDispCellWritten = true;
    // What a cell's display text and text record take from the cell alone,
    // worked out on its first row of a paint (see Cy_GridTextPlan.h).
    Cy_GridTextPlans m_textPlans;
};
