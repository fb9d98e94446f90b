// The resource lookup of TiResources.h: resources the application added,
// then the linked-in table.
#include "lumdesignmodel/resources/TiResources.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

namespace {

// The view points into bytes, so the two share one entry and have to be refreshed together.
struct Added {
    std::vector<unsigned char> bytes;
    TiResource view{};
};

// Guards the added resources; the linked-in table is constant and is read without it.
std::mutex g_lock;

// Built at the first call, so other static initialisers can add resources; callers hold g_lock.
std::map<std::pair<std::string, int>, Added>& AddedResources()
{
    static std::map<std::pair<std::string, int>, Added> resources;
    return resources;
}

// Raises a to z whatever the locale: "jtheme" and "JTheme" both give "JTHEME".
std::string TypeKey(const char* type)
{
    std::string key = type ? type : "";
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return key;
}

} // namespace

const TiResource* TiFindResource(const char* type, int id)
{
    if (!type || !*type)
        return nullptr;
    std::string key = TypeKey(type);
    {
        std::lock_guard<std::mutex> hold(g_lock);
        // Map nodes keep their address, so a view handed out lasts until its own entry is removed;
        // replacing that entry rewrites the view in place.
        auto it = AddedResources().find({key, id});
        if (it != AddedResources().end())
            return &it->second.view;
    }
    // Rows stay put for the library's life: views of them can be handed
    // out, one per row, made once.
    static const std::vector<TiResource> linked = [] {
        std::vector<TiResource> views;
        for (size_t i = 0; i < kTiLinkedResourceCount; ++i)
            views.push_back({kTiLinkedResources[i].data, kTiLinkedResources[i].size});
        return views;
    }();
    for (size_t i = 0; i < kTiLinkedResourceCount; ++i)
        if (kTiLinkedResources[i].id == id && strcasecmp(kTiLinkedResources[i].type, key.c_str()) == 0)
            return &linked[i];
    return nullptr;
}

int TiAddResource(const char* type, int id, const void* data, size_t size)
{
    // Null data is accepted with size 0 and gives an empty resource.
    if (!type || !*type || (!data && size))
        return 0;
    std::lock_guard<std::mutex> hold(g_lock);
    Added& added = AddedResources()[{TypeKey(type), id}];
    const auto* bytes = static_cast<const unsigned char*>(data);
    added.bytes.assign(bytes, bytes + size);
    // Taken after assign, which may move the buffer.
    added.view = {added.bytes.data(), added.bytes.size()};
    return 1;
}

int TiRemoveResource(const char* type, int id)
{
    std::lock_guard<std::mutex> hold(g_lock);
    // A null type becomes an empty key, which TiAddResource refuses to store, so the result is 0.
    return AddedResources().erase({TypeKey(type), id}) ? 1 : 0;
}
