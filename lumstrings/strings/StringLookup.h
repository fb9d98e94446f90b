// Where CString::LoadString finds its strings. The string tables belong to
// the window framework (lummfc), which stands on this library; it installs
// its lookup as it loads, so that the strings stay complete on their own
// and a program without the framework simply finds no string.
#pragma once

#include "platform/window/WinDef.h"

namespace lummfc {

class StringLookup {
public:
    virtual ~StringLookup() = default;
    // The string `id` of the module's table; null when it has none.
    virtual const char16_t* Find(HINSTANCE module, UINT id) const = 0;
    // The string `id` of the current resource module, then of the
    // application's; null when neither has it.
    virtual const char16_t* Find(UINT id) const = 0;
};

// The lookup LoadString asks (not owned); null, the start, finds nothing.
void SetStringLookup(const StringLookup* lookup);
const StringLookup* GetStringLookup();

}  // namespace lummfc
