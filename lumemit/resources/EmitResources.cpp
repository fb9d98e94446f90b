// Lookup in the linked-in resource table; the table is small and read once
// per run, so a walk is all it needs.
#include "lumemit/resources/EmitResources.h"

#include <cstring>

namespace lumemit {

std::optional<EmitResource> FindEmitResource(const char* type, int id)
{
    for (size_t i = 0; i < kEmitLinkedResourceCount; ++i) {
        const EmitResourceRow& row = kEmitLinkedResources[i];
        if (row.id == id && std::strcmp(row.type, type) == 0)
            return EmitResource{row.data, row.size};
    }
    return std::nullopt;
}

}  // namespace lumemit
