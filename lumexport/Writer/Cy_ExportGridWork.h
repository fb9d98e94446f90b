// The working state of one grid item while it is written: the band copies
// ordered by (row, column) with one end-of-row marker per format row, the
// row range, which bands and records are written, and the item's sheet
// name and start cell. It lives on the stack of the road that writes the
// item (the file road or the paste road).
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Dataset;
class Cy_ExportItem;
class Cy_Grid;

struct Cy_ExportGridWork {
    Cy_ExportItem* item = nullptr;
    Cy_Grid* grid = nullptr;
    Cy_Dataset* dataset = nullptr;
    Cy_XString sheetName;
    int32_t firstRow = 0;
    int32_t lastRow = -1;
    int32_t rowsWritten = 0;
    int32_t rowsExpected = 0;
};
