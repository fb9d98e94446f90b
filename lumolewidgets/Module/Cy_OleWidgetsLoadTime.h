// The wrapped-component library's load-time work
// (Cy_OleWidgetsLoadTime.cpp): load builds the class objects of the Flash
// player's three event infos, then the player's, then the same for the
// media player, each with one reference
// its slot holds (one that cannot be allocated leaves its slot empty and
// its row unregistered). The keyword tables are constant data and the
// class maps are built on first use, not at load. Unload runs the list
// backwards, emptying each slot before dropping its reference.
#pragma once

// The library runs these itself when it loads and unloads; tests call them
// to see a library that has unloaded.
void CyOleWidgetsLoad();
void CyOleWidgetsUnload();
bool CyOleWidgetsLoaded();
