// The form designer's program resources (DesignResources.h): the linked-in
// rows looked up by type and id, and the cursors made from their pictures.
#include "lumide/resources/DesignResources.h"

#include "lummfc/gdi/CBitmap.h"
#include "platform/window/Icon.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace lumide {

const TiResource* FindDesignResource(const char* type, int id)
{
    if (!type)
        return nullptr;
    // Views of the rows, made once; the rows stay for the program's life.
    static const std::map<std::pair<std::string, int>, TiResource> rows = [] {
        std::map<std::pair<std::string, int>, TiResource> made;
        for (size_t i = 0; i < kDesignLinkedResourceCount; ++i) {
            const TiResourceRow& row = kDesignLinkedResources[i];
            made[{row.type, row.id}] = {row.data, row.size};
        }
        return made;
    }();
    const auto found = rows.find({type, id});
    return found == rows.end() ? nullptr : &found->second;
}

HCURSOR LoadDesignCursor(int id)
{
    const TiResource* picture = FindDesignResource(kDesignResourceCursor, id);
    if (!picture)
        return nullptr;
    static std::mutex lock;
    static auto* made = new std::map<int, HCURSOR>;
    std::lock_guard<std::mutex> hold(lock);
    plat::IconPixels pixels;
    HCURSOR& slot = (*made)[id];
    if (slot && plat::GetIconPixels(reinterpret_cast<HICON>(slot), pixels))
        return slot;
    CBitmap bitmap;
    if (!bitmap.LoadFromMemory(picture->data, picture->size))
        return nullptr;
    slot = reinterpret_cast<HCURSOR>(
        plat::CreateIconFromPixels(bitmap.GetWidth(), bitmap.GetHeight(), bitmap.GetPixels()));
    return slot;
}

}  // namespace lumide
