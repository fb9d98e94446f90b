// The ChartFX component's script tables as an instance answers them: the
// 45 property rows, in their order, against the ActiveX component's rows
// of the same names with the cells the chart lists differently; and the
// 62 method rows, the ActiveX component's first 22 with the chart's own
// integers, then the collection pairs.
#include "lumplotole/Chart/Cy_ChartFX.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// A name's position here is its expected row index: "name" is row 0, "position2" row 20,
// "mouseleaveeffect" row 44. The same list also drives the cell comparison, so a new property
// needs its name inserted at the right place here and the row counts raised with it.
const std::vector<std::string> kPropertyOrder = {
    "name",       "enable",     "visible",        "position",       "left",          "top",
    "right",      "bottom",     "width",          "height",         "codebase",      "contents",
    "usepersistdata", "progid", "popupstyle",     "adjustalpha",    "windowed",      "pluginsrc",
    "pluginmimetype", "pluginpage", "position2",  "positiontype",   "positionstep",  "anchor",
    "style",      "background", "border",         "color",          "margin",        "padding",
    "bordertype", "align",      "font",           "cursor",         "opacity",       "shadow",
    "blur",       "glow",       "gradation",      "transformation", "showeffect",    "hideeffect",
    "moveeffect", "mouseentereffect", "mouseleaveeffect",
};

// The cells where the chart's row differs from the ActiveX component's.
const std::map<std::string, int32_t> kOwnDesignWord = {
    {"enable", 1},     {"codebase", 0},       {"contents", 0},   {"windowed", 0}, {"pluginsrc", 0},
    {"pluginmimetype", 0}, {"pluginpage", 0}, {"border", 0},     {"bordertype", 0}, {"cursor", 1},
};
// Each value is the whole expected flags word, not bits added to the ActiveX row's. A name that is
// missing here, such as "left", must carry exactly the flags of the ActiveX row, so an entry is
// needed only where the two differ.
const std::map<std::string, uint32_t> kOwnFlags = {
    {"anchor", 0x80},     {"background", 0x18}, {"border", 0x18},     {"color", 0x18},
    {"margin", 0x18},     {"padding", 0x18},    {"bordertype", 0x18}, {"align", 0x18},
    {"font", 0x18},       {"cursor", 0x18},     {"transformation", 0x8}, {"showeffect", 0x8},
    {"hideeffect", 0x8},  {"moveeffect", 0x8},  {"mouseentereffect", 0x8}, {"mouseleaveeffect", 0x8},
};

// Makes table texts comparable by content. A std::string can't be built from a null pointer, so
// null becomes "(null)". Two null cells then count as equal, while a null cell and an empty one
// differ.
std::string Text(const char* text)
{
    return text ? text : "(null)";
}

// gtest constructs the fixture anew for each test, so each one queries a chart of its own. The
// tests only read tables and need no form, window or running control.
class ChartFxTables : public ::testing::Test {
protected:
    Cy_ObjectPtrT<Cy_ChartFX> chart = new Cy_ChartFX();
};

}  // namespace

TEST_F(ChartFxTables, FortyFivePropertyRowsInTheChartsOrder)
{
    // The count is asserted before the loop because the loop reads that many rows and list
    // entries.
    ASSERT_EQ(chart->GetObjPropMapCount(), 45);
    for (int i = 0; i < 45; ++i) {
        const _MAP_OBJPROP_INFO* row = chart->GetObjPropInfo(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(Text(row->item.name), kPropertyOrder[size_t(i)]) << i;
    }
    // Index 45 is one past the last row and must answer null rather than a neighbouring row.
    EXPECT_EQ(chart->GetObjPropInfo(45), nullptr);
    // Lookup by name must miss for these. "position1" is absent although "position2" is a row.
    for (const char* absent : {"position1", "parent", "taborder", "tabstop", "onsetfocus", "onkillfocus"})
        EXPECT_EQ(chart->FindObjPropInfo(absent), nullptr) << absent;
}

TEST_F(ChartFxTables, EveryPropertyCellIsTheActiveXRowsButThoseTheChartListsItsOwn)
{
    // The ActiveX table is the reference: a cell without an exception above is compared with the
    // live row, so a change to the ActiveX component's table must be matched by the chart's or
    // listed as an exception.
    const Cy_ObjectMapPtr& base = Cy_AxComponent::GetPropertyMapList();
    // Rows are paired by name, not by index, so the ActiveX table may keep the same properties in
    // another order.
    for (const std::string& name : kPropertyOrder) {
        SCOPED_TRACE(name);
        const _MAP_OBJPROP_INFO* own = chart->FindObjPropInfo(name.c_str());
        const _MAP_OBJPROP_INFO* theirs = CyObjMapFindProp(base, name.c_str());
        // A missing row ends the whole test here, since the lines below read through both
        // pointers. Cell mismatches only record a failure, and the loop goes on to the next name.
        ASSERT_NE(own, nullptr);
        ASSERT_NE(theirs, nullptr);
        // Property rows carry kind 0x11, where the method rows below carry 0x12. These three cells
        // are fixed for all rows and aren't taken from the ActiveX table.
        EXPECT_EQ(own->item.kind, 0x11u);
        EXPECT_EQ(own->info.callKind, 1);
        EXPECT_EQ(own->info.propertyId, -1);
        const auto word = kOwnDesignWord.find(name);
        // The exception wins over the ActiveX cell: "enable" must be 1 whatever the ActiveX row
        // holds, while "name" has no entry and must equal it.
        EXPECT_EQ(own->info.designFlag, word != kOwnDesignWord.end() ? word->second : theirs->info.designFlag);
        const auto flags = kOwnFlags.find(name);
        EXPECT_EQ(own->info.flags, flags != kOwnFlags.end() ? flags->second : theirs->info.flags);
        EXPECT_EQ(Text(own->info.typeName), Text(theirs->info.typeName));
        EXPECT_EQ(own->info.typeCode, theirs->info.typeCode);
        EXPECT_EQ(Text(own->info.defaultText), Text(theirs->info.defaultText));
        EXPECT_EQ(Text(own->info.helpText), Text(theirs->info.helpText));
        EXPECT_EQ(own->info.category, theirs->info.category);
        // A keyword table is the same table; where the ActiveX row holds
        // an empty text in its place, so does the chart's.
        if (theirs->info.valueTable && own->info.valueTable != theirs->info.valueTable) {
            // Reached only when the ActiveX cell is set and the chart's pointer is another one.
            // Both must then be empty texts, so a separate copy of a real keyword table fails even
            // if its words agree. A null ActiveX cell goes to the else branch and requires null in
            // the chart's row too.
            ASSERT_NE(own->info.valueTable, nullptr);
            EXPECT_STREQ(static_cast<const char*>(own->info.valueTable), "");
            EXPECT_STREQ(static_cast<const char*>(theirs->info.valueTable), "");
        } else {
            EXPECT_EQ(own->info.valueTable, theirs->info.valueTable);
        }
    }
    // The loop only shows that both tables agree, so these two help texts are pinned literally.
    // The first one doesn't follow the property's name: "adjustalpha" answers "alphaadjust
    // Property".
    EXPECT_STREQ(chart->FindObjPropInfo("adjustalpha")->info.helpText, "alphaadjust Property");
    EXPECT_STREQ(chart->FindObjPropInfo("width")->info.helpText, "Width Property");
}

TEST_F(ChartFxTables, SixtyTwoMethodRows)
{
    ASSERT_EQ(chart->GetObjMethodMapCount(), 62);
    const Cy_ObjectMapPtr& base = Cy_AxComponent::GetMethodMapList();
    // The first 22: the ActiveX component's names and help texts, the
    // chart's own integers.
    struct Integers {
        // In order, these are compared with methodTag, methodCount, methodFlag and accessFlags of
        // the row.
        int32_t a, b, c;
        uint32_t d;
    };
    // The order matters: entry i is checked against row i of both tables.
    const std::vector<std::pair<std::string, Integers>> first = {
        {"createObject", {0, 3, 0, 0}},       {"constructor", {0, 5, 0, 0}},
        {"init", {0, 5, 0, 0}},               {"destroy", {0, 0, 0, 0}},
        {"show", {1, 0, 0, 0}},               {"callMethod", {1, 0, 0, 0}},
        {"getProperty", {1, 0, 0, 0}},        {"setProperty", {1, 0, 0, 0}},
        {"setHandler", {1, 0, 0, 0}},         {"addHandler", {1, 0, 0, 0}},
        {"removeHandler", {1, 0, 0, 0}},      {"getclassobjfromurl", {0, 0, 0, 128}},
        {"reload", {0, 0, 0, 128}},           {"fireeventfromsendmessage", {0, 0, 0, 128}},
        {"refreshBitmap", {0, 0, 0, 0}},      {"saveToImage", {0, 3, 0, 0}},
        {"saveToImageObject", {0, 0, 0, 0}},  {"isInstalled", {0, 0, 0, 0}},
        {"install", {0, 0, 0, 0}},            {"isLoaded", {0, 0, 0, 0}},
        {"stopdoublebuffering", {0, 0, 0, 128}}, {"setFocus", {0, 1, 0, 0}},
    };
    for (int i = 0; i < 22; ++i) {
        const auto& [name, integers] = first[size_t(i)];
        SCOPED_TRACE(name);
        const _MAP_OBJMETHOD_INFO* own = chart->GetObjMethodInfo(i);
        // Unlike the properties, methods are paired by index, so the ActiveX table must start with
        // the same 22 methods in the same order. Both names are checked against the list, which
        // shows which table has shifted.
        const _MAP_OBJMETHOD_INFO* theirs = CyObjMapMethodAt(base, i);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(Text(own->item.name), name);
        EXPECT_EQ(Text(theirs->item.name), name);
        EXPECT_EQ(Text(own->info.helpText), Text(theirs->info.helpText));
        EXPECT_EQ(own->item.kind, 0x12u);
        EXPECT_EQ(own->info.callKind, 1);
        EXPECT_EQ(own->info.methodTag, integers.a);
        EXPECT_EQ(own->info.methodCount, integers.b);
        EXPECT_EQ(own->info.methodFlag, integers.c);
        EXPECT_EQ(own->info.accessFlags, integers.d);
    }
    for (const char* absent : {"addEventHandler", "setEventHandler", "findEventHandlerLookup"})
        EXPECT_EQ(chart->FindObjMethodInfo(absent), nullptr) << absent;

    // Then the pairs, setter first; a counts the arguments of the help text.
    struct Pair {
        // The help text also supplies the expected method name, which is the part before the
        // parenthesis. The argument count is stated by hand because it can't always be had by
        // counting commas.
        const char* setterHelp;
        int32_t setterArgs;
        const char* getterHelp;
        int32_t getterArgs;
    };
    // A bracketed argument isn't counted: set_Point([series], point, value) expects 2 and its
    // getter 1, whereas set_Value(series, point, value) expects 3 and its getter 2.
    const Pair pairs[] = {
        {"set_Axis(n, value)", 2, "get_Axis(n)", 1},
        {"set_Commands(nID, value)", 2, "get_Commands(nID)", 1},
        {"set_ConditionalAttributes(n, value)", 2, "get_ConditionalAttributes(n)", 1},
        {"set_ConstantLines(n, value)", 2, "get_ConstantLines(n)", 1},
        {"set_DataType(n, value)", 2, "get_DataType(n)", 1},
        {"set_Extensions(n, value)", 2, "get_Extensions(n)", 1},
        {"set_IniValue(series, point, value)", 3, "get_IniValue(series, point)", 2},
        {"set_KeyLeg(i, value)", 2, "get_KeyLeg(i)", 1},
        {"set_Legend(i, value)", 2, "get_Legend(i)", 1},
        {"set_Panes(n, value)", 2, "get_Panes(n)", 1},
        {"set_Point([series], point, value)", 2, "get_Point([series], point)", 1},
        {"set_Series(n, value)", 2, "get_Series(n)", 1},
        {"set_SerKey(i, value)", 2, "get_SerKey(i)", 1},
        {"set_SerLeg(i, value)", 2, "get_SerLeg(i)", 1},
        {"set_Stripes(n, value)", 2, "get_Stripes(n)", 1},
        {"set_Titles(n, value)", 2, "get_Titles(n)", 1},
        {"set_ToolBarObj(n, value)", 2, "get_ToolBarObj(n)", 1},
        {"set_Value(series, point, value)", 3, "get_Value(series, point)", 2},
        {"set_XValue(series, point, value)", 3, "get_XValue(series, point)", 2},
        {"set_YLeg(i, value)", 2, "get_YLeg(i)", 1},
    };
    // The pairs start right after the 22 shared rows. 20 pairs of two rows fill indexes 22 to 61,
    // which gives the 62 rows asserted above.
    int index = 22;
    for (const Pair& pair : pairs) {
        // Walks the setter and then the getter of a pair, so setters fall on even indexes:
        // set_Axis is row 22, get_Axis row 23, and get_YLeg ends at 61.
        for (const auto& [help, args] : {std::pair {pair.setterHelp, pair.setterArgs},
                                         std::pair {pair.getterHelp, pair.getterArgs}}) {
            SCOPED_TRACE(help);
            const _MAP_OBJMETHOD_INFO* row = chart->GetObjMethodInfo(index++);
            ASSERT_NE(row, nullptr);
            const std::string text(help);
            // For "set_Axis(n, value)" the parenthesis is at position 8, so the row must be named
            // "set_Axis".
            EXPECT_EQ(Text(row->item.name), text.substr(0, text.find('(')));
            EXPECT_STREQ(row->info.helpText, help);
            EXPECT_EQ(row->info.methodTag, args);
            EXPECT_EQ(row->info.methodCount, 0);
            EXPECT_EQ(row->info.methodFlag, 0);
            EXPECT_EQ(row->info.accessFlags, 0u);
        }
    }
    EXPECT_EQ(chart->GetObjMethodInfo(62), nullptr);
}
