// Pictures and other data resources linked into a library: the table
// cmake/TiResources.cmake writes from a folder of files (<TYPE>/<id>.<any>)
// registered under the library's module, then found by id and type
// through the current resource module as every resource is
// (FindResourceW, LoadResource, LockResource, SizeofResource).
//
// A type folder named as one of Win32's types (BITMAP, ICON, RCDATA, HTML,
// or its number) is that numbered type; any other name (PNG, JTHEME) is a
// named type, compared without case.
#pragma once

#include "lummfc/resource/ResourceModule.h"

#include <cstddef>

struct LINKEDRESOURCEROW {
    const char* type;
    int id;
    const unsigned char* data;
    size_t size;
};

namespace lummfc {

// The rows are kept by reference (the library's linked-in table).
void RegisterLinkedResources(HINSTANCE module, const LINKEDRESOURCEROW* rows, size_t count);
// Resource `id` of `type` in the current resource module, else in the
// application's; null when neither has it.
const ResourceBlock* FindLinkedResource(UINT id, LPCWSTR type);

}  // namespace lummfc
