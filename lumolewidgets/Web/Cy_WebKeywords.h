// The web browser's keyword tables, exported constant tables: the control
// events it surfaces (g_Enum_EventMsieAxOrg) and, indexed alike, the script
// events they become (g_Enum_EventWeb: 0 "onerror", 1 "onloadcompleted",
// 2 "onusernotify"), and the "cookiesynctype" keywords ("none" 0,
// "always" 1).
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

extern const Cy_StyleEnumInfo g_Enum_EventMsieAxOrg;
extern const Cy_StyleEnumInfo g_Enum_EventWeb;
extern const Cy_StyleEnumInfo g_Enum_CookieSyncType;
