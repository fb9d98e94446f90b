// The spreadsheet HTML writer: one grid item as the HTML table a
// spreadsheet reads as a worksheet, into a byte buffer flushed in pieces.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Writer/Cy_ExportGridWork.h"

void Cy_ExportObjectAsync::WriteHtmlHead(Cy_Buffer& /*buffer*/, const Cy_XString& /*sheetName*/) {}
void Cy_ExportObjectAsync::WriteHtmlTail(Cy_Buffer& /*buffer*/) {}

int32_t Cy_ExportObjectAsync::ExportGridToFile(Cy_ExportItem* /*item*/)
{
    return 0;
}

int32_t Cy_ExportObjectAsync::PrepareGridItem(Cy_ExportItem* /*item*/, Cy_ExportGridWork& /*work*/)
{
    return 0;
}

void Cy_ExportObjectAsync::WriteGridRows(Cy_Buffer& /*buffer*/, Cy_ExportGridWork& /*work*/) {}

int32_t Cy_ExportObjectAsync::FlushChunk(Cy_Buffer& buffer, Cy_ExcelAutomation* driver, Cy_ExportGridWork& work,
                                         int32_t bandKind)
{
    return FlushChunkToClipboard(buffer, driver, work, bandKind);
}
