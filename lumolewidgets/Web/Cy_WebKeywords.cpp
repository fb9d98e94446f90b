// The web browser's keyword tables.
#include "lumolewidgets/Web/Cy_WebKeywords.h"

// A further event needs the same number in both event tables and its script name among the
// browser's property rows.
const Cy_StyleEnumInfo g_Enum_EventMsieAxOrg {
    {"navigateerror", 0, 0}, {"documentcomplete", 1, 0}, {"titlechange", 2, 0}};
const Cy_StyleEnumInfo g_Enum_EventWeb {{"onerror", 0, 0}, {"onloadcompleted", 1, 0}, {"onusernotify", 2, 0}};
const Cy_StyleEnumInfo g_Enum_CookieSyncType {{"none", 0, 0}, {"always", 1, 0}};
