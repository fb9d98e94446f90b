// Cy_DesignCellInfo: a free-standing format piece for design time: the
// head, body and summary bands of a format and its column and row size
// lists, attached to no grid's display. The contents editor keeps one as
// the real format it edits beside the design view and checks before
// merges and column changes; the IDE keeps further ones as undo records of
// deleted rows and columns and as holders of copied ones.
#pragma once

#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"

#include "lumbase/object/Cy_Object.h"

#include <cstdint>

class Cy_Component;

class Cy_DesignCellInfo {
public:
    Cy_DesignCellInfo();
    ~Cy_DesignCellInfo();
    Cy_DesignCellInfo(const Cy_DesignCellInfo&) = delete;
    Cy_DesignCellInfo& operator=(const Cy_DesignCellInfo&) = delete;

    // Makes what is missing and initialises all five for the component.
    void Init(Cy_Component* owner);
    // Detaches all five; the references stay.
    void Destroy();
    // Empties the two lists and the three bands.
    void Clear();

    // 1 when a merged cell of the band (-1 head, 0 body, -2 summary, -99
    // all three) covers the last left-fixed or the first right-fixed
    // column; 0 for any other code.
    int IsInvalidMergeBand(int32_t bandType) const;
    // 1 when a merged cell of any band covers the column.
    int IsInvalidMergeIdx(int32_t col) const;
    // 1 when a merged block of any band crosses the edge of first..last.
    int IsInvalidMergeBand(int32_t first, int32_t last) const;

    Cy_CellBand* GetHeadBand() const { return m_head.Get(); }
    Cy_CellBand* GetBodyBand() const { return m_body.Get(); }
    Cy_CellBand* GetSummBand() const { return m_summ.Get(); }
    Cy_CellSizeList* GetColumns() const { return m_columns.Get(); }
    Cy_CellSizeList* GetRows() const { return m_rows.Get(); }

private:
    Cy_ObjectPtrT<Cy_CellBand> m_head;
    Cy_ObjectPtrT<Cy_CellBand> m_body;
    Cy_ObjectPtrT<Cy_CellBand> m_summ;
    Cy_ObjectPtrT<Cy_CellSizeList> m_columns;
    Cy_ObjectPtrT<Cy_CellSizeList> m_rows;
};
