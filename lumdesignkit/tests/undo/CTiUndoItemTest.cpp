// Undo groups: which overload accepts which action, the exact XML each
// writer stores (attribute order included), identifier paths, and the
// getters' defaults.
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumstrings/collections/Collections.h"
#include "tests/TiTestObjects.h"
#include "tests/TiXmlLint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const __qd_action_design D1{1}, D2{2}, D3{3}, D5{5}, D8{8}, D28{28}, D29{29};
const __qd_action_basic B1{1}, B8{8};
const __qd_action_gridctse G3{3}, G4{4}, G7{7};

std::string ActionText(const CTiUndoItem& group, int index)
{
    Cy_XmlNode action(Cy_XmlNode(group.GetRootNode()).GetChild(index));
    Cy_XString text;
    action.SaveXML_NODECL(text, 0);
    return text.GetString();
}

class CTiUndoItemTest : public ::testing::Test {
protected:
    Cy_ObjectPtr form{new TiNamedObject("f", nullptr)};
    Cy_ObjectPtr div{new TiNamedObject("d", form.Get())};
    Cy_ObjectPtr button{new TiNamedObject("b", form.Get())};
    Cy_ObjectPtr unnamed{new TiNamedObject("", div.Get())};
    TiTestDoc element{"<Button id=\"b\" left=\"10\"><Sub a=\"1\"/></Button>"};
};

TEST_F(CTiUndoItemTest, WritersStoreExactXml)
{
    CPtrArray cells;  // outlives the group, which empties it at its end
    CTiUndoItem group;
    Cy_XString id("bind1"), name("item1");
    Cy_XString oldFormat("f0"), newFormat("f1");
    TiTestDoc formats("<Formats><Format id=\"f0\"/></Formats>");
    struct Row {
        int result;
        const char* xml;  // null: nothing recorded
    };
    Row rows[] = {
        {group.Add(1, D8, button.Get(), 2), "<Undo Area=\"1\" Action=\"8\" SubAction=\"2\" ID=\"f.b\" Sequence=\"-1\"/>"},
        {group.Add(1, D1, button.Get(), 3, element.Root(), element.Root()), nullptr},
        {group.Add(1, D2, button.Get(), 3, nullptr, element.Root()), nullptr},
        {group.Add(5, D8, button.Get(), 2), nullptr},  // design actions take area 1 only
        {group.Add(1, D3, unnamed.Get(), "text", "a", "b", "enabled"),
         "<Undo Area=\"1\" Action=\"3\" ID=\"f.d\" Pseudo=\"enabled\"><PreVal Type=\"Prop\"><Property Name=\"text\" "
         "Value=\"a\"/></PreVal><PostVal Type=\"Prop\"><Property Name=\"text\" Value=\"b\"/></PostVal></Undo>"},
        {group.Add(1, D5, button.Get(), "formats", "x", "y", formats.Root(), ""),
         "<Undo Area=\"1\" Action=\"3\" ID=\"f.b\" Pseudo=\"\"><Contents><Formats><Format id=\"f0\"/></Formats>"
         "</Contents><PreVal Type=\"Prop\"><Property Name=\"formats\" Value=\"x\"/></PreVal><PostVal Type=\"Prop\">"
         "<Property Name=\"formats\" Value=\"y\"/></PostVal></Undo>"},
        {group.Add(1, D28, id, name, Cy_XString("o"), Cy_XString("n")),
         "<Undo Area=\"1\" Action=\"28\" ID=\"bind1\"><PreVal Type=\"Prop\"><Property Name=\"item1\" Value=\"o\"/>"
         "</PreVal><PostVal Type=\"Prop\"><Property Name=\"item1\" Value=\"n\"/></PostVal></Undo>"},
        {group.Add(1, D29, Cy_XString(""), 4), "<Undo Area=\"1\" Action=\"29\" ID=\"\" Sequence=\"4\"/>"},
        {group.Add(1, D1, button.Get(), 0, nullptr, element.Root()),
         "<Undo Area=\"1\" Action=\"1\" ID=\"f.b\" Sequence=\"0\"><PreVal Type=\"XML\"/><PostVal Type=\"XML\">"
         "<Button id=\"b\" left=\"10\"><Sub a=\"1\"/></Button></PostVal></Undo>"},
        {group.Add(7, B1, unnamed.Get(), 1, nullptr, element.Root(), 2), nullptr},  // checked below
        {group.Add(10, B1, unnamed.Get(), 1, nullptr, element.Root(), 2), nullptr},
        {group.Add(11, B8, button.Get(), "text", "a", "b", 0),
         "<Undo Area=\"11\" Action=\"3\" ID=\"f.b\"><PreVal Type=\"Prop\"><Property Name=\"text\" Value=\"a\"/>"
         "</PreVal><PostVal Type=\"Prop\"><Property Name=\"text\" Value=\"b\"/></PostVal></Undo>"},
        {group.Add(27, G3, oldFormat, newFormat, 5),
         "<Undo Area=\"27\" Action=\"3\" OldFormatID=\"f0\" NewFormatID=\"f1\" LocalSeq=\"5\"/>"},
        {group.Add(27, G4, Cy_XString("grid"), &cells, 2, 7),
         "<Undo Area=\"27\" Action=\"4\" ID=\"grid\" Count=\"2\" LocalSeq=\"7\"/>"},
        {group.Add(27, G7, Cy_XString("grid"), 1, 3, "text", "a", "b", 0),
         "<Undo Area=\"27\" Action=\"7\" ID=\"grid\" GridItem=\"1\" Sequence=\"3\" SubCellIndex=\"0\"><PreVal "
         "Type=\"Prop\"><Property Name=\"text\" Value=\"a\"/></PreVal><PostVal Type=\"Prop\"><Property "
         "Name=\"text\" Value=\"b\"/></PostVal></Undo>"},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.xml ? row.xml : "(none)");
        if (row.xml) {
            EXPECT_EQ(1, row.result);
            EXPECT_EQ(row.xml, ActionText(group, index));
            ++index;
        } else if (row.result) {
            ++index;
        }
    }
    EXPECT_EQ(index, group.Count());
    EXPECT_EQ(&cells, group.GetCellList());
    Cy_XString text;
    ASSERT_EQ(1, group.SaveXML(text));
    EXPECT_EQ(0, TiXmlLintText(text.GetString()));
}

TEST_F(CTiUndoItemTest, IdentifiersByArea)
{
    CTiUndoItem group;
    ASSERT_EQ(1, group.Add(7, B1, button.Get(), 1, nullptr, element.Root(), 2));
    ASSERT_EQ(1, group.Add(10, B1, button.Get(), 1, nullptr, element.Root(), 2));
    EXPECT_STREQ("b", group.GetIDList(0));    // area 7: the object's own name
    EXPECT_STREQ("f.b", group.GetIDList(1));  // area 10: the path
    EXPECT_EQ(2, group.GetLocalSequence(0));
    EXPECT_EQ(1, group.GetSequence(1));
    EXPECT_NE(nullptr, group.GetXmlNode(0, 0));
    EXPECT_EQ(nullptr, group.GetXmlNode(0, 1));  // an empty "XML" value
}

TEST_F(CTiUndoItemTest, LockedGroupRecordsNothing)
{
    CPtrArray cells;
    CTiUndoItem group;
    group.Lock();
    group.Lock();  // not counted
    EXPECT_EQ(0, group.Add(1, D8, button.Get(), 2));
    EXPECT_EQ(0, group.Add(27, G4, Cy_XString("grid"), &cells, 1, 1));
    EXPECT_EQ(nullptr, group.GetCellList());
    EXPECT_EQ(0, group.Count());
    group.Unlock();
    EXPECT_EQ(1, group.Add(1, D8, button.Get(), 2));
    EXPECT_EQ(1, group.Count());
}

TEST_F(CTiUndoItemTest, EndOfGroupEmptiesItsCellList)
{
    CPtrArray cells;
    int entry = 0;
    cells.Add(&entry);
    cells.Add(&entry);
    {
        CTiUndoItem group;
        EXPECT_EQ(0, group.Add(27, __qd_action_gridctse{2}, Cy_XString("g"), &cells, 1, 1));  // kept anyway
        EXPECT_EQ(&cells, group.GetCellList());
    }
    EXPECT_EQ(0, cells.GetSize());
}

TEST_F(CTiUndoItemTest, GetterDefaults)
{
    CTiUndoItem group;
    ASSERT_EQ(1, group.Add(1, D8, button.Get(), 2));
    ASSERT_EQ(1, group.Add(1, D5, button.Get(), "formats", "x", "y", element.Root(), ""));
    Cy_XString oldFormat("a"), newFormat("b");
    ASSERT_EQ(1, group.Add(27, G3, oldFormat, newFormat, 1));
    struct Row {
        int index;
        int subCell, sequence, band, area, action;
    } rows[] = {
        {0, -1, -1, 0, 1, 8},
        {1, -1, 0, 0, 1, 3},
        {3, -1, -1, -3, 0, 0},  // past the last action
        {-1, -1, -1, -3, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(row.subCell, group.GetSubCellIndex(row.index));
        EXPECT_EQ(row.sequence, group.GetSequence(row.index));
        EXPECT_EQ(row.band, group.GetGridBand(row.index));
        EXPECT_EQ(row.area, group.GetArea(row.index));
        EXPECT_EQ(row.action, group.GetAction(row.index));
    }
    EXPECT_EQ(2, group.GetSubAction(0));
    EXPECT_NE(nullptr, group.GetXmlFormats(1));
    EXPECT_EQ(nullptr, group.GetXmlNode(1, 1));      // a "Prop" value has no element
    EXPECT_STREQ("x", group.GetXmlAttrVal(1, 1));
    EXPECT_STREQ("formats", group.GetXmlAttrID(1, 0));
    EXPECT_STREQ("", group.GetIDList(2));            // grid action 3 stores no id
    EXPECT_STREQ("a", group.GetOldFormatID(2));
    EXPECT_STREQ("", group.GetXmlAttrLayoutName(1, 1));
}

TEST_F(CTiUndoItemTest, CopyJoinAndLoad)
{
    CTiUndoItem first, second;
    ASSERT_EQ(1, first.Add(1, D8, button.Get(), 2));
    ASSERT_EQ(1, second.Add(1, D8, div.Get(), 1));
    second.AddUndoItem(&first);
    EXPECT_EQ(2, second.Count());
    EXPECT_STREQ("f.b", second.GetIDList(1));
    first.CopyUndoItem(&second);
    EXPECT_EQ(2, first.Count());
    EXPECT_STREQ("f.d", first.GetIDList(0));

    Cy_XString text;
    ASSERT_EQ(1, first.SaveXML(text));
    CTiUndoItem loaded;
    EXPECT_EQ(1, loaded.LoadXML(text, text.GetLength()));
    EXPECT_EQ(2, loaded.Count());
    EXPECT_EQ(0, loaded.LoadXML("<Other/>", 8));
    EXPECT_EQ(0, loaded.Count());
    EXPECT_EQ(0, loaded.LoadXML("<UndoItemList><Undo", 19));
    EXPECT_EQ(0, loaded.Count());
}

// Reads by index between changes of every kind answer as the group
// stands: actions appended one at a time and joined from another group,
// the list copied over, emptied and loaded.
TEST_F(CTiUndoItemTest, ReadsByIndexFollowEveryChange)
{
    CTiUndoItem group, other;
    auto subActions = [](const CTiUndoItem& of) {
        std::string out;
        for (int i = 0; i < of.Count(); ++i)
            out += std::to_string(of.GetSubAction(i));
        return out;
    };
    EXPECT_EQ("", subActions(group));
    EXPECT_EQ(-3, group.GetGridBand(0));
    ASSERT_EQ(1, group.Add(1, D8, button.Get(), 1));
    EXPECT_EQ("1", subActions(group));
    ASSERT_EQ(1, group.Add(1, D8, div.Get(), 2));
    EXPECT_EQ("12", subActions(group));
    EXPECT_STREQ("f.d", group.GetIDList(1));
    ASSERT_EQ(1, other.Add(1, D8, button.Get(), 9));
    EXPECT_EQ("9", subActions(other));
    group.AddUndoItem(&other);
    EXPECT_EQ("129", subActions(group));
    other.CopyUndoItem(&group);
    EXPECT_EQ("129", subActions(other));
    ASSERT_EQ(1, group.Add(1, D8, button.Get(), 4));
    EXPECT_EQ("1294", subActions(group));
    EXPECT_EQ(-1, group.GetSequence(4));
    group.ClearActList();
    EXPECT_EQ("", subActions(group));
    EXPECT_EQ(-1, group.GetSequence(0));
    ASSERT_EQ(1, group.Add(1, D8, div.Get(), 5));
    EXPECT_EQ("5", subActions(group));
    Cy_XString text;
    ASSERT_EQ(1, other.SaveXML(text));
    ASSERT_EQ(1, group.LoadXML(text, text.GetLength()));
    EXPECT_EQ("129", subActions(group));
    ASSERT_EQ(1, group.Add(1, D8, div.Get(), 7));
    EXPECT_EQ("1297", subActions(group));
}

} // namespace
