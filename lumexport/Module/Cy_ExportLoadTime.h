// The export library's load-time work (Cy_ExportLoadTime.cpp): load
// builds the class objects in the order of the class table, each with
// one reference its slot holds (one that cannot be allocated leaves its
// slot empty and its class unregistered); unload runs the list backwards,
// emptying each slot before dropping its reference. The keyword tables,
// keyword texts and the driver's failure title are constant data built
// with the library, and the member maps are built on first use.
#pragma once

// The library runs these itself when it loads and unloads; tests call them
// to see a library that has unloaded.
void CyExportLoad();
void CyExportUnload();
bool CyExportLoaded();
