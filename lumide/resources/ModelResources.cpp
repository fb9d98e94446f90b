// The lookup of ModelResources.h: resources added at run time, then the
// linked-in table.
#include "lumide/resources/ModelResources.h"

#include <strings.h>
#include <vector>

namespace lumide {

const TiResource* FindModelResource(const char* type, int id)
{
    if (!type || !*type)
        return nullptr;
    if (const TiResource* added = TiFindResource(type, id))
        return added;
    // Views of the rows, made once; the rows stay for the program's life.
    static const std::vector<TiResource> linked = [] {
        std::vector<TiResource> views;
        for (size_t i = 0; i < kIdeModelResourceCount; ++i)
            views.push_back({kIdeModelResources[i].data, kIdeModelResources[i].size});
        return views;
    }();
    for (size_t i = 0; i < kIdeModelResourceCount; ++i)
        if (kIdeModelResources[i].id == id && strcasecmp(kIdeModelResources[i].type, type) == 0)
            return &linked[i];
    return nullptr;
}

} // namespace lumide
