// The wrapped-component library's class table and the five exports over
// it: twelve rows, the media player's (rows 0-3, classes this library does
// not hold yet: their class object is null, which the registry skips) and
// the web browser's with its three event infos (rows 4-7) before the Flash
// player and its three event infos (rows 8-11). Components are group 6, event infos group 2.
//
// The index counts as unsigned, so a negative one lies outside the table;
// outside it the name and the class object are null (Cy_InnerClassTable.h).
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumolewidgets/Flash/Cy_FlashEventInfos.h"
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "lumolewidgets/Web/Cy_WebBrowser.h"
#include "lumolewidgets/Web/Cy_WebEventInfos.h"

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
    AbsentRow("MediaPlayer", 0, CY_CLASSGROUP_COMPONENT),
    AbsentRow("MediaPlayStateChangedEventInfo", 0, CY_CLASSGROUP_EVENTINFO),
    AbsentRow("MediaCurrentTimeChangedEventInfo", 0, CY_CLASSGROUP_EVENTINFO),
    AbsentRow("MediaErrorEventInfo", 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("WebBrowser", Cy_WebBrowser, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("WebLoadCompEventInfo", Cy_WebLoadCompEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("WebErrorEventInfo", Cy_WebErrorEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("WebTitleChangeEventInfo", Cy_WebTitleChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FlashPlayer", Cy_FlashPlayer, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("FlashProgressEventInfo", Cy_FlashProgressEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FlashReadyStateChangeEventInfo", Cy_FlashReadyStateChangeEventInfo, 0,
                       CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("FlashFSCommandEventInfo", Cy_FlashFSCommandEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
};
static_assert(kInnerClassRows.size() == 12);

}  // namespace

CY_EXPORT_INNER_CLASSES(kInnerClassRows)
