// The keyword and unit tables of the component libraries' property rows.
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"

const Cy_StyleEnumInfo g_Enum_ScrollDirection{{"vert", 0, 0}, {"horz", 1, 0}, {"vertical", 0, 0}, {"horizontal", 1, 0}};
const Cy_StyleEnumInfo g_Enum_WordWrapType{{"none", 16, 0}, {"char", 256, 0}, {"english", 64, 0}};
const Cy_StyleEnumInfo g_Enum_BackgroundImageMode{{"single", 0, 0}, {"quad", 1, 0}};
const Cy_StyleEnumInfo g_Enum_StrokeJoin{{"bevel", 2, 0}, {"miter", 0, 0}, {"round", 1, 0}};
const Cy_StyleEnumInfo g_Enum_StrokeCap{{"flat", 0, 0}, {"round", 2, 0}, {"square", 1, 0}};
// The object library is loaded, and its tables built, before this one.
const Cy_StyleEnumInfo g_Enum_LocaleCodeStyle(g_Enum_LocaleCode);

const Cy_UnitInfo g_Unit_Point(1, "px", -65536.0, 65536.0, 0.0, 0);
