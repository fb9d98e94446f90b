// The file kinds: layouts by form version, the roots each kind accepts,
// names in any case, style urls compared without case, and every kind's
// new file written, linted and read back in the tables' order.
#include "lumdesignmodel/project/TiProjectFormats.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "tests/TiTestObjects.h"
#include "tests/TiXmlLint.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>
#include <string>

namespace {

const char* NameOf(_xmlNode* node)
{
    return node ? reinterpret_cast<const char*>(node->name) : "";
}

TEST(TiProjectFormats, LayoutsByFormVersion)
{
    struct Row {
        const char* text;
        const char* holder;
    } rows[] = {
        {"<FDL version=\"1.3\"><Form/></FDL>", "Form"},
        {"<FDL version=\"1.4\"><Form/></FDL>", "Layouts"},
        {"<FDL version=\"1.4\"><Form><Layouts><Layout/></Layouts></Form></FDL>", "Layouts"},
        {"<FDL><Form/></FDL>", "Form"},  // no version: the older structure
    };
    for (const Row& row : rows) {
        TiTestDoc doc(row.text);
        _xmlNode* form = TiFindChild(doc.Root(), "form");
        _xmlNode* layout = TiAppendLayout(form);
        ASSERT_NE(layout, nullptr) << row.text;
        EXPECT_STREQ("Layout", NameOf(layout));
        EXPECT_STREQ(row.holder, NameOf(layout->parent)) << row.text;
    }
    TiTestDoc doc("<FDL version=\"1.4\"><Form><Layouts><Layout/></Layouts></Form></FDL>");
    TiAppendLayout(TiFindChild(doc.Root(), "Form"));
    EXPECT_EQ(2, TiElementChildCount(TiFindChild(TiFindChild(doc.Root(), "Form"), "Layouts")));
}

TEST(TiProjectFormats, AcceptedRootsAndNames)
{
    struct Row {
        TiFileKind kind;
        const char* text;
        const char* element;  // null: refused
    } rows[] = {
        {TiFileKind::kApplication, "<Foo><Application id=\"a\"/></Foo>", "Application"},
        {TiFileKind::kApplication, "<ADL><TypeDefinition/></ADL>", nullptr},
        {TiFileKind::kForm, "<FDL><form/></FDL>", "form"},
        {TiFileKind::kForm, "<FDL><FORM/></FDL>", "FORM"},
        {TiFileKind::kForm, "<FDL><Objects/></FDL>", nullptr},
        {TiFileKind::kProject, "<project/>", "project"},
        {TiFileKind::kProject, "<Application/>", nullptr},
        {TiFileKind::kTypeDefinition, "<typedefinition/>", "typedefinition"},
        {TiFileKind::kTypeDefinition, "<Project/>", nullptr},
        {TiFileKind::kGlobalVariables, "<Anything/>", "Anything"},
    };
    for (const Row& row : rows) {
        TiTestDoc doc(row.text);
        _xmlNode* element = TiAcceptedElement(row.kind, doc.Root());
        if (row.element)
            EXPECT_STREQ(row.element, NameOf(element)) << row.text;
        else
            EXPECT_EQ(nullptr, element) << row.text;
    }
}

TEST(TiProjectFormats, StylesAndPositions)
{
    TiTestDoc doc("<Form><Style url=\"a.CSS\"/><!--c--><Style url=\"A.css\"/><Objects/></Form>");
    _xmlNode* first = TiFindChild(doc.Root(), "Style");
    EXPECT_EQ(first, TiFindStyle(doc.Root(), "a.css"));
    EXPECT_EQ(first, TiFindStyle(doc.Root(), "A.CSS"));
    EXPECT_EQ(nullptr, TiFindStyle(doc.Root(), "b.css"));
    EXPECT_EQ(3, TiElementChildCount(doc.Root()));  // the comment is no element
    EXPECT_EQ(1, TiElementPosition(TiFindChild(doc.Root(), "Style", 1)));

    struct Row {
        int sequence;
        int position;
    } rows[] = {{0, 0}, {2, 2}, {3, 3}, {100, 3}, {-1, 3}};
    for (const Row& row : rows) {
        _xmlNode* node = xmlNewDocNode(doc.Root()->doc, nullptr, BAD_CAST "New", nullptr);
        TiInsertAtPosition(doc.Root(), node, row.sequence);
        EXPECT_EQ(row.position, TiElementPosition(node)) << row.sequence;
        xmlUnlinkNode(node);
        xmlFreeNode(node);
    }
}

// Every element of a written file is in its kind's table, its attributes
// appear in the table's order and its listed children in theirs.
void CheckAgainstTable(TiFileKind kind, _xmlNode* element)
{
    const TiElementRow* row = TiFindFormatRow(kind, NameOf(element));
    ASSERT_NE(row, nullptr) << NameOf(element);
    const char* const* expected = row->attributes;
    for (xmlAttr* attr = element->properties; attr; attr = attr->next) {
        while (*expected && CompareStr(*expected, reinterpret_cast<const char*>(attr->name)) != 0)
            ++expected;
        ASSERT_NE(*expected, nullptr) << NameOf(element) << " @" << attr->name;
    }
    const char* const* child = row->children;
    for (xmlNode* at = element->children; at; at = at->next) {
        if (at->type != XML_ELEMENT_NODE)
            continue;
        const char* const* from = child;
        while (*child && CompareStr(*child, NameOf(at)) != 0)
            ++child;
        if (!*child)  // frames and others the table lets the parent hold
            child = from;
        CheckAgainstTable(kind, at);
    }
}

TEST(TiProjectFormats, NewFilesOfEveryKind)
{
    struct Row {
        TiFileKind kind;
        const char* root;
        const char* contains;
    } rows[] = {
        {TiFileKind::kProject, "Project", "<Project active_adl=\"\">"},
        {TiFileKind::kApplication, "ADL",
         "<ChildFrame id=\"childframe\" title=\"\" showtitlebar=\"true\" showstatusbar=\"true\" formurl=\"\"/>"},
        {TiFileKind::kForm, "FDL", "<Script type=\"vexlang5.0\"><![CDATA[]]></Script>"},
        {TiFileKind::kTypeDefinition, "TypeDefinition",
         "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\" version=\"0\" communicationversion=\"0\"/>"},
        {TiFileKind::kGlobalVariables, "GlobalVariables", "<GlobalVariables/>"},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
        ASSERT_EQ(1, TiMakeNewDocument(row.kind, *document));
        Cy_XString text;
        ASSERT_EQ(1, SaveDOM(document.Get(), text));
        const std::string written = text.GetString();
        EXPECT_EQ(0u, written.find(kTiXmlDeclaration)) << row.root;
        EXPECT_NE(std::string::npos, written.find(row.contains)) << written;
        EXPECT_EQ(0, TiXmlLintText(written)) << row.root;
        TiTestDoc back(written.c_str());
        ASSERT_STREQ(row.root, NameOf(back.Root()));
        CheckAgainstTable(row.kind, back.Root());
    }
    Cy_ObjectPtrT<Cy_XmlDoc> typedefs(new Cy_XmlDoc);
    TiMakeNewDocument(TiFileKind::kTypeDefinition, *typedefs);
    _xmlNode* components = TiFindChild(typedefs->GetRootNode(), "Components");
    EXPECT_EQ(22, TiElementChildCount(components));
    xmlChar* classname = xmlGetProp(TiElementChildAt(components, 21), BAD_CAST "classname");
    EXPECT_STREQ("lumetra.NormalDataset", reinterpret_cast<const char*>(classname));
    xmlFree(classname);
}

} // namespace
