/*
 * Exercises XML loading, tree editing, copying, raw declaration scanning and error routing, mostly
 * by parsing a short text and comparing the exact serialized result. Parsed owns a document and
 * hands out cursors on its root, while Saved() turns a document or a subtree back into text for
 * comparison. Limits, the event firer, the error registry and several libxml2 defaults are
 * process-wide, so tests that change them put the earlier values back. Expected error messages are
 * matched word for word, so they depend on libxml2's own wording as well as on the library's.
 */
#include "lumbase/xml/Cy_XmlDoc.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XStrArray.h"

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Makes a null accessor result comparable: constructing std::string from null is undefined,
// whereas "(null)" simply fails the comparison and shows up in the output.
std::string Str(const char* text)
{
    return text ? text : "(null)";
}

// Serializes one subtree. A failed save is recorded by EXPECT and the function still returns
// whatever out holds, so the caller's comparison then fails as well.
std::string Saved(const Cy_XmlNode& node)
{
    Cy_XString out;
    EXPECT_EQ(node.SaveXML_NODECL(out, 0), 1);
    return out.GetString();
}

// Serializes the whole document, so unlike the node overload the result includes any DTD and ends
// in a newline.
std::string Saved(const Cy_XmlDoc& doc)
{
    Cy_XString out;
    EXPECT_EQ(doc.SaveXML_NODECL(out, Cy_XString(), 0), 1);
    return out.GetString();
}

// A parsed document and a cursor on its root.
struct Parsed {
    // A length of -1 stands for zero-terminated text. Only EXPECT fits here, because ASSERT
    // returns from the function and cannot be used in a constructor; the test therefore goes on
    // after a failed load.
    explicit Parsed(const char* text) { EXPECT_EQ(doc.LoadXML(text, -1), 1) << text; }
    // The cursor wraps a node pointer from doc's tree, so tests keep the Parsed in a named
    // variable for as long as they use its cursors.
    Cy_XmlNode Root() const { return Cy_XmlNode(doc.GetRootNode()); }
    Cy_XmlDoc doc;
};

// --- loading and saving ----------------------------------------------------------------

TEST(CyXmlDoc, FailedLoadsLeaveNoDocument)
{
    Cy_XmlDoc doc;
    // Starting from a live document shows that a failing load also drops the tree that was there
    // before, rather than just not adding one.
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    EXPECT_EQ(doc.LoadXML("", 0), 0);
    EXPECT_EQ(doc.IsAvailable(), 0);
    EXPECT_EQ(doc.GetRootNode(), nullptr);

    ASSERT_EQ(doc.CreateLibXml2(), 1);
    EXPECT_EQ(doc.LoadXML("<a>\n<b></a>", -1), 0);
    EXPECT_EQ(doc.IsAvailable(), 0);
    Cy_XString message;
    ASSERT_EQ(Cy_XmlDoc::GetLastErrorMsg(message), 1);
    // Only the last error is kept: </a> is first reported as a mismatch with <b>, and then the
    // input ends with a still open.
    EXPECT_EQ(std::string(message.GetString()), "Premature end of data in tag a line 1\n [on line 2]");
}

// An element of count attributes, with an "=" in every value.
std::string Crowded(int count, const std::string& name = "a")
{
    // Crowded(2) gives <a x0='0=' x1='1='/>. The sign inside each value means that merely counting
    // "=" would find 2048 in an element of 1024 attributes, so the limit rows would fail.
    std::string text = "<" + name;
    for (int i = 0; i < count; ++i)
        text += " x" + std::to_string(i) + "='" + std::to_string(i) + "='";
    return text + "/>";
}

// Builds UTF-16 text with a byte order mark by pairing each character with a zero byte: 'a'
// becomes 61 00 in little endian and 00 61 in big endian. This holds for ASCII input only.
std::string Wide(const std::string& ascii, bool bigEndian)
{
    std::string out = bigEndian ? "\xfe\xff" : "\xff\xfe";
    for (const char c : ascii) {
        out += bigEndian ? '\0' : c;
        out += bigEndian ? c : '\0';
    }
    return out;
}

TEST(CyXmlDoc, AnElementHoldsAtMostTheAttributeLimit)
{
    // The rows below are built around this default, so the test stops here if it differs.
    ASSERT_EQ(CyXmlAttributeLimit(), 1024);
    // substr(3) cuts off "<a ", leaving bare attributes that are put behind "<c " inside a
    // comment. The comment thus looks like a tag of 2000 attributes, while the real element b sits
    // exactly on the limit.
    const std::string many = "<r>\n<!-- <c " + Crowded(2000).substr(3) + " -->\n" + Crowded(1024, "b") + "</r>";
    const struct {
        std::string text;
        int loads;
    } rows[] = {
        {Crowded(1024), 1},
        {Crowded(1025), 0},
        {Crowded(40000), 0},
        // Comments, CDATA, processing instructions and closing tags count for nothing.
        {many, 1},
        {"<r><![CDATA[" + Crowded(1100) + "]]><?p " + Crowded(1100).substr(1) + "?></r>", 1},
        {Wide(Crowded(1024), false), 1},
        {Wide(Crowded(1025), false), 0},
        {Wide(Crowded(1025), true), 0},
    };
    for (const auto& row : rows) {
        // Only the start of the text labels a failure; the largest row has 40000 attributes.
        SCOPED_TRACE(row.text.substr(0, 40));
        Cy_XmlDoc doc;
        // The length is passed explicitly because the Wide() rows contain zero bytes and would end
        // early as zero-terminated text.
        EXPECT_EQ(doc.LoadXML(row.text.data(), int(row.text.size())), row.loads);
    }

    Cy_XmlDoc doc;
    const std::string deep = "<r>\n\n" + Crowded(40000, "big") + "</r>";
    EXPECT_EQ(doc.LoadXML(deep.data(), int(deep.size())), 0);
    Cy_XString message;
    ASSERT_EQ(Cy_XmlDoc::GetLastErrorMsg(message), 1);
    EXPECT_EQ(std::string(message.GetString()), "Element 'big' has more than 1024 attributes\n [on line 3]");

    // The limit is a setting of the process.
    EXPECT_EQ(CySetXmlAttributeLimit(2), 1024);
    EXPECT_EQ(doc.LoadXML("<a x='1' y='2'/>", -1), 1);
    EXPECT_EQ(doc.LoadXML("<a x='1' y='2' z='3'/>", -1), 0);
    // Each call returns the limit it replaces, and 0 brings back the default of 1024. The reset
    // matters because later tests in the same process load elements with up to 1024 attributes.
    EXPECT_EQ(CySetXmlAttributeLimit(0), 2);
    EXPECT_EQ(CyXmlAttributeLimit(), 1024);
}

// A value within libxml2's reach reads; one past it is named as what it
// is, not as the rest of the tag the parser could no longer read.
TEST(CyXmlDoc, AnAttributeValueHoldsAtMostTheReadersLimit)
{
    const auto tag = [](size_t length) {
        return "<r>\n<b id='1'\n text=\"" + std::string(length, 'x') + "\"/></r>";
    };
    // The lengths lie just under the limit of 10000000 bytes, one byte past it, and far past it at
    // 52428800 bytes.
    const struct {
        size_t length;
        int loads;
    } rows[] = {{9999900, 1}, {10000001, 0}, {50u << 20, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        const std::string text = tag(row.length);
        Cy_XmlDoc doc;
        EXPECT_EQ(doc.LoadXML(text.data(), int(text.size())), row.loads);
        if (row.loads)
            continue;
        Cy_XString message;
        ASSERT_EQ(Cy_XmlDoc::GetLastErrorMsg(message), 1);
        EXPECT_EQ(std::string(message.GetString()),
                  "an attribute value exceeds the reader's limit of 10000000 bytes\n [on line 2]");
    }
}

// text in an encoding iconv knows, through UTF-8.
std::string Encoded(const std::string& utf8, const char* encoding)
{
    Cy_XString from(utf8.c_str());
    Cy_AString to = from.ConvertCodePageTo(cy_findcodepage(encoding));
    return std::string(to.GetString(), size_t(to.GetLength()));
}

// The attribute count reads markup as bytes or UTF-16/32 units; a text
// whose declaration has libxml2 read the markup otherwise is refused
// before libxml2 parses it, however few attributes it has.
TEST(CyXmlDoc, EncodingsWhoseMarkupIsNotAsciiAreRefused)
{
    // Leaves the declaration open, so rest has to begin with "?>". That lets a caller translate
    // everything after the encoding name separately, as the EBCDIC text does.
    const auto declared = [](const char* encoding, const std::string& rest) {
        return std::string("<?xml version='1.0' encoding='") + encoding + "'" + rest;
    };
    // Like Crowded(), but without an "=" inside the values.
    const auto plainValues = [](int count) {
        std::string text = "<e";
        for (int i = 0; i < count; ++i)
            text += " x" + std::to_string(i) + "='" + std::to_string(i) + "'";
        return text + "/>";
    };
    std::string ebcdic = "?>" + Crowded(40000);
    for (char& c : ebcdic) {
        // The markup and the characters of Crowded() in IBM037.
        static const std::string ascii = "<>=?/' x0123456789a";
        static const std::string ibm037 = "\x4C\x6E\x7E\x6F\x61\x7D\x40\xA7\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\x81";
        // The two strings run in parallel: a character's position in the first selects its byte in
        // the second. Every character of the text must occur in the first string, since find()
        // would otherwise return npos and the index would be out of range.
        c = ibm037[ascii.find(c)];
    }
    // In the Shift_JIS rows the byte 0x81 takes the first "]" as its trail byte, so libxml2 reads
    // on past "]><a b='" and ends the section at the next "]]>". Element e is therefore real
    // markup, and its attributes alone decide between refusal at 1025 and loading at 1024.
    const struct {
        std::string text;
        int loads;
    } rows[] = {
        {declared("IBM037", ebcdic), 0},
        {declared("cp037", "?><a/>"), 0},
        {declared("UTF-7", "?>" + Crowded(3)), 0},
        {declared("ISO-2022-JP", "?>" + Crowded(3)), 0},
        {declared("HZ-GB-2312", "?>" + Crowded(3)), 0},
        {declared("UTF-16", "?><a/>"), 0},                            // 8-bit text
        {"\x4C\x6F\xA7\x94\x93\x40\xA5\x85\x99\xA2\x89\x96\x95\x7E\x7D\xF1\x4B\xF0\x7D\x6F\x6E", 0},  // EBCDIC by its signature
        {Wide(declared("UTF-16BE", "?><a/>"), false), 0},           // the other byte order
        {Wide(declared("IBM037", "?><a/>"), false), 0},
        // Encodings whose markup bytes are ASCII load as before.
        {declared("UTF-8", "?><a/>"), 1},
        {declared("euc-kr", "?><a b='" + Encoded("\xEA\xB0\x80", "euc-kr") + "'/>"), 1},
        {declared("Shift_JIS", "?><a b='" + Encoded("\xE3\x81\x82", "shift_jis") + "'/>"), 1},
        {declared("windows-1252", "?><a b='\xE9'/>"), 1},
        {declared("ISO-8859-15", "?><a b='\xA4'/>"), 1},
        {declared("no-such-encoding", "?><a/>"), 0},  // libxml2's own refusal
        {Wide(declared("UTF-16", "?><a/>"), false), 1},
        {Wide(declared("UTF-16LE", "?><a/>"), false), 1},
        {Wide(declared("UTF-16BE", "?><a/>"), true), 1},
        // An attribute named so in a document without a declaration is none.
        {"<a encoding='IBM037'/>", 1},
        {declared("euc-kr", "?>" + Crowded(1025)), 0},
        // "]" is a trail byte in Shift_JIS: the count sees a section end
        // where libxml2 sees none, and the stray quote that follows must
        // not hide the element after it.
        {declared("Shift_JIS", "?><r><![CDATA[x\x81]]><a b=']]>" + plainValues(1025) + "</r>"), 0},
        {declared("Shift_JIS", "?><r><![CDATA[x\x81]]><a b=']]>" + plainValues(1024) + "</r>"), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 48));
        Cy_XmlDoc doc;
        EXPECT_EQ(doc.LoadXML(row.text.data(), int(row.text.size())), row.loads);
    }
    Cy_XmlDoc doc;
    // The loop checks only the result. Repeating the EBCDIC text shows that the refusal names the
    // encoding, not the attribute limit, although the element has 40000 attributes.
    const std::string text = declared("IBM037", ebcdic);
    EXPECT_EQ(doc.LoadXML(text.data(), int(text.size())), 0);
    Cy_XString message;
    ASSERT_EQ(Cy_XmlDoc::GetLastErrorMsg(message), 1);
    EXPECT_EQ(std::string(message.GetString()), "Encoding 'IBM037' refused: its markup is not ASCII\n [on line 1]");
}

TEST(CyXmlDoc, NewDocumentSavesWithAndWithoutDeclaration)
{
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    // A created document already has an element named root; the building and copying tests start
    // from it.
    EXPECT_EQ(Saved(doc), "<root/>\n");
    Cy_XString out;
    // With no encoding named, the declaration states UTF-8.
    ASSERT_EQ(doc.SaveXML(out, Cy_XString(), 0), 1);
    EXPECT_EQ(std::string(out.GetString()), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root/>\n");
    // An unknown encoding fails the save in both forms, even in the one that would not write its
    // name.
    EXPECT_EQ(doc.SaveXML(out, Cy_XString("no-such-encoding"), 0), 0);
    EXPECT_EQ(doc.SaveXML_NODECL(out, Cy_XString("no-such-encoding"), 0), 0);
}

TEST(CyXmlDoc, BlankTextBetweenTagsIsDropped)
{
    Parsed p("<a>\n  <b>t</b>\n  <c/>\n</a>");
    EXPECT_EQ(Saved(p.Root()), "<a><b>t</b><c/></a>");
}

TEST(CyXmlDoc, TextCrossesAsEngineText)
{
    // U+1F600 as the engine keeps it (two 3-byte surrogate halves) and as
    // standard UTF-8.
    const std::string engine = "\xED\xA0\xBD\xED\xB8\x80";
    // The engine form encodes the halves D83D and DE00 separately: 0x3D shifted left by 10 is
    // 0xF400, plus 0x200 and 0x10000 gives 0x1F600, which standard UTF-8 writes in four bytes.
    const std::string standard = "\xF0\x9F\x98\x80";
    Parsed p(("<a v='" + engine + "'>" + engine + "</a>").c_str());
    Cy_XmlNode root = p.Root();
    // Accessors return the standard form whichever form came in, by parsing or by SetAttrStr. Text
    // saved into a Cy_XString comes back in the engine's form.
    EXPECT_EQ(Str(root.GetAttrStr("v")), standard);
    EXPECT_EQ(Str(root.GetValue()), standard);
    root.SetAttrStr("w", engine.c_str());
    EXPECT_EQ(Str(root.GetAttrStr("w")), standard);
    Cy_XString out;
    ASSERT_EQ(root.SaveXML_NODECL(out, 0), 1);
    // libxml2 writes characters beyond the BMP in attributes as references.
    EXPECT_EQ(std::string(out.GetString()), "<a v=\"&#x1F600;\" w=\"&#x1F600;\">" + engine + "</a>");
}

// --- element queries ----------------------------------------------------------------------

TEST(CyXmlNode, ChildQueriesSeeElementsOnly)
{
    // The root has five child nodes: text, a, text, b and a comment. Only a and b count, so index
    // 1 is b and index 2 is past the end.
    Parsed p("<r>x<a/>text<b/><!--c--></r>");
    Cy_XmlNode root = p.Root();
    EXPECT_EQ(root.GetChildCount(), 2);
    EXPECT_EQ(root.IsHaveChild(), 1);
    Cy_XmlNode b(root.GetChild(1));
    ASSERT_FALSE(b.IsNull());
    EXPECT_EQ(Str(reinterpret_cast<const char*>(b.GetNode()->name)), "b");
    EXPECT_EQ(root.GetChild(2), nullptr);
    EXPECT_EQ(root.GetChild(-1), nullptr);
    EXPECT_EQ(b.MoveToPrev(), 1);
    EXPECT_EQ(b.GetNode(), root.GetChild(0));
    EXPECT_EQ(b.MoveToNext(), 1);
    // Stepping past the last sibling returns 0 and leaves the cursor null, so it cannot step back
    // and later queries answer as for an empty cursor.
    EXPECT_EQ(b.MoveToNext(), 0);
    EXPECT_TRUE(b.IsNull());
    EXPECT_EQ(b.GetChildCount(), 0);

    Cy_XmlNode cursor = root;
    EXPECT_EQ(cursor.MoveToChild(), 1);
    EXPECT_EQ(cursor.MoveToParent(), 1);
    EXPECT_EQ(cursor.GetNode(), root.GetNode());
    // The root's parent is the document node, so this move succeeds. GetRoot() still finds the
    // root element from there.
    EXPECT_EQ(cursor.MoveToParent(), 1);  // the document node
    EXPECT_EQ(cursor.GetNode()->type, XML_DOCUMENT_NODE);
    EXPECT_EQ(cursor.GetChildCount(), 1);
    EXPECT_EQ(cursor.GetRoot(), root.GetNode());
}

TEST(CyXmlNode, ElementNamesIgnoreCaseAttributeNamesDoNot)
{
    Parsed p("<r><row n='0'/><other/><Row n='1'/><ROW n='2'/></r>");
    Cy_XmlNode root = p.Root();
    // The index counts matching elements only: row, Row and ROW are 0, 1 and 2, and "other" is
    // passed over. Index 3 therefore finds nothing.
    Cy_XmlNode second(root.GetChild("ROW", 1));
    EXPECT_EQ(Str(second.GetAttrStr("n")), "1");
    EXPECT_EQ(root.GetChild("row", 3), nullptr);
    EXPECT_EQ(root.GetChild(nullptr, 0), nullptr);

    Parsed q("<a id='7'/>");
    Cy_XmlNode a = q.Root();
    EXPECT_EQ(a.GetAttrStr("ID"), nullptr);
    EXPECT_EQ(a.IsHaveAttr("ID"), 0);
    EXPECT_EQ(Str(a.GetAttrStr("id")), "7");
}

TEST(CyXmlNode, NamespacedQueries)
{
    Parsed p("<r xmlns:p='urn:P' xmlns:q='urn:q'>"
             "<p:item k='0'/><q:item/><p:ITEM k='1' p:k='ns'/><item/></r>");
    Cy_XmlNode root = p.Root();
    // Element namespace URIs ignore case; attribute namespace URIs do not.
    Cy_XmlNode second(root.GetNSChild("item", "URN:P", 1));
    // Of the four children only p:item and p:ITEM are in the namespace, so index 1 is the one with
    // k='1'. The local name ignores case just as the URI does.
    EXPECT_EQ(Str(second.GetAttrStr("k")), "1");
    // A null namespace selects the attribute without one, which tells k apart from p:k on the same
    // element.
    EXPECT_EQ(Str(second.GetNSAttrStr("k", nullptr)), "1");
    EXPECT_EQ(Str(second.GetNSAttrStr("k", "urn:P")), "ns");
    EXPECT_EQ(second.GetNSAttrStr("k", "URN:P"), nullptr);
    // Index 1 is p:k. Index 0 is the plain k, which has no namespace even though its element is in
    // urn:P, because attributes do not inherit the element's.
    EXPECT_EQ(Str(second.GetAttrNS(1)), "urn:P");
    EXPECT_EQ(Str(second.GetAttrPrefix(1)), "p");
    EXPECT_EQ(second.GetAttrNS(0), nullptr);
    EXPECT_EQ(second.GetAttrStr(2), nullptr);

    Cy_XmlNode first(root.GetFirstNSChild("item", "urn:p"));
    EXPECT_EQ(Str(first.GetAttrStr("k")), "0");
    // The search goes on from the cursor's own position and skips q:item. After the second match
    // only an item without a namespace is left, so the next call returns null.
    EXPECT_EQ(first.GetNextNS("item", "urn:p"), second.GetNode());
    EXPECT_EQ(second.GetNextNS("item", "urn:p"), nullptr);
}

TEST(CyXmlNode, AttributeCursorWalksBothWays)
{
    Parsed p("<a x='1' y='2'/>");
    Cy_XmlNode a = p.Root();
    EXPECT_EQ(a.GetAttrCount(), 2);
    EXPECT_EQ(Str(a.GetAttrID(1)), "y");
    EXPECT_EQ(a.GetAttrID(2), nullptr);
    Cy_XmlAttr attr(a.GetFirstAttr());
    // A failed step leaves an attribute cursor where it was, unlike a node cursor, which becomes
    // null.
    EXPECT_EQ(attr.MoveToPrev(), 0);
    EXPECT_EQ(attr.GetAttr(), a.GetFirstAttr());
    EXPECT_EQ(attr.MoveToNext(), 1);
    EXPECT_EQ(Str(reinterpret_cast<const char*>(attr.GetAttr()->name)), "y");
    // The cursor stays on y, which is why the step back below succeeds.
    EXPECT_EQ(attr.MoveToNext(), 0);
    EXPECT_EQ(attr.MoveToPrev(), 1);
}

TEST(CyXmlNode, NullCursorAnswersNothing)
{
    // Each query, edit and move on a null cursor must answer null, 0 or the NONE mode instead of
    // following the pointer.
    Cy_XmlNode none;
    EXPECT_EQ(none.GetChildCount(), 0);
    EXPECT_EQ(none.GetChild(0), nullptr);
    EXPECT_EQ(none.GetAttrStr("a"), nullptr);
    EXPECT_EQ(none.GetValue(), nullptr);
    EXPECT_EQ(none.GetValueMode(), CY_XML_VALUE_NONE);
    EXPECT_EQ(none.AppendChild("a"), nullptr);
    EXPECT_EQ(none.InsertChild(0, "a"), nullptr);
    EXPECT_EQ(none.RemoveChild(0), 0);
    EXPECT_EQ(none.AddAttrStr("a", "b"), nullptr);
    EXPECT_EQ(none.MoveToParent(), 0);
    // SetValue has no result to check; the test only needs the call to return.
    none.SetValue("v", CY_XML_VALUE_TEXT);
    Cy_XString out;
    EXPECT_EQ(none.SaveXML_NODECL(out, 0), 0);
}

// --- building -----------------------------------------------------------------------------------

TEST(CyXmlNode, BuildingAndRemovingChildren)
{
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    Cy_XmlNode root(doc.GetRootNode());
    EXPECT_EQ(root.AddChild("a"), 1);
    EXPECT_NE(root.AppendChild("c"), nullptr);
    // InsertChild places an element before an existing one, so an index equal to the child count
    // (2 here) is refused. Adding at the end is AppendChild's task.
    EXPECT_EQ(root.InsertChild(root.GetChildCount(), "x"), nullptr);
    EXPECT_NE(root.InsertChild(1, "b"), nullptr);
    EXPECT_EQ(Saved(root), "<root><a/><b/><c/></root>");

    // A copy moves independently, so root keeps pointing at the root element while cursor descends
    // to first and then inner.
    Cy_XmlNode cursor = root;
    EXPECT_EQ(cursor.InsertAndMoveToChild(0, "first"), 1);
    EXPECT_EQ(cursor.AddAndMoveToChild("inner"), 1);
    EXPECT_EQ(Saved(root), "<root><first><inner/></first><a/><b/><c/></root>");

    // Removal by node demands a direct child; inner's parent is first, not root.
    EXPECT_EQ(root.RemoveChild(cursor.GetNode()), 0);  // not a child of root
    // Removing first takes inner along with it, so cursor is not used after this line.
    EXPECT_EQ(root.RemoveChild(0), 1);
    // Three children remain, at indexes 0 to 2.
    EXPECT_EQ(root.RemoveChild(3), 0);
    EXPECT_EQ(Saved(root), "<root><a/><b/><c/></root>");
    EXPECT_EQ(root.RemoveAllChild(nullptr), 1);
    // The second call finds nothing to remove and reports 0.
    EXPECT_EQ(root.RemoveAllChild(nullptr), 0);
    EXPECT_EQ(Saved(root), "<root/>");
}

TEST(CyXmlNode, AttributesAddSetAndRemove)
{
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    Cy_XmlNode root(doc.GetRootNode());
    root.AddAttrStr("a", "1");
    root.AddAttrStr("a", "2");  // no check for an existing one
    root.SetAttrStr("b", "3");
    // Set changes the first match in place and leaves the duplicate alone, giving a="4" a="2".
    // When no match exists, as with b, it appends.
    root.SetAttrStr("a", "4");
    Cy_NamedStr item{Cy_XString("c"), Cy_XString()};
    root.AddAttrItem(item);
    EXPECT_EQ(Saved(root), "<root a=\"4\" a=\"2\" b=\"3\" c=\"\"/>");
    // Only the first match goes, so the duplicate a="2" remains and is what a later lookup would
    // find.
    EXPECT_EQ(root.RemoveAttribute("a"), 1);
    EXPECT_EQ(root.RemoveAttribute("zz"), 0);
    EXPECT_EQ(Saved(root), "<root a=\"2\" b=\"3\" c=\"\"/>");
    EXPECT_EQ(root.RemoveAllAttribute(nullptr), 1);
    EXPECT_EQ(root.RemoveAllAttribute(nullptr), 0);
    EXPECT_EQ(Saved(root), "<root/>");
}

TEST(CyXmlNode, DtdDefaultsAreNoAttributesOfTheTree)
{
    // xmlHasProp answers a DTD default with its declaration; removing that
    // would walk the DTD's tables as if they were an attribute list.
    Parsed p("<!DOCTYPE a [<!ATTLIST a x CDATA 'd'>]><a/>");
    Cy_XmlNode a = p.Root();
    EXPECT_EQ(a.IsHaveAttr("x"), 0);
    EXPECT_EQ(a.GetAttrStr("x"), nullptr);
    EXPECT_EQ(a.RemoveAttribute("x"), 0);
    // Setting must create an attribute on the element itself, which then answers in place of the
    // DTD's default.
    EXPECT_NE(a.SetAttrStr("x", "mine"), nullptr);
    EXPECT_EQ(Str(a.GetAttrStr("x")), "mine");
}

TEST(CyXmlNode, ChildListChangesActOnElementsOnly)
{
    // The document node also links its DTD, which outlives a freed child list.
    Parsed p("<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>");
    // libxml2 lays out the leading fields of xmlDoc like those of xmlNode, so a document can be
    // handled through a node cursor.
    Cy_XmlNode document(reinterpret_cast<xmlNode*>(p.doc.GetDocument()));
    EXPECT_EQ(document.RemoveAllChild(nullptr), 0);
    // Clear returns nothing; the save at the end of the test shows that the DTD and the root
    // survived it.
    document.Clear(nullptr);
    // An entity reference's children are the shared declaration.
    Cy_XmlNode a = p.Root();
    xmlNode* reference = a.GetNode()->children;
    ASSERT_EQ(reference->type, XML_ENTITY_REF_NODE);
    // A null argument means the cursor's own node, as in the call on the document above; here the
    // reference is passed explicitly. Freeing its children would destroy the declaration that e
    // still needs.
    EXPECT_EQ(a.RemoveAllChild(reference), 0);
    EXPECT_EQ(Saved(p.doc), "<!DOCTYPE a [\n<!ENTITY e \"x\">\n]>\n<a>&e;</a>\n");
}

// --- values ------------------------------------------------------------------------------------------

TEST(CyXmlNode, ValueModeSkipsBlankTextAndTakesTheFirstOfTextOrCData)
{
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    xmlNode* root = doc.GetRootNode();
    // Built through libxml2 directly to fix the order of children: blank text, CDATA, text. The
    // CDATA in between also keeps xmlAddChild from merging the two text nodes.
    xmlAddChild(root, xmlNewText(BAD_CAST " \t\n"));
    xmlAddChild(root, xmlNewCDataBlock(root->doc, BAD_CAST "cd", 2));
    xmlAddChild(root, xmlNewText(BAD_CAST "x"));
    Cy_XmlNode cursor(root);
    EXPECT_EQ(cursor.GetValueMode(), CY_XML_VALUE_CDATA);
    EXPECT_EQ(Str(cursor.GetValue()), "cd");

    // The text comes first and is not blank, so it wins over the CDATA after it. Its surrounding
    // spaces are kept.
    Parsed p("<a><b/> raw <![CDATA[cd]]></a>");
    EXPECT_EQ(p.Root().GetValueMode(), CY_XML_VALUE_TEXT);
    EXPECT_EQ(Str(p.Root().GetValue()), " raw ");

    // GetText joins every text and CDATA child, blank ones too; a carriage
    // return written as a reference survives the parse.
    Cy_XString text;
    EXPECT_TRUE(cursor.GetText(text));
    EXPECT_EQ(std::string(text.GetString()), " \t\ncdx");
    EXPECT_TRUE(p.Root().GetText(text));
    EXPECT_EQ(std::string(text.GetString()), " raw cd");
    Parsed blank("<a> &#13;\n<b>no</b>\t</a>");
    EXPECT_EQ(blank.Root().GetValue(), nullptr);
    EXPECT_TRUE(blank.Root().GetText(text));
    EXPECT_EQ(std::string(text.GetString()), " \r\n\t");
    // With no direct text the call returns false and also empties the output, which still held
    // four characters from the call before. Text inside b belongs to b and is not collected.
    Parsed none("<a><b>no</b></a>");
    EXPECT_FALSE(none.Root().GetText(text));
    EXPECT_EQ(text.GetLength(), 0);
}

TEST(CyXmlNode, SetValueReplacesEveryChildOrNothing)
{
    Parsed p("<a>t<b/><!--c--></a>");
    Cy_XmlNode a = p.Root();
    // An unaccepted mode has to be turned down before the old children are dropped, or the element
    // would end up empty.
    a.SetValue("v", 3);
    EXPECT_EQ(Saved(a), "<a>t<b/><!--c--></a>");
    // The value is literal text, not markup: the ampersand is stored as it is and escaped only on
    // saving.
    a.SetValue("v & w", CY_XML_VALUE_TEXT);
    EXPECT_EQ(Saved(a), "<a>v &amp; w</a>");
    // "]]x" starts like a section end but is not one, so it must stay whole in a single CDATA
    // section.
    a.SetValue("]]x", CY_XML_VALUE_CDATA);
    ASSERT_NE(a.GetNode()->children, nullptr);
    EXPECT_EQ(a.GetNode()->children->type, XML_CDATA_SECTION_NODE);
    EXPECT_EQ(a.GetValueMode(), CY_XML_VALUE_CDATA);
    EXPECT_EQ(Saved(a), "<a><![CDATA[]]x]]></a>");
}

// --- copying -----------------------------------------------------------------------------------------

TEST(CyXmlNode, CopyToCarriesPrefixesAttributesDeclarationsAndValue)
{
    Parsed src("<p:a xmlns:p='urn:p' xmlns:q='urn:q' xmlns='urn:d' q:b='1' c='2'>text</p:a>");
    Parsed dst("<d keep='k'><old/></d>");
    Cy_XmlNode from = src.Root();
    Cy_XmlNode to = dst.Root();
    EXPECT_EQ(from.CopyTo(&to), 1);
    // The target takes the prefixed name, the p and q declarations, the attributes and the value.
    // Its own keep attribute stays, its old child goes, and the source's default namespace
    // declaration is not carried over.
    EXPECT_EQ(Saved(to), "<p:a xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" keep=\"k\" q:b=\"1\" c=\"2\">text</p:a>");
    EXPECT_EQ(from.CopyTo(&from), 0);
    EXPECT_EQ(from.CopyTo(nullptr), 0);
}

TEST(CyXmlNode, CopyAllToCopiesElementsAndCommentsAllTheWayDown)
{
    Parsed src("<a x='1'><!--note--><b><c y='2'><![CDATA[v]]></c></b>tail<d/></a>");
    Cy_XmlDoc target;
    ASSERT_EQ(target.CreateLibXml2(), 1);
    Cy_XmlNode from = src.Root();
    Cy_XmlNode to(target.GetRootNode());
    EXPECT_EQ(from.CopyAllTo(&to), 1);
    // The element's value is written before its children are copied, so "tail" moves ahead of the
    // comment although it stood between b and d. Elements and comments keep their order among
    // themselves.
    EXPECT_EQ(Saved(to), "<a x=\"1\">tail<!--note--><b><c y=\"2\"><![CDATA[v]]></c></b><d/></a>");

    // A target inside the source is refused, since the copy would add to the very tree it is
    // reading.
    Cy_XmlNode inside(from.GetChild("b", 0));
    EXPECT_EQ(from.CopyAllTo(&inside), 0);
    EXPECT_EQ(from.CopyAllTo(&from), 0);
}

// --- declarations in raw text -----------------------------------------------------------------------

TEST(CyXmlDecl, FindTagStaysWithinLength)
{
    // The pattern must follow a "<", and the result is the offset of that "<": in "?xml <?xml" the
    // bare start does not count and the answer is 5. -1 means not found, -2 an unusable argument.
    // In "abc<?xml" the tag fills offsets 3 to 7, so a length of 7 cuts off its last character.
    struct Row {
        const char* pattern;
        const char* text;
        int length;
        int result;
    } rows[] = {
        {"?xml", "abc", 3, -1},
        {"?xml", "<?xml version='1.0'?>", 21, 0},
        {"?xml", "?xml <?xml", 10, 5},
        {"?xml", "abc<?xml", 3, -1},  // the occurrence lies past length
        {"?xml", "abc<?xml", 7, -1},  // ... or runs past it
        {"?xml", "ab\0<?xml", 8, -1},  // a zero byte ends the text
        {"?xml", nullptr, 5, -2},
        {nullptr, "<?xml", 5, -2},
        {"", "<?xml", 5, -2},
        {"?xml", "<?xml", 0, -2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CyXml_FindTag(row.pattern, row.text, row.length), row.result) << Str(row.text) << " " << row.length;

    // An exact-size buffer without a terminator is never read past its end.
    const std::vector<char> bytes{'<', '?', 'x', 'm'};
    EXPECT_EQ(CyXml_FindTag("?xml", bytes.data(), int(bytes.size())), -1);
    EXPECT_EQ(CyXml_IsXML("<?xml version='1.0'?>", 21), 1);
    // The declaration lies wholly within the length, but it starts only at offset 20 and is not
    // accepted there.
    EXPECT_EQ(CyXml_IsXML("                    <?xml version='1.0'?>", 41), 0);
}

TEST(CyXmlDecl, EncodingOfTheDeclaration)
{
    // 0xFFFFFFFF is the answer for text without a declaration and for a closed one whose
    // attributes name no encoding. An empty or unclosed declaration gives 65001, the UTF-8 code
    // page. When the first declaration has no encoding, a later one is still consulted, as the
    // cp949 row shows.
    struct Row {
        const char* text;
        int charSetResult;
        const char* charSet;
        uint32_t codePage;
    } rows[] = {
        {"<?xml version='1.0' encoding='euc-kr'?><a/>", 1, "euc-kr", 949},
        {"<?xml version=\"1.0\" encoding = \"UTF-8\" standalone=\"yes\"?>", 1, "UTF-8", 65001},
        {"<?xml version='1.0'?><root/>", 0, "", 0xFFFFFFFFu},
        {"<?xml?>", 0, "", 65001},
        {"<?xml version='1.0'", 0, "", 65001},
        {"<a/>", 0, "", 0xFFFFFFFFu},
        {"<?xml version='1.0'?><?xml encoding='cp949'?>", 1, "cp949", 949},
    };
    for (const Row& row : rows) {
        const int length = int(std::string(row.text).size());
        Cy_XString charSet;
        EXPECT_EQ(CyXml_GetCharSet(row.text, length, charSet), row.charSetResult) << row.text;
        EXPECT_EQ(std::string(charSet.GetString()), row.charSet) << row.text;
        EXPECT_EQ(CyXml_GetCodePage(row.text, length), row.codePage) << row.text;
    }
    // A declaration cut by length is not closed.
    EXPECT_EQ(CyXml_GetCodePage("<?xml encoding='euc-kr'?>", 20), 65001u);
}

// --- error routing and parsing safety -------------------------------------------------------------

std::vector<Cy_XmlErrorRecord> g_errors;
std::vector<Cy_Object*> g_senders;

// The signature fits both a registered handler and the event firer, so the tests use it in either
// place. Both lists grow together, so equal indexes belong to the same error.
void Collect(Cy_Object* sender, Cy_EventObject*, const Cy_XmlErrorRecord& error)
{
    g_senders.push_back(sender);
    g_errors.push_back(error);
}

// The library installs its event firer when it loads; these tests take it
// out to watch the routing alone, and put it back.
struct ErrorRouting : ::testing::Test {
    void SetUp() override
    {
        g_errors.clear();
        g_senders.clear();
        // Setting the firer returns the one it replaces, which is kept so that TearDown can
        // reinstall it.
        m_installed = Cy_XmlErrorContext::SetEventFirer(nullptr);
    }
    void TearDown() override
    {
        // Errors from these loads arrive under the key "noname.xml". The registry outlives the
        // test, so a registration left behind would still receive the next test's errors.
        Cy_XmlErrorContext::RemoveErrorEvent(Cy_XString("noname.xml"));
        Cy_XmlErrorContext::SetEventFirer(m_installed);
    }
    Cy_XmlErrorHandler m_installed = nullptr;
};

TEST_F(ErrorRouting, ParseErrorsReachTheRegisteredHandler)
{
    ASSERT_GE(Cy_XmlErrorContext::AddErrorHandler(Cy_XString("noname.xml"), &Collect, nullptr, nullptr), 0);
    Cy_XmlDoc doc;
    EXPECT_EQ(doc.LoadXML("<a><b></a>", -1), 0);
    // One error is the mismatch at </a>, the other the unclosed a at the end of the input.
    ASSERT_EQ(g_errors.size(), 2u);
    const Cy_XmlErrorRecord& first = g_errors[0];
    EXPECT_EQ(std::string(first.key.GetString()), "noname.xml");
    EXPECT_EQ(first.code, XML_ERR_TAG_NAME_MISMATCH);
    EXPECT_EQ(first.level, 3);
    EXPECT_EQ(std::string(first.levelText.GetString()), "fatal");
    EXPECT_EQ(std::string(first.message.GetString()), "Opening and ending tag mismatch: b line 1 and a\n");
    EXPECT_EQ(first.line, 1);
    // The text has 10 characters, so the column points just past </a>.
    EXPECT_EQ(first.column, 11);

    // Removed, the key's errors are dropped; the last one stays readable.
    EXPECT_EQ(Cy_XmlErrorContext::RemoveErrorEvent(Cy_XString("noname.xml")), 1);
    EXPECT_EQ(doc.LoadXML("<a>", -1), 0);
    EXPECT_EQ(g_errors.size(), 2u);
    Cy_XString message;
    EXPECT_EQ(Cy_XmlDoc::GetLastErrorMsg(message), 1);
    EXPECT_NE(std::string(message.GetString()).find("[on line 1]"), std::string::npos);
}

TEST_F(ErrorRouting, EventRegistrationsGoThroughTheFirer)
{
    Cy_Object sender;
    int token = 0;
    auto* event = reinterpret_cast<Cy_EventObject*>(&token);  // never dereferenced by the routing
    const Cy_XString key("noname.xml");
    // Each of these lacks something required: an event, a key or a handler. All return -1, as does
    // repeating an identical registration further down.
    EXPECT_EQ(Cy_XmlErrorContext::AddErrorEvent(key, &sender, nullptr), -1);
    EXPECT_EQ(Cy_XmlErrorContext::AddErrorEvent(Cy_XString(), &sender, event), -1);
    EXPECT_EQ(Cy_XmlErrorContext::AddErrorHandler(key, nullptr, &sender, event), -1);
    ASSERT_GE(Cy_XmlErrorContext::AddErrorEvent(key, &sender, event), 0);
    EXPECT_EQ(Cy_XmlErrorContext::AddErrorEvent(key, &sender, event), -1);
    EXPECT_EQ(Cy_XmlErrorContext::RemoveErrorEvent(Cy_XString("unknown.xml")), 0);

    Cy_XmlDoc doc;
    EXPECT_EQ(doc.LoadXML("<a>", -1), 0);
    EXPECT_TRUE(g_errors.empty());  // no firer installed yet
    // The return value is null because SetUp took the installed firer out.
    EXPECT_EQ(Cy_XmlErrorContext::SetEventFirer(&Collect), nullptr);
    EXPECT_EQ(doc.LoadXML("<a>", -1), 0);
    ASSERT_EQ(g_errors.size(), 1u);
    EXPECT_EQ(g_senders[0], &sender);
    EXPECT_EQ(g_errors[0].code, XML_ERR_TAG_NOT_FINISHED);
    EXPECT_EQ(std::string(g_errors[0].levelText.GetString()), "fatal");
}

int g_loads = 0;

// Takes the place of libxml2's loader for external entities. It counts requests and supplies
// nothing, so even a parse that asked would not touch a file or the network.
xmlParserInputPtr CountingLoader(const char*, const char*, xmlParserCtxtPtr)
{
    ++g_loads;
    return nullptr;
}

TEST_F(ErrorRouting, OutsideXmlLoadsNothingAndExpandsNothing)
{
    // Ask libxml2 for everything an unsafe parse would do.
    const int oldSubstitute = xmlSubstituteEntitiesDefault(1);
    // These defaults are global to libxml2, so the old values are saved and restored at the end.
    // They must be set before the parse below to have any bearing on it.
    const int oldLoadDtd = xmlLoadExtDtdDefaultValue;
    xmlLoadExtDtdDefaultValue = XML_DETECT_IDS | XML_COMPLETE_ATTRS;
    const xmlExternalEntityLoader oldLoader = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(&CountingLoader);
    g_loads = 0;

    // Offers every route at once: an external DTD, an external parameter entity that is used, an
    // external entity in content, and an internal one in both an attribute and content.
    Parsed p("<!DOCTYPE a SYSTEM 'http://example.invalid/a.dtd' ["
             "<!ENTITY % pe SYSTEM 'file:///etc/passwd'> %pe;"
             "<!ENTITY ext SYSTEM 'file:///etc/passwd'>"
             "<!ENTITY in 'inner'>]>"
             "<a v='&in;'>&ext;&in;</a>");
    EXPECT_EQ(g_loads, 0);
    Cy_XmlNode a = p.Root();
    ASSERT_FALSE(a.IsNull());
    // An unexpanded reference stays in the tree as a node of its own, and it is not an element, so
    // the child count is 0.
    EXPECT_EQ(a.GetNode()->children->type, XML_ENTITY_REF_NODE);
    EXPECT_EQ(a.GetChildCount(), 0);

    xmlSetExternalEntityLoader(oldLoader);
    xmlLoadExtDtdDefaultValue = oldLoadDtd;
    xmlSubstituteEntitiesDefault(oldSubstitute);
}

TEST_F(ErrorRouting, EntityAmplificationIsRefused)
{
    // Each further entity repeats the one before it ten times, so e9 would expand to 10 to the 9th
    // copies of e0 from a text of well under a thousand bytes.
    std::string doc = "<!DOCTYPE l [<!ENTITY e0 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'>";
    for (int i = 1; i < 10; ++i) {
        const std::string prev = "&e" + std::to_string(i - 1) + ";";
        std::string body;
        for (int k = 0; k < 10; ++k)
            body += prev;
        doc += "<!ENTITY e" + std::to_string(i) + " '" + body + "'>";
    }
    doc += "]><l a='&e9;'>&e9;</l>";
    ASSERT_GE(Cy_XmlErrorContext::AddErrorHandler(Cy_XString("noname.xml"), &Collect, nullptr, nullptr), 0);
    Cy_XmlDoc parsed;
    EXPECT_EQ(parsed.LoadXML(doc.c_str(), int(doc.size())), 0);
    ASSERT_FALSE(g_errors.empty());
    // libxml2 reports excessive expansion with the same code as a true loop, although no entity
    // here refers to itself.
    EXPECT_EQ(g_errors[0].code, XML_ERR_ENTITY_LOOP);
}

}  // namespace
