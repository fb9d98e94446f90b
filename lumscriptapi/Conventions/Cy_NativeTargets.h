// Where natives find what they act on: the running application of the
// current context, a window by its handle, a node by its element handle,
// and how new handles are drawn.
//
// Handles are drawn from the object's address, (address >> 2) times
// 0x9E3779B1 modulo 2^32. On a 64-bit address space two live objects can
// draw the same number, so the drawn number is only a start: it steps on
// to the next non-zero number its map does not hold, and the map stays
// the one way from a handle to its object.
//
// A node destroyed while unlinked keeps its map entry until the pre-render
// thread frees it (its handle still resolves in the map), but the node may
// be freed at any moment from then on. The module remembers such handles,
// and CyFindElementNode gives null for them, so no native touches a node
// the pre-render thread may be freeing. The record of a handle goes when
// the handle is drawn again or the map no longer holds it.
#pragma once

#include <cstdint>

namespace lumrt {

class Cy_PlatformGlobal;
class Cy_SGNode;
class Cy_Window;

// The application of the current context, or null.
Cy_PlatformGlobal* CyGetPlatformGlobal();

// The window registered under handle, or null (script thread only).
Cy_Window* CyFindWindow(int32_t handle);

// The node registered under handle, or null (also for handle 0, negative
// handles never drawn, removed handles and nodes destroyed while
// unlinked). The map is read under the element-handle lock, held for the
// one lookup, unless a recent look-up of the handle stands: the map has
// had no change since.
Cy_SGNode* CyFindElementNode(int32_t handle);
// The same, null also for a node bound to no window.
Cy_SGNode* CyFindBoundElementNode(int32_t handle);

// The number an address draws (before stepping).
int32_t CyHandleFromAddress(const void* object);

// Registers node under the first free non-zero number from its address's
// draw, inside one hold of the lock; the handle, or 0 when no memory is
// left for the entry.
int32_t CyRegisterElementNode(Cy_SGNode* node);

// The first free non-zero window handle from window's draw (the caller
// registers it before drawing another).
int32_t CyDrawWindowHandle(const Cy_Window* window);

// Records that node, registered under handle, was destroyed while
// unlinked: from now on it is not found.
void CyForgetDestroyedElementNode(int32_t handle, Cy_SGNode* node);

}  // namespace lumrt
