// Cy_GridSelection: the selection of a grid and how it changes. It keeps
// its own state (the anchors and areas of Cy_GridSelectState, the select
// flags with their runs of Cy_GridSelectMarks) and answers its queries
// (Cy_GridSelectQuery); everything else it needs it asks the grid through
// Cy_GridSelectOwner. The grid is one of these, so the grid's script
// methods, input and painting call these as its own.
#pragma once

#include "lumsheet/Select/Cy_GridSelectMarks.h"
#include "lumsheet/Select/Cy_GridSelectOwner.h"
#include "lumsheet/Select/Cy_GridSelectQuery.h"

#include <cstdint>

class Cy_GridSelectEventInfo;

class Cy_GridSelection : public Cy_GridSelectQuery, public Cy_GridSelectMarks, public Cy_GridSelectOwner {
public:
    // --- the areas' bookkeeping (Select/Cy_GridSelection.cpp) -----------------------------------
    int32_t SetMultiSelectCount(int32_t count);
    int32_t AddMultiSelectCount() { return SetMultiSelectCount(m_nMultiSelectCount + 1); }
    int32_t SetRealSelectCount(int32_t count);
    int32_t AddRealSelectCount() { return SetRealSelectCount(PublishedSelectCount() + 1); }
    int32_t ClearSelect();
    int32_t FirstSelect();
    int32_t AppendSelect();
    int32_t CopyToRealSelect();
    int32_t UpdateRealSelect(int rebuild);
    // Whether an area (or every area) covers the merged cells it touches
    // whole, and the area (or every area) widened until it does.
    int32_t AreaSeletedCheckSelectBox(int32_t area);
    int32_t AreaSeletedCheckSelectBox();
    int32_t AreaSeletedExpandSelectBox(int32_t area);
    int32_t AreaSeletedExpandSelectBox();

    // --- the change roads (Select/Cy_GridSelectRoads.cpp) ----------------------------------------
    // Moves the current cell and changes the selection by the select type;
    // mode bits 1 Shift, 2 Ctrl (forced multirow calls: 4 rebuild from the
    // dataset, 8 no event, 16 areas untouched). 1 when the move was made.
    int32_t ChangeSelect(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force, int32_t clearRow,
                         int32_t ignored = 0);
    int32_t ChangeSubSelect(int32_t subCell, int32_t subRow, int32_t subCol, int32_t, int32_t);
    // The select event's info: the position and its previous value (the
    // sub-cell's for sub 1) and the bounds of the last working area.
    Cy_GridSelectEventInfo* NewSelectInfo(int sub) const;

protected:
    ~Cy_GridSelection() = default;

private:
    friend class Cy_GridSelectRoads;
};
