// The media player's keyword tables.
#include "lumolewidgets/Media/Cy_MediaKeywords.h"

// Builds the player's constant keyword tables; index 1 turns "positionchange" into
// "oncurrenttimechanged", so a new event needs rows in both.
const Cy_StyleEnumInfo g_Enum_EventMediaOgn{{"playstatechange", 0, 0}, {"positionchange", 1, 0}, {"error", 2, 0}};
const Cy_StyleEnumInfo g_Enum_EventMedia{{"onplaystatuschanged", 0, 0}, {"oncurrenttimechanged", 1, 0}, {"onerror", 2, 0}};
const Cy_StyleEnumInfo g_Enum_EventUIMode{{"invisible", 0, 0}, {"none", 1, 0}};
