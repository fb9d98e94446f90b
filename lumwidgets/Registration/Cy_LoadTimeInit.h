// The library's load-time work: what runs when the library loads, and is
// undone when it unloads, in one ordered list (Cy_LoadTimeInit.cpp), taken
// by the runner of Framework/Cy_LoadSteps.h.
//
// 1. The list runs unit by unit, in the alphabetical order of the units'
//    names (Alert, ApplicationMenu, Button, Calendar, ...; the frames last),
//    never in the order the linker happens to lay the files out. Within a
//    unit: its class objects in the unit's order, then what the unit adds
//    of its own (keyword tables and the like).
// 2. Each class object is built and released as Cy_LoadSteps.h says: one
//    reference held by its slot, the slot emptied before that reference
//    goes, so the class table answers null after unload.
#pragma once

// The library runs these itself when it loads and unloads. Load runs the
// list once (again only after an unload); unload undoes what load did, in
// reverse order. Tests call them to see a library that has unloaded.
void CyWidgetsLoad();
void CyWidgetsUnload();
// Whether the load-time work has run and not been undone.
bool CyWidgetsLoaded();
