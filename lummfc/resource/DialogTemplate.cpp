// The registry of dialog tables, keyed by module and resource id. Tables
// are kept behind unique pointers so that a table found stays where it is
// while other dialogs are registered. Lookups follow the resource modules
// (ResourceModule.h): the module asked for, else the current one, then the
// application's.
#include "lummfc/resource/DialogTemplate.h"

#include "lummfc/resource/ResourceModule.h"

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

struct DialogRegistry {
    std::mutex mutex;
    std::map<std::pair<HINSTANCE, UINT>, std::unique_ptr<DialogTemplate>> tables;
};

DialogRegistry& Dialogs()
{
    static DialogRegistry* registry = new DialogRegistry;  // outlives the static destructors of callers
    return *registry;
}

// The application's tables are filed under null, so that they stay its own
// whichever handle the application takes.
HINSTANCE Owner(HINSTANCE module)
{
    return module == lummfc::GetApplicationModule() ? nullptr : module;
}

}  // namespace

bool lummfc::RegisterDialogTemplate(HINSTANCE module, UINT id, DialogTemplate dialog)
{
    if (id == 0)
        return false;
    try {
        auto table = std::make_unique<DialogTemplate>(std::move(dialog));
        DialogRegistry& r = Dialogs();
        std::lock_guard lock(r.mutex);
        r.tables[{Owner(module), id}] = std::move(table);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool lummfc::UnregisterDialogTemplate(HINSTANCE module, UINT id)
{
    DialogRegistry& r = Dialogs();
    std::lock_guard lock(r.mutex);
    return r.tables.erase({Owner(module), id}) > 0;
}

const DialogTemplate* lummfc::FindDialogTemplate(HINSTANCE module, UINT id)
{
    const HINSTANCE first = module != nullptr ? module : AfxGetResourceHandle();
    const HINSTANCE application = GetApplicationModule();
    DialogRegistry& r = Dialogs();
    std::lock_guard lock(r.mutex);
    for (HINSTANCE m : {first, application}) {
        auto found = r.tables.find({Owner(m), id});
        if (found != r.tables.end())
            return found->second.get();
    }
    return nullptr;
}

UINT lummfc::DialogIdFromName(LPCWSTR name)
{
    return name != nullptr && IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<uintptr_t>(name)) : 0;
}
