// The generator's own resources: the template documents, one per id from
// 105 to 115, linked in at build time from resources/data/HTML/<id>.xml
// (cmake/TiResources.cmake).
#pragma once

#include <cstddef>
#include <optional>

namespace lumemit {

struct EmitResource {
    const unsigned char* data;
    size_t size;
};

// The resource of that type ("HTML") and id; none when there is none.
std::optional<EmitResource> FindEmitResource(const char* type, int id);

}  // namespace lumemit

// The linked-in table, written by the build.
struct EmitResourceRow {
    const char* type;
    int id;
    const unsigned char* data;
    size_t size;
};
extern const EmitResourceRow kEmitLinkedResources[];
extern const size_t kEmitLinkedResourceCount;
