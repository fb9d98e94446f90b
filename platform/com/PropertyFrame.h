// Property pages: the page list a control names (ISpecifyPropertyPages,
// CAUUID) and the frame that would show them (OleCreatePropertyFrame).
//
// There is no property-page UI in the runtime. The frame hands what it was
// given (caption, objects, page ids) to a hook the process sets, a test
// among others, and answers S_OK; with no hook set nothing happens.
#pragma once

#include "platform/com/ComBase.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr IID IID_ISpecifyPropertyPages = {
    0xB196B28B, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

// A counted array of GUIDs; pElems comes from CoTaskMemAlloc and the
// receiver frees it with CoTaskMemFree.
struct CAUUID {
    ULONG cElems;
    GUID* pElems;
};

class ISpecifyPropertyPages : public IUnknown {
public:
    virtual HRESULT GetPages(CAUUID* pages) = 0;

protected:
    ~ISpecifyPropertyPages() = default;
};

// Fills `pages` with a task-memory copy of `ids`: E_POINTER for null,
// E_OUTOFMEMORY (an empty list) when the copy cannot be had. An empty
// `ids` gives a count of 0 and a null array.
HRESULT FillCauuid(CAUUID* pages, const std::vector<GUID>& ids);

// The objects are not held past the call: the hook adds a reference to any
// it keeps. E_INVALIDARG for a nonzero count with a null array.
HRESULT OleCreatePropertyFrame(HWND owner, UINT x, UINT y, LPCOLESTR caption, ULONG objectCount, IUnknown** objects,
                               ULONG pageCount, const CLSID* pages, LCID locale, DWORD reserved,
                               void* reservedPointer);

namespace plat {

// What OleCreatePropertyFrame was asked to show.
struct PropertyFrameRequest {
    HWND owner;
    UINT x;
    UINT y;
    std::u16string caption;
    std::vector<IUnknown*> objects;
    std::vector<CLSID> pages;
    LCID locale;
};
using PropertyFrameHook = std::function<void(const PropertyFrameRequest&)>;

// Sets the process's hook (an empty one removes it) and gives the one it
// replaces. The hook runs on the caller's thread.
PropertyFrameHook SetPropertyFrameHook(PropertyFrameHook hook);

}  // namespace plat
