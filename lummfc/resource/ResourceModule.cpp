// The resource registry and the current resource module (ResourceModule.h).
#include "lummfc/resource/ResourceModule.h"

#include "lummfc/resource/StringTable.h"
#include "platform/window/WinMenu.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <tuple>
#include <vector>

namespace {

// An id is "#<number>" and a text its upper-case form, so the two never
// meet and names compare without case.
std::u16string NameKey(LPCWSTR name)
{
    // A numbered name is a small integer in a pointer's place and must not be read as text; id 331
    // becomes "#331".
    if (IS_INTRESOURCE(name)) {
        std::u16string key = u"#";
        for (char c : std::to_string(reinterpret_cast<uintptr_t>(name)))
            key += static_cast<char16_t>(c);
        return key;
    }
    std::u16string key;
    // Folds only a to z, so "jtheme" and "JTHEME" share a key while letters outside ASCII must
    // match exactly.
    for (const char16_t* c = name; *c; ++c)
        key += *c >= u'a' && *c <= u'z' ? static_cast<char16_t>(*c - 32) : *c;
    return key;
}

using ResourceKey = std::tuple<HINSTANCE, std::u16string, std::u16string>;

// Lookups share the lock and changes take it alone. Callers keep pointers to blocks after the lock
// is released; this works because a std::map doesn't move its entries when others are added or
// erased. Another container might break that.
struct ResourceRegistry {
    std::shared_mutex lock;
    std::map<ResourceKey, lummfc::ResourceBlock> blocks;
    std::vector<HINSTANCE> libraries;  // joined the lookup, in order
};

ResourceRegistry& TheResourceRegistry()
{
    static auto* registry = new ResourceRegistry;  // outlives the static destructors of callers
    return *registry;
}

// Only the address matters: it gives the application a distinct, non-null handle until it names
// its own.
char g_frameworkModuleAnchor;
std::atomic<HINSTANCE> g_applicationModule{reinterpret_cast<HINSTANCE>(&g_frameworkModuleAnchor)};
// Null: the application's.
std::atomic<HINSTANCE> g_currentModule{nullptr};

}  // namespace

namespace lummfc {

HINSTANCE GetApplicationModule() { return g_applicationModule.load(); }

void SetApplicationModule(HINSTANCE module)
{
    g_applicationModule.store(module ? module : reinterpret_cast<HINSTANCE>(&g_frameworkModuleAnchor));
}

void RegisterResource(HINSTANCE module, LPCWSTR type, LPCWSTR name, const void* data, size_t size)
{
    if (!type || !name)
        return;
    ResourceRegistry& registry = TheResourceRegistry();
    std::unique_lock hold(registry.lock);
    // Registering a key again overwrites the block in place, so a pointer found earlier then shows
    // the new data and size. The bytes themselves aren't copied.
    registry.blocks[ResourceKey(module, NameKey(type), NameKey(name))] = ResourceBlock{data, size};
}

const ResourceBlock* FindResourceBlock(HINSTANCE module, LPCWSTR type, LPCWSTR name)
{
    if (!type || !name)
        return nullptr;
    ResourceRegistry& registry = TheResourceRegistry();
    std::shared_lock hold(registry.lock);
    auto it = registry.blocks.find(ResourceKey(module, NameKey(type), NameKey(name)));
    return it == registry.blocks.end() ? nullptr : &it->second;
}

void AddLibraryResourceModule(HINSTANCE module)
{
    if (!module)
        return;
    ResourceRegistry& registry = TheResourceRegistry();
    std::unique_lock hold(registry.lock);
    // A library that joins again keeps its first place; the order decides which library wins when
    // several hold the same resource.
    if (std::find(registry.libraries.begin(), registry.libraries.end(), module) == registry.libraries.end())
        registry.libraries.push_back(module);
}

void RemoveLibraryResourceModule(HINSTANCE module)
{
    ResourceRegistry& registry = TheResourceRegistry();
    std::unique_lock hold(registry.lock);
    std::erase(registry.libraries, module);
}

void RemoveModuleResources(HINSTANCE module)
{
    if (!module)
        return;
    // Strings and menus have stores of their own beside the registry, so each is cleared
    // separately. The registry's lock is taken only afterwards, so it is never held together with
    // the string table's lock.
    ForgetStringTable(module);
    plat::ForgetMenuTables(module);
    {
        ResourceRegistry& registry = TheResourceRegistry();
        std::unique_lock hold(registry.lock);
        std::erase(registry.libraries, module);
        std::erase_if(registry.blocks, [module](const auto& entry) { return std::get<0>(entry.first) == module; });
    }
    HINSTANCE current = module;
    // Resets the current module only if it is still this one. A separate test and store could
    // overwrite a module that another thread set in between.
    g_currentModule.compare_exchange_strong(current, nullptr);
}

const ResourceBlock* FindResourceBlockInModules(LPCWSTR type, LPCWSTR name, HINSTANCE* found)
{
    if (!type || !name)
        return nullptr;
    // The keys are built once, before the lock, as the same pair is looked up in several modules.
    const std::u16string typeKey = NameKey(type), nameKey = NameKey(name);
    ResourceRegistry& registry = TheResourceRegistry();
    std::shared_lock hold(registry.lock);
    // Must run with the registry's lock held. On a miss `found` is left as it was.
    auto lookIn = [&](HINSTANCE module) -> const ResourceBlock* {
        auto it = registry.blocks.find(ResourceKey(module, typeKey, nameKey));
        if (it == registry.blocks.end())
            return nullptr;
        if (found)
            *found = module;
        return &it->second;
    };
    // AfxGetResourceHandle and GetApplicationModule read atomics and don't take the registry's
    // lock, so they can be called while it is held.
    if (const ResourceBlock* block = lookIn(AfxGetResourceHandle()))
        return block;
    if (const ResourceBlock* block = lookIn(GetApplicationModule()))
        return block;
    for (HINSTANCE library : registry.libraries)
        if (const ResourceBlock* block = lookIn(library))
            return block;
    return nullptr;
}

}  // namespace lummfc

HINSTANCE AfxGetResourceHandle()
{
    HINSTANCE current = g_currentModule.load();
    return current ? current : lummfc::GetApplicationModule();
}

// Null is stored as it is, not turned into the application's handle, so a later
// SetApplicationModule takes effect without another call here.
void AfxSetResourceHandle(HINSTANCE module) { g_currentModule.store(module); }

HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type)
{
    HINSTANCE found = nullptr;
    // The registry's search takes the type before the name, the reverse of this function's order.
    return lummfc::FindResourceBlockInModules(type, name, &found) ? found : AfxGetResourceHandle();
}

HRSRC FindResourceW(HINSTANCE module, LPCWSTR name, LPCWSTR type)
{
    // The block itself is the handle: blocks stay put for the process's life.
    return reinterpret_cast<HRSRC>(const_cast<lummfc::ResourceBlock*>(lummfc::FindResourceBlock(module, type, name)));
}

// Nothing is loaded: the same block pointer passes from FindResourceW through here to
// LockResource, which returns the registered data itself, not a copy.
HGLOBAL LoadResource(HINSTANCE, HRSRC resource) { return reinterpret_cast<HGLOBAL>(resource); }

LPVOID LockResource(HGLOBAL loaded)
{
    auto* block = reinterpret_cast<const lummfc::ResourceBlock*>(loaded);
    return block ? const_cast<void*>(block->data) : nullptr;
}

DWORD SizeofResource(HINSTANCE, HRSRC resource)
{
    auto* block = reinterpret_cast<const lummfc::ResourceBlock*>(resource);
    // Gives the size as registered, which for tables counts rows: an accelerator table of 12 rows
    // gives 12, not its length in bytes.
    return block ? static_cast<DWORD>(block->size) : 0;
}

// In Win32 a zero result from FreeResource means success.
BOOL FreeResource(HGLOBAL) { return FALSE; }
