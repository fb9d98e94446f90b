// The grid serialiser over the real Grid rows: the formats writer's
// normalised names and dropped levels, its escaping, the element and
// property-list roads of the attributes.
#include "lumemit/serialize/components/GridSerializer.h"

#include "lumemit/tests/serialize/components/ComponentsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace GridSerializerTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

// The id and the four positions go into the constructor line, so binddataset is the one attribute
// here that yields a setter line.
const char kOpen[] = "<Grid id=\"grid00\" left=\"0\" top=\"0\" width=\"400\" height=\"200\" binddataset=\"ds_order\">";
const char kGridCreate[] = "obj = new Grid(\"grid00\", \"absolute\", \"0\", \"0\", \"400\", \"200\", null, null, this);\n";

// Gives the formats text as plain XML, before it is escaped for the script string, so the expected
// values can be written as the XML they are.
std::string Formats(const std::string& xml)
{
    ComponentSource source;
    EXPECT_TRUE(source.LoadXml(X(xml))) << xml;
    return S(GridFormatsText(source.Element()));
}

class EmitGridSerializer : public ComponentsTestSupport::ComponentClasses {};

}  // namespace GridSerializerTest

using namespace GridSerializerTest;

TEST_F(EmitGridSerializer, OneGridWithItsFormats)
{
    // The input mixes what is kept with what is not: a Col among the columns, cells nested three
    // deep and an Other element after the bands.
    const std::string formats =
        "<Formats><Format id=\"default\"><Columns><Column size=\"80\"/><Col size=\"40\"/></Columns>"
        "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"24\"/></Rows>"
        "<Band id=\"head\"><Cell text=\"No\"/><Cell col=\"1\"><Cell text=\"sub\"><Cell text=\"lost\"/></Cell></Cell></Band>"
        "<Band id=\"body\"/><Other/></Format></Formats>";
    // Col has become Column, the third cell level ("lost") is gone while the second ("sub") stays,
    // and Other is left out. The order of rows and bands is that of the input.
    const std::string written =
        "<Formats><Format id=\"default\"><Columns><Column size=\"80\"/><Column size=\"40\"/></Columns>"
        "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"24\"/></Rows>"
        "<Band id=\"head\"><Cell text=\"No\"/><Cell col=\"1\"><Cell text=\"sub\"/></Cell></Band>"
        "<Band id=\"body\"/></Format></Formats>";
    const std::string xml = std::string(kOpen) + formats + "</Grid>";
    EXPECT_EQ(Formats(xml), written);
    // Turning the quotes is enough to build the script form, because the written text holds no
    // backslash and no line break.
    std::string escaped;
    for (char ch : written)
        escaped += ch == '"' ? std::string("\\\"") : std::string(1, ch);
    EXPECT_EQ(Run<CSerializeGrid>(xml).main, std::string(kGridCreate) + "obj.set_binddataset(\"ds_order\");\n" +
                                                 "obj._setContents(\"" + escaped + "\");\n" +
                                                 "this.addChild(obj.name, obj);\n");
}

TEST_F(EmitGridSerializer, FormatsEdges)
{
    struct Row {
        const char* xml;
        const char* formats;
    };
    // No child at all gives an empty text, but an empty Formats gives an opening and a closing
    // tag. In the third row the grid's first child is taken as Formats whatever its name, its
    // child y as Format, and a as Column; COLUMNS and band are matched in any case. c and d become
    // the two cell levels, e is a third and is dropped, and z is a second child that is not read.
    // In the last row the parser has decoded the entities, so they must be encoded again for the
    // result to stay valid XML.
    const Row rows[] = {
        {"<Grid/>", ""},
        {"<Grid><Formats/></Grid>", "<Formats></Formats>"},
        // Whatever the names, text and deeper levels are dropped.
        {"<Grid><x><y id=\"f\"><COLUMNS><a s=\"1\">t</a></COLUMNS><band><c><d><e/></d></c></band></y></x><z/></Grid>",
         "<Formats><Format id=\"f\"><Columns><Column s=\"1\"/></Columns><Band><Cell><Cell/></Cell></Band></Format>"
         "</Formats>"},
        {"<Grid><Formats><Format><Band><Cell text=\"a&quot;b&lt;\"/></Band></Format></Formats></Grid>",
         "<Formats><Format><Band><Cell text=\"a&quot;b&lt;\"/></Band></Format></Formats>"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Formats(row.xml), row.formats) << row.xml;
    // The entity stays one inside the script string, the XML's own quotes turn.
    EXPECT_NE(Run<CSerializeGrid>("<Grid id=\"g\"><Formats><Format><Band><Cell text=\"a&quot;b\"/></Band></Format>"
                                  "</Formats></Grid>")
                  .main.find("<Cell text=\\\"a&quot;b\\\"/>"),
              std::string::npos);
    // Without positions the constructor gets null in their places, and the contents line is
    // written even when there are no formats.
    EXPECT_EQ(Run<CSerializeGrid>("<Grid id=\"g\"/>").main,
              "obj = new Grid(\"g\", \"absolute\", null, null, null, null, null, null, this);\n"
              "obj._setContents(\"\");\nthis.addChild(obj.name, obj);\n");
}

TEST_F(EmitGridSerializer, PropertyListRoad)
{
    // The capture has to exist before the serialiser runs, or the warning checked at the end would
    // be missed.
    SerializeTestSupport::LogCapture log;
    // The third field decides how an entry is treated. With -1, nope becomes a getSetter line;
    // with 0, binddataset becomes a setter; with 1, onclick becomes an event line; with 2, extra
    // gives nothing. The entries id, left, formats and useinputpanel give no line either.
    const PropertyList list = {
        {X("id"), X("g"), 0},
        {X("left"), X("1"), 0},
        {X("formats"), X("<Formats/>"), 0},
        {X("useinputpanel"), X("true"), -1},
        {X("nope"), X("a\\b"), -1},
        {X("binddataset"), X("..\\ds\\x"), 0},
        // Of kind 0 it is judged by the rows, which do not hold it.
        {X("useinputpanel"), X("false"), 0},
        {X("onclick"), X("g_onclick"), 1},
        {X("extra"), X("v"), 2},
    };
    const ComponentsTestSupport::Texts texts = Run<CSerializeGrid>("<Grid id=\"g\"/>", "this", true, &list);
    // left is in the list but not on the element, and the constructor still has null in its place:
    // the list does not feed the constructor. Both values that are written have their backslashes
    // turned into slashes.
    EXPECT_EQ(texts.main, "obj = new Grid(\"g\", \"absolute\", null, null, null, null, null, null, this);\n"
                          "obj.getSetter(\"nope\").set(\"a/b\");\n"
                          "obj.set_binddataset(\"../ds/x\");\n"
                          "obj._setContents(\"\");\nthis.addChild(obj.name, obj);\n");
    EXPECT_EQ(texts.events, "this.g.addEventHandler(\"onclick\", this.g_onclick, this);\n");
    // The warning does not hold back the setter line above, and it quotes the value as it was
    // given, with its backslashes.
    EXPECT_EQ(log.Lines(), "[Warning:] Cannot applied to specified path. Outside the scope of project path. "
                           "(binddataset : ..\\ds\\x)\n");
}

TEST_F(EmitGridSerializer, ElementRoadKeepsFormatsAndWarnsNothing)
{
    SerializeTestSupport::LogCapture log;
    const ComponentsTestSupport::Texts texts =
        Run<CSerializeGrid>("<Grid id=\"g\" formats=\"f\" useinputpanel=\"x\" binddataset=\"..\\d\"/>");
    // The same names fare differently as attributes of the element. formats gets a setter line,
    // and the path keeps its backslash, which is only doubled for the script string. useinputpanel
    // is left out on both roads.
    EXPECT_EQ(texts.main, "obj = new Grid(\"g\", \"absolute\", null, null, null, null, null, null, this);\n"
                          "obj.set_formats(\"f\");\nobj.set_binddataset(\"..\\\\d\");\n"
                          "obj._setContents(\"\");\nthis.addChild(obj.name, obj);\n");
    EXPECT_EQ(log.Lines(), "");
}
