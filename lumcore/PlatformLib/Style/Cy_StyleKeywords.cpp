// Shared keyword tables of the style values.
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

const Cy_StyleEnumInfo g_Enum_BorderType{
    {"none", 6, 0},     {"solid", 1, 0},  {"double", 10, 0}, {"dotted", 5, 0},        {"dashed", 2, 0},
    {"groove", 11, 1},  {"ridge", 12, 1}, {"inset", 13, 1},  {"window-inset", 14, 1}, {"outset", 15, 1},
};

const char __EnumMultiDil[] = ",";
