// Menu tables (MenuTable.h).
#include "lummfc/resource/MenuTable.h"

#include "lummfc/resource/ResourceModule.h"

namespace lummfc {

// Registers menu rows twice, because loading takes two steps: the framework's registry tells which
// module holds the menu, and LoadMenuW then builds it from the window layer's table.
void RegisterMenuTable(HINSTANCE module, int id, const MENUTABLEROW* rows, int count)
{
    if (!rows || count <= 0)
        return;
    plat::RegisterMenuTable(module, id, rows, count);
    RegisterResource(module, RT_MENU, MAKEINTRESOURCEW(id), rows, static_cast<size_t>(count));
}

HMENU LoadMenuFromModules(UINT id)
{
    LPCWSTR name = MAKEINTRESOURCEW(id);
    return LoadMenuW(AfxFindResourceHandle(name, RT_MENU), name);
}

}  // namespace lummfc
