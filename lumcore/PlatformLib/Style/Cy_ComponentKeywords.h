// Keyword and unit tables that the component libraries' property rows name
// and that no style value of this library reads itself. They live here so
// that every library loaded into the process shares one copy: a row stores
// only the table's address, and a library that defined its own copy would
// interpose it silently.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include "lumbase/object/Cy_EnumTables.h"

// A scroll bar's or slider's direction: "vert" and "vertical" 0, "horz"
// and "horizontal" 1 (the short names are the ones printed).
extern const Cy_StyleEnumInfo g_Enum_ScrollDirection;

// How a label wraps its text: "none" 16, "char" 256, "english" 64, the
// layout flags the text drawing takes. Callers read an unknown keyword as
// 16, "none".
extern const Cy_StyleEnumInfo g_Enum_WordWrapType;

// How a button draws its image over the background: "single" 0 (once, at
// its alignment) or "quad" 1 (one quarter of the image per state).
extern const Cy_StyleEnumInfo g_Enum_BackgroundImageMode;

// Line joins and line caps of drawn shapes, in the rasteriser's codes:
// joins "miter" 0, "round" 1, "bevel" 2; caps "flat" 0, "square" 1,
// "round" 2.
extern const Cy_StyleEnumInfo g_Enum_StrokeJoin;
extern const Cy_StyleEnumInfo g_Enum_StrokeCap;

// The locale names of g_Enum_LocaleCode as a locale row that a style sheet
// can set reads them: a view of that table, so they fold case as it does.
extern const Cy_StyleEnumInfo g_Enum_LocaleCodeStyle;

// Points and offsets (a pushed button's drawing offset, item heights):
// "px" from -65536 to 65536.
extern const Cy_UnitInfo g_Unit_Point;
