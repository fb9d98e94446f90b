// The wrapped-component library's class table and the five exports over
// it: twelve rows, the media player and its three event infos (rows 0-3),
// the web browser's (rows 4-7, classes this library does not hold yet:
// their class object is null, which the registry skips), then the Flash
// player and its three event infos (rows 8-11). Components are group 6, event infos group 2.
//
// The index counts as unsigned, so a negative one lies outside the table;
// outside it the name and the class object are null (Cy_InnerClassTable.h).
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumolewidgets/Flash/Cy_FlashEventInfos.h"
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "lumolewidgets/Media/Cy_MediaEventInfos.h"
#include "lumolewidgets/Media/Cy_MediaPlayer.h"

#include <array>
#include <cstdint>

namespace {

// The class object of a row whose class is not in the library.
Cy_ClassObjectBase* NoClassObject()
{
    return nullptr;
}

constexpr Cy_InnerClassRow AbsentRow(const char* name, int32_t status, int32_t group)
{
    return Cy_InnerClassRow {name, &NoClassObject, status, group};
}

constexpr std::array kInnerClassRows = {
    CY_INNER_CLASS_ROW("MediaPlayer", Cy_MediaPlayer, 0, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("MediaPlayStateChangedEventInfo", Cy_MediaPlayStateChangedEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MediaCurrentTimeChangedEventInfo", Cy_MediaCurrentTimeChangedEventInfo, 0,
                       CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MediaErrorEventInfo", Cy_MediaErrorEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    AbsentRow("WebBrowser", 0x11, CY_CLASSGROUP_COMPONENT),
    AbsentRow("WebLoadCompEventInfo", 0x11, CY_CLASSGROUP_EVENTINFO),
    AbsentRow("WebErrorEventInfo", 0x11, CY_CLASSGROUP_EVENTINFO),
    AbsentRow("WebTitleChangeEventInfo", 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FlashPlayer", Cy_FlashPlayer, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("FlashProgressEventInfo", Cy_FlashProgressEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FlashReadyStateChangeEventInfo", Cy_FlashReadyStateChangeEventInfo, 0,
                       CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FlashFSCommandEventInfo", Cy_FlashFSCommandEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
};
static_assert(kInnerClassRows.size() == 12);

}  // namespace

CY_EXPORT_INNER_CLASSES(kInnerClassRows)
