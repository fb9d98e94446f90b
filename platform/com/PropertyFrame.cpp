// The page list helper and the property frame's hand-off to its hook.
#include "platform/com/PropertyFrame.h"

#include <cstring>
#include <mutex>

namespace {

// Holds one process-wide hook and passes property page requests to it, beside a helper that copies
// page ids into task memory. SetPropertyFrameHook swaps the hook under the slot's mutex;
// OleCreatePropertyFrame copies it under the same mutex and calls the copy. A replaced hook can
// therefore still be running, or about to run, on another thread.
struct HookSlot {
    std::mutex mutex;
    plat::PropertyFrameHook hook;
};

HookSlot& Slot()
{
    static HookSlot* slot = new HookSlot;  // outlives static destructors of callers
    return *slot;
}

}  // namespace

HRESULT FillCauuid(CAUUID* pages, const std::vector<GUID>& ids)
{
    if (!pages)
        return E_POINTER;
    // Cleared before any later return, so a failed call leaves nothing to free.
    pages->cElems = 0;
    pages->pElems = nullptr;
    if (ids.empty())
        return S_OK;
    auto* copy = static_cast<GUID*>(CoTaskMemAlloc(ids.size() * sizeof(GUID)));
    if (!copy)
        return E_OUTOFMEMORY;
    std::memcpy(copy, ids.data(), ids.size() * sizeof(GUID));
    pages->cElems = ULONG(ids.size());
    pages->pElems = copy;
    return S_OK;
}

HRESULT OleCreatePropertyFrame(HWND owner, UINT x, UINT y, LPCOLESTR caption, ULONG objectCount, IUnknown** objects,
                               ULONG pageCount, const CLSID* pages, LCID locale, DWORD /*reserved*/,
                               void* /*reservedPointer*/)
{
    if ((objectCount != 0 && !objects) || (pageCount != 0 && !pages))
        return E_INVALIDARG;
    plat::PropertyFrameHook hook;
    {
        std::lock_guard lock(Slot().mutex);
        hook = Slot().hook;
    }
    if (!hook)
        return S_OK;
    // A null caption becomes an empty string, since a u16string must not be built from null.
    plat::PropertyFrameRequest request {owner, x, y, caption ? std::u16string(caption) : std::u16string(), {}, {},
                                        locale};
    // Copies the pointers without AddRef; the caller's references must last through the hook.
    if (objectCount != 0)
        request.objects.assign(objects, objects + objectCount);
    if (pageCount != 0)
        request.pages.assign(pages, pages + pageCount);
    // Run outside the lock, so a hook may set another hook.
    hook(request);
    return S_OK;
}

plat::PropertyFrameHook plat::SetPropertyFrameHook(PropertyFrameHook hook)
{
    std::lock_guard lock(Slot().mutex);
    // After the swap the parameter holds the previous hook, which is what gets returned.
    std::swap(Slot().hook, hook);
    return hook;
}
