// The singletons of the IDE shell: each is made by its getter on first use
// and kept in one global; a failed allocation answers null and is tried
// again at the next call. One exit handler deletes all that exist, the
// file items closed first (documents released, files let go); the lock list
// frees only its own entries (the handles close with the process).
#include "lumide/shell/Singletons.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/options/CQDLineMarkersFileItem.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/CQDOptionsFileItem.h"

#include <cstdlib>
#include <new>

namespace {

struct Singletons {
    Cy_ObjectPtrT<CTiFileItem> configure;
    Cy_ObjectPtrT<CQDLineMarkersFileItem> lineMarkers;
    Cy_ObjectPtrT<CQDOptionsFileItem> projectEnvironment;
    CQDFileLockManager* locks = nullptr;
};

Singletons g_singletons;
bool g_exitHandlerSet = false;

void DeleteAtExit()
{
    lumide::DeleteShellSingletons();
}

void WatchExit()
{
    if (!g_exitHandlerSet) {
        g_exitHandlerSet = true;
        std::atexit(DeleteAtExit);
    }
}

template <class Item>
Item* GetItem(Cy_ObjectPtrT<Item>& slot)
{
    if (!slot) {
        slot = new Item;  // the objects' allocator answers null when out of memory
        WatchExit();
    }
    return slot.Get();
}

} // namespace

namespace lumide {

void DeleteShellSingletons()
{
    if (g_singletons.configure)
        g_singletons.configure->Close();
    if (g_singletons.lineMarkers)
        g_singletons.lineMarkers->Close();
    if (g_singletons.projectEnvironment)
        g_singletons.projectEnvironment->Close();
    g_singletons.configure = nullptr;
    g_singletons.lineMarkers = nullptr;
    g_singletons.projectEnvironment = nullptr;
    delete g_singletons.locks;
    g_singletons.locks = nullptr;
}

} // namespace lumide

CTiFileItem* GetConfigureFileItem()
{
    return GetItem(g_singletons.configure);
}

CQDLineMarkersFileItem* GetLineMarkersFileItem()
{
    return GetItem(g_singletons.lineMarkers);
}

CQDOptionsFileItem* CQDOptionsFileItem::GetInstance()
{
    return GetItem(g_singletons.projectEnvironment);
}

CQDFileLockManager* CQDFileLockManager::GetInstance()
{
    if (!g_singletons.locks) {
        g_singletons.locks = new (std::nothrow) CQDFileLockManager;
        WatchExit();
    }
    return g_singletons.locks;
}
