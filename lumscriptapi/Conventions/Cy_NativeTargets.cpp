// The look-ups of the application, windows and nodes, and the drawing of
// handles.
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"

#include "lumengine/platform/Cy_HandleMapT.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_WindowHandleManager.h"

namespace lumrt {

namespace {

// Handles of nodes destroyed while unlinked, with the node each named;
// touched on the script thread only.
Cy_HandleMapT<Cy_SGNode*> s_destroyedUnlinked;

// Past this many records the ones whose map entry has gone are swept.
constexpr int32_t kSweepAbove = 64;

// What recent look-ups found, by handle: an answer stands while the map
// has had no change since it was read (the map counts its changes), so a
// script that works on a set of nodes finds them with a load and no
// lock. Script thread only, like the records above.
struct RecentLookup {
    int32_t handle;
    Cy_SGNode* node;
    uint64_t changes;
};
constexpr uint32_t kRecentBits = 6;
RecentLookup s_recentLookups[1u << kRecentBits];

RecentLookup& RecentSlot(int32_t handle)
{
    // Handles are drawn by a multiplicative hash; their high bits mix best.
    return s_recentLookups[(static_cast<uint32_t>(handle) * 0x9E3779B1u) >> (32 - kRecentBits)];
}

Cy_SGNode* LookUpInMap(int32_t handle)
{
    Cy_ElementHandleMap& map = Cy_ElementHandleManager::s_ElementHandleMap;
    const uint64_t changes = map.Changes();
    RecentLookup& recent = RecentSlot(handle);
    if (recent.handle == handle && recent.changes == changes)
        return recent.node;
    // Read before the lock, the count can only be older than the map the
    // look-up sees: at worst the answer is looked up again next time.
    Cy_ElementHandleManager::Lock();
    Cy_SGNode** found = map.Lookup(handle);
    Cy_SGNode* node = found ? *found : nullptr;
    Cy_ElementHandleManager::Unlock();
    recent = {handle, node, changes};
    return node;
}

bool IsDestroyedUnlinked(int32_t handle, Cy_SGNode* node)
{
    if (!s_destroyedUnlinked.Count())
        return false;
    Cy_SGNode** recorded = s_destroyedUnlinked.Lookup(handle);
    return recorded && *recorded == node;
}

void SweepDestroyedUnlinked()
{
    int32_t gone[kSweepAbove];
    int32_t count = 0;
    s_destroyedUnlinked.ForEach([&](int32_t handle, Cy_SGNode*& node) {
        if (count == kSweepAbove)
            return;
        Cy_ElementHandleManager::Lock();
        Cy_SGNode** found = Cy_ElementHandleManager::s_ElementHandleMap.Lookup(handle);
        const bool same = found && *found == node;
        Cy_ElementHandleManager::Unlock();
        if (!same)
            gone[count++] = handle;
    });
    for (int32_t i = 0; i < count; ++i)
        s_destroyedUnlinked.Remove(gone[i]);
}

}  // namespace

Cy_PlatformGlobal* CyGetPlatformGlobal()
{
    return Cy_PlatformGlobal::GetPlatformGlobalFromCurrentContext();
}

Cy_Window* CyFindWindow(int32_t handle)
{
    if (!handle)
        return nullptr;
    Cy_ObjectPtrT<Cy_Window>* found = Cy_WindowHandleManager::s_WindowHandleMap.Lookup(handle);
    return found ? found->Get() : nullptr;
}

Cy_SGNode* CyFindElementNode(int32_t handle)
{
    if (!handle)
        return nullptr;
    Cy_SGNode* node = LookUpInMap(handle);
    if (node && IsDestroyedUnlinked(handle, node))
        return nullptr;
    return node;
}

Cy_SGNode* CyFindBoundElementNode(int32_t handle)
{
    Cy_SGNode* node = CyFindElementNode(handle);
    return node && node->GetWindow() ? node : nullptr;
}

int32_t CyHandleFromAddress(const void* object)
{
    const auto address = static_cast<uint64_t>(reinterpret_cast<intptr_t>(object) >> 2);
    return static_cast<int32_t>(static_cast<uint32_t>(address * 0x9E3779B1u));
}

int32_t CyRegisterElementNode(Cy_SGNode* node)
{
    int32_t handle = CyHandleFromAddress(node);
    Cy_ElementHandleManager::Lock();
    Cy_ElementHandleMap& map = Cy_ElementHandleManager::s_ElementHandleMap;
    while (handle == 0 || map.Lookup(handle))
        handle = static_cast<int32_t>(static_cast<uint32_t>(handle) + 1u);
    const bool inserted = map.Insert(handle, node);
    Cy_ElementHandleManager::Unlock();
    if (!inserted)
        return 0;
    // A number drawn again names the new node, whatever it named before.
    s_destroyedUnlinked.Remove(handle);
    return handle;
}

int32_t CyDrawWindowHandle(const Cy_Window* window)
{
    int32_t handle = CyHandleFromAddress(window);
    while (handle == 0 || Cy_WindowHandleManager::s_WindowHandleMap.Lookup(handle))
        handle = static_cast<int32_t>(static_cast<uint32_t>(handle) + 1u);
    return handle;
}

void CyForgetDestroyedElementNode(int32_t handle, Cy_SGNode* node)
{
    if (s_destroyedUnlinked.Count() >= kSweepAbove)
        SweepDestroyedUnlinked();
    s_destroyedUnlinked.Remove(handle);
    s_destroyedUnlinked.Insert(handle, node);
}

}  // namespace lumrt
