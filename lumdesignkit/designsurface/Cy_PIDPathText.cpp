// The path text of a graphic-path edit, read and printed.
#include "lumdesignkit/designsurface/Cy_PIDPathText.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathSegment.h"
#include "lumcore/PlatformLib/Style/Cy_PathData.h"

// Turns parsed path data into a list of trackers and prints such a list back as text. Both
// directions walk the list in order and hand a tracker its predecessor, so the order of the list
// is part of its meaning.
int LoadPathTrackers(const Cy_PathData* data, Cy_GraphicPathLayout* layout, Cy_GraphicPathTrackerList& out)
{
    out.clear();
    Cy_ObjectPtrT<Cy_GraphicPathTracker> origin(new Cy_GraphicPathTracker(layout));
    (void)origin->InitFromValues(CYGPTRCK_ORIGIN, 0, 0, 0, 0, 0, 0, nullptr);
    out.push_back(origin);
    const Cy_GraphicPathData* path = data ? data->GetPathObject() : nullptr;
    // Null data and data without a path object both end here, with the origin already in the list.
    if (!path)
        return 0;
    for (int i = 0; i < path->Count(); ++i) {
        const Cy_GraphicPathSegmentPtr segment = path->GetSegment(i);
        Cy_ObjectPtrT<Cy_GraphicPathTracker> tracker(new Cy_GraphicPathTracker(layout));
        (void)tracker->InitFromSegment(-1, segment.Get(), out.back().Get());
        // Appended after its set-up, because out.back() must still be the predecessor while the
        // segment is read.
        out.push_back(tracker);
    }
    return 1;
}

Cy_XString PrintPathText(const Cy_GraphicPathTrackerList& trackers)
{
    std::string text;
    const Cy_GraphicPathTracker* previous = nullptr;
    for (const auto& tracker : trackers) {
        text += tracker->ToPathText(previous);
        previous = tracker.Get();
    }
    return Cy_XString(text.c_str());
}
