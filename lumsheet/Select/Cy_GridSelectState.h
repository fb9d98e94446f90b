// The selection's state: the anchors a Shift selection grows from, the
// clicked and sub-cell positions with their previous values, the areas
// (working and published, mirrored into the script arrays of the areas),
// their counts and what the last change was. The selection
// (Cy_GridSelection) is one of these, and so the grid; the roads in
// Select/ and the pointer and key selection in Input/ keep them.
#pragma once

#include "lumsheet/Format/Cy_GridCodes.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include "lumbase/object/Cy_Object.h"

#include <cstdint>
#include <vector>

class Cy_VariantArrayObject;

struct Cy_GridSelectState {
    int32_t m_nSelectState = 0;
    int32_t m_nSelectAnchorRow = Cy_GridCodes::kNoRow;
    int32_t m_nSelectAnchorCell = -1;
    int32_t m_nSelectAnchorPivot = Cy_GridCodes::kNoPivot;
    int32_t m_nSelectFocusKey = 1;
    int32_t m_nSelectMouseFlag = 0;
    int32_t m_bPressOnSelected = 0;
    int32_t m_bSelectedAtPress = 1;
    int32_t m_nSelectKeyMode = 0;
    // Current sub-row, sub-column and sub-cell, each with its previous value.
    int32_t m_subSelect[6] = {-1, -1, -1, -1, -1, -1};
    // Clicked row, pivot, cell index, cell column and cell row, then the
    // previous click's.
    int32_t m_clicked[10] = {Cy_GridCodes::kNoRow, Cy_GridCodes::kNoPivot, -1, -1, -1,
                             Cy_GridCodes::kNoRow, Cy_GridCodes::kNoPivot, -1, -1, -1};
    int32_t m_nAreaStartRow = Cy_GridCodes::kNoRow;
    int32_t m_nAreaStartPivot = Cy_GridCodes::kNoPivot;
    int32_t m_nAreaStartCell = -1;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrAreaStartRow;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrAreaStartCol;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrAreaStartSubRow;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrAreaStartPivot;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrAreaEndRow;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrAreaEndCol;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrAreaEndSubRow;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrAreaEndPivot;
    int32_t m_nMultiSelectCount = 1;
    int32_t m_bLastAreaFree = 1;
    int32_t m_nLastSelectMode = 0;
    int32_t m_nLastSelectForce = 0;
    // The real selection count beside the working one.
    int32_t m_nRealSelectCount = 1;
    // One selected rectangle: rows and pivots (as order keys while it is
    // worked on, as rows and pivots once published), format columns and
    // band sub-rows at both ends.
    struct Area {
        int32_t startRow = Cy_GridCodes::kNoRow, startCol = -1, startSubRow = -1;
        int32_t startPivot = Cy_GridCodes::kNoPivot;
        int32_t endRow = Cy_GridCodes::kNoRow, endCol = -1, endSubRow = -1;
        int32_t endPivot = Cy_GridCodes::kNoPivot;
    };
    // The working areas and the published ones (mirrored into the script
    // arrays selectstartrow ... selectendpivot).
    std::vector<Area> m_areas = std::vector<Area>(1);
    std::vector<Area> m_realAreas = std::vector<Area>(1);
    // The union of the selection's first and last cells, after each change.
    Cy_Rect m_rcSelect;
};
