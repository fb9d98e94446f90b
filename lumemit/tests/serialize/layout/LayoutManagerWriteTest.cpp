// The layout manager's writing over the standard components' real
// classes: the value lines of components and tab pages, and the default
// and named layout blocks compared byte for byte.
#include "lumemit/serialize/layout/CSerializeLayoutManager.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumemit/tests/serialize/SerializeTestSupport.h"
#include "lumemit/tests/support/EngineClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace LayoutManagerWriteTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

class EmitLayoutManagerWrite : public EngineClassesSupport::WidgetClasses {
protected:
    void SetUp() override
    {
        WidgetClasses::SetUp();
        classes = LayoutClassMaps(global);
    }
    std::string Functions(const std::string& xml, const std::string& object = "this", int width = 1024,
                          int height = 768)
    {
        EXPECT_TRUE(source.LoadXml(X(xml))) << xml;
        CSerializeLayoutManager manager(global);
        manager.LoadLayouts(source.Element());
        Cy_XString output;
        manager.WriteLayoutFunctions(X(object), source.Element(), width, height, output);
        return S(output);
    }
    std::string Values(const std::string& layoutXml)
    {
        EXPECT_TRUE(source.LoadXml(X(layoutXml))) << layoutXml;
        CComponentLayoutNodeStruct layout(&classes);
        (void)layout.Load(source.Element(), 0);
        CSerializeLayoutManager manager(global);
        Cy_XString output("<");
        const Cy_XString text = manager.WriteNodeValues(output, layout.components);
        EXPECT_EQ(S(output), "<" + S(text));
        return S(text);
    }
    ComponentSource source;
    LayoutClassMaps classes;
};

TEST_F(EmitLayoutManagerWrite, NodeValueLines)
{
    struct Row {
        const char* layout;
        const char* lines;
    } cases[] = {
        {"<Layout><Button id=\"b1\" text=\"OK\"/></Layout>", "\t\tp.b1.set_text(\"OK\", false);\n"},
        {"<Layout><Button id=\"b1\" foo=\"1\"/></Layout>", "\t\tp.b1.getSetter(\"foo\").set(\"1\");\n"},
        {"<Layout><Button id=\"b1\" style=\"color:red\"/></Layout>", "\t\tp.b1.style.set_color(\"red\");\n"},
        {"<Layout><Button id=\"b1\" tooltiptext=\"tip\"/></Layout>", "\t\tp.b1.set_tooltiptext(\"tip\");\n"},
        {"<Layout><Button id=\"b1\" left=\"10\" top=\"10\" width=\"80\" height=\"24\" text=\"a&quot;\"/></Layout>",
         "\t\tp.b1.set_text(\"a\\\"\", false);\n\t\tp.b1.move(\"10\", \"10\", \"80\", \"24\", null, null);\n"},
        {"<Layout><Button id=\"b1\" left=\"\"/></Layout>", "\t\tp.b1.move(null, null, null, null, null, null);\n"},
        {"<Layout><Button text=\"T\" top=\"1\"/></Layout>",
         "\t\tp.set_text(\"T\", false);\n\t\tp.move(null, \"1\", null, null, null, null);\n"},
        {"<Layout><Button id=\"b1\" top=\"1&quot;)\"/></Layout>",
         "\t\tp.b1.move(null, \"1\\\")\", null, null, null, null);\n"},
    };
    for (const Row& c : cases)
        EXPECT_EQ(Values(c.layout), c.lines) << c.layout;
}

// The id is a member name in the lines: one the engine would refuse
// writes none, a tab's pages none with it, and says so.
TEST_F(EmitLayoutManagerWrite, IdsTheEngineRefusesWriteNoLines)
{
    SerializeTestSupport::LogCapture log;
    EXPECT_EQ(Values("<Layout><Button id=\"a;alert(1)\" text=\"T\"/><Button id=\"b&quot;\" top=\"1\"/>"
                     "<Tab id=\"t)\"><Tabpages><Tabpage id=\"p\" text=\"P\"/></Tabpages></Tab>"
                     "<Button id=\"ok\" text=\"T\"/></Layout>"),
              "\t\tp.ok.set_text(\"T\", false);\n");
    EXPECT_EQ(log.Lines(), "[Error:] Invalid component id. (Button : a;alert(1))\n"
                           "[Error:] Invalid component id. (Button : b\\\")\n"
                           "[Error:] Invalid component id. (Tab : t))\n");
}

// A tab's page lines come between its own lines and its move line; the
// page's move line names it through the tab.
TEST_F(EmitLayoutManagerWrite, TabPageLines)
{
    ComponentNodeList nodes(1);
    CComponentNodeStruct& tab = nodes[0];
    tab = CComponentNodeStruct(nullptr, X("Tab"), X("t00"));
    (void)tab.AddProperty(X("left"), X("0"), 0);
    (void)tab.AddProperty(X("formats"), X("x"), 0);
    (void)tab.AddProperty(X("text"), X("T"), 0);
    tab.tabpages.emplace_back(nullptr, X("Tabpage"), X("tp1"));
    (void)tab.tabpages[0].AddProperty(X("text"), X("First"), 0);
    (void)tab.tabpages[0].AddProperty(X("left"), X("0"), 0);
    CSerializeLayoutManager manager(global);
    Cy_XString output;
    EXPECT_EQ(S(manager.WriteNodeValues(output, nodes)),
              "\t\tp.t00.set_text(\"T\", false);\n\t\tp.t00.tp1.set_text(\"First\", false);\n"
              "\t\tp.t00.tp1.move(\"0\", null, null, null, null, null);\n"
              "\t\tp.t00.move(\"0\", null, null, null, null, null);\n");
    // A tab without an id addresses its pages from p, as it does itself.
    tab.id = Cy_XString();
    (void)tab.tabpages[0].AddProperty(X("x"), X("1"), -1);
    (void)tab.tabpages[0].AddProperty(X("style"), X("color:red"), 0);
    EXPECT_EQ(S(manager.WriteNodeValues(output, nodes)),
              "\t\tp.set_text(\"T\", false);\n\t\tp.tp1.set_text(\"First\", false);\n"
              "\t\tp.tp1.getSetter(\"x\").set(\"1\");\n\t\tp.tp1.style.set_color(\"red\");\n"
              "\t\tp.tp1.move(\"0\", null, null, null, null, null);\n"
              "\t\tp.move(\"0\", null, null, null, null, null);\n");
}

TEST_F(EmitLayoutManagerWrite, DefaultAndNamedBlocks)
{
    const std::string form =
        "<Form id=\"f\" width=\"1024\" height=\"768\" titletext=\"Orders\"><Layouts>"
        "<Layout stepcount=\"2\"><Button id=\"b1\" left=\"10\" top=\"10\" width=\"80\" height=\"24\" text=\"OK\"/>"
        "</Layout><Layout name=\"mobile\" width=\"480\" height=\"800\" screenid=\"phone\">"
        "<Button id=\"b1\" left=\"5\" width=\"60\"/></Layout></Layouts></Form>";
    EXPECT_EQ(Functions(form),
              "//-- Default Layout\nobj = new Layout(\"default\", \"\", 1024, 768, this,\n\t//-- Layout function\n"
              "\tfunction(p) {\n\t\tp.set_titletext(\"Orders\");\n\n\t\tp.b1.set_text(\"OK\", false);\n"
              "\t\tp.b1.move(\"10\", \"10\", \"80\", \"24\", null, null);\n\n\t}\n);\nobj.set_stepcount(\"2\");\n"
              "this.addLayout(obj.name, obj);\n\n"
              "//-- Normal Layout\nobj = new Layout(\"mobile\", \"phone\", 480, 800, this,\n\t//-- Layout function\n"
              "\tfunction(p) {\n\t\tp.b1.move(\"5\", null, \"60\", null, null, null);\n\t}\n);\n"
              "this.addLayout(obj.name, obj);\n\n");
    EXPECT_EQ(Functions("<Form id=\"f\" titletext=\"Orders\"><Layouts><Layout><Button id=\"b1\" text=\"OK\"/>"
                        "</Layout></Layouts></Form>"),
              "//-- Default Layout\nobj = new Layout(\"default\", \"\", 1024, 768, this,\n\t//-- Layout function\n"
              "\tfunction(p) {\n\t\tp.set_titletext(\"Orders\");\n\n\t}\n);\nthis.addLayout(obj.name, obj);\n\n");
    EXPECT_EQ(Functions("<Div id=\"d\"><Layout screenid=\"undefined\"/></Div>", "this.div00", 10, 20),
              "//-- Default Layout\nobj = new Layout(\"default\", \"\", 10, 20, this.div00,\n\t//-- Layout function\n"
              "\tfunction(p) {\n\t}\n);\nthis.div00.addLayout(obj.name, obj);\n\n");
}

// A Layout held by the owner itself beside other children counts them for
// the init text; alone it does not.
TEST_F(EmitLayoutManagerWrite, LayoutHeldByTheOwner)
{
    const std::string values = "\t\tp.b1.set_text(\"OK\", false);\n";
    EXPECT_NE(Functions("<Form id=\"f\"><Objects/><Layout><Button id=\"b1\" text=\"OK\"/></Layout></Form>").find(values),
              std::string::npos);
    EXPECT_EQ(Functions("<Form id=\"f\"><Layout><Button id=\"b1\" text=\"OK\"/></Layout></Form>").find(values),
              std::string::npos);
}

TEST_F(EmitLayoutManagerWrite, NothingWithoutADefaultOrAKnownOwner)
{
    EXPECT_EQ(Functions("<Form id=\"f\"><Layouts><Layout name=\"m\" width=\"1\" height=\"1\"/></Layouts></Form>"), "");
    EXPECT_EQ(Functions("<Nope id=\"f\"><Layout/></Nope>"), "");
}

// A name given again is ignored when writing as it was when loading: one
// block, the first element's size.
TEST_F(EmitLayoutManagerWrite, ARepeatedLayoutNameWritesOneBlock)
{
    const std::string text = Functions("<Form id=\"f\"><Layouts><Layout/>"
                                       "<Layout name=\"m\" width=\"5\" height=\"6\"><Button id=\"b\" text=\"1\"/></Layout>"
                                       "<Layout name=\"m\" width=\"7\" height=\"8\"><Button id=\"b\" text=\"2\"/></Layout>"
                                       "</Layouts></Form>");
    EXPECT_NE(text.find("obj = new Layout(\"m\", \"\", 5, 6, this,\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Layout(\"m\", \"\", 7"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"2\""), std::string::npos) << text;
}

TEST_F(EmitLayoutManagerWrite, NamedLayoutSizesAndSteps)
{
    SerializeTestSupport::LogCapture log;
    const std::string text = Functions("<Form id=\"f\"><Layouts><Layout/><Layout name=\"n\" height=\"1\">"
                                       "<Button id=\"b\" image=\"..\\img\\a.png\"/></Layout>"
                                       "<Layout name=\"m\" width=\"480px\" height=\"9\" stepindex=\"1\"/>"
                                       "</Layouts></Form>");
    EXPECT_NE(text.find("obj = new Layout(\"m\", \"\", 480, 9, this,\n"), std::string::npos) << text;
    EXPECT_NE(text.find(");\nobj.set_stepindex(\"1\");\nthis.addLayout"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"n\""), std::string::npos) << text;
    EXPECT_EQ(log.Lines(),
              "[Warning:] Cannot applied to specified path. Outside the scope of project path. (image : ..\\img\\a.png)\n"
              "[Warning:] Invalid layout size. (m : 480px)\n");
    EXPECT_EQ(Values("<Layout><Button id=\"b\" image=\"..\\img\\a.png\"/></Layout>"),
              "\t\tp.b.set_image(\"../img/a.png\");\n");
}

}  // namespace LayoutManagerWriteTest
