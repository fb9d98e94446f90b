// The Flash player's keyword tables, exported constant tables: the
// "quality", "scalemode" and "alignmode" keywords of the property rows,
// and the control events the player surfaces (g_Enum_Event, whose value
// picks the event-info class: 0 progress, 1 ready state, 2 FSCommand).
// The tables match keywords exactly; the player lowercases a script's
// text before it asks them.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

extern const Cy_StyleEnumInfo g_Enum_Quality;
extern const Cy_StyleEnumInfo g_Enum_Scalemode;
extern const Cy_StyleEnumInfo g_Enum_Alignmode;
extern const Cy_StyleEnumInfo g_Enum_Event;
