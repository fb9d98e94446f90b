// The Flash player's keyword tables, entries in the order the design tools
// list them (the align modes keep "lefttop" after "bottom", where it has
// always been listed).
#include "lumolewidgets/Flash/Cy_FlashKeywords.h"

const Cy_StyleEnumInfo g_Enum_Quality{{"low", 0, 0}, {"autolow", 2, 0}, {"autohigh", 3, 0}, {"high", 1, 0}};
const Cy_StyleEnumInfo g_Enum_Scalemode{{"showall", 0, 0}, {"noborder", 1, 0}, {"exactfit", 2, 0}, {"noscale", 3, 0}};
const Cy_StyleEnumInfo g_Enum_Alignmode{
    {"center", 0, 0},      {"left", 1, 0},        {"right", 2, 0},        {"leftright", 3, 0},
    {"top", 4, 0},         {"topright", 6, 0},    {"lefttopright", 7, 0}, {"bottom", 8, 0},
    {"lefttop", 5, 0},     {"leftbottom", 9, 0},  {"rightbottom", 10, 0}, {"leftbottomright", 11, 0},
};
const Cy_StyleEnumInfo g_Enum_Event{{"onprogress", 0, 0}, {"onreadystatechange", 1, 0}, {"fscommand", 2, 0}};
