// The live format as the grid's code reaches it: the column and row size
// lists, the six run-time size tables with the measured sizes, and the
// head, body and summary bands (the grid owns them through its band and
// list holders). The grid is one of these.
#pragma once

#include "lumsheet/Format/Cy_CellAutoSizeSet.h"
#include "lumsheet/Format/Cy_CellLongArray.h"

#include <memory>

class Cy_CellBand;
class Cy_CellSizeList;

struct Cy_GridFormatState {
    Cy_CellSizeList* m_pCols = nullptr;
    Cy_CellSizeList* m_pRows = nullptr;
    // Pixel sizes used: body columns, body rows, left columns, head rows,
    // right columns, summary rows.
    Cy_CellLongArray m_arrRealSizes[6];
    Cy_CellLongArray* m_pBodyColSizes = &m_arrRealSizes[0];
    Cy_CellLongArray* m_pBodyRowSizes = &m_arrRealSizes[1];
    Cy_CellLongArray* m_pLeftColSizes = &m_arrRealSizes[2];
    Cy_CellLongArray* m_pHeadRowSizes = &m_arrRealSizes[3];
    Cy_CellLongArray* m_pRightColSizes = &m_arrRealSizes[4];
    Cy_CellLongArray* m_pSummRowSizes = &m_arrRealSizes[5];
    // Sizes measured by autosize or set by script; made on first use.
    std::unique_ptr<Cy_CellAutoSizeSet> m_pRealSizeStore;

    Cy_CellBand* m_pHead = nullptr;
    Cy_CellBand* m_pBody = nullptr;
    Cy_CellBand* m_pSumm = nullptr;
};
