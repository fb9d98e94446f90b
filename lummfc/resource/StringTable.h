// String tables as code: what a resource script's STRINGTABLE holds, as
// rows of id and text registered under a module. CString::LoadString and
// LoadStringW read them; lookups follow the current resource module, then
// the application's (ResourceModule.h).
#pragma once

#include "platform/window/WinDef.h"

struct STRINGTABLEROW {
    UINT id;
    LPCWSTR text;
};

// Copies string `id` of `module` into `buffer` (cut to maxCount - 1 units
// and ended by 0) and answers its length; 0 when there is none. With
// maxCount 0, *buffer is set to point at the read-only text itself.
int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int maxCount);

namespace lummfc {

// The rows are kept by reference (a library's static table); a later row
// with the same id replaces an earlier one.
void RegisterStringTable(HINSTANCE module, const STRINGTABLEROW* rows, int count);
// Forgets every string of the module (RemoveModuleResources calls it).
void ForgetStringTable(HINSTANCE module);
// The text of string `id` in that module only, or null.
LPCWSTR FindString(HINSTANCE module, UINT id);

}  // namespace lummfc
