// Keyword tables shared by several style values and the components that
// use them.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

// Line styles: "none" 6, "solid" 1, "double" 10, "dotted" 5, "dashed" 2 and
// the five 3-D styles (flag 1) "groove" 11 to "outset" 15.
extern const Cy_StyleEnumInfo g_Enum_BorderType;

// Cursor shapes of the "cursor" property: "auto" -1, the Win32 system
// cursor identifiers from 32512 up, and 104 to 106 for the arrow, copy and
// no-drop shapes.
extern const Cy_StyleEnumInfo g_Enum_CursorType;
// How a background image repeats or stretches, and whether it scrolls.
extern const Cy_StyleEnumInfo g_Enum_BackgroundRepeat;
extern const Cy_StyleEnumInfo g_Enum_BackgroundAttachment;

// The separator between the keywords of a keyword set.
extern const char __EnumMultiDil[];

// The component's keyword values: which position form is authoritative,
// how a tooltip shows, and what may be dropped on a component (bit masks).
extern const Cy_StyleEnumInfo g_Enum_PositionUsingType;
extern const Cy_StyleEnumInfo g_Enum_TooltipType;
extern const Cy_StyleEnumInfo g_Enum_DropFormatType;
