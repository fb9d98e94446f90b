// The ActiveX chart library's load-time work (Cy_PlotOleLoadTime.cpp):
// load empties the chart's download list and builds its class object with
// one reference its slot holds (one that cannot be allocated leaves the
// slot empty and the class unregistered); the chart's maps are built on
// first use, not at load. Unload runs the list backwards: the slot is
// emptied before its reference is dropped, then the download list.
#pragma once

// The library runs these itself when it loads and unloads; tests call them
// to see a library that has unloaded.
void CyPlotOleLoad();
void CyPlotOleUnload();
bool CyPlotOleLoaded();
