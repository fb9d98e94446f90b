// The wrapped-component library's class table and the five exports over
// it: twelve rows, the media player and its three event infos (rows 0-3),
// the web browser and its three event infos (rows 4-7), then the Flash
// player and its three event infos (rows 8-11). Components are group 6, event infos group 2.
//
// The index counts as unsigned, so a negative one lies outside the table;
// outside it the name and the class object are null (Cy_InnerClassTable.h).
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumolewidgets/Flash/Cy_FlashEventInfos.h"
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "lumolewidgets/Media/Cy_MediaEventInfos.h"
#include "lumolewidgets/Media/Cy_MediaPlayer.h"
#include "lumolewidgets/Web/Cy_WebBrowser.h"
#include "lumolewidgets/Web/Cy_WebEventInfos.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array kInnerClassRows = {
    CY_INNER_CLASS_ROW("MediaPlayer", Cy_MediaPlayer, 0, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("MediaPlayStateChangedEventInfo", Cy_MediaPlayStateChangedEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MediaCurrentTimeChangedEventInfo", Cy_MediaCurrentTimeChangedEventInfo, 0,
                       CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("MediaErrorEventInfo", Cy_MediaErrorEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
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
