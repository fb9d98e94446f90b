// Cy_WinAccessible and Cy_WinCursorAccessible: the servers that hand the
// engine's accessible objects to accessibility clients, and the in-process
// exchange they use in place of the system's (there is no system
// accessibility service on this platform).
//
// A window answering a request for its accessible object hands it to
// CyLresultFromObject, which keeps a counted reference and answers a
// handle: a small positive number, never an address. A client turns the
// handle back into the object with CyObjectFromLresult (once). Events a
// server raises are kept in order for clients to read.
#pragma once

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

class Cy_WinAccessible : public Cy_Accessible {
public:
    using Cy_Accessible::Cy_Accessible;
    // The object itself stands for its client interface; *out is counted.
    int GetAccessibleInterface(void** out) override;
    void NotifyEvent(uint32_t event, int child) override;
};

// The caret's accessible object of a window.
class Cy_WinCursorAccessible : public Cy_WinAccessible {
public:
    using Cy_WinAccessible::Cy_WinAccessible;
};

struct CY_ACCESSIBLE_EVENT {
    uint32_t event;
    Cy_Accessible* accessible;  // not counted: for comparison only
    int child;
};

// Hands the object out for a request made with wParam; 0 when there is no
// object.
[[nodiscard]] LRESULT CyLresultFromObject(Cy_Accessible* accessible, WPARAM wParam);
// The object behind a handle, counted, and the handle is spent; null for an
// unknown handle or a wParam other than the request's.
Cy_Accessible* CyObjectFromLresult(LRESULT handle, WPARAM wParam);
// Events raised since the last call, oldest first.
std::vector<CY_ACCESSIBLE_EVENT> CyTakeAccessibleEvents();
