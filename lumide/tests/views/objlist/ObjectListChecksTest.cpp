// The object list view's rules without windows.
#include "lumide/views/objlist/ObjectListChecks.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

using namespace lumide::objlist;

TEST(ObjectListSizeCell, AcceptsLeadingNumbersUpTo65535)
{
    // A zero passes here when it is the single digit "0"; "00" and "-0" are refused like text that
    // holds no number. Leading zeros before another digit are dropped, so "007" is stored as 7,
    // and a leading blank is skipped.
    struct Row {
        const char* text;
        bool accepted;
        const char* result;  // the cell text, or the refusal
    } rows[] = {
        {"65536", false, "Enter a number smaller than 65536."},
        {"99999999999999999999", false, "Enter a number smaller than 65536."},
        {"65535", true, "65535"},
        {"abc", false, "Enter only numbers."},
        {"0", true, "0"},
        {"12abc", true, "12"},
        {"-5", false, "Enter only numbers."},
        {"-0", false, "Enter only numbers."},
        {"", false, "Enter only numbers."},
        {"00", false, "Enter only numbers."},
        {"007", true, "7"},
        {" 320", true, "320"},
    };
    for (const Row& row : rows) {
        const SizeCellCheck check = CheckSizeCell(row.text);
        EXPECT_EQ(check.accepted, row.accepted) << row.text;
        EXPECT_EQ(check.accepted ? check.text : std::string(check.refusal), row.result) << row.text;
    }
    EXPECT_TRUE(IsSizeColumn("screenwidth"));
    EXPECT_TRUE(IsSizeColumn("formlayoutheight"));
    EXPECT_FALSE(IsSizeColumn("zoommin"));
}

TEST(ObjectListSections, TypesAreasAndIdentifiers)
{
    // In the last two rows list and element are the same number: types 22 and 30 are their own
    // element type, so a list of them can hold more of its kind.
    struct Row {
        int list, element, area;
    } rows[] = {{12, 13, 6}, {15, 16, 8}, {31, 32, 16}, {35, 36, 17}, {89, 90, 20}, {22, 22, 14}, {30, 30, 15}};
    for (const Row& row : rows) {
        EXPECT_EQ(ElementTypeOfList(row.list), row.element) << row.list;
        EXPECT_EQ(UndoAreaOfType(row.element), row.area) << row.list;
        EXPECT_EQ(UndoAreaOfType(row.list), row.area) << row.list;
    }
    // These types are in no row above but still share an area with one: 25 with 22, 37 with 35. An
    // unknown type such as 99 yields area 0 instead of failing.
    EXPECT_EQ(UndoAreaOfType(25), 14);
    EXPECT_EQ(UndoAreaOfType(37), 17);
    EXPECT_EQ(UndoAreaOfType(43), 19);
    EXPECT_EQ(UndoAreaOfType(99), 0);
    EXPECT_EQ(ColumnListOf(27), 22);
    EXPECT_EQ(ColumnListOf(37), 35);
    EXPECT_STREQ(IdentifyingAttribute(90), "name");
    EXPECT_STREQ(IdentifyingAttribute(16), "id");
    EXPECT_TRUE(IsIdentifierColumn(90, "name"));
    EXPECT_FALSE(IsIdentifierColumn(16, "name"));

    // One element carries a name and the other an id, so the type number passed below decides
    // which attribute is compared. The length leaves out the terminating zero byte.
    const char text[] = "<ScreenInfo><Screen name=\"Phone\"/><Screen id=\"Tablet\"/></ScreenInfo>";
    _xmlDoc* doc = CyXmlReadMemory(text, int(sizeof text - 1), "noname.xml");
    ASSERT_NE(doc, nullptr);
    _xmlNode* list = xmlDocGetRootElement(doc);
    EXPECT_TRUE(IsIdentifierUsed(list, 90, "Phone"));
    EXPECT_FALSE(IsIdentifierUsed(list, 90, "phone"));
    // Type 90 compares names, and "Tablet" is an id here, so it counts as free. Type 36 compares
    // ids and finds it on the same element, although that element is a Screen.
    EXPECT_FALSE(IsIdentifierUsed(list, 90, "Tablet"));
    EXPECT_TRUE(IsIdentifierUsed(list, 36, "Tablet"));
    xmlFreeDoc(doc);
}
