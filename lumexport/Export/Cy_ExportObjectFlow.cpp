// The export object's flow, from the script call to its end: begin
// (prepare, open the output, start the progress), the item writers by
// road, and the end (save, show or close the result).
#include "lumexport/Export/Cy_ExportObjectAsync.h"

int32_t Cy_ExportObjectAsync::OpenOutput()
{
    return 0;
}
