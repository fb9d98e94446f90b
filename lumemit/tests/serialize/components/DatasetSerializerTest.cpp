// The dataset and gesture-set serialisers over the real Dataset and
// GestureSet rows: the creation, setter, contents and addChild lines, the
// event lines, the preload entry and its escaping, the application's
// dataset ending.
#include "lumemit/serialize/components/DatasetSerializer.h"

#include "lumemit/tests/serialize/components/ComponentsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace DatasetSerializerTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

// The children that every Dataset() call below puts inside its element. They come back in the
// _setContents line in the same order and spelling; only the quotes change.
const char kContents[] = "<ColumnInfo><Column id=\"no\" type=\"INT\" size=\"4\"/></ColumnInfo>"
                         "<Rows><Row><Col id=\"no\">1</Col></Row></Rows>";
// kContents as it stands inside a double-quoted script string, with a backslash before each quote.
// It is written by hand, so a change to one of the two needs the same change in the other.
const char kEscapedContents[] = "<ColumnInfo><Column id=\\\"no\\\" type=\\\"INT\\\" size=\\\"4\\\"/></ColumnInfo>"
                                "<Rows><Row><Col id=\\\"no\\\">1</Col></Row></Rows>";

struct Result {
    std::string main, events, preload;
};

class EmitDatasetSerializer : public ComponentsTestSupport::ComponentClasses {
protected:
    // RunSerializer cannot serve here: its serialiser is gone when it returns, and the preload
    // text has to be read from the serialiser after Serialize.
    Result Dataset(const std::string& attributes, const std::string& parent = "this", bool eventOutput = true)
    {
        ComponentSource source;
        // The attributes are pasted straight after the element name, so each caller's string
        // starts with a space of its own.
        EXPECT_TRUE(source.LoadXml(X("<Dataset" + attributes + ">" + kContents + "</Dataset>")));
        Cy_XString main, events;
        CSerializeDataset serializer(global);
        serializer.SetParentExpr(X(parent));
        serializer.SetOutput(main);
        if (eventOutput)
            serializer.SetEventOutput(events);
        EXPECT_EQ(serializer.Serialize(source.Element()), 1);
        return {S(main), S(events), S(serializer.PreloadText())};
    }
};

}  // namespace DatasetSerializerTest

using namespace DatasetSerializerTest;

TEST_F(EmitDatasetSerializer, OneDatasetWithContentsEventsAndPreload)
{
    // nope is unknown to the class and leaves no line at all here, where the grid and the chart
    // series write a getSetter line for such a name.
    const Result result = Dataset(" id=\"ds_order\" preload=\"true\" url=\"svc::orders.xml\" "
                                  "oncolumnchanged=\"ds_order_oncolumnchanged\" nope=\"1\"");
    EXPECT_EQ(result.main, std::string("obj = new Dataset(\"ds_order\", this);\nobj.set_preload(\"true\");\n"
                                       "obj.set_url(\"svc::orders.xml\");\nobj._setContents(\"") +
                               kEscapedContents + "\");\nthis.addChild(obj.name, obj);\n\n");
    // The event line finds the dataset through the parent and its id, this.ds_order, and the
    // handler name gets "this." put in front.
    EXPECT_EQ(result.events, "this.ds_order.addEventHandler(\"oncolumnchanged\", this.ds_order_oncolumnchanged, this);\n");
    EXPECT_EQ(result.preload, "this._addPreloadList(\"data\", \"svc::orders.xml\", \"ds_order\");\n");

    // Without an event output the event line joins the main text.
    const Result joined = Dataset(" id=\"ds\" oncolumnchanged=\"h\"", "this", false);
    // Only the presence of the line matters, since the main text also holds the creation and
    // contents lines.
    EXPECT_NE(joined.main.find("this.ds.addEventHandler(\"oncolumnchanged\", this.h, this);\n"), std::string::npos);
    // Without an id the event goes to the object itself.
    EXPECT_EQ(Dataset(" oncolumnchanged=\"h\"").events, "obj.addEventHandler(\"oncolumnchanged\", this.h, this);\n");
}

TEST_F(EmitDatasetSerializer, PreloadEntryFollowsTheBooleanAndEscapesItsArguments)
{
    struct Row {
        const char* attributes;
        const char* preload;
    };
    // A missing, false, 0 or empty preload writes no entry, while 1, yes and true each write one.
    // The arguments become a fourth string only when they are given. In the last row the XML
    // parser first turns the entities into a real quote and line break, and the writer then
    // escapes them for the script: the break becomes a backslash and an n, and the single
    // backslash is doubled.
    const Row rows[] = {
        {" id=\"d\" url=\"u.xml\"", ""},
        {" id=\"d\" url=\"u.xml\" preload=\"false\"", ""},
        {" id=\"d\" url=\"u.xml\" preload=\"0\"", ""},
        {" id=\"d\" url=\"u.xml\" preload=\"\"", ""},
        {" id=\"d\" url=\"u.xml\" preload=\"1\"", "this._addPreloadList(\"data\", \"u.xml\", \"d\");\n"},
        {" id=\"d\" url=\"u.xml\" preload=\"yes\"", "this._addPreloadList(\"data\", \"u.xml\", \"d\");\n"},
        {" id=\"d\" url=\"u.xml\" preload=\"true\" arguments=\"a=1\"",
         "this._addPreloadList(\"data\", \"u.xml\", \"d\", \"a=1\");\n"},
        // Quotes, backslashes and line breaks would end the strings early.
        {" id=\"d&quot;x\" url=\"a&quot;b\" preload=\"true\" arguments=\"x&#10;y\\z\"",
         "this._addPreloadList(\"data\", \"a\\\"b\", \"d\\\"x\", \"x\\ny\\\\z\");\n"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Dataset(row.attributes).preload, row.preload) << row.attributes;
}

TEST_F(EmitDatasetSerializer, ApplicationDatasetIsKeptByTheApplication)
{
    // Only the ending depends on this parent: the constructor still names this, but _addDataset
    // replaces addChild and obj is set to null afterwards.
    const Result result = Dataset(" id=\"gds\"", "application");
    // 32 is the length of the expected line, its line break included.
    EXPECT_EQ(result.main.substr(0, 32), "obj = new Dataset(\"gds\", this);\n");
    const std::string end = "\");\nthis._addDataset(obj.name, obj);\nobj = null;\n\n";
    // The size is unsigned, so on a shorter text the subtraction below would wrap round and substr
    // would throw. The assertion ends the test before that.
    ASSERT_GE(result.main.size(), end.size());
    EXPECT_EQ(result.main.substr(result.main.size() - end.size()), end);
}

TEST_F(EmitDatasetSerializer, PathMembersTakeSlashes)
{
    // The url is an object-valued row of the dataset: its backslashes turn.
    const Result result = Dataset(" id=\"d\" url=\"svc::a\\b.xml\" preload=\"true\"");
    EXPECT_NE(result.main.find("obj.set_url(\"svc::a/b.xml\");\n"), std::string::npos) << result.main;
    // The preload entry carries the turned url too, so both lines name the same path.
    EXPECT_EQ(result.preload, "this._addPreloadList(\"data\", \"svc::a/b.xml\", \"d\");\n");
}

TEST_F(EmitDatasetSerializer, GestureSetWritesContentsBeforeAddChild)
{
    // nope leaves no line here either. The constructor takes only the id and the parent, with no
    // position arguments.
    const ComponentsTestSupport::Texts texts = Run<CSerializeGestureSet>(
        "<GestureSet id=\"gs\" nope=\"1\"><Gesture id=\"g1\" type=\"tap\"/></GestureSet>");
    EXPECT_EQ(texts.main, "obj = new GestureSet(\"gs\", this);\n"
                          "obj._setContents(\"<Gesture id=\\\"g1\\\" type=\\\"tap\\\"/>\");\n"
                          "this.addChild(obj.name, obj);\n");
}
