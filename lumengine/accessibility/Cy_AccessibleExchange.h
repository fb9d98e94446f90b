// The runtime's in-process accessibility exchange, besides the handles of
// LresultFromObject (Cy_OleAcc.h): the object ids that events name served
// objects by, and the events raised, kept for clients in this process in
// the order they came.
//
// Object ids are small positive numbers, never reused while the process
// runs, listed from an object's first event until it is let go; an id a
// client kept afterwards names nothing. Everything here may be called
// from any thread; the objects themselves are used on their window's.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

namespace lumrt {

class Cy_WinAccessible;

struct Cy_AccessibleEventRecord {
    uint32_t event;
    HWND hwnd;
    LONG objectId;
    LONG child;
};

// The id of object, listed on first use; 0 once the ids ran out.
LONG CyAccessibleListObject(Cy_WinAccessible* object, LONG& id);
void CyAccessibleUnlistObject(LONG& id);
// The listed object of id (not counted), or null.
Cy_WinAccessible* CyAccessibleObjectOfId(LONG id);

// Keeps the event for this process's clients, then hands it to the window
// back end (NotifyWinEvent). The newest 2,048 to 4,096 events are kept
// while nobody takes them.
void CyAccessibleRaiseEvent(uint32_t event, HWND hwnd, LONG objectId, LONG child);
// The events raised since the last call, oldest first.
LUMRT_API std::vector<Cy_AccessibleEventRecord> CyTakeAccessibleEvents();

// Makes the runtime's exchange the window layer's accessibility client.
// The library does it as it loads; a program that also loads another
// engine calls it again once both are up, so that only the runtime's
// stays registered.
LUMRT_API void CyRegisterAccessibleClient();

}  // namespace lumrt
