// The ActiveX host library's load-time work (Cy_OleHostLoadTime.cpp):
// load builds the class objects, the ActiveX component's first and then
// the Plugin's, each with one reference its slot holds (one that cannot be
// allocated leaves its slot empty and its class unregistered); the class
// maps are built on first use, not at load. Unload runs the list
// backwards, the Plugin first, emptying each slot before dropping its
// reference and emptying each class's download list.
#pragma once

// The library runs these itself when it loads and unloads; tests call them
// to see a library that has unloaded.
void CyOleHostLoad();
void CyOleHostUnload();
bool CyOleHostLoaded();
