// The export library's resource table. The bytes come from the files of
// data/, turned into arrays at build time (the export library's CMake
// file); each array ends in a zero byte the span leaves out, so a text
// resource can be handed on as a C string as well.
#include "lumexport/Progress/Cy_ExportResource.h"

#include <strings.h>

namespace {

const uint8_t kProgressForm[] = {
#include "EXPORTPROGRESS_FDL.jfdl.inc"
};

struct Entry {
    const char* type;
    int32_t id;
    int32_t language;
    std::span<const uint8_t> bytes;
};

template <size_t N>
constexpr std::span<const uint8_t> Bytes(const uint8_t (&array)[N])
{
    return std::span<const uint8_t>(array, N - 1);
}

const Entry kEntries[] = {
    {kCyExportProgressFormType, kCyExportProgressFormId, 0, Bytes(kProgressForm)},
};

const Entry* Find(const char* type, int32_t id, int32_t language)
{
    for (const Entry& entry : kEntries)
        if (entry.id == id && entry.language == language && strcasecmp(entry.type, type) == 0)
            return &entry;
    return nullptr;
}

}  // namespace

std::span<const uint8_t> CyFindExportResource(const char* type, int32_t id, int32_t language)
{
    if (!type)
        return {};
    const Entry* entry = Find(type, id, language);
    if (!entry && language != 0)
        entry = Find(type, id, 0);
    return entry ? entry->bytes : std::span<const uint8_t>();
}
