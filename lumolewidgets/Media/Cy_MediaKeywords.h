// The media player's keyword tables, exported constant tables: the
// control events it surfaces (g_Enum_EventMediaOgn) and the script events
// they become (g_Enum_EventMedia), indexed alike (0 play state, 1
// position, 2 error), and the "screenmode" keywords of its row
// (g_Enum_EventUIMode).
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

extern const Cy_StyleEnumInfo g_Enum_EventMediaOgn;
extern const Cy_StyleEnumInfo g_Enum_EventMedia;
extern const Cy_StyleEnumInfo g_Enum_EventUIMode;
