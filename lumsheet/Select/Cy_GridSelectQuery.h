// Cy_GridSelectQuery: what the selection holds, asked by painting, by
// scripts and by the libraries that read a grid's selection. It answers
// from the areas of the selection's state alone, asking the grid only for
// its select type and its filtered view; the grid is one of these.
#pragma once

#include "lumsheet/Select/Cy_GridSelectState.h"

#include <cstdint>

class Cy_FilteredDataset;
class Cy_RawCell;

class Cy_GridSelectQuery : public Cy_GridSelectState {
public:
    // `working` reads the areas as edited, otherwise the published ones.
    int32_t IsInSeletedRow(int32_t row, int working) const;
    int32_t IsInSeletedPvt(int32_t pivot, int working) const;
    int32_t GetSeletedRowFirst(int working) const;
    int32_t GetSeletedRowLast(int working) const;
    int32_t GetSeletedPvtFirst(int working) const;
    int32_t GetSeletedPvtLast(int working) const;
    int32_t GetSeletedSubFirst(int working) const;
    int32_t GetSeletedSubLast(int working) const;
    int32_t GetSeletedColFirst(int working) const;
    int32_t GetSeletedColLast(int working) const;
    int32_t GetSeletedSubFirst(int32_t row, int working) const;
    int32_t GetSeletedSubLast(int32_t row, int working) const;
    int32_t GetSeletedColFirst(int32_t pivot, int working) const;
    int32_t GetSeletedColLast(int32_t pivot, int working) const;
    int32_t GetSelectRowCount() const;
    int32_t CheckAreaCell(const Cy_RawCell* cell, int32_t row, int32_t pivot, int checkRow, int checkPivot) const;
    int32_t CheckAreaCellLoc(const Cy_RawCell* cell, int32_t row, int32_t pivot, int checkRow,
                             int checkPivot) const;
    int32_t CheckAreaLoc(int32_t row, int32_t pivot, int checkRow, int checkPivot) const;
    int32_t CheckAreaSubCell(const Cy_RawCell* subCell, int32_t, int32_t) const;

protected:
    ~Cy_GridSelectQuery() = default;
    // What the queries ask of the grid: its `selecttype` and the filtered
    // view its rows are shown through (null for none).
    virtual int32_t QuerySelectType() const = 0;
    virtual Cy_FilteredDataset* QueryView() const = 0;
};
