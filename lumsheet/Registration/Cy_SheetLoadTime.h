// The grid library's load-time work: the class objects it builds when it
// loads and releases when it unloads, in one ordered list
// (Cy_SheetLoadTime.cpp), the same way the component library does its own
// (lumwidgets/Framework/Cy_LoadSteps.h, whose builder it uses). The
// keyword tables and texts are the library's static data and need no step.
#pragma once

// The library runs these itself; tests call them to see the library
// unloaded. Load runs the list once (again only after an unload).
void CySheetLoad();
void CySheetUnload();
bool CySheetLoaded();
