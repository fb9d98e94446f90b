// Form-definition helpers: empty values remove attributes, safe inserts,
// the two layout structures and their tests, and the nesting cap.
#include "lumdesignmodel/util/TiFdlXml.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "tests/TiTestObjects.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>
#include <string>

namespace {

// A null node becomes readable text, so a failed search shows up as a mismatch rather than a
// crash.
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
    // An empty value and a null one both remove the attribute, so a and b go and c alone is left
    // to count.
    EXPECT_EQ(1, XmlNode_SetAttrStr(form, "a", ""));
    EXPECT_EQ(nullptr, Cy_XmlNode(form).GetAttrStr("a"));
    XmlNode_SetAttrStr(form, "b", nullptr);
    EXPECT_EQ(1, Cy_XmlNode(form).GetAttrCount());
    // The element now holds c and d, and 2 comes back, where XmlNode_SetAttrStr reports success
    // with 1.
    EXPECT_EQ(2, XmlNode_AddAttrStr(form, "d", "4"));
    EXPECT_EQ(1, XmlNode_DelAttrStr(form, "d"));
    // On a null element setting gives 0 but deleting gives -1, so the two results need different
    // checks.
    EXPECT_EQ(0, XmlNode_SetAttrStr(nullptr, "a", "1"));
    EXPECT_EQ(-1, XmlNode_DelAttrStr(nullptr, "a"));

    // -1 and an index equal to the child count both append, giving place 2 after x and y; 0 and 1
    // insert before the child now at that place.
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
    // Both structures answer the same index with the same layout, so a caller need not know which
    // one it holds.
    EXPECT_STREQ("b", IdOf(GetChildLayoutNode(direct.Root(), 1)));
    EXPECT_STREQ("b", IdOf(GetChildLayoutNode(held.Root(), 1)));
    EXPECT_EQ(nullptr, GetChildLayoutNode(held.Root(), 2));

    TiTestDoc empty("<Div/>");
    // With 0 the new layout goes into a Layouts holder, created here because the element has none.
    // With 1 it goes straight under the element, even though a holder exists by then.
    _xmlNode* layout = AppendLayoutNode(empty.Root(), 0);
    EXPECT_STREQ("Layouts", NameOf(layout->parent));
    EXPECT_EQ(empty.Root(), AppendLayoutNode(empty.Root(), 1)->parent);

    TiTestDoc noVersion("<FDL><Form/></FDL>");
    TiTestDoc newer("<FDL version=\"1.4\"><Form/></FDL>");
    // The version is asked for from the form and found on the FDL element above it. A missing one
    // reads as less than 1.4, so such a document counts as older.
    EXPECT_LT(GetFdlVersion(Cy_XmlNode(noVersion.Root()).GetFirstChild()), 1.4);
    EXPECT_EQ(1.4, GetFdlVersion(Cy_XmlNode(newer.Root()).GetFirstChild()));
}

TEST(TiFdlXml, StructureTests)
{
    // The older structure has layouts directly under their owner, the newer one inside a Layouts
    // holder. The rule holds for nested components too, so a held layout containing a Div with a
    // direct layout passes neither test. A stray Button beside a layout in the holder fails as
    // well. A form without layouts passes both, so the two results are not opposites.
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
    // Each Div becomes the parent of the next, which makes a chain deeper than kMaxFdlDepth. Both
    // tests answer 0 for it, so a 0 can also mean that the tree is too deep.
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
    // A match needs the element name and the id together. The Object with btn00 is found, the same
    // id in capitals is not, and the Button in the other document is missed because its element
    // name differs.
    EXPECT_NE(nullptr, FindComponentNodeInChildList(button.Get(), objects.Root()));
    EXPECT_EQ(nullptr, FindComponentNodeInChildList(upper.Get(), objects.Root()));
    EXPECT_EQ(nullptr, FindComponentNodeInChildList(button.Get(), doc.Root()));
}

} // namespace

namespace {

// The BasicTemplate entry t must not turn up in the upgraded list, which keeps its own entry mine.
const char kTemplate12[] =
    "<UpdateList version=\"1.2\"><Systemtype><Type id=\"win32\"/><Type id=\"Android\"/><Type id=\"iPhone\"/>"
    "</Systemtype><Os><Type id=\"default\"/></Os><Device><Type id=\"default\"/></Device><Resource><Type "
    "id=\"Object\"/><Type id=\"Theme\"/><Type id=\"File\"/><Type id=\"Engine\"/></Resource><BasicTemplate><Type "
    "id=\"t\" autozoom=\"true\"/></BasicTemplate><TemplateDevice><Type id=\"pad\" width=\"1024\" height=\"768\" "
    "description=\"d\" reference=\"r\"/></TemplateDevice><Graphics><Type id=\"VGA\" description=\"v\" width=\"640\" "
    "height=\"480\"/></Graphics></UpdateList>";
const char kTemplate13[] =
    "<UpdateList version=\"1.3\"><Systemtype><Windows><Type id=\"win32\"/></Windows><Android/><iOS/></Systemtype>"
    "<Device><Type id=\"default\"/></Device><Resource><Type id=\"Object\"/></Resource><BasicTemplate><Desktop>"
    "<Screen name=\"d\" screenwidth=\"1024\" type=\"desktop\"/></Desktop><Tablet/><Phone/></BasicTemplate>"
    "</UpdateList>";

std::string Saved(_xmlNode* root)
{
    // The text is saved without the XML declaration, so the expected strings begin at the root
    // element.
    Cy_XString text;
    Cy_XmlNode(root).SaveXML_NODECL(text, 0);
    return text.GetString();
}

TEST(TiFdlXml, DeviceListUpgrades)
{
    TiTestDoc list("<UpdateList version=\"1.1\"><Os><Type id=\"old\"/></Os><BasicTemplate><Type id=\"mine\"/>"
                   "</BasicTemplate></UpdateList>");
    Cy_XmlNode root(list.Root());
    EXPECT_EQ(0, Validate_Os_Device_VersionUP_1_2(root));  // no template yet
    // sizeof counts the closing zero byte of the literal, and the - 1 keeps it out of the XML.
    ASSERT_EQ(1, TiAddResource(kTiResourceHtml, kTiDeviceTemplate_1_2, kTemplate12, sizeof kTemplate12 - 1));
    ASSERT_EQ(1, TiAddResource(kTiResourceHtml, kTiDeviceTemplate_1_3, kTemplate13, sizeof kTemplate13 - 1));
    // Os is replaced by the template's section where it stands, BasicTemplate keeps the list's own
    // content, and the sections the list lacks are appended.
    ASSERT_EQ(1, Validate_Os_Device_VersionUP_1_2(root));
    EXPECT_EQ("<UpdateList version=\"1.2\"><Os><Type id=\"default\"/></Os><BasicTemplate><Type id=\"mine\"/>"
              "</BasicTemplate><TemplateDevice><Type id=\"pad\" width=\"1024\" height=\"768\" description=\"d\" "
              "reference=\"r\"/></TemplateDevice><Graphics><Type id=\"VGA\" description=\"v\" width=\"640\" "
              "height=\"480\"/></Graphics><Systemtype><Type id=\"win32\"/><Type id=\"Android\"/><Type "
              "id=\"iPhone\"/></Systemtype><Device><Type id=\"default\"/></Device><Resource><Type id=\"Object\"/>"
              "<Type id=\"Theme\"/><Type id=\"File\"/><Type id=\"Engine\"/></Resource></UpdateList>",
              Saved(list.Root()));
    // This step works on the output of the 1.2 upgrade, so the order of the two matters. Os,
    // TemplateDevice and Graphics disappear, and BasicTemplate is now replaced as well, so the
    // entry mine goes.
    ASSERT_EQ(1, Validate_Os_Device_VersionUP_1_3(root));
    EXPECT_EQ("<UpdateList version=\"1.3\"><BasicTemplate><Desktop><Screen name=\"d\" screenwidth=\"1024\" "
              "type=\"desktop\"/></Desktop><Tablet/><Phone/></BasicTemplate><Systemtype><Windows><Type "
              "id=\"win32\"/></Windows><Android/><iOS/></Systemtype><Device><Type id=\"default\"/></Device>"
              "<Resource><Type id=\"Object\"/></Resource></UpdateList>",
              Saved(list.Root()));
    const char broken[] = "<UpdateList><Systemtype/></UpdateList>";  // lacks the other sections
    // Adding under a name in use takes the place of the earlier template, and one that lacks
    // sections makes the upgrade return 0.
    ASSERT_EQ(1, TiAddResource(kTiResourceHtml, kTiDeviceTemplate_1_3, broken, sizeof broken - 1));
    EXPECT_EQ(0, Validate_Os_Device_VersionUP_1_3(root));
    // The first check of this test expects no template, so both are removed again for a repeated
    // run in the same process.
    TiRemoveResource(kTiResourceHtml, kTiDeviceTemplate_1_2);
    TiRemoveResource(kTiResourceHtml, kTiDeviceTemplate_1_3);
}

} // namespace
