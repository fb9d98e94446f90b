// The layout manager's loading over the standard components' real
// classes: where layouts are taken from, the default and named layouts,
// the init values and the merged node.
#include "lumemit/serialize/layout/CSerializeLayoutManager.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumemit/tests/serialize/SerializeTestSupport.h"
#include "lumemit/tests/support/EngineClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <memory>
#include <vector>

namespace LayoutManagerLoadTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

std::vector<std::string> Names(const PropertyEntries& list)
{
    std::vector<std::string> out;
    for (const PropertyEntry& e : list)
        out.push_back(S(e.name));
    return out;
}

std::string Value(const CComponentNodeStruct& node, const char* name)
{
    for (const PropertyEntry& e : node.properties)
        if (S(e.name) == name)
            return S(e.value);
    return "<none>";
}

class EmitLayoutManagerLoad : public EngineClassesSupport::WidgetClasses {
protected:
    void Load(const std::string& xml)
    {
        ASSERT_TRUE(source.LoadXml(X(xml))) << xml;
        manager = std::make_unique<CSerializeLayoutManager>(global);
        manager->LoadLayouts(source.Element());
    }
    ComponentSource source;
    std::unique_ptr<CSerializeLayoutManager> manager;
};

TEST_F(EmitLayoutManagerLoad, LayoutsElementWinsOverDirectLayouts)
{
    Load("<Form id=\"f\"><Layouts><Layout><Button id=\"b1\" left=\"10\"/></Layout>"
         "<Layout name=\"mobile\" width=\"480\"><Button id=\"b1\" left=\"5\"/></Layout>"
         "<Layout name=\"mobile\" width=\"1\"><Button id=\"b2\"/></Layout></Layouts>"
         "<Layout><Button id=\"direct\"/></Layout></Form>");
    EXPECT_EQ(manager->HasLayout(), 1);
    EXPECT_EQ(manager->HasLayoutsElement(), 1);
    ASSERT_EQ(manager->DefaultLayout().components.size(), 1u);
    EXPECT_EQ(S(manager->DefaultLayout().components[0].id), "b1");
    ASSERT_EQ(manager->NamedLayouts().size(), 1u);
    const CComponentLayoutNodeStruct& mobile = manager->NamedLayouts()[0];
    EXPECT_EQ(S(mobile.name), "mobile");
    ASSERT_EQ(mobile.components.size(), 1u);
    EXPECT_EQ(Value(mobile.components[0], "left"), "5");
    EXPECT_EQ(S(Cy_XString(manager->DefaultLayoutElement().GetAttrStr("name"))), "");
}

TEST_F(EmitLayoutManagerLoad, UnnamedLayoutsFoldIntoTheDefault)
{
    Load("<Div id=\"d\"><Layout name=\"undefined\"><Button id=\"b1\" text=\"A\"/></Layout>"
         "<Layout marker=\"2\"><Button id=\"b1\" text=\"B\"/><Button id=\"b2\"/></Layout></Div>");
    EXPECT_EQ(manager->HasLayoutsElement(), 0);
    EXPECT_STREQ(manager->DefaultLayoutElement().GetAttrStr("marker"), "2");
    ASSERT_EQ(manager->DefaultLayout().components.size(), 2u);
    EXPECT_EQ(Value(manager->DefaultLayout().components[0], "text"), "B");
    EXPECT_TRUE(manager->NamedLayouts().empty());
    EXPECT_EQ(manager->MergedNode().components.size(), 2u);
}

TEST_F(EmitLayoutManagerLoad, InitValuesUnderTheDefaultLayout)
{
    Load("<Form id=\"f\"><InitValue><Button id=\"b1\" text=\"Init\" style=\"a:1;\"/><Edit id=\"e\"/></InitValue>"
         "<Layout><Button id=\"b1\" left=\"10\" top=\"10\" width=\"80\" height=\"24\" text=\"OK\" style=\"b:1;\"/>"
         "</Layout></Form>");
    CComponentLayoutNodeStruct& merged = manager->MergedNode();
    ASSERT_EQ(merged.components.size(), 2u);
    const CComponentNodeStruct* b1 = merged.GetComponent(X("Button"), X("b1"));
    ASSERT_TRUE(b1);
    EXPECT_EQ(Names(b1->properties),
              (std::vector<std::string>{"id", "text", "style", "left", "top", "width", "height"}));
    EXPECT_EQ(Value(*b1, "text"), "OK");
    EXPECT_EQ(Value(*b1, "style"), "b:1;a:1;");
    // The init values themselves are left as loaded.
    EXPECT_EQ(Value(manager->InitValues().components[0], "text"), "Init");
    EXPECT_FALSE(manager->InitValueElement().IsNull());
}

TEST_F(EmitLayoutManagerLoad, NothingToLoad)
{
    CSerializeLayoutManager empty(global);
    empty.LoadLayouts(Cy_XmlNode());
    EXPECT_EQ(empty.HasLayout(), 0);
    EXPECT_TRUE(empty.DefaultLayoutElement().IsNull());

    Load("<Form id=\"f\"><Objects/><initvalue><Button id=\"b\"/></initvalue></Form>");
    EXPECT_EQ(manager->HasLayout(), 0);
    EXPECT_EQ(manager->MergedNode().components.size(), 1u);
    manager->LoadLayout(source.Element());
    manager->LoadInitValue(source.Element());
    EXPECT_EQ(manager->HasLayout(), 0);
    EXPECT_EQ(manager->InitValues().components.size(), 1u);
}

}  // namespace LayoutManagerLoadTest
