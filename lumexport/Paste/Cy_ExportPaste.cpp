// The paste road: one grid item into a worksheet of the spreadsheet
// application, its sizes first, then its HTML in pieces through the
// clipboard.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Writer/Cy_ExportGridWork.h"

int32_t Cy_ExportObjectAsync::ExportGridByAutomation(Cy_ExportItem* /*item*/)
{
    return 0;
}

int32_t Cy_ExportObjectAsync::FlushChunkToClipboard(Cy_Buffer& /*buffer*/, Cy_ExcelAutomation* /*driver*/,
                                                    Cy_ExportGridWork& /*work*/, int32_t /*bandKind*/)
{
    return 1;
}

int32_t Cy_ExportObjectAsync::PutOnClipboard(const Cy_Buffer& /*buffer*/)
{
    return 0;
}
