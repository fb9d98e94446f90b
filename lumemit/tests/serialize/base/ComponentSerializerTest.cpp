// The component serialisers over the standard components' real rows: the
// visible kind's constructor, attributes, property list and events, the
// invisible kind's plain lines and contents, the lookups on the member
// list, and the outputs left unset.
#include "lumemit/serialize/base/CSerializeBaseObject.h"
#include "lumemit/serialize/base/CSerializeInvisibleComponent.h"
#include "lumemit/serialize/base/CSerializeVisibleComponent.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumemit/tests/serialize/SerializeTestSupport.h"
#include "lumemit/tests/support/EngineClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace ComponentSerializerTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

struct Texts {
    std::string main, events;
};

class EmitComponentSerializers : public EngineClassesSupport::WidgetClasses {
protected:
    template <typename Serializer>
    Texts Run(const std::string& xml, const std::string& parent = "this", bool eventOutput = true,
              const PropertyList* list = nullptr)
    {
        ComponentSource source;
        EXPECT_TRUE(source.LoadXml(X(xml))) << xml;
        Cy_XString main, events;
        Serializer serializer(global);
        serializer.SetParentExpr(X(parent));
        serializer.SetOutput(main);
        if (eventOutput)
            serializer.SetEventOutput(&events);
        if constexpr (std::is_same_v<Serializer, CSerializeVisibleComponent>)
            serializer.SetPropertyList(list);
        EXPECT_EQ(serializer.Serialize(source.Element()), 1);
        return {S(main), S(events)};
    }
    Texts Visible(const std::string& xml, const std::string& parent = "this", bool eventOutput = true,
                  const PropertyList* list = nullptr)
    {
        return Run<CSerializeVisibleComponent>(xml, parent, eventOutput, list);
    }
    Texts Invisible(const std::string& xml, bool eventOutput = true)
    {
        return Run<CSerializeInvisibleComponent>(xml, "this.div00", eventOutput);
    }
};

// A whole-file serialiser over a component view: the text of its root.
class RootNameSerializer : public CSerializeBaseObject<ComponentSource> {
public:
    using CSerializeBaseObject::CSerializeBaseObject;
    int Serialize() override
    {
        if (!Unit() || Unit()->IsEmpty())
            return 0;
        m_eventText = Cy_XString(Unit()->Element().GetName());
        return 1;
    }
};

const char kButtonCreate[] = "obj = new Button(\"button00\", \"absolute\", \"10\", \"20\", \"100\", \"30\", null, null, this);\n";

}  // namespace ComponentSerializerTest

using namespace ComponentSerializerTest;

TEST_F(EmitComponentSerializers, VisibleElements)
{
    SerializeTestSupport::LogCapture log;
    struct Row {
        const char* xml;
        const char* parent;
        bool eventOutput;
        std::string main, events;
    } rows[] = {
        {"<Button id=\"button00\" left=\"10\" top=\"20\" width=\"100\" height=\"30\" text=\"OK\" "
         "onclick=\"button00_onclick\"/>",
         "this", true, std::string(kButtonCreate) + "obj.set_text(\"OK\");\nthis.addChild(obj.name, obj);\n",
         "this.button00.addEventHandler(\"onclick\", this.button00_onclick, this);\n"},
        {"<Button id=\"button00\" left=\"10\" top=\"20\" width=\"100\" height=\"30\" text=\"OK\" "
         "onclick=\"button00_onclick\"/>",
         "this", false,
         std::string(kButtonCreate) +
             "obj.set_text(\"OK\");\nthis.button00.addEventHandler(\"onclick\", this.button00_onclick, this);\n"
             "this.addChild(obj.name, obj);\n",
         ""},
        {"<Button/>", "this.div00", true,
         "obj = new Button(\"\", \"absolute\", null, null, null, null, null, null, this.div00);\n"
         "this.div00.addChild(obj.name, obj);\n",
         ""},
        {"<Button position=\"relative\" left=\"\" right=\"5\"/>", "this", true,
         "obj = new Button(\"\", \"relative\", null, null, null, null, \"5\", null, this);\n"
         "this.addChild(obj.name, obj);\n",
         ""},
        {"<Button left='1\"2' top='a\\b' text=\"a&quot;b&#10;c\"/>", "this", true,
         "obj = new Button(\"\", \"absolute\", \"1\\\"2\", \"a\\\\b\", null, null, null, null, this);\n"
         "obj.set_text(\"a\\\"b\\nc\");\nthis.addChild(obj.name, obj);\n",
         ""},
        {"<Button text=\"expr:Math.ceil(a)\" foo=\"1&quot;\"/>", "p", true,
         "obj = new Button(\"\", \"absolute\", null, null, null, null, null, null, p);\n"
         "obj.set_text(\"expr:Math.ceil2(a)\");\nobj.getSetter(\"foo\").set(\"1\\\"\");\np.addChild(obj.name, obj);\n",
         ""},
        {"<Nope id=\"n1\" left=\"1\" x=\"2\"/>", "this", true,
         "obj = new Nope(\"n1\", \"absolute\", \"1\", null, null, null, null, null, this);\n"
         "obj.getSetter(\"id\").set(\"n1\");\nobj.getSetter(\"left\").set(\"1\");\nobj.getSetter(\"x\").set(\"2\");\n"
         "this.addChild(obj.name, obj);\n",
         ""},
        {"<Button text=\"A\" style=\"color:red;\" tooltiptext=\"B\"/>", "this", true,
         "obj = new Button(\"\", \"absolute\", null, null, null, null, null, null, this);\n"
         "obj.set_text(\"A\");\nobj.style.set_color(\"red\");\nobj.set_tooltiptext(\"B\");\n"
         "this.addChild(obj.name, obj);\n",
         ""},
    };
    for (const Row& row : rows) {
        const Texts texts = Visible(row.xml, row.parent, row.eventOutput);
        EXPECT_EQ(texts.main, row.main) << row.xml;
        EXPECT_EQ(texts.events, row.events) << row.xml;
    }
    EXPECT_EQ(log.Lines(), "");
}

TEST_F(EmitComponentSerializers, PathsOutsideTheProjectAreWarnedAndWritten)
{
    SerializeTestSupport::LogCapture log;
    const Texts fromElement = Visible("<Button image=\"..\\img\\a.png\"/>");
    EXPECT_NE(fromElement.main.find("obj.set_image(\"..\\\\img\\\\a.png\");\n"), std::string::npos) << fromElement.main;
    const PropertyList list = {{X("image"), X("..\\img\\a.png"), 0}};
    const Texts fromList = Visible("<Button/>", "this", true, &list);
    EXPECT_NE(fromList.main.find("obj.set_image(\"../img/a.png\");\n"), std::string::npos) << fromList.main;
    const std::string warning =
        "[Warning:] Cannot applied to specified path. Outside the scope of project path. (image : ..\\img\\a.png)\n";
    EXPECT_EQ(log.Lines(), warning + warning);
}

TEST_F(EmitComponentSerializers, APropertyListReplacesTheAttributes)
{
    const PropertyList list = {{X("text"), X("Hi"), 0},        {X("position"), X("absolute"), 0},
                               {X("position"), X("absolute"), -1}, {X("onclick"), X("h"), 1},
                               {X("x"), X("y"), 7},             {X("id"), X("b"), 7},
                               {X("nosuch"), X("z"), 0}};
    const Texts texts = Visible("<Button id=\"b\" text=\"ignored\"/>", "this", false, &list);
    EXPECT_EQ(texts.main, "obj = new Button(\"b\", \"absolute\", null, null, null, null, null, null, this);\n"
                          "obj.set_text(\"Hi\");\nobj.getSetter(\"position\").set(\"absolute\");\n"
                          "this.b.addEventHandler(\"onclick\", this.h, this);\nthis.addChild(obj.name, obj);\n");
}

TEST_F(EmitComponentSerializers, EventHandlersMustBeScriptNames)
{
    SerializeTestSupport::LogCapture log;
    const Texts texts = Visible("<Button id=\"b\" onclick=\"f); x(\" onkeydown=\"a.b_1.$c\"/>");
    EXPECT_EQ(texts.events, "this.b.addEventHandler(\"onkeydown\", this.a.b_1.$c, this);\n");
    const Texts badId = Visible("<Button id=\"a b\" onclick=\"h\"/>");
    EXPECT_EQ(badId.events, "");
    const Texts dottedId = Run<CSerializeInvisibleComponent>("<Dataset id=\"a.b\" oncolumnchanged=\"h\"/>");
    EXPECT_EQ(dottedId.events, "");
    EXPECT_EQ(log.Lines(), "[Warning:] Invalid event handler. (onclick : f); x()\n"
                           "[Warning:] Invalid component id for an event handler. (a b : onclick)\n"
                           "[Warning:] Invalid component id for an event handler. (a.b : oncolumnchanged)\n");
    struct Row {
        const char* text;
        int path;
    } rows[] = {{"a", 1},  {"_$9", 1}, {"a.b", 1}, {"", 0},   {"9a", 0},  {"a..b", 0},
                {".a", 0}, {"a.", 0},  {"a.9", 0}, {"a b", 0}, {"a-b", 0}, {"\xc3\xa9", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(IsHandlerPath(X(row.text)), row.path) << row.text;
}

TEST_F(EmitComponentSerializers, InvisibleElements)
{
    SerializeTestSupport::LogCapture log;
    const char* dataset = "<Dataset id=\"ds1\" useclientlayout=\"true\" oncolumnchanged=\"h\" nope=\"1\" "
                          "preload=\"..\\x\"/>";
    Texts texts = Invisible(dataset);
    // nope is no member; a ".." value is written without a warning here.
    EXPECT_EQ(texts.main, "obj = new Dataset(\"ds1\", this);\nobj.set_useclientlayout(\"true\");\n"
                          "obj.set_preload(\"..\\\\x\");\nthis.addChild(obj.name, obj);\n");
    EXPECT_EQ(texts.events, "this.ds1.addEventHandler(\"oncolumnchanged\", this.h, this);\n");
    texts = Invisible("<Dataset oncolumnchanged=\"h\"/>", false);
    EXPECT_EQ(texts.main, "obj = new Dataset(\"\", this);\nobj.addEventHandler(\"oncolumnchanged\", this.h, this);\n"
                          "this.addChild(obj.name, obj);\n");
    EXPECT_EQ(log.Lines(), "");
}

TEST_F(EmitComponentSerializers, InvisibleContents)
{
    ComponentSource source;
    ASSERT_TRUE(source.LoadXml(X("<Dataset id=\"d\"><ColumnInfo><Column id=\"a\" size=\"10\"/></ColumnInfo>"
                                 "<Rows><Row><Col id=\"a\">x&amp;y</Col></Row></Rows></Dataset>")));
    Cy_XString main;
    CSerializeInvisibleComponent serializer(global);
    serializer.SetOutput(&main);
    serializer.SetParentExpr(X("this"));
    ASSERT_EQ(serializer.Serialize(source.Element()), 1);
    EXPECT_EQ(S(main), "obj = new Dataset(\"d\", this);\nthis.addChild(obj.name, obj);\n");
    main = Cy_XString();
    serializer.SerializeContents();
    EXPECT_EQ(S(main), "obj._setContents(\"<ColumnInfo><Column id=\\\"a\\\" size=\\\"10\\\"/></ColumnInfo>"
                       "<Rows><Row><Col id=\\\"a\\\">x&amp;y</Col></Row></Rows>\");\n");
    CSerializeVisibleComponent visible(global);
    visible.SetOutput(&main);
    main = Cy_XString();
    visible.SerializeContents();
    EXPECT_EQ(S(main), "");
}

TEST_F(EmitComponentSerializers, LookupsAndObjectExpressions)
{
    CSerializeVisibleComponent serializer(global);
    EXPECT_EQ(serializer.GetMemberKind(X("id")), -1);
    EXPECT_EQ(serializer.IsPathMember(X("style")), -1);
    const EngineClassesSupport::RowMap rows({{"text", 1, 0, 21, "", 8},
                                             {"onclick", 1, 0x1000, 21, "", 8},
                                             {"dead", 0, 0, 21, "", 8},
                                             {"image", 1, 0, 7, "", 8}});
    serializer.SetMemberList(rows.map);
    struct Row {
        const char* name;
        int kind, path;
    } cases[] = {{"id", 0, 0}, {"onclick", 1, -1}, {"text", 0, -1}, {"TEXT", 0, -1},
                 {"dead", -1, -1}, {"missing", -1, -1}, {"image", 0, 1}, {"style", -1, -1}};
    for (const Row& c : cases) {
        EXPECT_EQ(serializer.GetMemberKind(X(c.name)), c.kind) << c.name;
        EXPECT_EQ(serializer.IsPathMember(X(c.name)), c.path) << c.name;
    }
    ComponentSource source;
    ASSERT_TRUE(source.LoadXml(X("<Nope id=\"b\"/>")));
    serializer.SetParentExpr(X("this"));
    ASSERT_EQ(serializer.Serialize(source.Element()), 1);  // no outputs: nothing written anywhere
    EXPECT_EQ(S(serializer.GetObjectExpr(true)), "this.b");
    EXPECT_EQ(S(serializer.GetObjectExpr(false)), "b");
    serializer.SetParentExpr(X(""));
    EXPECT_EQ(S(serializer.GetObjectExpr(true)), "b");
    ASSERT_TRUE(source.LoadXml(X("<Nope onclick=\"h\"/>")));
    serializer.SetParentExpr(X("this"));
    ASSERT_EQ(serializer.Serialize(source.Element()), 1);
    EXPECT_EQ(S(serializer.GetObjectExpr(true)), "this");
    EXPECT_EQ(serializer.Serialize(Cy_XmlNode()), 0);
}

TEST(EmitWholeFileSerializerRoot, HoldsItsUnitAndEventText)
{
    ComponentSource source;
    ASSERT_TRUE(source.LoadXml(X("<Form id=\"f\"/>")));
    RootNameSerializer serializer(&source);
    EXPECT_EQ(serializer.GetMemberKind(X("id")), -1);
    EXPECT_EQ(S(serializer.EventText()), "");
    ASSERT_EQ(serializer.Serialize(), 1);
    EXPECT_EQ(S(serializer.EventText()), "Form");
    serializer.SetUnit(nullptr);
    EXPECT_EQ(serializer.Serialize(), 0);
    EXPECT_FALSE(source.LoadXml(X("<Form>")));
    EXPECT_TRUE(source.IsEmpty());
}
