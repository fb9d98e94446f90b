// The working state of one grid item while it is written: the band copies
// ordered by (row, column) with one end-of-row marker per format row, the
// row range, which bands and records are written, and the item's sheet
// name and start cell. It lives on the stack of the road that writes the
// item (the file road or the paste road); PrepareGridItem fills it and
// WriteGridRows walks it.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Cell;
class Cy_CellBand;
class Cy_Dataset;
class Cy_ExportItem;
class Cy_Grid;

struct Cy_ExportGridWork {
    // The marker cell closing each format row of a band copy sits in this
    // column, right of every real cell, so that a format row whose cells
    // all start above it still ends its table row.
    static constexpr int32_t kMarkerColumn = 99999;
    static bool IsMarker(const Cy_Cell& cell);

    Cy_ExportItem* item = nullptr;
    Cy_Grid* grid = nullptr;
    Cy_Dataset* dataset = nullptr;

    // The item's options as PrepareGridItem reads them (the keyword values
    // of the export item), so that a road or a test may set them directly.
    int32_t headValue = 0xF000;
    int32_t selectValue = 1;
    int32_t mergeValue = 1;
    int32_t valueValue = 1;
    int32_t imageValue = 0;
    uint32_t exceptStyleBits = 0;
    Cy_XString range;

    // The bands' sorted copies (they share the grid's cells).
    Cy_ObjectPtrT<Cy_CellBand> head;
    Cy_ObjectPtrT<Cy_CellBand> body;
    Cy_ObjectPtrT<Cy_CellBand> summ;

    // Which bands and records are written.
    int32_t writeHead = 1;
    int32_t writeSumm = 1;
    int32_t summOnTop = 0;
    int32_t selectRecords = 0;
    int32_t rowSelect = 0;
    int32_t areaSelect = 0;

    // Record rows firstRow..lastRow; in area mode also the selected
    // columns, pivots and sub-rows (-1 for none).
    int32_t firstRow = 0;
    int32_t lastRow = -1;
    int32_t firstColumn = 0;
    int32_t lastColumn = -1;
    int32_t firstPivot = 0;
    int32_t lastPivot = -1;
    int32_t firstSubRow = 0;
    int32_t lastSubRow = -1;

    // Table rows written so far and format rows the bands account for.
    int32_t rowsWritten = 0;
    int32_t rowsExpected = 0;

    // Where the item goes: the sheet and its 0-based start cell.
    Cy_XString sheetName;
    Cy_XString cellText;
    int32_t startRow = 0;
    int32_t startColumn = 0;

    Cy_ExportGridWork();
    ~Cy_ExportGridWork();
    Cy_ExportGridWork(const Cy_ExportGridWork&) = delete;
    Cy_ExportGridWork& operator=(const Cy_ExportGridWork&) = delete;
    // Drops the band copies (the cells stay the grid's).
    void ClearBands();
};
