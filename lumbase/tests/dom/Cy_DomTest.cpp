// The script DOM: parser and documents, nodes and tree edits, character
// data, elements and attributes, node lists and named node maps; and that
// node objects never reach freed libxml2 storage (run under ASan).
#include "lumbase/dom/Cy_DomContentNode.h"
#include "Cy_DomTestUtil_p.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/dom/Cy_DomDocument.h"
#include "lumbase/dom/Cy_DomElement.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace domtest;

namespace {

// Codes that script calls are expected to fail with: kNullArg when a required argument is null or
// missing, kTooMany when there are more arguments than the method takes, kMismatch when something
// other than a node is given where one is needed.
constexpr int32_t kNullArg = CyEngineCode(0x85000111u);
constexpr int32_t kTooMany = CyEngineCode(0x85000030u);
constexpr int32_t kMismatch = CyEngineCode(0x85000001u);

// --- wildcard match ----------------------------------------------------------------------------

TEST(CyDomStrPatCmp, MatchesWildcards)
{
    // As with strcmp, 0 means a match; 1 means none. A ? stands for exactly one character, so a?c
    // misses ac, while * may stand for nothing, as in a*c against ac. Letter case matters, and
    // null counts as empty.
    struct Row {
        const char* pattern;
        const char* text;
        int expected;
    };
    const Row rows[] = {
        {"*", "", 0},       {"a?c", "abc", 0},   {"a?c", "ac", 1},     {"ab", "ab", 0},
        {"ab", "AB", 1},    {"a*c", "abbbc", 0}, {"a*c", "ac", 0},     {"", "", 0},
        {"", "a", 1},       {"*b", "aab", 0},    {"a*b*c", "axbyc", 0}, {"a*b*c", "axbyd", 1},
        {"*a", "ba", 0},    {"?*", "", 1},       {nullptr, nullptr, 0}, {"**", "x", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(cy_strpatcmp(row.pattern, row.text), row.expected)
            << (row.pattern ? row.pattern : "(null)") << " / " << (row.text ? row.text : "(null)");
}

TEST(CyDomStrPatCmp, PathologicalPatternStaysLinear)
{
    // Recursive matching backtracks exponentially here; one backtrack point
    // answers at once.
    const std::string text(5000, 'a');
    EXPECT_EQ(cy_strpatcmp("*a*a*a*a*a*a*a*b", text.c_str()), 1);
    EXPECT_EQ(cy_strpatcmp("*a*a*a*a*a*a*a*", text.c_str()), 0);
    EXPECT_EQ(cy_strpatcmp("*a*a*a*a*a*a*a*b", (text + "b").c_str()), 0);
}

// --- parser ---------------------------------------------------------------------------------------

TEST(CyDomParser, ParsesByMimeType)
{
    Cy_ObjectPtrT<Cy_DomParser> parser(new Cy_DomParser);
    EXPECT_STREQ(parser->GetName(), "undefined");

    Cy_Variant xml = Call(parser, "parseFromString", {Str("<a>x</a>")});
    ASSERT_NE(O(xml), nullptr);
    EXPECT_TRUE(O(xml)->IsInstanceOf("DomDocument"));
    EXPECT_EQ(Text(Get(O(Get(O(xml), "documentElement")), "textContent")), "x");

    // MIME types are compared without regard to case. The HTML parser also accepts the unquoted
    // id, which XML would reject.
    Cy_Variant html = Call(parser, "parseFromString", {Str("<p id=t>a&nbsp;b</p>"), Str("TEXT/HTML")});
    ASSERT_NE(O(html), nullptr);
    EXPECT_EQ(Text(Get(O(html), "nodeType")), "9");
    auto* htmlDoc = static_cast<Cy_DomDocument*>(O(html));
    EXPECT_EQ(Text(Get(htmlDoc->GetElementById(Cy_XString("t")), "textContent")), "a b");

    // Script text is UTF-8 whatever its declaration says.
    Cy_Variant declared =
        Call(parser, "parseFromString", {Str("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xC3\xA9</a>")});
    EXPECT_EQ(Text(Get(O(Get(O(declared), "documentElement")), "textContent")), "\xC3\xA9");

    struct Row {
        Cy_Variant mime;
        const char* text;
    };
    // An unknown type, a null type and an empty text are not errors: the call succeeds with code 0
    // and answers null. A null type differs from a missing one, which means XML.
    const Row nothing[] = {{Str("application/json"), "<a/>"}, {Null(), "<a/>"}, {Str("text/xml"), ""}};
    for (const Row& row : nothing) {
        // Starts at a value that the check does not expect, so the 0 below must have been written
        // by the call.
        int32_t code = -99;
        Cy_Variant result = Call(parser, "parseFromString", {Str(row.text), row.mime}, &code);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(result.IsNull()) << Text(row.mime);
    }
}

TEST(CyDomParser, ArgumentErrors)
{
    Cy_ObjectPtrT<Cy_DomParser> parser(new Cy_DomParser);
    int32_t code = 0;
    Call(parser, "parseFromString", {Null()}, &code);
    EXPECT_EQ(code, kNullArg);
    Call(parser, "parseFromString", {}, &code);
    EXPECT_EQ(code, kNullArg);
    Call(parser, "parseFromString", {Str("<a/>"), Str("text/xml"), Str("x")}, &code);
    EXPECT_EQ(code, kTooMany);
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<a/>");
    Call(doc, "createDocumentFragment", {Str("x")}, &code);
    EXPECT_EQ(code, kTooMany);
    Call(doc, "createTextNode", {Null()}, &code);
    EXPECT_EQ(code, kNullArg);
}

TEST(CyDomParser, ParseErrorsReachTheScriptHandler)
{
    Cy_ObjectPtrT<Cy_DomParser> parser(new Cy_DomParser);
    // The handler depends on a run base object. It has to be set before onParseError, or the
    // property does not take the function, as the last part of this test shows.
    Cy_ObjectPtr runBase(new Cy_Object);
    parser->SetRunBaseObject(runBase);
    std::vector<std::string> seen;
    // The error details come as the second argument. A record reads level@line:column, so the
    // unclosed b in the second line of the text starts with "fatal@2:".
    Cy_ObjectPtrT<Cy_JFunctionObject> handler(new Cy_JFunctionObject(
        nullptr, [&](Cy_Object*, Cy_Object*, const Cy_Variant* args, int argc, Cy_Variant&) {
            Cy_Object* info = argc > 1 ? args[1].ToObject() : nullptr;
            if (info)
                seen.push_back(Text(Get(info, "level")) + "@" + Text(Get(info, "line")) + ":" +
                               Text(Get(info, "column")));
            return 0;
        }));
    Put(parser, "onParseError", Obj(handler));
    ASSERT_NE(O(Get(parser, "onParseError")), nullptr);
    // A string leaves the handler in place.
    Put(parser, "onParseError", Str("nothing"));

    Cy_Variant result = Call(parser, "parseFromString", {Str("<a>\n<b></a>")});
    EXPECT_TRUE(result.IsNull());
    ASSERT_FALSE(seen.empty());
    // An rfind from position 0 can match at the start alone, so this is a prefix check that leaves
    // the column open.
    EXPECT_EQ(seen[0].rfind("fatal@2:", 0), 0u) << seen[0];

    // HTML problems arrive the same way; the lenient parse still answers.
    seen.clear();
    EXPECT_NE(O(Call(parser, "parseFromString", {Str("<p><b>x</i></p>"), Str("text/html")})), nullptr);
    EXPECT_FALSE(seen.empty());

    // Without a handler nothing is reported.
    seen.clear();
    parser->SetRunBaseObject(nullptr);
    Put(parser, "onParseError", Obj(handler));
    EXPECT_EQ(O(Get(parser, "onParseError")), nullptr);
    Call(parser, "parseFromString", {Str("<a><b></a>")});
    EXPECT_TRUE(seen.empty());
}

TEST(CyDomParser, OutsideXmlLoadsNothingAndExpandsNothing)
{
    // Entity e points to a file outside the document, f is text inside the DTD. If e were loaded,
    // the file's entry for root would show up in the content.
    const char* text =
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\"><!ENTITY f \"in\">]><a>&e;&f;</a>";
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse(text);
    ASSERT_TRUE(doc);
    const std::string content = Text(Get(doc->GetDocumentElement(), "textContent"));
    EXPECT_EQ(content.find("root:"), std::string::npos);
    Cy_DomDocumentType* doctype = doc->GetDocType();
    ASSERT_NE(doctype, nullptr);
    EXPECT_EQ(Text(Get(doctype, "name")), "a");
    EXPECT_TRUE(Get(doctype, "entities").IsNull());

    // Declarations and the document type stay where they are: entity
    // references share them.
    Cy_Variant declarations = Get(doctype, "childNodes");
    // The children are the two entity declarations in order, so index 1 is f. The two writes below
    // are ignored, which the reference at the end proves by still reading "in".
    ASSERT_EQ(Text(Get(O(declarations), "length")), "2");
    Cy_Object* declaration = static_cast<Cy_DomNodeArrayObject*>(O(declarations))->GetObjectAt(1);
    Put(declaration, "textContent", Str("changed"));
    Put(declaration, "nodeValue", Str("changed"));
    EXPECT_TRUE(Call(doc, "removeChild", {Obj(doctype)}).IsNull());
    EXPECT_TRUE(Call(doc->GetDocumentElement(), "appendChild", {Obj(declaration)}).IsNull());
    EXPECT_TRUE(Call(doc, "cloneNode", {Cy_Variant(true)}).IsNull());
    Cy_Object* reference = O(Get(doc->GetDocumentElement(), "lastChild"));
    EXPECT_EQ(Text(Get(reference, "nodeType")), "5");
    Put(reference, "textContent", Str("x"));
    EXPECT_EQ(Text(Get(reference, "textContent")), "in");
}

// --- documents ----------------------------------------------------------------------------------

TEST(CyDomDocument, FactoriesFollowTheirArgumentRules)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r/>");
    Cy_Variant element = Call(doc, "createElement", {Str("")});
    ASSERT_NE(O(element), nullptr);
    EXPECT_EQ(Text(Get(O(element), "nodeName")), "");
    EXPECT_TRUE(Call(doc, "createAttribute", {Str("")}).IsNull());
    // An undefined argument becomes the text "undefined", whereas null is refused with an error
    // code, as the argument test above shows.
    Cy_Variant text = Call(doc, "createTextNode", {Cy_Variant()});
    EXPECT_EQ(Text(Get(O(text), "data")), "undefined");
    EXPECT_EQ(Text(Get(O(Call(doc, "createDocumentFragment", {})), "nodeName")), "#document fragment");
    EXPECT_EQ(Text(Get(O(Call(doc, "createComment", {Str("c")})), "nodeName")), "#Comment");
    EXPECT_EQ(Text(Get(O(Call(doc, "createCDATASection", {Str("c")})), "nodeName")), "#cdata-section");
    // Created nodes belong to the document but have no parent.
    EXPECT_TRUE(Get(O(text), "parentNode").IsNull());
    EXPECT_EQ(O(Get(O(text), "ownerDocument")), doc.Get());
}

TEST(CyDomDocument, BuffersByCodePage)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc(new Cy_DomDocument);
    // Code page 0 names no encoding, so these undeclared bytes are read as UTF-8. On success the
    // call answers the document itself.
    const std::string utf8 = "<a>\xC3\xA9</a>";
    EXPECT_EQ(doc->FromXmlBuffer(Cy_Buffer(reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size())), 0),
              doc.Get());
    EXPECT_EQ(doc->GetDocumentElement()->GetTextContent(), Cy_XString("\xC3\xA9"));
    // An empty buffer changes nothing.
    EXPECT_EQ(doc->FromXmlBuffer(Cy_Buffer(), 0), nullptr);
    EXPECT_NE(doc->GetDocumentElement(), nullptr);
    // A declared single-byte encoding is decoded once, not twice.
    const std::string latin = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\xE9</a>";
    // Decoding twice would turn E9 into C3 A9 and then take those two bytes for windows-1252
    // letters, giving C3 83 C2 A9.
    doc->FromXmlBuffer(Cy_Buffer(reinterpret_cast<const unsigned char*>(latin.data()), int(latin.size())), 1252);
    ASSERT_NE(doc->GetDocumentElement(), nullptr);
    EXPECT_EQ(doc->GetDocumentElement()->GetTextContent(), Cy_XString("\xC3\xA9"));
    // A failed parse leaves the document empty.
    const std::string bad = "<a>";
    doc->FromXmlBuffer(Cy_Buffer(reinterpret_cast<const unsigned char*>(bad.data()), int(bad.size())), 0);
    EXPECT_EQ(doc->GetDocumentElement(), nullptr);
    const std::string html = "<p>x</p>";
    // The HTML parser supplies the missing outer elements, so the document element is html
    // although the text has just a p.
    doc->FromHtmlBuffer(Cy_Buffer(reinterpret_cast<const unsigned char*>(html.data()), int(html.size())), 0);
    EXPECT_EQ(Text(Get(doc->GetDocumentElement(), "nodeName")), "html");
}

TEST(CyDomDocument, NodeObjectsOutliveTheirDocumentInert)
{
    // Declared outside the block so that the node objects live on after the document pointer has
    // gone.
    Cy_Variant root, text, attrs, children;
    {
        Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r a='1'>t<c/></r>");
        root = Get(doc, "documentElement");
        // Two requests for one node answer the same object, so nodes can be compared by identity.
        EXPECT_EQ(O(root), O(Get(doc, "documentElement")));
        text = Get(O(root), "firstChild");
        attrs = Get(O(root), "attributes");
        children = Get(O(root), "childNodes");
        // A detached subtree is freed with the document.
        Call(O(root), "removeChild", {Get(O(root), "lastChild")});
        Call(doc, "createElement", {Str("loose")});
        Call(doc, "createAttribute", {Str("loose")});
    }
    // Nodes whose storage is gone leave their objects empty: no name, type 0, no parent. Deleting
    // data answers -1.
    EXPECT_EQ(Text(Get(O(root), "nodeName")), "");
    EXPECT_TRUE(Get(O(root), "parentNode").IsNull());
    EXPECT_EQ(Text(Get(O(root), "nodeType")), "0");
    EXPECT_EQ(Text(Get(O(text), "length")), "0");
    EXPECT_EQ(static_cast<Cy_DomContentNode*>(O(text))->DeleteData(0, 1), -1);
    // The map and the list keep their own entries, so their lengths stay 1 and 2 although the
    // attribute inside has lost its value. The 2 still counts the child that was removed, since
    // the list was read before.
    EXPECT_EQ(Text(Get(O(attrs), "length")), "1");
    EXPECT_EQ(Text(Get(O(Call(O(attrs), "get_item", {Cy_Variant(0)})), "value")), "");
    EXPECT_EQ(static_cast<Cy_DomNodeArrayObject*>(O(children))->GetCount(), 2);
    EXPECT_EQ(Text(Get(O(children), "length")), "2");
}

// --- nodes --------------------------------------------------------------------------------------------

TEST(CyDomNode, NamesAndTypes)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc =
        Parse("<r xmlns:x='urn:x'><x:item/><!--c--><![CDATA[d]]>t<?pi v?></r>");
    Cy_Variant children = Get(doc->GetDocumentElement(), "childNodes");
    auto* list = static_cast<Cy_DomNodeArrayObject*>(O(children));
    ASSERT_EQ(list->GetCount(), 5);
    // One child of each kind, in source order. An element answers its local name, item without x:,
    // and the prefix is read separately.
    const char* names[] = {"item", "#Comment", "#cdata-section", "#text", "pi"};
    const char* types[] = {"1", "8", "4", "3", "7"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Text(Get(list->GetObjectAt(i), "nodeName")), names[i]);
        EXPECT_EQ(Text(Get(list->GetObjectAt(i), "nodeType")), types[i]);
    }
    EXPECT_EQ(Text(Get(list->GetObjectAt(0), "prefix")), "x");
    EXPECT_EQ(Text(Get(list->GetObjectAt(0), "namespaceURI")), "urn:x");
    EXPECT_EQ(Text(Call(list->GetObjectAt(0), "lookupPrefix", {Str("urn:x")})), "x");
    EXPECT_EQ(Text(Get(list->GetObjectAt(4), "nodeValue")), "v");
    EXPECT_EQ(Text(Get(doc, "nodeName")), "#document");
    EXPECT_EQ(O(Get(doc->GetDocumentElement(), "parentNode")), doc.Get());
    EXPECT_EQ(Text(Get(list->GetObjectAt(1), "nodePath")), "/r/comment()");

    // An element has no node value, and setting one changes nothing.
    Cy_DomElement* root = doc->GetDocumentElement();
    EXPECT_EQ(Text(Get(root, "nodeValue")), "");
    Put(root, "nodeValue", Str("x"));
    // CDATA d and text t count as text content; the comment and the processing instruction are
    // left out.
    EXPECT_EQ(Text(Get(root, "textContent")), "dt");
}

TEST(CyDomNode, WhitespaceTextBetweenElementsIsKept)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r>\n  <a/> <b/>\n</r>");
    Cy_Variant children = Get(doc->GetDocumentElement(), "childNodes");
    auto* list = static_cast<Cy_DomNodeArrayObject*>(O(children));
    // Two elements make five children, because the blanks before, between and after them are text
    // nodes of their own. Code that steps by index must expect them.
    ASSERT_EQ(list->GetCount(), 5);
    EXPECT_EQ(Text(Get(list->GetObjectAt(0), "nodeValue")), "\n  ");
    EXPECT_EQ(Text(Get(list->GetObjectAt(2), "nodeValue")), " ");
}

TEST(CyDomNode, SourceDecodesWhatTheSerialiserEscapes)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r><a>1 &lt; 2</a><b/></r>");
    Cy_DomElement* root = doc->GetDocumentElement();
    // The serialiser's escape for the less-than sign is undone, so the result is for reading;
    // parsing it again would fail on the bare sign.
    EXPECT_EQ(Text(Get(O(Get(root, "firstChild")), "source")), "<a>1 < 2</a>");
    EXPECT_EQ(Text(Get(root, "sourceContent")), "<a>1 < 2</a><b/>");
}

TEST(CyDomNode, AppendingMergedTextAnswersNullAndLeavesTheObjectInert)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r>a</r>");
    Cy_DomElement* root = doc->GetDocumentElement();
    Cy_Variant text = Call(doc, "createTextNode", {Str("b")});
    // libxml2 joins adjacent text nodes and frees the one added, so the caller's object must be
    // cut off from it. The null answer tells the script that its node did not become a child.
    EXPECT_TRUE(Call(root, "appendChild", {text}).IsNull());
    EXPECT_EQ(Text(Get(O(text), "nodeName")), "");
    EXPECT_EQ(Text(Get(root, "textContent")), "ab");

    // Inserting before a text merges into it: that text's own object answers.
    Cy_Variant first = Get(root, "firstChild");
    Cy_Variant more = Call(doc, "createTextNode", {Str("_")});
    EXPECT_EQ(O(Call(root, "insertBefore", {more, first})), O(first));
    EXPECT_EQ(Text(Get(O(first), "data")), "_ab");
    EXPECT_EQ(Text(Get(O(more), "nodeType")), "0");
}

TEST(CyDomNode, EditsThatWouldMakeACycleAreRefused)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r><a><b/></a><c/></r>");
    Cy_DomElement* root = doc->GetDocumentElement();
    Cy_Variant a = Get(root, "firstChild");
    Cy_Variant b = Get(O(a), "firstChild");
    Cy_Variant c = Get(root, "lastChild");
    // Refused in turn: a under its own child, a under itself, a before a node that is no child of
    // the root, a in place of its own child, c before itself, and the document as a child. With a
    // loop in the tree, a walk over it would not end.
    EXPECT_TRUE(Call(O(b), "appendChild", {a}).IsNull());
    EXPECT_TRUE(Call(O(a), "appendChild", {a}).IsNull());
    EXPECT_TRUE(Call(root, "insertBefore", {a, b}).IsNull());
    EXPECT_TRUE(Call(O(a), "replaceChild", {a, b}).IsNull());
    EXPECT_TRUE(Call(root, "insertBefore", {c, c}).IsNull());
    EXPECT_TRUE(Call(root, "appendChild", {Obj(doc)}).IsNull());
    // The whole tree is compared, since a refusal that had first unlinked the node would pass the
    // null checks and still lose it.
    EXPECT_EQ(Text(Get(root, "source")), "<r>\n  <a>\n    <b/>\n  </a>\n  <c/>\n</r>");

    int32_t code = 0;
    Call(root, "appendChild", {Str("x")}, &code);
    EXPECT_EQ(code, kMismatch);
}

TEST(CyDomNode, EditsMoveRemoveAndClone)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r><a k='v'><b/></a><c/></r>");
    Cy_DomElement* root = doc->GetDocumentElement();
    Cy_Variant a = Get(root, "firstChild");
    Cy_Variant b = Get(O(a), "firstChild");
    Cy_Variant c = Get(root, "lastChild");

    // removeChild detaches a node from its own parent, whoever is asked.
    EXPECT_EQ(O(Call(O(c), "removeChild", {b})), O(b));
    EXPECT_TRUE(Get(O(b), "parentNode").IsNull());
    EXPECT_EQ(Text(Call(O(a), "hasChildNodes", {})), "false");

    // b was detached above, so this puts it in front of a: the root now holds b, a, c. Replacing a
    // by c then takes c from its old place, which leaves b and c.
    EXPECT_EQ(O(Call(root, "insertBefore", {b, a})), O(b));
    EXPECT_EQ(O(Call(root, "replaceChild", {c, a})), O(a));
    EXPECT_TRUE(Get(O(a), "parentNode").IsNull());
    EXPECT_EQ(Text(Get(root, "sourceContent")), "<b/><c/>");

    // A shallow copy still carries the attributes; the deep one, taken after d is added, has the
    // child too.
    Cy_Variant shallow = Call(O(a), "cloneNode", {Cy_Variant(false)});
    Call(O(a), "appendChild", {Call(doc, "createElement", {Str("d")})});
    Cy_Variant deep = Call(O(a), "cloneNode", {Cy_Variant(true)});
    EXPECT_EQ(Text(Get(O(shallow), "source")), "<a k=\"v\"/>");
    EXPECT_EQ(Text(Get(O(deep), "source")), "<a k=\"v\">\n  <d/>\n</a>");
    EXPECT_EQ(O(Get(O(deep), "ownerDocument")), doc.Get());
}

TEST(CyDomNode, MovesBetweenDocumentsSurviveTheSourceDocument)
{
    Cy_ObjectPtrT<Cy_DomDocument> target = Parse("<t/>");
    Cy_Variant moved, inner;
    {
        Cy_ObjectPtrT<Cy_DomDocument> source = Parse("<s xmlns:x='urn:x'><x:m a='1'><in>text</in></x:m></s>");
        moved = Get(source->GetDocumentElement(), "firstChild");
        inner = Get(O(moved), "firstChild");
        // The move has to carry the whole subtree over: the object of the inner element, fetched
        // before, now names the target as its owner although just its parent was passed.
        EXPECT_EQ(O(Call(target->GetDocumentElement(), "appendChild", {moved})), O(moved));
        EXPECT_EQ(O(Get(O(inner), "ownerDocument")), target.Get());
    }
    EXPECT_EQ(Text(Get(O(moved), "namespaceURI")), "urn:x");
    EXPECT_EQ(Text(Get(O(inner), "textContent")), "text");
    // The declaration of x stood on the source's root. It has to be repeated on the moved element,
    // or the namespace would point into the document that the end of the block frees.
    EXPECT_EQ(Text(Get(target->GetDocumentElement(), "sourceContent")),
              "<x:m xmlns:x=\"urn:x\" a=\"1\">\n  <in>text</in>\n</x:m>");
}

TEST(CyDomNode, RemovedNodesKeepTheirNamespacesWhenAncestorsGo)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r><p xmlns:x='urn:x'><x:c x:a='1'/></p></r>");
    Cy_DomElement* root = doc->GetDocumentElement();
    // p declares x, and its child uses it for its own name and for its attribute. The two are
    // detached separately, so both need a declaration that outlives p.
    Cy_Variant p = Get(root, "firstChild");
    Cy_Variant child = Get(O(p), "firstChild");
    Cy_Variant attr = Call(O(child), "getAttributeNodeNS", {Str("urn:x"), Str("a")});
    ASSERT_NE(O(attr), nullptr);
    Call(O(p), "removeChild", {child});
    Call(O(child), "removeAttributeNode", {attr});
    // The old ancestor (and its declaration) is freed here.
    Put(root, "textContent", Str("gone"));
    EXPECT_EQ(Text(Get(O(p), "nodeType")), "0");
    EXPECT_EQ(Text(Get(O(child), "namespaceURI")), "urn:x");
    EXPECT_EQ(Text(Get(O(attr), "namespaceURI")), "urn:x");
}

TEST(CyDomNode, ContentChangesLetGoOfFreedChildren)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r a='1'><c>t</c></r>");
    Cy_DomElement* root = doc->GetDocumentElement();
    // Objects are taken for an element, the text inside it and an attribute's value node. The
    // writes below free these nodes, so their objects must let go, including the one two levels
    // down.
    Cy_Variant child = Get(root, "firstChild");
    Cy_Variant text = Get(O(child), "firstChild");
    Cy_Variant attr = Call(root, "getAttributeNode", {Str("a")});
    Cy_Variant value = Get(O(attr), "firstChild");
    // The text is read with its character references, so the escaped ampersand arrives as a plain
    // one.
    Put(root, "textContent", Str("x&amp;y"));
    EXPECT_EQ(Text(Get(O(child), "nodeName")), "");
    EXPECT_EQ(Text(Get(O(text), "data")), "");
    EXPECT_EQ(Text(Get(root, "textContent")), "x&y");
    // A new value replaces the value node but keeps the attribute, so attr goes on working while
    // value goes inert.
    Call(root, "setAttribute", {Str("a"), Str("2")});
    EXPECT_EQ(Text(Get(O(value), "nodeType")), "0");
    EXPECT_EQ(Text(Get(O(attr), "value")), "2");
    Put(O(attr), "textContent", Str("3"));
    EXPECT_EQ(Text(Call(root, "getAttribute", {Str("a")})), "3");
}

// --- character data -------------------------------------------------------------------------------

TEST(CyDomContent, DataOperationsCountBytesAndRefuseOutsideOffsets)
{
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
        const char* expected;
    };
    // The text is abc, so offsets 0 to 2 are inside. Inserting at 3, the end, changes nothing;
    // appendData adds there. Counts past the end are cut: deleting 99 from offset 1 leaves a.
    // Without a text, replaceData just deletes, giving ac.
    const std::vector<Row> rows = {
        {"insertData", {Cy_Variant(3), Str("d")}, "abc"},
        {"insertData", {Cy_Variant(0), Str("d")}, "dabc"},
        {"insertData", {Cy_Variant(-1), Str("d")}, "abc"},
        {"deleteData", {Cy_Variant(1), Cy_Variant(99)}, "a"},
        {"deleteData", {Cy_Variant(1), Cy_Variant(0)}, "abc"},
        {"deleteData", {Cy_Variant(3), Cy_Variant(1)}, "abc"},
        {"replaceData", {Cy_Variant(0), Cy_Variant(5), Str("x")}, "x"},
        {"replaceData", {Cy_Variant(1), Cy_Variant(1)}, "ac"},
        {"appendData", {Str("d")}, "abcd"},
        {"appendData", {Str("")}, "abc"},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r>abc</r>");
        Cy_Object* text = O(Get(doc->GetDocumentElement(), "firstChild"));
        Cy_Variant result;
        // An offset outside the data is not a call error: the code is 0 and the answer null, so
        // the refusal has to be seen in the data.
        EXPECT_EQ(text->CallMethod(Cy_XString(row.method), row.args.data(), int(row.args.size()), result), 0);
        EXPECT_TRUE(result.IsNull());
        EXPECT_EQ(Text(Get(text, "data")), row.expected) << row.method;
    }
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r>abc</r>");
    Cy_Object* text = O(Get(doc->GetDocumentElement(), "firstChild"));
    EXPECT_EQ(Text(Call(text, "substringData", {Cy_Variant(1), Cy_Variant(1)})), "b");
    EXPECT_EQ(Text(Call(text, "substringData", {Cy_Variant(3), Cy_Variant(1)})), "");

    Cy_ObjectPtrT<Cy_DomDocument> wide = Parse("<r>\xC3\xA9\xC3\xA9</r>");
    // Two characters of two bytes each: the length counts UTF-8 bytes, not characters.
    EXPECT_EQ(Text(Get(O(Get(wide->GetDocumentElement(), "firstChild")), "length")), "4");
}

TEST(CyDomContent, SplitTextLeavesTheHeadAndReturnsADetachedTail)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r>abc<![CDATA[xyz]]></r>");
    Cy_Object* text = O(Get(doc->GetDocumentElement(), "firstChild"));
    // Offset 1 cuts abc into a and bc. The tail is not placed behind the head, so a script must
    // insert it itself to keep that text in the tree.
    Cy_Variant tail = Call(text, "splitText", {Cy_Variant(1)});
    ASSERT_NE(O(tail), nullptr);
    EXPECT_EQ(Text(Get(text, "data")), "a");
    EXPECT_EQ(Text(Get(O(tail), "data")), "bc");
    EXPECT_TRUE(Get(O(tail), "parentNode").IsNull());
    // The data is now just a, so offset 1 is its end and the split is refused.
    EXPECT_TRUE(Call(text, "splitText", {Cy_Variant(1)}).IsNull());

    Cy_Object* cdata = O(Get(doc->GetDocumentElement(), "lastChild"));
    EXPECT_EQ(Text(Get(O(Call(cdata, "splitText", {Cy_Variant(2)})), "nodeName")), "#text");
    EXPECT_EQ(Text(Get(cdata, "data")), "xy");
}

TEST(CyDomContent, CommentDataAndItsMissingSplit)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r><!--note--></r>");
    Cy_Object* comment = O(Get(doc->GetDocumentElement(), "firstChild"));
    EXPECT_EQ(Text(Get(comment, "data")), "note");
    Put(comment, "data", Str("new"));
    EXPECT_EQ(Text(Get(comment, "nodeValue")), "new");
    int32_t code = 0;
    Call(comment, "splitText", {Cy_Variant(1)}, &code);
    EXPECT_EQ(code, CY_NO_MEMBER);
}

// --- elements and attributes ------------------------------------------------------------------------

TEST(CyDomElement, AttributeMapListsByNameAndIsASnapshot)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r b='2' a='1'/>");
    Cy_DomElement* root = doc->GetDocumentElement();
    Cy_Variant map = Get(root, "attributes");
    ASSERT_NE(O(map), nullptr);
    EXPECT_EQ(Text(Get(O(map), "length")), "2");
    // Entries are sorted by name and not kept in source order: b stands first in the tag, yet
    // index 0 answers a.
    EXPECT_EQ(Text(Get(O(Call(O(map), "get_item", {Cy_Variant(0)})), "name")), "a");
    EXPECT_EQ(Text(Get(O(Call(O(map), "get_item", {Cy_Variant(1)})), "name")), "b");
    EXPECT_TRUE(Call(O(map), "get_item", {Cy_Variant(2)}).IsNull());
    EXPECT_TRUE(Call(O(map), "get_item", {Cy_Variant(-1)}).IsNull());
    EXPECT_TRUE(Call(O(map), "getNamedItem", {Str("A")}).IsNull());

    // Removing from the map takes the entry out of this list but leaves the element's own
    // attribute in place.
    Cy_Variant removed = Call(O(map), "removeNamedItem", {Str("a")});
    EXPECT_EQ(Text(Get(O(removed), "value")), "1");
    EXPECT_EQ(Text(Get(O(map), "length")), "1");
    EXPECT_EQ(Text(Call(root, "hasAttribute", {Str("a")})), "true");

    // The map files the node under the given name even when it is an element, and answers it. With
    // a gone, b and c make two.
    EXPECT_EQ(O(Call(O(map), "setNamedItem", {Str("c"), Obj(root)})), root);
    EXPECT_EQ(Text(Get(O(map), "length")), "2");
    int32_t code = 0;
    Call(O(map), "setNamedItem", {Str("c"), Str("node")}, &code);
    EXPECT_EQ(code, kMismatch);
}

TEST(CyDomElement, AttributeAccessAndEdits)
{
    Cy_ObjectPtrT<Cy_DomDocument> html = Parse("<p id='x'>t</p>", "text/html");
    Cy_DomNode* p = html->GetElementById(Cy_XString("x"));
    ASSERT_NE(p, nullptr);
    // In an HTML document the attribute is found whatever the case of the name asked for, unlike
    // the exact lookup in the XML map above.
    EXPECT_EQ(Text(Call(p, "getAttribute", {Str("ID")})), "x");
    EXPECT_EQ(Text(Get(p, "tagName")), "p");
    EXPECT_EQ(Text(Get(O(Call(p, "getAttributeNode", {Str("id")})), "source")), " id=\"x\"");

    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r xmlns:n='urn:n'><e/></r>");
    Cy_Object* e = O(Get(doc->GetDocumentElement(), "firstChild"));
    // No declaration in scope has urn:none, so this attribute is made without a namespace. urn:n
    // is declared on the root and gives q the prefix n.
    Call(e, "setAttributeNS", {Str("urn:none"), Str("plain"), Str("1")});
    Call(e, "setAttributeNS", {Str("urn:n"), Str("q"), Str("2")});
    EXPECT_EQ(Text(Get(e, "source")), "<e plain=\"1\" n:q=\"2\"/>");
    EXPECT_EQ(Text(Call(e, "getAttributeNS", {Str("urn:n"), Str("q")})), "2");
    EXPECT_EQ(Text(Call(e, "hasAttributeNS", {Str("urn:n"), Str("plain")})), "false");

    // removeAttribute leaves a usable detached attribute.
    Cy_Variant plain = Call(e, "getAttributeNode", {Str("plain")});
    Call(e, "removeAttribute", {Str("plain")});
    EXPECT_EQ(Text(Call(e, "hasAttribute", {Str("plain")})), "false");
    EXPECT_TRUE(Get(O(plain), "ownerElement").IsNull());
    EXPECT_EQ(Text(Get(O(plain), "value")), "1");

    // setAttributeNode on an element without attributes.
    Cy_Object* r = doc->GetDocumentElement();
    // A created attribute has no value node, so writing its value has no effect yet. setAttribute
    // on the element then supplies one, and reading v through the object shows that it still
    // stands for the attribute in the tree.
    Cy_Variant created = Call(doc, "createAttribute", {Str("k")});
    EXPECT_EQ(O(Call(r, "setAttributeNode", {created})), O(created));
    EXPECT_EQ(O(Get(O(created), "ownerElement")), r);
    Put(O(created), "value", Str("ignored"));  // no value node yet
    Call(r, "setAttribute", {Str("k"), Str("v")});
    EXPECT_EQ(Text(Get(O(created), "value")), "v");

    // A same-named attribute put in replaces the old one, whose object lets go.
    Cy_Variant again = Call(doc, "createAttribute", {Str("k")});
    EXPECT_EQ(O(Call(r, "setAttributeNode", {again})), O(again));
    EXPECT_EQ(Text(Get(O(created), "nodeType")), "0");
    EXPECT_EQ(Text(Call(r, "hasAttribute", {Str("k")})), "true");
    Cy_Variant appended = Call(doc, "createAttribute", {Str("k")});
    // appendChild treats an attribute as setAttributeNode does: it joins the element's attributes
    // and replaces the one of the same name.
    EXPECT_EQ(O(Call(r, "appendChild", {appended})), O(appended));
    EXPECT_EQ(Text(Get(O(again), "nodeType")), "0");
    EXPECT_EQ(O(Call(r, "getAttributeNode", {Str("k")})), O(appended));
    // Attributes do not go between tree nodes.
    EXPECT_TRUE(Call(r, "insertBefore", {Call(doc, "createAttribute", {Str("z")}), Get(r, "firstChild")}).IsNull());
}

TEST(CyDomElement, AttributeFromAnotherDocumentMovesWithItsObject)
{
    Cy_ObjectPtrT<Cy_DomDocument> target = Parse("<t a='1'/>");
    Cy_Variant attr;
    {
        // The source document ends before the checks, so the attribute and its value must by then
        // belong to the target and not borrow from the source.
        Cy_ObjectPtrT<Cy_DomDocument> source = Parse("<s b='moved'/>");
        attr = Call(source->GetDocumentElement(), "getAttributeNode", {Str("b")});
        EXPECT_EQ(O(Call(target->GetDocumentElement(), "setAttributeNode", {attr})), O(attr));
    }
    EXPECT_EQ(Text(Get(O(attr), "value")), "moved");
    EXPECT_EQ(Text(Get(target->GetDocumentElement(), "source")), "<t a=\"1\" b=\"moved\"/>");
}

// --- node lists ----------------------------------------------------------------------------------------

TEST(CyDomNodeList, ChildNodesAreSnapshots)
{
    Cy_ObjectPtrT<Cy_DomDocument> doc = Parse("<r/>");
    Cy_DomElement* root = doc->GetDocumentElement();
    // The list is filled when childNodes is read, so the append shows up in a list read afterwards
    // and not in this one.
    Cy_Variant before = Get(root, "childNodes");
    ASSERT_NE(O(before), nullptr);
    EXPECT_EQ(Text(Get(O(before), "length")), "0");
    Call(root, "appendChild", {Call(doc, "createElement", {Str("c")})});
    EXPECT_EQ(Text(Get(O(before), "length")), "0");
    EXPECT_EQ(Text(Get(O(Get(root, "childNodes")), "length")), "1");
    EXPECT_TRUE(O(before)->IsInstanceOf("DomNodeArrayObject"));
    EXPECT_TRUE(O(before)->IsInstanceOf("ObjectArray"));

    // The C++ container answers null or -1 for what it does not hold, and takes one node twice;
    // IndexOf then gives the first place. A removal past the end is ignored, so just the second
    // call shortens it, from 2 to 1.
    Cy_DomNodeArray holder;
    EXPECT_EQ(holder.GetCount(), 0);
    EXPECT_EQ(holder.GetAt(0), nullptr);
    EXPECT_EQ(holder.IndexOf(root), -1);
    EXPECT_GE(holder.Add(root), 0);
    EXPECT_GE(holder.Add(root), 0);
    EXPECT_EQ(holder.GetCount(), 2);
    EXPECT_EQ(holder.IndexOf(root), 0);
    holder.RemoveAt(5, 1);
    holder.RemoveAt(0, 1);
    EXPECT_EQ(holder.GetCount(), 1);
}

}  // namespace
