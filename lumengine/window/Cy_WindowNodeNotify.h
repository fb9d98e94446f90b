// The two engine codes that reach into the scene: a node's deferred
// notification (0x703) and the hover re-evaluation after a wheel turn
// (0x700). The node is named by its element handle, never by pointer, so
// a notification for a node that went in the meantime is dropped; the
// scene graph installs the resolver that finds the node and runs it.
#pragma once

#include <cstdint>

namespace lumrt {

class Cy_Window;

struct Cy_WindowSceneHooks {
    // Runs the notification on the node of elementHandle; false when no
    // such node lives (nothing runs).
    bool (*notifyNode)(Cy_Window* window, intptr_t elementHandle, intptr_t event, intptr_t argument) = nullptr;
    // Re-evaluates the hovered element at a client point.
    void (*hoverAt)(Cy_Window* window, int x, int y) = nullptr;
};

Cy_WindowSceneHooks& CyWindowSceneHooks();

// 0x703: block is a CyMemAlloc block of two words (event, argument),
// freed here whether or not the node still lives.
void CyWindowNotifyNode(Cy_Window* window, intptr_t elementHandle, intptr_t block);
void CyWindowHoverAt(Cy_Window* window, int x, int y);

}  // namespace lumrt
