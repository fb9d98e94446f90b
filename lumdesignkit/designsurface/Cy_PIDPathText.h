// The path text of a graphic-path edit: the trackers read from the
// engine's parsed path data, and the text printed back from them. Free of
// any window so that it is tested and fuzzed alone.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumdesignkit/designsurface/Cy_GraphicPathTracker.h"

#include <string>
#include <vector>

class Cy_PathData;

using Cy_GraphicPathTrackerList = std::vector<Cy_ObjectPtrT<Cy_GraphicPathTracker>>;

// The origin tracker, then one tracker per segment, each with the one
// before it as previous. 0 when the data holds no segment list (the origin
// alone is left).
int LoadPathTrackers(const Cy_PathData* data, Cy_GraphicPathLayout* layout, Cy_GraphicPathTrackerList& out);

// Every tracker's fragment in order, each with the tracker before it.
Cy_XString PrintPathText(const Cy_GraphicPathTrackerList& trackers);
