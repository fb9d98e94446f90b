// Position utilities: ids and units, migration of the older attributes,
// percentages, position texts, the property order and layout rectangles.
#include "lumdesignmodel/util/CTiPositionUtil.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/propgrid/CTiPositionRows.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "tests/propgrid/TiGridScene.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "tests/TiTestObjects.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>
#include <string>

namespace {

// The element's attributes in order, "name=value" joined by blanks.
std::string Attributes(_xmlNode* element)
{
    // Values are not quoted, so position=absolute 10 20 110 is one attribute with blanks in its
    // value. An element without attributes gives an empty string.
    std::string out;
    Cy_XmlNode node(element);
    for (int i = 0; i < node.GetAttrCount(); ++i) {
        if (!out.empty())
            out += ' ';
        out += std::string(node.GetAttrID(i)) + "=" + node.GetAttrStr(i);
    }
    return out;
}

TEST(CTiPositionUtil, IdsAndUnits)
{
    // An empty id swaps to position2, while position itself has no counterpart and gives an empty
    // string. Position2 with a capital shows that case is ignored here.
    EXPECT_STREQ("position2", CTiPositionUtil::GetSwapPositionID(""));
    EXPECT_STREQ("", CTiPositionUtil::GetSwapPositionID("position"));
    EXPECT_STREQ("position1", CTiPositionUtil::GetSwapPositionID("Position2"));
    EXPECT_STREQ("position2", CTiPositionUtil::GetSwapPositionID("anchor"));
    EXPECT_EQ(0, CTiPositionUtil::GetPosition2UnitIndex(nullptr, "PX"));
    EXPECT_EQ(1, CTiPositionUtil::GetPosition2UnitIndex(nullptr, "%"));
    EXPECT_STREQ("", CTiPositionUtil::GetPosition2Unit(nullptr, 2));
    EXPECT_STREQ("%", CTiPositionUtil::GetPosition2Unit(nullptr, 1));
    // The first flag decides whether positiontype counts; setting the second alone does not admit
    // it.
    EXPECT_EQ(1, CTiPositionUtil::IsPositionID("positiontype", 1, 0));
    EXPECT_EQ(0, CTiPositionUtil::IsPositionID("positiontype", 0, 1));
    EXPECT_EQ(1, CTiPositionUtil::IsPositionID("Anchor", 0, 1));
    // The result is a signed distance in the property order: left stands three places before
    // height. Two unknown names compare as equal. Unlike the ids above, these names are
    // case-sensitive.
    EXPECT_EQ(-3, CTiPositionUtil::ComparePositionPropertyIndex("left", "height"));
    EXPECT_EQ(0, CTiPositionUtil::ComparePositionPropertyIndex("x", "y"));
    EXPECT_EQ(7, CTiPositionUtil::ComparePositionPropertyIndex("Left", "left"));  // "Left" is outside
}

TEST(CTiPositionUtil, Migration)
{
    // Width and height are right minus left and bottom minus top: 110 - 10 = 100 and 70 - 20 = 50.
    // The second form keeps each side's text with its unit. A wrong field count keeps a first-form
    // text whole but drops a second-form one, and positiontype goes either way. In the saturating
    // rows 0 - (-2147483648) would be 2147483648 and is held at 2147483647.
    struct Row {
        const char* element;
        int result;
        const char* after;
    } rows[] = {
        {"<B position=\"absolute 10 20 110 70\" anchor=\"all\" positiontype=\"position1\"/>", 1,
         "position=absolute left=10 top=20 width=100 height=50"},
        {"<B position2=\"absolute l:10px w:50% t:5 h:20\" positiontype=\"position2\"/>", 1,
         "position=absolute left=10px width=50% top=5 height=20"},
        {"<B position=\"absolute 10 20 110\" anchor=\"all\" positiontype=\"x\"/>", 1, "position=absolute 10 20 110"},
        {"<B id=\"b\" text=\"t\"/>", 0, "id=b text=t"},
        {"<B position2=\"absolute l:1\" positiontype=\"position2\"/>", 1, ""},
        // Differences beyond the 32-bit range saturate; "5e201" reads as the lowest integer.
        {"<B position=\"absolute 0 -2147483648 0 0\"/>", 1,
         "position=absolute left=0 top=-2147483648 width=0 height=2147483647"},
        {"<B position=\"absolute 5e201 0 0 0\"/>", 1, "position=absolute left=5e201 top=0 width=2147483647 height=0"},
        {"<B position=\"absolute 2147483647 0 -2147483648 0\"/>", 1,
         "position=absolute left=2147483647 top=0 width=-2147483648 height=0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.element);
        // Migration rewrites the element in place, so each row parses its own document.
        TiTestDoc doc(row.element);
        EXPECT_EQ(row.result, CTiPositionUtil::PositionMigration(doc.Root()));
        EXPECT_EQ(row.after, Attributes(doc.Root()));
    }
    EXPECT_EQ(0, CTiPositionUtil::PositionMigration(nullptr));
}

TEST(CTiPositionUtil, PercentStringsAndRects)
{
    // Left and right are distances from the parent's matching edge: 25 / 100 and (100 - 75) / 100
    // both give 25.00. Height is (150 - 50) / 200, or 50.00. A parent of zero width gives 0.00
    // instead of a division by zero, and so does an unknown side name.
    Cy_Rect parent{0, 0, 100, 200}, child{25, 50, 75, 150}, flat{0, 0, 0, 0};
    EXPECT_STREQ("25.00", CTiPositionUtil::GetPercentValue(parent, child, "left"));
    EXPECT_STREQ("25.00", CTiPositionUtil::GetPercentValue(parent, child, "right"));
    EXPECT_STREQ("50.00", CTiPositionUtil::GetPercentValue(parent, child, "Height"));
    EXPECT_STREQ("0.00", CTiPositionUtil::GetPercentValue(flat, child, "left"));
    EXPECT_STREQ("0.00", CTiPositionUtil::GetPercentValue(parent, child, "middle"));

    TiTestDoc doc("<B left=\"10\" height=\"30\"/>");
    Cy_XString text;
    // The last argument picks the form: 1 writes lettered tokens and leaves out absent sides, 0
    // writes bare fields by place.
    ASSERT_EQ(1, CTiPositionUtil::MakePositionStringByPositionProperty(doc.Root(), text, 1));
    EXPECT_STREQ("absolute l:10 h:30", text);
    ASSERT_EQ(1, CTiPositionUtil::MakePositionStringByPositionProperty(doc.Root(), text, 0));
    EXPECT_STREQ("absolute 10   30", text);  // absent sides stand as empty fields
    TiTestDoc none("<B id=\"x\"/>");
    EXPECT_EQ(0, CTiPositionUtil::MakePositionStringByPositionProperty(none.Root(), text, 1));

    TiTestDoc layout("<Layout width=\"-30\" height=\"40\"/>");
    Cy_Rect rect;
    // A negative width reaches left from the origin, so -30 becomes left -30 and right 0, which
    // keeps left below right. A height of 40 runs from top 0 to bottom 40.
    ASSERT_EQ(1, CTiPositionUtil::GetLayoutRect(layout.Root(), rect));
    EXPECT_EQ(-30, rect.left);
    EXPECT_EQ(0, rect.top);
    EXPECT_EQ(0, rect.right);
    EXPECT_EQ(40, rect.bottom);
    EXPECT_EQ(0, CTiPositionUtil::GetLayoutRect(nullptr, rect));

    TiTestDoc sides("<B position=\"absolute\" left=\"1\" top=\"\" width=\"3\"/>");
    // Position, left and width are removed, while the attribute with an empty value stays.
    EXPECT_EQ(1, CTiPositionUtil::RemovePositioinAttr(sides.Root()));
    EXPECT_EQ("top=", Attributes(sides.Root()));
}

} // namespace

namespace {

TEST(CTiPositionUtil, GridMarking)
{
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    for (const char16_t* name : {u"left", u"top", u"width", u"position1", u"anchor", u"position2"})
        scene.AddRow(name);
    TiTestDoc doc("<B left=\"10\" width=\"\"/>");
    // A side with a value is written into its row and marked as edited; a side the element lacks
    // leaves its row empty and unmarked.
    ASSERT_EQ(1, CTiPositionRows::SetPositionPropBold(doc.Root(), &grid));
    EXPECT_TRUE(grid.FindItem(u"left", 1)->GetValue() == u"10");
    EXPECT_EQ(1, grid.FindItem(u"left", 1)->IsItemEdit());
    EXPECT_EQ(0, grid.FindItem(u"top", 1)->IsItemEdit());
    EXPECT_TRUE(grid.FindItem(u"top", 1)->GetValue().IsEmpty());

    // 0x123 is put on all three rows before each call, so where it is expected afterwards the row
    // was left alone. position1 and anchor are marked together as one form, position2 as the
    // other. The excepted name matches without regard to case, and an unknown type returns 0 and
    // changes no row.
    struct Row {
        const char* type;
        const char* except;
        int result;
        uint32_t position1, anchor, position2;
    } rows[] = {
        {"position1", "", 1, 0xFF0000, 0xFF0000, 0},
        {"position2", "", 1, 0, 0, 0xFF0000},
        {"position2", "Anchor", 1, 0, 0x123, 0xFF0000},
        {"position3", "", 0, 0x123, 0x123, 0x123},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        for (const char16_t* name : {u"position1", u"anchor", u"position2"})
            grid.FindItem(name, 1)->SetValueColor(0x123, 0);
        EXPECT_EQ(row.result, CTiPositionRows::ChangePositionPropColor(&grid, row.type, row.except));
        EXPECT_EQ(row.position1, grid.FindItem(u"position1", 1)->GetValueColor());
        EXPECT_EQ(row.anchor, grid.FindItem(u"anchor", 1)->GetValueColor());
        EXPECT_EQ(row.position2, grid.FindItem(u"position2", 1)->GetValueColor());
    }
}

} // namespace

namespace {

TEST(CTiPositionUtil, ConversionsBetweenTheForms)
{
    Cy_Rect parent{0, 0, 400, 300};
    Cy_XString second;
    ASSERT_EQ(1, CTiPositionUtil::ConvertValueForPosition2("absolute 10 20 110 70", "left top", parent, second));
    EXPECT_FALSE(second.IsEmpty());
    Cy_XString position, anchor;
    ASSERT_EQ(1, CTiPositionUtil::ConvertValueForPosition(second, parent, position, anchor));
    // Back again, the rectangle is the one we started from.
    Cy_XString again;
    ASSERT_EQ(1, CTiPositionUtil::ConvertValueForPosition2(position, anchor, parent, again));
    EXPECT_STREQ(second, again);
    TiTestDoc layout("<Layout width=\"400\" height=\"300\"/>");
    Cy_XString viaLayout;
    // A layout of 400 by 300 stands for the same parent rectangle, so the overload taking a node
    // must give the same text.
    ASSERT_EQ(1, CTiPositionUtil::ConvertValueForPosition2("absolute 10 20 110 70", "left top", layout.Root(), viaLayout));
    EXPECT_STREQ(second, viaLayout);
    EXPECT_EQ(0, CTiPositionUtil::ConvertValueForPosition2("absolute 10 20 110 70", "left top",
                                                          static_cast<_xmlNode*>(nullptr), viaLayout));
    EXPECT_EQ(0, CTiPositionUtil::ConvertValueForPosition(second, static_cast<_xmlNode*>(nullptr), position, anchor));
    // The round trip alone would also pass if two errors cancelled out, so the exact texts are
    // pinned as well. Position is read after the failed call above, which must have left it
    // unchanged.
    EXPECT_STREQ("absolute l:10 w:100 t:20 h:50", second);
    EXPECT_STREQ("absolute 10 20 110 70", position);
}

} // namespace
