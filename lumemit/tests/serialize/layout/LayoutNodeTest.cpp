// The layout trees loaded from layout elements over the standard
// components' real classes, and their merge, copy, find and add
// operations.
#include "lumemit/serialize/layout/NodeMerge.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumemit/tests/serialize/SerializeTestSupport.h"
#include "lumemit/tests/support/EngineClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace LayoutNodeTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

using Entry = std::tuple<std::string, std::string, int>;

std::vector<Entry> Entries(const PropertyEntries& list)
{
    std::vector<Entry> out;
    for (const PropertyEntry& e : list)
        out.emplace_back(S(e.name), S(e.value), e.kind);
    return out;
}

CComponentNodeStruct Node(const char* tag, const char* id, std::vector<Entry> entries)
{
    CComponentNodeStruct node(nullptr, X(tag), X(id));
    for (const auto& [name, value, kind] : entries)
        (void)node.AddProperty(X(name), X(value), kind);
    return node;
}

class EmitLayoutNodes : public EngineClassesSupport::WidgetClasses {
protected:
    void SetUp() override
    {
        WidgetClasses::SetUp();
        classes = LayoutClassMaps(global);
    }
    // A layout loaded from the text; the element is kept alive with it.
    CComponentLayoutNodeStruct Layout(const std::string& xml, int mode = 0, int expected = 1)
    {
        EXPECT_TRUE(source.LoadXml(X(xml))) << xml;
        CComponentLayoutNodeStruct layout(&classes);
        EXPECT_EQ(layout.Load(source.Element(), mode), expected) << xml;
        return layout;
    }
    ComponentSource source;
    LayoutClassMaps classes;
};

TEST_F(EmitLayoutNodes, RepeatedComponentMergesIntoItsFirstNode)
{
    const CComponentLayoutNodeStruct layout =
        Layout("<Layout name=\"m\"><Button id=\"b1\" style=\"a:1;\"/><Button id=\"b1\" style=\"b:1;\" text=\"x\"/></Layout>");
    EXPECT_EQ(S(layout.name), "m");
    ASSERT_EQ(layout.components.size(), 1u);
    EXPECT_EQ(S(layout.components[0].tag), "Button");
    EXPECT_EQ(Entries(layout.components[0].properties),
              (std::vector<Entry>{{"id", "b1", 0}, {"style", "b:1;a:1;", 0}, {"text", "x", 0}}));
}

TEST_F(EmitLayoutNodes, TagsAndIdsMatchExactly)
{
    struct Row {
        const char* xml;
        size_t nodes;
    } cases[] = {
        {"<Layout><Button id=\"b1\"/><Button id=\"B1\"/></Layout>", 2},
        {"<Layout><Button id=\"b1\"/><Edit id=\"b1\"/></Layout>", 2},
        {"<Layout><Button/><Button id=\"\" text=\"t\"/></Layout>", 1},
        {"<Layout><Div id=\"d\"><Button id=\"inner\"/></Div></Layout>", 1},
        {"<Layout/>", 0},
    };
    for (const Row& c : cases) {
        const CComponentLayoutNodeStruct layout = Layout(c.xml);
        EXPECT_EQ(layout.components.size(), c.nodes) << c.xml;
        EXPECT_EQ(S(layout.name), "") << c.xml;
    }
    const CComponentLayoutNodeStruct layout = Layout("<Layout><Button/><Button id=\"\" text=\"t\"/></Layout>");
    EXPECT_EQ(Entries(layout.components[0].properties), (std::vector<Entry>{{"id", "", 0}, {"text", "t", 0}}));
}

TEST_F(EmitLayoutNodes, ModesFilterByKind)
{
    EXPECT_EQ(Entries(Layout("<Layout><Nope id=\"n\" x=\"1\"/></Layout>").components[0].properties),
              (std::vector<Entry>{{"id", "n", 0}, {"x", "1", -1}}));

    ASSERT_TRUE(source.LoadXml(X("<Nope id=\"n\" x=\"1\"/>")));
    CComponentNodeStruct unknown(&classes);
    EXPECT_EQ(unknown.Load(source.Element(), 1), 0);
    EXPECT_TRUE(unknown.properties.empty());

    const std::string button = "<Button id=\"b\" text=\"t\" onclick=\"h\" nosuch=\"1\"/>";
    ASSERT_TRUE(source.LoadXml(X(button)));
    CComponentNodeStruct all(&classes), properties(&classes), events(&classes);
    EXPECT_EQ(all.Load(source.Element(), 0), 1);
    EXPECT_EQ(properties.Load(source.Element(), 1), 1);
    EXPECT_EQ(events.Load(source.Element(), 2), 1);
    EXPECT_EQ(Entries(all.properties),
              (std::vector<Entry>{{"id", "b", 0}, {"text", "t", 0}, {"onclick", "h", 1}, {"nosuch", "1", -1}}));
    EXPECT_EQ(Entries(properties.properties), (std::vector<Entry>{{"id", "b", 0}, {"text", "t", 0}}));
    EXPECT_EQ(Entries(events.properties), (std::vector<Entry>{{"onclick", "h", 1}}));

    CComponentNodeStruct none(&classes);
    EXPECT_EQ(none.Load(Cy_XmlNode(), 0), 0);
    CComponentLayoutNodeStruct layout(&classes);
    EXPECT_EQ(layout.Load(Cy_XmlNode(), 0), 0);
}

TEST_F(EmitLayoutNodes, TabPagesComeFromTheFirstChild)
{
    CComponentLayoutNodeStruct layout = Layout(
        "<Layout><Tab id=\"t\"><Tabpages><Tabpage id=\"p1\" text=\"A\"/><Tabpage id=\"p1\" text=\"B\"/>"
        "<Button id=\"x\"/><TABPAGE id=\"p2\"/></Tabpages><More><Tabpage id=\"p3\"/></More></Tab>"
        "<tab id=\"u\"/></Layout>");
    ASSERT_EQ(layout.components.size(), 2u);
    const CComponentNodeStruct& tab = layout.components[0];
    ASSERT_EQ(tab.tabpages.size(), 2u);
    EXPECT_EQ(Entries(tab.tabpages[0].properties), (std::vector<Entry>{{"id", "p1", 0}, {"text", "B", 0}}));
    EXPECT_EQ(S(tab.tabpages[1].tag), "TABPAGE");
    EXPECT_EQ(tab.FindTabpage(X("Tabpage"), X("p1")), 0);
    EXPECT_EQ(tab.FindTabpage(X("Tabpage"), X("p2")), -1);
    EXPECT_EQ(layout.components[1].tabpages.size(), 0u);
    EXPECT_EQ(layout.GetComponent(X("Tab"), X("t")), &layout.components[0]);
    EXPECT_EQ(layout.GetComponent(X("Tab"), X("T")), nullptr);
    EXPECT_EQ(layout.components[0].GetTabpage(X("Tabpage"), X("p3")), nullptr);
}

TEST_F(EmitLayoutNodes, LoadingTwiceAppendsEveryNameAgain)
{
    ASSERT_TRUE(source.LoadXml(X("<Button id=\"b\" text=\"t\"/>")));
    CComponentNodeStruct node(&classes);
    (void)node.Load(source.Element(), 0);
    (void)node.Load(source.Element(), 0);
    EXPECT_EQ(Entries(node.properties),
              (std::vector<Entry>{{"id", "b", 0}, {"text", "t", 0}, {"id", "b", 0}, {"text", "t", 0}}));
}

TEST(EmitNodeMerge, PropertyRule)
{
    struct Row {
        std::vector<Entry> target, source, merged;
    } cases[] = {
        {{{"style", "a:1;", 0}}, {{"style", "b:1;", 0}}, {{"style", "b:1;a:1;", 0}}},
        {{{"style", "a:1;", 0}}, {{"style", "b:1;", -1}}, {{"style", "b:1;", -1}}},
        // The front text's last declaration is ended, so the two stay apart.
        {{{"style", "font:bold", 0}}, {{"style", "color:red ", 0}}, {{"style", "color:red ;font:bold", 0}}},
        {{{"style", "a:1", 0}}, {{"style", ":focused {b:1}", 0}}, {{"style", ":focused {b:1}a:1", 0}}},
        {{{"style", "", 0}}, {{"style", "b:1", 0}}, {{"style", "b:1", 0}}},
        {{{"Style", "a:1;", 0}}, {{"style", "b:1;", 0}}, {{"Style", "a:1;", 0}, {"style", "b:1;", 0}}},
        {{{"Text", "A", 0}}, {{"text", "b", 0}}, {{"Text", "A", 0}, {"text", "b", 0}}},
        {{{"a", "1", 0}, {"b", "2", 0}}, {{"c", "3", 1}, {"a", "9", -1}, {"d", "4", 0}},
         {{"a", "9", -1}, {"b", "2", 0}, {"c", "3", 1}, {"d", "4", 0}}},
    };
    for (const Row& c : cases) {
        CComponentNodeStruct target = Node("Button", "b", c.target);
        MergeNodeProperties(target, Node("Button", "b", c.source));
        EXPECT_EQ(Entries(target.properties), c.merged);
    }
}

TEST(EmitNodeMerge, ListsMergeAndCopy)
{
    ComponentNodeList source = {Node("Button", "b2", {{"text", "x", 0}}), Node("Button", "b1", {{"left", "1", 0}})};
    source[0].tabpages.emplace_back(nullptr, X("Tabpage"), X("p"));
    (void)source[0].tabpages[0].AddProperty(X("text"), X("P"), 0);

    ComponentNodeList merged;
    MergeNodeList(merged, source);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(S(merged[0].id), "b2");
    EXPECT_EQ(Entries(merged[0].properties), Entries(source[0].properties));
    EXPECT_EQ(Entries(merged[0].tabpages[0].properties), (std::vector<Entry>{{"text", "P", 0}}));
    MergeNodeList(merged, {Node("Button", "b1", {{"left", "2", 0}}), Node("Edit", "b1", {})});
    EXPECT_EQ(merged.size(), 3u);
    EXPECT_EQ(Entries(merged[1].properties), (std::vector<Entry>{{"left", "2", 0}}));

    ComponentNodeList three = {Node("A", "1", {}), Node("A", "2", {}), Node("A", "3", {})};
    CopyNodeList(three, {});
    EXPECT_TRUE(three.empty());
    ComponentNodeList five(5);
    CopyNodeList(five, source);
    ASSERT_EQ(five.size(), 2u);
    five[0].properties[0].value = X("changed");
    five[0].tabpages[0].properties[0].value += "!";
    EXPECT_EQ(S(source[0].properties[0].value), "x");
    EXPECT_EQ(S(source[0].tabpages[0].properties[0].value), "P");
}

TEST(EmitNodeMerge, FindAndAdd)
{
    ComponentNodeList list = {Node("Button", "b", {}), Node("Button", "b", {}), Node("Button", "", {})};
    EXPECT_EQ(FindComponentNode(list, X("Button"), X("b")), 0);
    EXPECT_EQ(FindComponentNode(list, X("button"), X("b")), -1);
    EXPECT_EQ(FindComponentNode(list, X("Button"), Cy_XString(static_cast<const char*>(nullptr))), 2);
    EXPECT_EQ(AddComponentNode(list, X("Edit"), X("e")), 3);

    TabpageNodeList pages;
    EXPECT_EQ(FindTabpageNode(pages, X("Tabpage"), X("p")), -1);
    EXPECT_EQ(AddTabpageNode(pages, X("Tabpage"), X("p")), 0);
    EXPECT_EQ(FindTabpageNode(pages, X("Tabpage"), X("p")), 0);

    LayoutNodeList layouts;
    EXPECT_EQ(AddLayout(layouts, X("mobile")), 0);
    EXPECT_EQ(AddLayout(layouts, X("mobile")), 1);
    EXPECT_EQ(AddLayout(layouts, X("tablet")), 2);
    EXPECT_EQ(FindLayoutByName(layouts, X("mobile")), 0);
    EXPECT_EQ(FindLayoutByName(layouts, X("Mobile")), -1);
    EXPECT_EQ(FindLayoutByName(layouts, X("tablet")), 2);
    EXPECT_TRUE(layouts[2].components.empty());
}

}  // namespace LayoutNodeTest
