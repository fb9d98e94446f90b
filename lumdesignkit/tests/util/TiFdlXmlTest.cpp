// Form-definition helpers: empty values remove attributes, safe inserts,
// the two layout structures and their tests, and the nesting cap.
#include "lumdesignkit/util/TiFdlXml.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "tests/TiTestObjects.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>
#include <string>

namespace {

const char* NameOf(_xmlNode* node)
{
    return node ? reinterpret_cast<const char*>(node->name) : "(null)";
}

const char* IdOf(_xmlNode* node)
{
    return node ? Cy_XmlNode(node).GetAttrStr("id") : "(null)";
}

TEST(TiFdlXml, AttributesAndInserts)
{
    TiTestDoc fdl("<Form a=\"1\" b=\"2\"><x/><y/></Form>");
    _xmlNode* form = fdl.Root();
    EXPECT_EQ(1, XmlNode_SetAttrStr(form, "c", "3"));
    EXPECT_EQ(1, XmlNode_SetAttrStr(form, "a", ""));
    EXPECT_EQ(nullptr, Cy_XmlNode(form).GetAttrStr("a"));
    XmlNode_SetAttrStr(form, "b", nullptr);
    EXPECT_EQ(1, Cy_XmlNode(form).GetAttrCount());
    EXPECT_EQ(2, XmlNode_AddAttrStr(form, "d", "4"));
    EXPECT_EQ(1, XmlNode_DelAttrStr(form, "d"));
    EXPECT_EQ(0, XmlNode_SetAttrStr(nullptr, "a", "1"));
    EXPECT_EQ(-1, XmlNode_DelAttrStr(nullptr, "a"));

    struct Row {
        int index;
        int position;
    } rows[] = {{-1, 2}, {2, 2}, {0, 0}, {1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        TiTestDoc doc("<Form><x/><y/></Form>");
        _xmlNode* made = XmlNode_SafeInsertAndGetChild(doc.Root(), row.index, "New");
        Cy_XmlNode root(doc.Root());
        EXPECT_EQ(made, root.GetChild(row.position));
        EXPECT_EQ(row.position, GetNodeIndex(&root, made));
    }
    EXPECT_EQ(nullptr, XmlNode_SafeInsertAndGetChild(nullptr, 0, "New"));
}

TEST(TiFdlXml, LayoutsOfBothStructures)
{
    TiTestDoc direct("<Div><Layout id=\"a\"/><Layout id=\"b\"/></Div>");
    TiTestDoc held("<Div><Layouts><Layout id=\"a\"/><Layout id=\"b\"/></Layouts></Div>");
    EXPECT_STREQ("b", IdOf(GetChildLayoutNode(direct.Root(), 1)));
    EXPECT_STREQ("b", IdOf(GetChildLayoutNode(held.Root(), 1)));
    EXPECT_EQ(nullptr, GetChildLayoutNode(held.Root(), 2));

    TiTestDoc empty("<Div/>");
    _xmlNode* layout = AppendLayoutNode(empty.Root(), 0);
    EXPECT_STREQ("Layouts", NameOf(layout->parent));
    EXPECT_EQ(empty.Root(), AppendLayoutNode(empty.Root(), 1)->parent);

    TiTestDoc noVersion("<FDL><Form/></FDL>");
    TiTestDoc newer("<FDL version=\"1.4\"><Form/></FDL>");
    EXPECT_LT(GetFdlVersion(Cy_XmlNode(noVersion.Root()).GetFirstChild()), 1.4);
    EXPECT_EQ(1.4, GetFdlVersion(Cy_XmlNode(newer.Root()).GetFirstChild()));
}

TEST(TiFdlXml, StructureTests)
{
    struct Row {
        const char* text;
        int before, after;
    } rows[] = {
        {"<FDL><Form><Layout><Button/></Layout></Form></FDL>", 1, 0},
        {"<FDL><Form><Layouts><Layout/></Layouts></Form></FDL>", 0, 1},
        {"<FDL><Form><Layouts><Layout><Div><Layouts><Layout/></Layouts></Div></Layout></Layouts></Form></FDL>", 0, 1},
        {"<FDL><Form><Layouts><Layout><Div><Layout/></Div></Layout></Layouts></Form></FDL>", 0, 0},
        {"<FDL><Form><Layouts><Layout/><Button/></Layouts></Form></FDL>", 0, 0},
        {"<FDL><Form/></FDL>", 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        TiTestDoc doc(row.text);
        EXPECT_EQ(row.before, CheckFDL_Befroe_1_4(doc.Root()));
        EXPECT_EQ(row.after, CheckFDL_After_1_4(doc.Root()));
    }
}

TEST(TiFdlXml, NestingBombFailsClearly)
{
    TiTestDoc doc("<FDL/>");
    _xmlNode* at = doc.Root();
    for (int i = 0; i < kMaxFdlDepth + 10; ++i)
        at = Cy_XmlNode(at).AppendChild("Div");
    EXPECT_EQ(0, CheckFDL_Befroe_1_4(doc.Root()));
    EXPECT_EQ(0, CheckFDL_After_1_4(doc.Root()));
}

TEST(TiFdlXml, ComponentSearchIsCaseSensitiveOnIds)
{
    TiTestDoc doc("<Layout><Button id=\"btn00\"/><Edit ID=\"Edit00\"/></Layout>");
    Cy_ObjectPtr button(new TiNamedObject("btn00", nullptr));
    Cy_ObjectPtr upper(new TiNamedObject("BTN00", nullptr));
    // Without a class object the object's type name names the element; a
    // plain engine object is an "Object".
    TiTestDoc objects("<Layout><Object id=\"btn00\"/></Layout>");
    EXPECT_NE(nullptr, FindComponentNodeInChildList(button.Get(), objects.Root()));
    EXPECT_EQ(nullptr, FindComponentNodeInChildList(upper.Get(), objects.Root()));
    EXPECT_EQ(nullptr, FindComponentNodeInChildList(button.Get(), doc.Root()));
}

} // namespace
