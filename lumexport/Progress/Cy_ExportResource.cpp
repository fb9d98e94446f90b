// The export library's resource table. The bytes come from the files of
// data/, turned into arrays at build time (the export library's CMake
// file); each array ends in a zero byte the span leaves out, so a text
// resource can be handed on as a C string as well.
#include "lumexport/Progress/Cy_ExportResource.h"

#include "lumcore/PlatformLib/Embedded/Cy_ResourceTable.h"

namespace {

const uint8_t kProgressForm[] = {
#include "EXPORTPROGRESS_FDL.jfdl.inc"
};

const Cy_ResourceEntry kEntries[] = {
    {kCyExportProgressFormType, kCyExportProgressFormId, 0, CyResourceBytes(kProgressForm)},
};

}  // namespace

std::span<const uint8_t> CyFindExportResource(const char* type, int32_t id, int32_t language)
{
    return CyFindResourceIn(kEntries, type, id, language);
}
