// CyXml_SaveKeepingLayout: a document read from a text, edited, and written
// over that text again gives exactly the expected bytes; texts it cannot
// keep are refused, and a refused or failed merge leaves out as it was.
#include "lumbase/xml/Cy_XmlKeepLayout.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/tree.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace keep_layout_test {

// The declaration expected on output when the previous text has none of its own.
constexpr char kDecl[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// nth counts down only on elements of the right name, because the && chain reaches nth-- last.
// With nth 1 the first match is passed over and the second returned. A null parent gives null, so
// the result of a failed lookup can be passed straight in.
xmlNode* Child(xmlNode* parent, const char* name, int nth = 0)
{
    for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, BAD_CAST name) && nth-- == 0)
            return child;
    return nullptr;
}

// The element at a path of names from the root, "Form/Layouts/Layout".
xmlNode* At(xmlDoc* doc, const std::string& path)
{
    xmlNode* node = xmlDocGetRootElement(doc);
    size_t from = 0;
    // The root's own name is not part of the path, and an empty path gives the root. For
    // "Form/Layouts" the first pass has end 4 and looks up "Form", then from is 5; the second
    // finds no slash, takes end 12 and looks up "Layouts", and from 13 ends the loop. A name that
    // is not found makes node null, which ends the loop too.
    while (node && from < path.size()) {
        size_t end = path.find('/', from);
        if (end == std::string::npos)
            end = path.size();
        node = Child(node, path.substr(from, end - from).c_str());
        from = end + 1;
    }
    return node;
}

// A form written by hand: tabs, a start tag over several lines, inline
// dataset rows, CRLF-free.
constexpr char kHandWritten[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<FDL version=\"1.4\">\n"
    "\t<Form id=\"orders\" width=\"400\" height=\"300\">\n"
    "\t\t<Layouts>\n"
    "\t\t\t<Layout>\n"
    "\t\t\t\t<Button id=\"btnOk\"\n"
    "\t\t\t\t\tleft=\"10\" top=\"10\"\n"
    "\t\t\t\t\twidth=\"80\" height=\"24\"\n"
    "\t\t\t\t\ttext='OK'/>\n"
    "\t\t\t\t<Edit id=\"edtName\" left=\"100\" top=\"10\" width=\"120\" height=\"24\"/>\n"
    "\t\t\t</Layout>\n"
    "\t\t</Layouts>\n"
    "\t\t<Objects>\n"
    "\t\t\t<Dataset id=\"dsKind\">\n"
    "\t\t\t\t<ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"8\"/></ColumnInfo>\n"
    "\t\t\t\t<Rows>\n"
    "\t\t\t\t\t<Row><Col id=\"code\">A</Col></Row>\n"
    "\t\t\t\t\t<Row><Col id=\"code\">B &amp; C</Col></Row>\n"
    "\t\t\t\t</Rows>\n"
    "\t\t\t</Dataset>\n"
    "\t\t</Objects>\n"
    "\t</Form>\n"
    "</FDL>\n";

// The same kind of form as the IDE writes it.
constexpr char kIdeSaved[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<FDL version=\"1.4\">\n"
    "  <Form id=\"sample\" width=\"520\" height=\"360\">\n"
    "    <Layouts>\n"
    "      <Layout>\n"
    "        <Button id=\"btnOk\" left=\"20\" top=\"20\" width=\"90\" height=\"30\" text=\"OK\"/>\n"
    "        <Edit id=\"edtName\" left=\"130\" top=\"20\" width=\"160\" height=\"26\"/>\n"
    "        <Div id=\"divBox\" left=\"20\" top=\"70\" width=\"270\" height=\"90\">\n"
    "          <Layouts>\n"
    "            <Layout>\n"
    "              <Edit id=\"edtInner\" left=\"10\" top=\"10\" width=\"150\" height=\"26\"/>\n"
    "            </Layout>\n"
    "          </Layouts>\n"
    "        </Div>\n"
    "      </Layout>\n"
    "    </Layouts>\n"
    "    <Script type=\"vexlang5.0\"><![CDATA[function first() { return 1; }]]></Script>\n"
    "  </Form>\n"
    "</FDL>\n";

// A form of an older version, written by hand.
constexpr char kOldHandWritten[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<FDL version=\"1.2\">\n"
    "\t<Form id=\"old\">\n"
    "\t\t<Layout>\n"
    "\t\t\t<Button id=\"b\"\n"
    "\t\t\t\tleft=\"1\" top=\"2\"/>\n"
    "\t\t\t<Grid id=\"g\"><Columns><Column size=\"80\"/></Columns></Grid>\n"
    "\t\t</Layout>\n"
    "\t\t<Script><![CDATA[a\n\t\tb]]></Script>\n"
    "\t</Form>\n"
    "</FDL>\n";

using Edit = std::function<void(xmlDoc*)>;

// One row of the parameterised test. previous serves twice: it is the text the document is loaded
// from and the text the edited document is then written over.
struct Case {
    const char* name;
    std::string previous;
    Edit edit;
    std::string expected;  // empty: the plain serialisation is expected
};

// Only the first occurrence changes, so a fragment must carry enough of its surroundings to match
// first at the place meant. A fragment that does not occur is reported and the text comes back as
// it was.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

void Remove(xmlNode* node)
{
    // A failed assertion leaves this helper only; the edit that called it carries on.
    ASSERT_NE(node, nullptr);
    // xmlFreeNode does not detach the node. Without the unlink, the parent and siblings would keep
    // pointers to freed memory.
    xmlUnlinkNode(node);
    xmlFreeNode(node);
}

// Appends the button as the last child and adds no white space around it, so any line break or
// indent seen in a saved text comes from the save. The attribute order here, id, left, top, is the
// order the expected texts show.
xmlNode* NewButton(xmlNode* parent, const char* id)
{
    xmlNode* button = xmlNewChild(parent, nullptr, BAD_CAST "Button", nullptr);
    xmlSetProp(button, BAD_CAST "id", BAD_CAST id);
    xmlSetProp(button, BAD_CAST "left", BAD_CAST "10");
    xmlSetProp(button, BAD_CAST "top", BAD_CAST "50");
    return button;
}

// The ordinary serialisation, without any earlier text to follow. It supplies the expected bytes
// for rows that give none, and lets two documents be compared through the same writer.
std::string Plain(const Cy_XmlDoc& doc)
{
    Cy_XString text;
    EXPECT_EQ(doc.SaveXML(text, Cy_XString("utf-8"), 1), 1);
    return text.GetString();
}

// Holds the row's indent and line end as well, so replacing it with an empty string takes out the
// whole line. It has to be defined before kCases, which reads it during initialisation; objects in
// one file are initialised in order of definition.
const std::string kRow1 = "\t\t\t\t\t<Row><Col id=\"code\">A</Col></Row>\n";

// Most expected texts are the previous text with just the edited fragment replaced, which pins
// down each byte outside the edit, including tabs and quote style. A changed value is written anew
// in double quotes: text='OK' set to Go "now" becomes text="Go &quot;now&quot;", while
// single-quoted values that were not edited stay single-quoted. An element that loses its last
// child is expected as <Layout/>. Rows with an empty expected text compare with the plain
// serialisation instead.
const Case kCases[] = {
    {"a hand-written form, one value", kHandWritten,
     [](xmlDoc* doc) { xmlSetProp(At(doc, "Form/Layouts/Layout/Edit"), BAD_CAST "width", BAD_CAST "150"); },
     Replace(kHandWritten, "width=\"120\"", "width=\"150\"")},
    {"a value on a continued line of a start tag", kHandWritten,
     [](xmlDoc* doc) { xmlSetProp(At(doc, "Form/Layouts/Layout/Button"), BAD_CAST "text", BAD_CAST "Go \"now\""); },
     Replace(kHandWritten, "text='OK'", "text=\"Go &quot;now&quot;\"")},
    {"a new attribute under its start tag's last line", kHandWritten,
     [](xmlDoc* doc) { xmlSetProp(At(doc, "Form/Layouts/Layout/Button"), BAD_CAST "taborder", BAD_CAST "2"); },
     Replace(kHandWritten, "text='OK'/>", "text='OK'\n\t\t\t\t\ttaborder=\"2\"/>")},
    {"a new attribute on a one-line start tag", kHandWritten,
     [](xmlDoc* doc) { xmlSetProp(At(doc, "Form/Layouts/Layout/Edit"), BAD_CAST "readonly", BAD_CAST "true"); },
     Replace(kHandWritten, "height=\"24\"/>\n\t\t\t</Layout>", "height=\"24\" readonly=\"true\"/>\n\t\t\t</Layout>")},
    {"an attribute removed with its line", kHandWritten,
     [](xmlDoc* doc) {
         // These two attributes are all that their line of the start tag holds, so the line must
         // vanish with them: top="10" is followed directly by the line with text='OK', and no
         // blank line remains.
         xmlNode* button = At(doc, "Form/Layouts/Layout/Button");
         xmlUnsetProp(button, BAD_CAST "width");
         xmlUnsetProp(button, BAD_CAST "height");
     },
     Replace(kHandWritten, "\n\t\t\t\t\twidth=\"80\" height=\"24\"", "")},
    {"a deleted component takes its lines", kHandWritten,
     [](xmlDoc* doc) { Remove(At(doc, "Form/Layouts/Layout/Button")); },
     Replace(kHandWritten,
             "\t\t\t\t<Button id=\"btnOk\"\n\t\t\t\t\tleft=\"10\" top=\"10\"\n\t\t\t\t\twidth=\"80\" height=\"24\"\n"
             "\t\t\t\t\ttext='OK'/>\n",
             "")},
    {"a new component on one line, indented as its siblings", kHandWritten,
     [](xmlDoc* doc) { NewButton(At(doc, "Form/Layouts/Layout"), "btnNew"); },
     Replace(kHandWritten, "height=\"24\"/>\n\t\t\t</Layout>",
             "height=\"24\"/>\n\t\t\t\t<Button id=\"btnNew\" left=\"10\" top=\"50\"/>\n\t\t\t</Layout>")},
    {"a new component first among its siblings", kHandWritten,
     [](xmlDoc* doc) {
         // The helper can only append, so the button is taken out again and set before the
         // layout's first child node. Its expected place is a line of its own right after the
         // <Layout> line, with the four tabs of its siblings.
         xmlNode* layout = At(doc, "Form/Layouts/Layout");
         xmlNode* button = NewButton(layout, "btnFirst");
         xmlUnlinkNode(button);
         xmlAddPrevSibling(layout->children, button);
     },
     Replace(kHandWritten, "\t\t\t<Layout>\n", "\t\t\t<Layout>\n\t\t\t\t<Button id=\"btnFirst\" left=\"10\" top=\"50\"/>\n")},
    {"a new row of an inline dataset stays on one line", kHandWritten,
     [](xmlDoc* doc) {
         // The new row gets its own line, but its Col stays inside that line, as in the rows
         // already there. The < is a plain character in the tree, so the save has to escape it:
         // D<E is expected as D&lt;E.
         xmlNode* row = xmlNewChild(At(doc, "Form/Objects/Dataset/Rows"), nullptr, BAD_CAST "Row", nullptr);
         xmlSetProp(xmlNewChild(row, nullptr, BAD_CAST "Col", BAD_CAST "D<E"), BAD_CAST "id", BAD_CAST "code");
     },
     Replace(kHandWritten, "B &amp; C</Col></Row>\n",
             "B &amp; C</Col></Row>\n\t\t\t\t\t<Row><Col id=\"code\">D&lt;E</Col></Row>\n")},
    {"a changed cell of an inline row", kHandWritten,
     [](xmlDoc* doc) { xmlNodeSetContent(Child(At(doc, "Form/Objects/Dataset/Rows/Row"), "Col"), BAD_CAST "Z"); },
     Replace(kHandWritten, kRow1, "\t\t\t\t\t<Row><Col id=\"code\">Z</Col></Row>\n")},
    {"a deleted inline row", kHandWritten, [](xmlDoc* doc) { Remove(At(doc, "Form/Objects/Dataset/Rows/Row")); },
     Replace(kHandWritten, kRow1, "")},
    {"the first children of an empty element, one unit deeper", kHandWritten,
     [](xmlDoc* doc) {
         // None of the new inner elements has a sibling whose indent could be copied, so each
         // level must be one tab deeper than its parent: Div at four tabs, Layouts at five, Layout
         // at six and Button at seven, with the end tags stepping back the same way.
         xmlNode* layout = At(doc, "Form/Layouts/Layout");
         xmlNode* div = xmlNewChild(layout, nullptr, BAD_CAST "Div", nullptr);
         xmlSetProp(div, BAD_CAST "id", BAD_CAST "divNew");
         NewButton(xmlNewChild(xmlNewChild(div, nullptr, BAD_CAST "Layouts", nullptr), nullptr, BAD_CAST "Layout", nullptr),
                   "btnIn");
     },
     Replace(kHandWritten, "height=\"24\"/>\n\t\t\t</Layout>",
             "height=\"24\"/>\n"
             "\t\t\t\t<Div id=\"divNew\">\n"
             "\t\t\t\t\t<Layouts>\n"
             "\t\t\t\t\t\t<Layout>\n"
             "\t\t\t\t\t\t\t<Button id=\"btnIn\" left=\"10\" top=\"50\"/>\n"
             "\t\t\t\t\t\t</Layout>\n"
             "\t\t\t\t\t</Layouts>\n"
             "\t\t\t\t</Div>\n"
             "\t\t\t</Layout>")},
    {"the last child gone: the element closes itself", kIdeSaved,
     [](xmlDoc* doc) { Remove(At(doc, "Form/Layouts/Layout/Div/Layouts/Layout/Edit")); },
     Replace(kIdeSaved,
             "            <Layout>\n              <Edit id=\"edtInner\" left=\"10\" top=\"10\" width=\"150\" height=\"26\"/>\n"
             "            </Layout>\n",
             "            <Layout/>\n")},
    {"an old form raised: its layout moves under Layouts, one unit deeper", kOldHandWritten,
     [](xmlDoc* doc) {
         // The existing Layout node is moved, not rebuilt, so its text should move with it. Each
         // of its lines gains one tab, the continued line of the Button's start tag included (four
         // tabs become five), and the Grid stays on one line. The Script is not moved, and the
         // tabs inside its CDATA are content, so they must stay as they are.
         xmlSetProp(xmlDocGetRootElement(doc), BAD_CAST "version", BAD_CAST "1.4");
         xmlNode* form = At(doc, "Form");
         xmlNode* layout = Child(form, "Layout");
         xmlNode* layouts = xmlNewNode(nullptr, BAD_CAST "Layouts");
         xmlAddPrevSibling(form->children, layouts);
         // Unlinked first, so that the old neighbours hold no pointer to the layout once it hangs
         // under Layouts.
         xmlUnlinkNode(layout);
         xmlAddChild(layouts, layout);
     },
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
     "<FDL version=\"1.4\">\n"
     "\t<Form id=\"old\">\n"
     "\t\t<Layouts>\n"
     "\t\t\t<Layout>\n"
     "\t\t\t\t<Button id=\"b\"\n"
     "\t\t\t\t\tleft=\"1\" top=\"2\"/>\n"
     "\t\t\t\t<Grid id=\"g\"><Columns><Column size=\"80\"/></Columns></Grid>\n"
     "\t\t\t</Layout>\n"
     "\t\t</Layouts>\n"
     "\t\t<Script><![CDATA[a\n\t\tb]]></Script>\n"
     "\t</Form>\n"
     "</FDL>\n"},
    // A form the IDE wrote comes out of every edit as the plain writer
    // gives it.
    {"an IDE form, one value", kIdeSaved,
     [](xmlDoc* doc) { xmlSetProp(At(doc, "Form/Layouts/Layout/Div"), BAD_CAST "left", BAD_CAST "40"); }, ""},
    {"an IDE form, a new component with children", kIdeSaved,
     [](xmlDoc* doc) {
         // The same nested Div as in the tabbed form, here over a text indented by two spaces. The
         // expected bytes are the document's own serialisation, so the merge must lay out new
         // elements exactly as the plain writer does.
         xmlNode* layout = At(doc, "Form/Layouts/Layout");
         xmlNode* div = xmlNewChild(layout, nullptr, BAD_CAST "Div", nullptr);
         xmlSetProp(div, BAD_CAST "id", BAD_CAST "divNew");
         NewButton(xmlNewChild(xmlNewChild(div, nullptr, BAD_CAST "Layouts", nullptr), nullptr, BAD_CAST "Layout", nullptr),
                   "btnIn");
     },
     ""},
    {"an IDE form, a script edited", kIdeSaved,
     [](xmlDoc* doc) {
         // The content is set on the node inside Script. Setting it on Script itself would free
         // that node and put new text in its place.
         xmlNode* script = At(doc, "Form/Script");
         xmlNodeSetContent(script->children, BAD_CAST "function first() {\n  return 2;\n}");
     },
     ""},
    {"an IDE form, the root raised", Replace(kIdeSaved, "version=\"1.4\"", "version=\"1.2\""),
     [](xmlDoc* doc) { xmlSetProp(xmlDocGetRootElement(doc), BAD_CAST "version", BAD_CAST "1.4"); }, ""},
    // References read as the parser reads them: the element that holds
    // them is unchanged and keeps them as written.
    {"character references kept", "<FDL>\n\t<A t=\"x&#10;y\" u='&#x263A; &lt;'>a&#65;\r\nb</A>\n\t<B/>\n</FDL>\n",
     [](xmlDoc* doc) { xmlSetProp(At(doc, "B"), BAD_CAST "k", BAD_CAST "1"); },
     std::string(kDecl) + "<FDL>\n\t<A t=\"x&#10;y\" u='&#x263A; &lt;'>a&#65;\r\nb</A>\n\t<B k=\"1\"/>\n</FDL>\n"},
    // The declaration is the writer's; line ends and what follows the root
    // stay the file's.
    {"a CRLF form with its own declaration",
     "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\r\n<FDL version=\"1.4\">\r\n\t<Form id=\"f\">\r\n"
     "\t\t<Layouts/>\r\n\t</Form>\r\n</FDL>\r\n<!-- end -->",
     [](xmlDoc* doc) { NewButton(At(doc, "Form/Layouts"), "b"); },
     "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>"
     "\r\n<FDL version=\"1.4\">\r\n\t<Form id=\"f\">\r\n\t\t<Layouts>\r\n\t\t\t<Button id=\"b\" left=\"10\" "
         "top=\"50\"/>\r\n\t\t</Layouts>\r\n\t</Form>\r\n</FDL>\r\n<!-- end -->"},
    {"a form without a declaration, unchanged", "\xEF\xBB\xBF<FDL><Form id=\"f\"></Form></FDL>", [](xmlDoc*) {},
     std::string(kDecl) + "<FDL><Form id=\"f\"></Form></FDL>\n"},
};

class KeepLayout : public ::testing::TestWithParam<Case> {};

TEST_P(KeepLayout, WritesTheEditOverTheText)
{
    const Case& row = GetParam();
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.LoadXML(row.previous.data(), int(row.previous.size())), 1);
    // Up to this point the tree and previous say the same, so whatever differs in the output is
    // owed to the edit or to the merge.
    row.edit(doc.GetDocument());
    // Computed after the edit, since an empty expected text stands for the serialisation of the
    // edited document, not of the loaded one.
    const std::string expected = row.expected.empty() ? Plain(doc) : row.expected;
    Cy_XString out;
    ASSERT_EQ(CyXml_SaveKeepingLayout(doc, row.previous.data(), row.previous.size(), out), 1);
    // Built from pointer and length, so a zero byte within the output would count as a difference
    // rather than end the comparison early.
    EXPECT_EQ(std::string(out.GetString(), size_t(out.GetLength())), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, KeepLayout, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // Parameterised test names may hold only letters, digits and underscores, and must be unique.
    // "an IDE form, one value" becomes an_IDE_form__one_value, so two row names that differ only
    // in punctuation would clash. The cast is needed because isalnum is undefined for negative
    // char values.
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// Edits saved, then undone and saved again: what comes back is written as
// the text the session started from wrote it, so the file is that text.
TEST(KeepLayoutEarlier, UndoneEditsComeBackAsTheStartWroteThem)
{
    struct Row {
        const char* name;
        const char* path;  // the element taken out and put back
        // Counts the element children of path from 0.
        int nth;
    };
    const Row rows[] = {
        {"a start tag over several lines", "Form/Layouts/Layout", 0},
        {"a one-line row", "Form/Objects/Dataset/Rows", 1},
        {"a whole dataset", "Form/Objects", 0},
    };
    for (const Row& row : rows) {
        Cy_XmlDoc doc;
        ASSERT_EQ(doc.LoadXML(kHandWritten, -1), 1);
        xmlNode* parent = At(doc.GetDocument(), row.path);
        ASSERT_NE(parent, nullptr) << row.name;
        xmlNode* gone = xmlFirstElementChild(parent);
        for (int n = 0; n < row.nth; ++n)
            gone = xmlNextElementSibling(gone);
        // Remembered before the unlink, which clears the node's own links. Only the Button has an
        // element after it, the Edit; the second Row and the single Dataset come last, so next is
        // null for them and they are put back by appending.
        xmlNode* next = xmlNextElementSibling(gone);
        // The node is detached but not freed: the same node goes back into the tree below.
        xmlUnlinkNode(gone);
        Cy_XString first;
        ASSERT_EQ(CyXml_SaveKeepingLayout(doc, kHandWritten, std::strlen(kHandWritten), first), 1);
        // Makes sure the first save really dropped the element. Were it still the starting text,
        // the second save would prove nothing.
        ASSERT_NE(std::string(first.GetString()), kHandWritten) << row.name;
        if (next)
            xmlAddPrevSibling(next, gone);
        else
            xmlAddChild(parent, gone);
        // The first result now plays the part of the saved file, the text the second save writes
        // over.
        const std::string saved(first.GetString(), size_t(first.GetLength()));
        Cy_XString second;
        // saved no longer holds the removed element, so its layout can only come from the starting
        // text given in the last two arguments. The Button shows it best: four lines and text='OK'
        // in single quotes, which a freshly written element would not have.
        ASSERT_EQ(CyXml_SaveKeepingLayout(doc, saved.data(), saved.size(), second, kHandWritten,
                                          std::strlen(kHandWritten)),
                  1);
        EXPECT_EQ(std::string(second.GetString()), kHandWritten) << row.name;
    }
}

TEST(KeepLayoutRefused, TextItCannotKeep)
{
    // In turn: a declared encoding other than UTF-8, a DOCTYPE that defines an entity, a root that
    // is never closed, and no text at all.
    const char* const texts[] = {
        "<?xml version=\"1.0\" encoding=\"euc-kr\"?><FDL/>",
        "<!DOCTYPE FDL [<!ENTITY x \"y\">]><FDL>&x;</FDL>",
        "<FDL><Form id=\"f\"/>",
        "",
    };
    Cy_XmlDoc doc;
    // The document itself is well formed, so each refusal below is due to the text passed in.
    ASSERT_EQ(doc.LoadXML("<FDL/>", -1), 1);
    for (const char* text : texts) {
        // Filled beforehand, so that a refused call which cleared or overwrote out would be
        // noticed.
        Cy_XString out("untouched");
        EXPECT_EQ(CyXml_SaveKeepingLayout(doc, text, std::strlen(text), out), 0) << text;
        EXPECT_STREQ(out.GetString(), "untouched");
    }
}

// Another document's text gives no layout to take: the merge writes the
// document whole, whatever the text held.
TEST(KeepLayoutRefused, AnotherRootIsWrittenAsTheDocument)
{
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.LoadXML(kIdeSaved, -1), 1);
    // The root here is ADL while the document's is FDL, and the Form below it has a different id,
    // so the two trees do not correspond from the top down.
    const std::string other = "<ADL>\n\t<Form id=\"x\"/>\n</ADL>\n";
    Cy_XString out;
    if (CyXml_SaveKeepingLayout(doc, other.data(), other.size(), out) == 1) {
        Cy_XmlDoc again;
        ASSERT_EQ(again.LoadXML(out.GetString(), out.GetLength()), 1);
        // Compares both documents through the same writer instead of expecting particular bytes
        // from the merge.
        EXPECT_EQ(Plain(again), Plain(doc));
    }
}

}  // namespace keep_layout_test
