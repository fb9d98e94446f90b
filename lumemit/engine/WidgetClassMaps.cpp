// The frame and tray classes' maps from the component library's class
// table (WidgetClassMaps.h).
#include "lumemit/engine/WidgetClassMaps.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "platform/module/Module.h"

#include <cstring>
#include <mutex>
#include <string>

namespace lumemit {

namespace {

constexpr const char* kWidgetsModule = "lumwidgets.dll";

// The library's table once it loaded; the library stays loaded until the
// process ends, as the maps point into it. A load that fails is tried
// again at the next question (the module folder may have been set since).
struct WidgetsTable {
    std::mutex lock;
    bool loaded = false;
    Cy_InnerClassExports exports{};
};

WidgetsTable& Table()
{
    static auto* table = new WidgetsTable;  // outlives the static destructors of callers
    return *table;
}

plat::ModuleHandle LoadWidgets()
{
    if (plat::ModuleHandle module = plat::LoadModule(kWidgetsModule))
        return module;
    const std::string folder = plat::ModuleFolder();
    plat::SetModuleFolder(nullptr);
    plat::ModuleHandle module = plat::LoadModule(kWidgetsModule);
    plat::SetModuleFolder(folder.c_str());
    return module;
}

// The table's functions, or null when the library is not there.
const Cy_InnerClassExports* Exports()
{
    WidgetsTable& table = Table();
    std::lock_guard hold(table.lock);
    if (!table.loaded) {
        plat::ModuleHandle module = LoadWidgets();
        if (!module)
            return nullptr;
        if (CyGetInnerClassExports(module, table.exports) < 0) {
            plat::FreeModule(module);
            return nullptr;
        }
        table.loaded = true;
    }
    return &table.exports;
}

}  // namespace

Cy_ObjectMapPtr WidgetClassMap(const char* className)
{
    const Cy_InnerClassExports* exports = Exports();
    if (!exports || !className)
        return Cy_ObjectMapPtr();
    const int32_t count = exports->getCount();
    for (int32_t i = 0; i < count; ++i) {
        const char* name = exports->getName(i);
        if (!name || std::strcmp(name, className) != 0)
            continue;
        // The row's class object is the class's singleton, not a new one.
        const Cy_ClassObjectBase* classObject = exports->create(i);
        return classObject ? classObject->GetInstanceObjPropertyMap() : Cy_ObjectMapPtr();
    }
    return Cy_ObjectMapPtr();
}

}  // namespace lumemit
