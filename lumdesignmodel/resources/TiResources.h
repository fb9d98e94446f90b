// The library's resources, looked up by type and id: data files under
// resources/data/<TYPE>/<id>.<any> become a linked-in table at build time
// (cmake/TiResources.cmake); the IDE may add its own at start-up (its RT_HTML
// pages and theme templates), which then come first in the lookup, as an
// application's resources come before its libraries'.
#pragma once

#include <cstddef>

// Resource types as the callers name them.
inline constexpr const char* kTiResourceHtml = "HTML";  // RT_HTML (23)
inline constexpr const char* kTiResourceTheme = "JTHEME";

struct TiResource {
    const unsigned char* data;
    size_t size;
};

// Null when there is none of that type and id.
const TiResource* TiFindResource(const char* type, int id);
// Adds (or replaces) a resource; the bytes are copied. 0 for a bad type.
int TiAddResource(const char* type, int id, const void* data, size_t size);
int TiRemoveResource(const char* type, int id);

// The linked-in table, written by the build.
struct TiResourceRow {
    const char* type;
    int id;
    const unsigned char* data;
    size_t size;
};
extern const TiResourceRow kTiLinkedResources[];
extern const size_t kTiLinkedResourceCount;
