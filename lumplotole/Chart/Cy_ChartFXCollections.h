// The chart control's indexed collections the ChartFX component gives
// script a pair of methods for, in table order: the collection's property
// name, the two methods' names and help texts, and how many indexes its
// "Item" takes. "Point" alone takes its point with or without a series in
// front, so one index or two.
#pragma once

#include <array>
#include <cstdint>

struct Cy_ChartFXCollection {
    const char* name;
    const char* setter;
    const char* setterHelp;
    const char* getter;
    const char* getterHelp;
    int32_t indexes;
    bool seriesOptional = false;
};

inline constexpr std::array<Cy_ChartFXCollection, 20> kChartFXCollections = {{
    {"Axis", "set_Axis", "set_Axis(n, value)", "get_Axis", "get_Axis(n)", 1},
    {"Commands", "set_Commands", "set_Commands(nID, value)", "get_Commands", "get_Commands(nID)", 1},
    {"ConditionalAttributes", "set_ConditionalAttributes", "set_ConditionalAttributes(n, value)",
     "get_ConditionalAttributes", "get_ConditionalAttributes(n)", 1},
    {"ConstantLines", "set_ConstantLines", "set_ConstantLines(n, value)", "get_ConstantLines",
     "get_ConstantLines(n)", 1},
    {"DataType", "set_DataType", "set_DataType(n, value)", "get_DataType", "get_DataType(n)", 1},
    {"Extensions", "set_Extensions", "set_Extensions(n, value)", "get_Extensions", "get_Extensions(n)", 1},
    {"IniValue", "set_IniValue", "set_IniValue(series, point, value)", "get_IniValue",
     "get_IniValue(series, point)", 2},
    {"KeyLeg", "set_KeyLeg", "set_KeyLeg(i, value)", "get_KeyLeg", "get_KeyLeg(i)", 1},
    {"Legend", "set_Legend", "set_Legend(i, value)", "get_Legend", "get_Legend(i)", 1},
    {"Panes", "set_Panes", "set_Panes(n, value)", "get_Panes", "get_Panes(n)", 1},
    {"Point", "set_Point", "set_Point([series], point, value)", "get_Point", "get_Point([series], point)", 1, true},
    {"Series", "set_Series", "set_Series(n, value)", "get_Series", "get_Series(n)", 1},
    {"SerKey", "set_SerKey", "set_SerKey(i, value)", "get_SerKey", "get_SerKey(i)", 1},
    {"SerLeg", "set_SerLeg", "set_SerLeg(i, value)", "get_SerLeg", "get_SerLeg(i)", 1},
    {"Stripes", "set_Stripes", "set_Stripes(n, value)", "get_Stripes", "get_Stripes(n)", 1},
    {"Titles", "set_Titles", "set_Titles(n, value)", "get_Titles", "get_Titles(n)", 1},
    {"ToolBarObj", "set_ToolBarObj", "set_ToolBarObj(n, value)", "get_ToolBarObj", "get_ToolBarObj(n)", 1},
    {"Value", "set_Value", "set_Value(series, point, value)", "get_Value", "get_Value(series, point)", 2},
    {"XValue", "set_XValue", "set_XValue(series, point, value)", "get_XValue", "get_XValue(series, point)", 2},
    {"YLeg", "set_YLeg", "set_YLeg(i, value)", "get_YLeg", "get_YLeg(i)", 1},
}};
