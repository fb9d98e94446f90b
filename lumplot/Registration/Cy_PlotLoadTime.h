// The chart library's load-time work: its sixteen class objects, built when
// the library loads and released when it unloads (Cy_PlotLoadTime.cpp).
//
// 1. Load builds the class objects in the library's own order: the Chart,
//    the axis, board and detail, the eight event infos, the legend, the
//    series and the series set, the title. Each is built with one reference,
//    which its slot holds; one that cannot be allocated leaves its slot
//    empty, and its class is then not registered.
// 2. The keyword tables are plain globals (Cy_ChartKeywords.cpp), built by
//    the loader before this list runs and before any export is called.
// 3. Unload runs the list backwards, emptying each slot before dropping its
//    reference, so the class table answers null afterwards.
#pragma once

// The library runs these itself when it loads and unloads; tests call them
// to see a library that has unloaded.
void CyPlotLoad();
void CyPlotUnload();
bool CyPlotLoaded();
