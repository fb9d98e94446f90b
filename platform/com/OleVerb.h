// The verbs a control offers its host (IOleObject::EnumVerbs): the OLEVERB
// record, its enumerator IEnumOLEVERB and a helper that makes one over a
// list, for controls written in this process.
//
// Each OLEVERB that Next hands out carries its name in task memory: the
// caller frees every lpszVerbName with CoTaskMemFree, as with the system's
// enumerators.
#pragma once

#include "platform/com/ComBase.h"

#include <string>
#include <vector>

inline constexpr IID IID_IEnumOLEVERB = {0x00000104, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// OLEVERB attributes (grfAttribs).
enum : DWORD {
    OLEVERBATTRIB_NEVERDIRTY = 0x1,
    OLEVERBATTRIB_ONCONTAINERMENU = 0x2,
};

struct OLEVERB {
    LONG lVerb;
    LPOLESTR lpszVerbName;
    DWORD fuFlags;     // menu flags (MF_*) for the verb's menu item
    DWORD grfAttribs;  // OLEVERBATTRIB_*
};

class IEnumOLEVERB : public IUnknown {
public:
    // S_OK when `count` verbs were given, S_FALSE when the list ran out
    // first; `fetched` may be null only when count is 1.
    virtual HRESULT Next(ULONG count, OLEVERB* verbs, ULONG* fetched) = 0;
    // S_FALSE when fewer than `count` verbs were left to pass.
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    // A second enumerator at the same place in the same list.
    virtual HRESULT Clone(IEnumOLEVERB** copy) = 0;

protected:
    ~IEnumOLEVERB() = default;
};

namespace plat {

// One verb of a list CreateVerbEnumerator enumerates.
struct OleVerbEntry {
    LONG verb = 0;
    std::u16string name;
    DWORD flags = 0;
    DWORD attributes = 0;
};

// A new enumerator (one reference) over a copy of `verbs`, in their order.
HRESULT CreateVerbEnumerator(std::vector<OleVerbEntry> verbs, IEnumOLEVERB** enumerator);

}  // namespace plat
