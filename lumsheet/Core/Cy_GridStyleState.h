// The grid's resolved style records and what the last style passes found:
// the grid's two records, a normal and a selected one for each band and
// a work record, the selection colours the cell painter took, and whether a
// band record follows the data row or has pseudo-state rules. The grid is one of
// these; its style passes in Style/ keep them.
#pragma once

#include "lumsheet/Format/Cy_GridStyleInfo.h"

#include "lumbase/object/Cy_Object.h"

#include <cstdint>

struct Cy_GridStyleState {
    // What the last band pass found: some band record follows the data
    // row, some band has pseudo-state rules.
    int32_t m_bBandStyleBindExpr = 0;
    int32_t m_bBandStylePseudo = 0;
    // The selection colours taken for the records.
    Cy_ObjectPtr m_selBackground;
    Cy_ObjectPtr m_selGradation;
    int32_t m_bSelColorsSet = 0;
    // The resolved style records: the grid's two, then a normal and a
    // selected one for each band (the band reads the pair through
    // GetDefStyleBand), and a work record for the style passes.
    Cy_GridStyleInfo m_styleGrid;
    Cy_GridStyleInfo m_styleGridSel;
    Cy_GridStyleInfo m_styleHead;
    Cy_GridStyleInfo m_styleHeadSel;
    Cy_GridStyleInfo m_styleSumm;
    Cy_GridStyleInfo m_styleSummSel;
    Cy_GridStyleInfo m_styleBody;
    Cy_GridStyleInfo m_styleBodySel;
    Cy_GridStyleInfo m_styleWork;
};
