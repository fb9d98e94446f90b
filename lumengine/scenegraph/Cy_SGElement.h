// The scene graph's view of script elements. A node's element is the
// script layer's persistent handle, opaque here: the scene graph only asks
// whether two elements stand for one script object and hands an element
// back for disposal. The script layer installs both answers; until it does,
// elements compare by address and disposal forgets them.
//
// Disposal is the script layer's to place: persistent handles may be reset
// only on the script thread, so its disposer resets at once there and posts
// the handle back to that thread from anywhere else.
#pragma once

#include "lumengine/LumEngineExport.h"

namespace lumrt {

struct Cy_SGElement;

struct Cy_SGElementHooks
{
    // Non-zero when a and b stand for one script object; null for null.
    int (*same)(const Cy_SGElement* a, const Cy_SGElement* b) = nullptr;
    void (*dispose)(Cy_SGElement* element) = nullptr;
};

// Installs the hooks (a null member keeps the default); the script layer
// does this once before nodes exist.
LUMRT_API void CySGSetElementHooks(const Cy_SGElementHooks& hooks);
LUMRT_API int CySGSameElement(const Cy_SGElement* a, const Cy_SGElement* b);
LUMRT_API void CySGDisposeElement(Cy_SGElement* element);

}  // namespace lumrt
