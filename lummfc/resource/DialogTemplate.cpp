// The registry of dialog tables: one map per module, keyed by resource id.
// Tables are kept behind unique pointers so that a table found stays where
// it is while other dialogs are registered.
#include "lummfc/resource/DialogTemplate.h"

#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

const DialogItemTemplate* DialogTemplate::FindItem(int id) const
{
    for (const DialogItemTemplate& item : items)
        if (item.id == id)
            return &item;
    return nullptr;
}

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::pair<HINSTANCE, UINT>, std::unique_ptr<DialogTemplate>> tables;
};

Registry& TheRegistry()
{
    static Registry* registry = new Registry;  // outlives the static destructors of callers
    return *registry;
}

}  // namespace

bool lummfc::RegisterDialogTemplate(HINSTANCE module, UINT id, DialogTemplate dialog)
{
    if (id == 0)
        return false;
    try {
        auto table = std::make_unique<DialogTemplate>(std::move(dialog));
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        r.tables[{module, id}] = std::move(table);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool lummfc::UnregisterDialogTemplate(HINSTANCE module, UINT id)
{
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.tables.erase({module, id}) > 0;
}

const DialogTemplate* lummfc::FindDialogTemplate(HINSTANCE module, UINT id)
{
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto found = r.tables.find({module, id});
    if (found == r.tables.end() && module != nullptr)
        found = r.tables.find({nullptr, id});
    return found == r.tables.end() ? nullptr : found->second.get();
}

UINT lummfc::DialogIdFromName(LPCWSTR name)
{
    return name != nullptr && IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<uintptr_t>(name)) : 0;
}
