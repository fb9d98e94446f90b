// Keyword tables shared by several style values and the components that
// use them.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include "lumbase/object/Cy_EnumTables.h"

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

// The words an anchor text is made of: the four sides (1 left, 2 top,
// 4 right, 8 bottom, the bits of the sides they anchor), "all" 15 and
// "none" 0. Tools offer them for the anchor property; the anchor value
// itself reads its text and ignores other words.
extern const Cy_StyleEnumInfo g_Enum_AnchorSubChild;

// Units of the component's measured properties, for the tools that edit
// them; the values are not clamped to the limits. The second position form
// measures in "px" (0 to 65536) or "%" (0 to 100); a position step is a
// bare number from -1 (every step) up; opacity a bare number from 0 to 100.
// "undefined" is the unit text of a bare number.
extern const Cy_UnitInfo g_Unit_Position2Type;
extern const Cy_UnitInfo g_Unit_PositionStep;
extern const Cy_UnitInfo g_Unit_Opacity;
// The factor of a blur, glow or shadow: a bare number from 0 to 128; the
// shadow's offset in "px" from -65536 to 65536. Sizes (bar heights,
// minimised sizes) measure in "px" from 0 to 65536.
extern const Cy_UnitInfo g_Unit_Blur;
extern const Cy_UnitInfo g_Unit_Glow;
extern const Cy_UnitInfo g_Unit_Shadow;
extern const Cy_UnitInfo g_Unit_ShadowOffset;
extern const Cy_UnitInfo g_Unit_Size;
