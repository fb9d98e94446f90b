// Accelerator tables (AcceleratorTable.h).
#include "lummfc/resource/AcceleratorTable.h"

#include "lummfc/resource/ResourceModule.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

// One handle per registered table, made on its first load.
struct AcceleratorHandles {
    std::mutex lock;
    // Keyed by the rows' address and count, not by module and id, so the same rows registered
    // under two ids share one handle.
    std::map<std::pair<const void*, size_t>, HACCEL> made;
};

AcceleratorHandles& Handles()
{
    static auto* handles = new AcceleratorHandles;  // outlives the static destructors of callers
    return *handles;
}

}  // namespace

HACCEL LoadAcceleratorsW(HINSTANCE module, LPCWSTR name)
{
    // Searches the given module only; LoadAcceleratorsFromModules picks the module beforehand.
    const lummfc::ResourceBlock* block = lummfc::FindResourceBlock(module, RT_ACCELERATOR, name);
    if (!block || !block->data || block->size == 0)
        return nullptr;
    AcceleratorHandles& handles = Handles();
    std::lock_guard hold(handles.lock);
    // A first load inserts a null handle here and fills it under the lock, so two threads can't
    // both create the table. If creation fails the null stays, and the next load tries again.
    HACCEL& handle = handles.made[{block->data, block->size}];
    // The block's size counts ACCEL rows, not bytes, as RegisterAcceleratorTable stored it.
    if (!handle)
        handle = CreateAcceleratorTableW(static_cast<const ACCEL*>(block->data), static_cast<int>(block->size));
    return handle;
}

namespace lummfc {

void RegisterAcceleratorTable(HINSTANCE module, int id, const ACCEL* rows, int count)
{
    if (rows && count > 0)
        RegisterResource(module, RT_ACCELERATOR, MAKEINTRESOURCEW(id), rows, static_cast<size_t>(count));
}

HACCEL LoadAcceleratorsFromModules(UINT id)
{
    LPCWSTR name = MAKEINTRESOURCEW(id);
    return LoadAcceleratorsW(AfxFindResourceHandle(name, RT_ACCELERATOR), name);
}

}  // namespace lummfc
