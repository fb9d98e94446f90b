// Shared keyword tables of the style values.
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

const Cy_StyleEnumInfo g_Enum_BorderType{
    {"none", 6, 0},     {"solid", 1, 0},  {"double", 10, 0}, {"dotted", 5, 0},        {"dashed", 2, 0},
    {"groove", 11, 1},  {"ridge", 12, 1}, {"inset", 13, 1},  {"window-inset", 14, 1}, {"outset", 15, 1},
};

const Cy_StyleEnumInfo g_Enum_CursorType{
    {"auto", -1, 0},         {"default", 32512, 0},   {"arrow", 104, 0},       {"pointer", 32649, 0},
    {"crosshair", 32515, 0}, {"hand", 32649, 0},      {"text", 32513, 0},      {"wait", 32514, 0},
    {"arrowwait", 32650, 0}, {"help", 32651, 0},      {"copy", 105, 256},      {"move", 32646, 0},
    {"no", 106, 0},          {"e-resize", 32644, 0},  {"w-resize", 32644, 0},  {"n-resize", 32645, 0},
    {"s-resize", 32645, 0},  {"ne-resize", 32643, 0}, {"nw-resize", 32642, 0}, {"se-resize", 32642, 0},
    {"sw-resize", 32643, 0},
};

const Cy_StyleEnumInfo g_Enum_BackgroundRepeat{
    {"repeat", 3, 0}, {"repeat-x", 1, 0}, {"repeat-y", 2, 0}, {"no-repeat", 0, 0}, {"stretch", 16, 0}, {"quad", 256, 0},
};

const Cy_StyleEnumInfo g_Enum_BackgroundAttachment{{"scroll", 0, 0}, {"fixed", 1, 0}};

const char __EnumMultiDil[] = ",";

const Cy_StyleEnumInfo g_Enum_PositionUsingType{{"position", 0, 0}, {"position2", 1, 0}};
const Cy_StyleEnumInfo g_Enum_TooltipType{{"default", 0, 0}, {"inplace", 128, 0}, {"hover", 32, 0}};
const Cy_StyleEnumInfo g_Enum_DropFormatType{{"UNICODETEXT", 1, 0}, {"TEXT", 2, 0}, {"CSV", 4, 0}, {"FILEDROP", 8, 0}};

const Cy_StyleEnumInfo g_Enum_AnchorSubChild{{"left", 1, 0},  {"top", 2, 0},  {"right", 4, 0},
                                             {"bottom", 8, 0}, {"all", 15, 0}, {"none", 0, 0}};

const Cy_UnitInfo g_Unit_Position2Type(2, "px", 0.0, 65536.0, 0.0, 0, "%", 0.0, 100.0, 0.0, 0);
const Cy_UnitInfo g_Unit_PositionStep(1, "undefined", -1.0, 65536.0, 0.0, 0);
const Cy_UnitInfo g_Unit_Opacity(1, "undefined", 0.0, 100.0, 0.0, 0);
const Cy_UnitInfo g_Unit_Blur(1, "undefined", 0.0, 128.0, 0.0, 0);
const Cy_UnitInfo g_Unit_Glow(1, "undefined", 0.0, 128.0, 0.0, 0);
const Cy_UnitInfo g_Unit_Shadow(1, "undefined", 0.0, 128.0, 0.0, 0);
const Cy_UnitInfo g_Unit_ShadowOffset(1, "px", -65536.0, 65536.0, 0.0, 0);
const Cy_UnitInfo g_Unit_Size(1, "px", 0.0, 65536.0, 0.0, 0);
