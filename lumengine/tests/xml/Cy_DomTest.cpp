// The script DOM's objects: kinds, names and values, content edits, the
// element searches, namespaces, serialisation, errors, tree changes, and
// node objects kept while libxml2 frees their nodes (run under ASan).
#include "lumengine/xml/dom/Cy_DomAttribute.h"
#include "lumengine/xml/dom/Cy_DomContentNode.h"
#include "lumengine/xml/dom/Cy_DomDocument.h"
#include "lumengine/xml/dom/Cy_DomDocumentType.h"
#include "lumengine/xml/dom/Cy_DomElement.h"
#include "lumengine/xml/dom/Cy_DomError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lumrt {
namespace {

// Shorthand for the smart pointer that holds a script object for as long as a test needs it. Most
// DOM calls below return raw pointers, and the tests wrap such a result when they mean to keep the
// object.
template <class T>
using Ptr = Cy_ObjectPtrT<T>;

std::string S(const Cy_XString& text)
{
    return text.ToUtf8String();
}

// The conversion's result is dropped, so a malformed literal would only show up later, as a
// mismatch in the test that used it. The text ends at its first NUL, because it arrives as a plain
// C string.
Cy_XString X(const char* utf8)
{
    Cy_XString out;
    (void)out.SetUtf8(utf8);
    return out;
}

// Uses EXPECT rather than ASSERT because GoogleTest's fatal assertions need a function returning
// void. A failed load is therefore reported with its markup, and the test goes on with the
// document it got.
Ptr<Cy_DomDocument> Parse(const char* text)
{
    Ptr<Cy_DomDocument> doc(new Cy_DomDocument);
    EXPECT_EQ(doc->LoadXml(X("noname.xml"), X(text)), 0) << text;
    return doc;
}

// The cast is unchecked: the caller must know from the markup which class the node object has.
// Without a template argument the result is a plain Cy_DomNode pointer, which is enough for calls
// on the base class. A null stays null.
template <class T = Cy_DomNode>
Ptr<T> As(Cy_DomNode* node)
{
    return Ptr<T>(static_cast<T*>(node));
}

// Joins the names in list order, so that one comparison checks the order as well as the set. The
// comma is added only once something has been written, which gives "r,a" and not ",r,a".
std::string Names(const Cy_DomNodeList& nodes)
{
    std::string out;
    for (const auto& node : nodes)
        out += (out.empty() ? "" : ",") + S(node->GetNodeName());
    return out;
}

// The save result is ignored here, so a failed save appears as a difference in the compared
// markup.
std::string Markup(const Cy_DomNode* node)
{
    Cy_XString out;
    (void)node->SaveXml(out, X("utf-8"));
    return S(out);
}

TEST(Cy_Dom, KindsNamesAndValues)
{
    // The root holds one child of each content kind in a fixed order: element, text, comment,
    // processing instruction, CDATA section. The two tables below are read by the same index.
    auto doc = Parse("<!DOCTYPE a [<!ENTITY e 'v'>]><a x='1'><b/>t<!--c--><?p d?><![CDATA[z]]></a>");
    EXPECT_EQ(doc->GetNodeType(), 9);
    auto root = As<Cy_DomElement>(doc->GetDocumentElement());
    EXPECT_EQ(root->GetNodeType(), 1);
    Ptr<Cy_DomDocumentType> type(doc->GetDocType());
    ASSERT_TRUE(type);
    // This is libxml2's number for a DTD node. The W3C DOM gives document types 10, so scripts see
    // the libxml2 numbering here.
    EXPECT_EQ(type->GetNodeType(), 14);
    EXPECT_EQ(S(type->GetNodeName()), "a");
    EXPECT_EQ(S(doc->GetDocumentURI()), "noname.xml");
    Cy_DomNodeList children;
    // The call fills the list and returns its size. The document type belongs to the document, so
    // it does not count among the root's five children.
    EXPECT_EQ(root->GetChildNodes(children), 5);
    const int kinds[] = {1, 3, 8, 7, 4};
    const char* values[] = {"", "t", "c", "d", "z"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(children[size_t(k)]->GetNodeType(), kinds[k]);
        // An element has an empty value of its own even when it has content. For the processing
        // instruction "<?p d?>" the value is the data "d", without the target "p".
        EXPECT_EQ(S(children[size_t(k)]->GetNodeValue()), values[k]);
    }
    EXPECT_EQ(S(root->GetNodeValue()), "");
    auto attr = As(root->GetAttributeNode(X("x")));
    EXPECT_EQ(attr->GetNodeType(), 2);
    EXPECT_EQ(S(attr->GetNodeValue()), "1");
    // An attribute's value is stored as given, references included.
    attr->SetNodeValue(X("a&amp;<b>"));
    EXPECT_EQ(S(root->GetAttribute(X("x"))), "a&amp;<b>");
    children[1]->SetNodeValue(X("&lt;"));
    // The four characters "&lt;" come back unchanged: setting a text node's value does not parse
    // references, so nothing turns into "<".
    EXPECT_EQ(S(children[1]->GetNodeValue()), "&lt;");
    EXPECT_EQ(root->HasAttributes(), 1);
    EXPECT_EQ(children[0]->HasAttributes(), 0);
    EXPECT_EQ(children[0]->HasChildNodes(), 0);
    // The root's parent is the document, seen through a view that owns
    // nothing: dropping it leaves the tree alone.
    {
        auto parent = As(root->GetParent());
        EXPECT_EQ(parent->GetNodeType(), 9);
        EXPECT_EQ(S(static_cast<Cy_DomDocument*>(parent.Get())->GetDocumentURI()), "noname.xml");
    }
    // The parent view has been released by now; the root and its changed attribute must still read
    // as before.
    EXPECT_EQ(root->GetNodeType(), 1);
    EXPECT_EQ(S(root->GetAttribute(X("x"))), "a&amp;<b>");
}

TEST(Cy_Dom, ContentEdits)
{
    auto doc = Parse("<r>abc</r>");
    auto root = As(doc->GetDocumentElement());
    auto text = As<Cy_DomContentNode>(root->GetFirstChild());
    // An insert offset must lie before the end: 3 is the length of "abc", so the call is refused.
    // Adding at the end is AppendData's work.
    EXPECT_EQ(text->InsertData(3, X("z")), -1);
    EXPECT_EQ(text->AppendData(X("d")), 0);
    EXPECT_EQ(S(text->GetNodeValue()), "abcd");
    // An empty string is refused with -1 and does not count as a successful edit of nothing.
    EXPECT_EQ(text->AppendData(Cy_XString()), -1);
    // A count that runs past the end is cut to what is there: from offset 1 of "abcd" the ten
    // requested bytes become three, leaving "a".
    EXPECT_EQ(text->DeleteData(1, 10), 0);
    EXPECT_EQ(S(text->GetNodeValue()), "a");
    // A count of zero is an error, unlike one that is too large.
    EXPECT_EQ(text->DeleteData(0, 0), -1);
    EXPECT_EQ(text->ReplaceData(0, 1, X("xy")), 0);
    EXPECT_EQ(S(text->GetNodeValue()), "xy");
    EXPECT_EQ(text->InsertData(1, X("-")), 0);
    EXPECT_EQ(S(text->GetNodeValue()), "x-y");
    // Negative offsets are refused as well; the text stays "x-y".
    EXPECT_EQ(text->ReplaceData(-1, 1, X("q")), -1);

    // Offsets count UTF-8 bytes, the length UTF-16 units.
    auto accented = Parse("<r>\xc3\xa9" "a</r>");
    // The accented letter takes two bytes in UTF-8 and one UTF-16 unit, so the content is three
    // bytes long but has length 2. Deleting bytes 0 and 1 removes exactly that letter. An offset
    // of 1 would fall in the middle of it.
    auto e = As<Cy_DomContentNode>(Ptr<Cy_DomNode>(accented->GetDocumentElement())->GetFirstChild());
    EXPECT_EQ(e->GetContentLength(), 2);
    EXPECT_EQ(e->DeleteData(0, 2), 0);
    EXPECT_EQ(S(e->GetNodeValue()), "a");

    auto split = Parse("<r>abc</r>");
    auto r = As(split->GetDocumentElement());
    auto abc = As<Cy_DomContentNode>(r->GetFirstChild());
    // The original node keeps the part before the offset, and the rest comes back as a new text
    // node.
    Ptr<Cy_DomContentNode> rest(abc->SplitText(1));
    ASSERT_TRUE(rest);
    EXPECT_EQ(S(abc->GetNodeValue()), "a");
    EXPECT_EQ(S(rest->GetNodeValue()), "bc");
    EXPECT_EQ(rest->GetNodeType(), 3);
    // The new half is not placed in the tree; it has no parent until the caller inserts it.
    EXPECT_FALSE(Ptr<Cy_DomNode>(rest->GetParent()));
    // The first node now holds just "a", so offset 1 is its end and there is nothing to split off.
    EXPECT_EQ(abc->SplitText(1), nullptr);
    // A comment is content but does not split.
    auto comment = Parse("<r><!--abc--></r>");
    auto c = As<Cy_DomContentNode>(Ptr<Cy_DomNode>(comment->GetDocumentElement())->GetFirstChild());
    EXPECT_EQ(c->SplitText(1), nullptr);
    // Appending after the refused split shows that the comment still has its whole text "abc".
    EXPECT_EQ(c->AppendData(X("d")), 0);
    EXPECT_EQ(S(c->GetNodeValue()), "abcd");
}

TEST(Cy_Dom, ElementSearches)
{
    auto doc = Parse("<r><a/><b><a/></b></r>");
    Cy_DomNodeList all;
    // A search from the document includes the root element. The result is in document order, and
    // the nested "a" comes after its parent "b".
    EXPECT_EQ(doc->GetElementsByTagName(X("*"), all), 4);
    EXPECT_EQ(Names(all), "r,a,b,a");
    auto root = As(doc->GetDocumentElement());
    Cy_DomNodeList below;
    // A search from an element covers its descendants but not the element itself, hence three here
    // against four above.
    EXPECT_EQ(root->GetElementsByTagName(X("*"), below), 3);
    EXPECT_EQ(Names(below), "a,b,a");
    Cy_DomNodeList named;
    EXPECT_EQ(root->GetElementsByTagName(X("a"), named), 2);
    // An empty name matches nothing; it does not act as a wildcard.
    EXPECT_EQ(root->GetElementsByTagName(Cy_XString(), named), 0);

    // The namespace form matches the prefix, whatever URI it stands for.
    auto ns = Parse("<r xmlns='urn:d' xmlns:p='urn:1'><p:a/><a xmlns:p='urn:2'><p:a/></a><q:a xmlns:q='urn:1'/></r>");
    Cy_DomNodeList prefixed;
    // Both "p:a" elements match although "p" is bound to urn:1 for the first and urn:2 for the
    // second. "q:a" is left out even though its URI is urn:1.
    EXPECT_EQ(ns->GetElementsByTagNameNS(X("p"), X("a"), prefixed), 2);
    EXPECT_EQ(S(prefixed[0]->GetNamespaceURI()), "urn:1");
    EXPECT_EQ(S(prefixed[1]->GetNamespaceURI()), "urn:2");
    Cy_DomNodeList plain;
    // An empty prefix selects elements written without one. The single match still has a
    // namespace, the default urn:d.
    EXPECT_EQ(ns->GetElementsByTagNameNS(Cy_XString(), X("a"), plain), 1);
    EXPECT_EQ(S(plain[0]->GetNamespaceURI()), "urn:d");
    Cy_DomNodeList any;
    EXPECT_EQ(ns->GetElementsByTagNameNS(X("*"), X("*"), any), 5);
    // Entity references are not walked into their declarations.
    auto entity = Parse("<!DOCTYPE r [<!ENTITY e '<x/>'>]><r>&e;<y/></r>");
    Cy_DomNodeList seen;
    // The entity's replacement text contains an "x" element, but only "r" and "y" are counted.
    EXPECT_EQ(entity->GetElementsByTagName(X("*"), seen), 2);
    EXPECT_EQ(Names(seen), "r,y");
}

TEST(Cy_Dom, Namespaces)
{
    auto doc = Parse("<r xmlns='urn:d' xmlns:p='urn:p'><a/></r>");
    auto root = As(doc->GetDocumentElement());
    auto a = As(root->GetFirstChild());
    EXPECT_EQ(S(a->GetNamespaceURI()), "urn:d");
    EXPECT_EQ(S(a->GetNamespacePrefix()), "");
    // The default namespace is not found through an empty prefix: the lookup gives an empty string
    // although the element itself is in urn:d.
    EXPECT_EQ(S(a->LookupNamespaceURI(Cy_XString())), "");
    EXPECT_EQ(S(a->LookupNamespaceURI(X("p"))), "urn:p");
    EXPECT_EQ(S(a->LookupPrefix(X("urn:p"))), "p");
    EXPECT_EQ(S(a->LookupPrefix(X("urn:none"))), "");
    // Changing the prefix binds the element to the declaration in scope for that prefix, so the
    // URI changes along with it.
    a->SetNamespacePrefix(X("p"));
    EXPECT_EQ(S(a->GetNamespaceURI()), "urn:p");
    // A URI that no declaration in scope provides leaves the element as it was; no new declaration
    // is made.
    a->SetNamespaceURI(X("urn:none"));
    EXPECT_EQ(S(a->GetNamespaceURI()), "urn:p");
    // Here urn:d is declared as the default, so the element goes back to having no prefix.
    a->SetNamespaceURI(X("urn:d"));
    EXPECT_EQ(S(a->GetNamespacePrefix()), "");
    EXPECT_EQ(S(doc->GetNamespaceURI()), "");
}

TEST(Cy_Dom, Attributes)
{
    auto doc = Parse("<r xmlns:p='urn:p' x='1' p:y='2' e=''/>");
    auto r = As<Cy_DomElement>(doc->GetDocumentElement());
    EXPECT_EQ(S(r->GetAttribute(X("x"))), "1");
    EXPECT_EQ(S(r->GetAttributeNS(X("urn:p"), X("y"))), "2");
    EXPECT_EQ(r->HasAttribute(X("e")), 1);
    EXPECT_EQ(r->HasAttribute(X("z")), 0);
    EXPECT_EQ(r->HasAttributeNS(X("urn:p"), X("y")), 1);
    std::vector<std::pair<Cy_XString, Ptr<Cy_DomNode>>> attributes;
    // The count is 3 for "x", "y" and "e": the xmlns:p declaration is not an attribute in this
    // list. Names are given without the prefix, which has to be asked of the node.
    EXPECT_EQ(r->GetAttributes(attributes), 3);
    EXPECT_EQ(S(attributes[1].first), "y");
    EXPECT_EQ(S(attributes[1].second->GetNamespacePrefix()), "p");
    r->SetAttributeNS(X("urn:p"), X("z"), X("3"));
    // No declaration in scope offers this URI, so the attribute is created without a namespace and
    // is written as plain "w", whereas the one before it becomes "p:z".
    r->SetAttributeNS(X("urn:none"), X("w"), X("4"));
    EXPECT_EQ(Markup(r.Get()), "<r xmlns:p=\"urn:p\" x=\"1\" p:y=\"2\" e=\"\" p:z=\"3\" w=\"4\"/>");
    r->RemoveAttribute(X("x"));
    r->RemoveAttributeNS(X("urn:p"), X("y"));
    auto e = As(r->GetAttributeNode(X("e")));
    EXPECT_EQ(r->RemoveAttributeNode(e.Get()), e.Get());
    EXPECT_EQ(Markup(r.Get()), "<r xmlns:p=\"urn:p\" p:z=\"3\" w=\"4\"/>");
    // A removed attribute is kept and may come back.
    EXPECT_EQ(r->SetAttributeNode(e.Get()), e.Get());
    EXPECT_EQ(r->HasAttribute(X("e")), 1);
    auto fresh = As(doc->CreateAttribute(X("w")));
    fresh->SetNodeValue(X("5"));
    // An attribute node replaces one of the same name, so "w" changes from 4 to 5 and no second
    // "w" appears.
    EXPECT_EQ(r->SetAttributeNode(fresh.Get()), fresh.Get());
    EXPECT_EQ(S(r->GetAttribute(X("w"))), "5");
    // An element is not an attribute, so it is refused with null.
    EXPECT_EQ(r->SetAttributeNode(r.Get()), nullptr);
}

// A value a document type's declaration defaults is read, but it is no
// attribute of the element: nothing unlinks or hands out the declaration.
TEST(Cy_Dom, DeclaredDefaultsAreNoAttributes)
{
    auto doc = Parse("<!DOCTYPE r [<!ATTLIST r d CDATA 'dv'>]><r/>");
    auto r = As<Cy_DomElement>(doc->GetDocumentElement());
    EXPECT_EQ(S(r->GetAttribute(X("d"))), "dv");
    // The value is readable by name, but there is no attribute node on the element to return.
    EXPECT_EQ(r->GetAttributeNode(X("d")), nullptr);
    r->RemoveAttribute(X("d"));
    // Removal by name finds nothing on the element itself, so the declared default remains in
    // effect.
    EXPECT_EQ(S(r->GetAttribute(X("d"))), "dv");
    EXPECT_EQ(r->HasAttributes(), 0);
}

TEST(Cy_Dom, SerialisationKeepsPercentSigns)
{
    auto doc = Parse("<r><t>100%20</t><u>%3C</u></r>");
    auto root = As(doc->GetDocumentElement());
    // The serialiser puts child elements on their own lines, indented by two spaces, and leaves an
    // element that holds just text on one line.
    EXPECT_EQ(Markup(root.Get()), "<r>\n  <t>100%20</t>\n  <u>%3C</u>\n</r>");
    Cy_XString whole;
    ASSERT_EQ(doc->SaveXml(whole, X("utf-8")), 1);
    // Saving the document adds the XML declaration and a final newline, which saving an element
    // does not.
    EXPECT_EQ(S(whole), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r>\n  <t>100%20</t>\n  <u>%3C</u>\n</r>\n");
    // SaveXml returns 1 for success and 0 for failure, unlike LoadXml, which returns 0 for success
    // and -1 for failure. An unknown encoding fails, and so does a document that was never loaded.
    EXPECT_EQ(doc->SaveXml(whole, X("no-such-encoding")), 0);
    Cy_DomDocument empty;
    EXPECT_EQ(empty.SaveXml(whole, X("utf-8")), 0);
}

TEST(Cy_Dom, ErrorsAndFreshObjects)
{
    Ptr<Cy_DomDocument> doc(new Cy_DomDocument);
    EXPECT_EQ(doc->LoadXml(X("noname.xml"), X("<a>")), -1);
    EXPECT_EQ(doc->GetDocumentElement(), nullptr);
    // The caller owns the returned error object, so it goes straight into a unique_ptr.
    std::unique_ptr<Cy_DomError> error(Cy_DomDocument::GetLastXmlError());
    ASSERT_TRUE(error);
    EXPECT_EQ(S(error->m_file), "noname.xml");
    EXPECT_EQ(error->m_line, 1);
    EXPECT_FALSE(error->m_message.IsEmpty());
    EXPECT_EQ(doc->LoadXml(X("noname.xml"), X("<a><b/></a>")), 0);
    // A successful load clears the last error, so null means that there is nothing to report.
    EXPECT_EQ(Cy_DomDocument::GetLastXmlError(), nullptr);
    auto root = As(doc->GetDocumentElement());
    auto first = As(root->GetFirstChild());
    auto second = As(root->GetFirstChild());
    // Two requests for the same child give two script objects over one libxml2 node. To test
    // whether they stand for the same node, compare GetNode(), not the object pointers.
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first->GetNode(), second->GetNode());
    // A node object with no libxml2 node behind it answers with kind 0 and null results.
    Cy_DomNode none;
    EXPECT_EQ(none.GetNodeType(), 0);
    EXPECT_EQ(none.GetFirstChild(), nullptr);
    EXPECT_EQ(none.CloneNode(1), nullptr);
}

TEST(Cy_Dom, TreeChanges)
{
    auto doc = Parse("<r><a/><b/></r>");
    auto r = As(doc->GetDocumentElement());
    auto a = As(r->GetFirstChild());
    auto b = As(r->GetLastChild());
    auto n = As(doc->CreateElement(X("n")));
    // The result is compared through GetNode(), because only the underlying node is expected to
    // match, not necessarily the object.
    Ptr<Cy_DomNode> placed(r->InsertBefore(n.Get(), b.Get()));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetNode(), n->GetNode());
    EXPECT_EQ(Markup(r.Get()), "<r>\n  <a/>\n  <n/>\n  <b/>\n</r>");
    // Moving a node within the tree takes it from where it was.
    EXPECT_EQ(r->AppendChild(a.Get()), a.Get());
    EXPECT_EQ(Markup(r.Get()), "<r>\n  <n/>\n  <b/>\n  <a/>\n</r>");
    // The new node comes first and the old one second, and the old one is returned. "a" stood last
    // and is moved into the place of "n", so the order n, b, a becomes a, b.
    EXPECT_EQ(r->ReplaceChild(a.Get(), n.Get()), n.Get());
    EXPECT_EQ(Markup(r.Get()), "<r>\n  <a/>\n  <b/>\n</r>");
    EXPECT_FALSE(Ptr<Cy_DomNode>(n->GetParent()));
    // A node never goes inside itself or below its own descendants.
    EXPECT_EQ(a->AppendChild(r.Get()), nullptr);
    EXPECT_EQ(a->AppendChild(a.Get()), nullptr);
    EXPECT_EQ(b->AppendChild(doc.Get()), nullptr);
    EXPECT_EQ(r->RemoveChild(b.Get()), b.Get());
    EXPECT_EQ(Markup(r.Get()), "<r>\n  <a/>\n</r>");
    Ptr<Cy_DomNode> deep(r->CloneNode(1));
    // Argument 0 copies the element without its children, argument 1 with them.
    Ptr<Cy_DomNode> shallow(r->CloneNode(0));
    EXPECT_EQ(Markup(deep.Get()), "<r>\n  <a/>\n</r>");
    EXPECT_EQ(Markup(shallow.Get()), "<r/>");
    // Content beside a reference with no parent, and an attribute among
    // elements, are refused.
    EXPECT_EQ(r->InsertBefore(b.Get(), deep.Get()), nullptr);
    auto attribute = As(doc->CreateAttribute(X("k")));
    EXPECT_EQ(r->InsertBefore(attribute.Get(), a.Get()), nullptr);
    auto fragment = As(doc->CreateDocumentFragment());
    EXPECT_EQ(fragment->GetNodeType(), 11);
    // Content ending in "]]" is accepted for a CDATA section, and a comment may be empty. An
    // element must have a name.
    auto cdata = As(doc->CreateCDATASection(X("x]]")));
    auto comment = As(doc->CreateComment(Cy_XString()));
    EXPECT_EQ(cdata->GetNodeType(), 4);
    EXPECT_EQ(comment->GetNodeType(), 8);
    EXPECT_EQ(doc->CreateElement(Cy_XString()), nullptr);
}

// The script DOM parses through the runtime's parse entry: no outside file
// is read, expansion bombs and crowded elements are refused with an error.
TEST(Cy_Dom, HostileDocuments)
{
    Cy_DomDocument doc;
    // Loading succeeds even though the entity refers to a file; what matters is that the file's
    // content does not reach the output.
    ASSERT_EQ(doc.LoadXml(X("noname.xml"), X("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>")), 0);
    Cy_XString out;
    ASSERT_EQ(doc.SaveXml(out, X("utf-8")), 1);
    EXPECT_EQ(S(out).find("root:"), std::string::npos);
    std::string laughs = "<!DOCTYPE l [<!ENTITY l0 'lol'>";
    // Each entity repeats the previous one ten times, so l1 stands for ten "lol" and l9 for a
    // billion. The text itself stays small, and the size would come only from expansion.
    for (int k = 1; k < 10; ++k) {
        laughs += "<!ENTITY l" + std::to_string(k) + " '";
        for (int n = 0; n < 10; ++n)
            laughs += "&l" + std::to_string(k - 1) + ";";
        laughs += "'>";
    }
    laughs += "]><l>&l9;</l>";
    EXPECT_EQ(doc.LoadXml(X("noname.xml"), X(laughs.c_str())), -1);
    std::unique_ptr<Cy_DomError> error(Cy_DomDocument::GetLastXmlError());
    ASSERT_TRUE(error);
    EXPECT_NE(S(error->m_message).find("entity"), std::string::npos) << S(error->m_message);
    std::string crowded = "<r";
    // Writes a0 to a1024, which is 1025 attributes, one more than the limit named in the message.
    for (int k = 0; k < 1025; ++k)
        crowded += " a" + std::to_string(k) + "='1'";
    crowded += "/>";
    EXPECT_EQ(doc.LoadXml(X("noname.xml"), X(crowded.c_str())), -1);
    // Resetting the pointer frees the error of the previous load before taking the new one.
    error.reset(Cy_DomDocument::GetLastXmlError());
    ASSERT_TRUE(error);
    EXPECT_EQ(S(error->m_message), "Element 'r' has more than 1024 attributes\n");
}

// A node moved into another document lives on after its first document.
TEST(Cy_Dom, NodesAdoptedAcrossDocuments)
{
    auto target = Parse("<t/>");
    auto t = As(target->GetDocumentElement());
    Ptr<Cy_DomNode> moved;
    {
        // The source document lives only inside this block, so everything checked after it must
        // rest on the target alone.
        auto source = Parse("<s xmlns:p='urn:p'><p:m a='1'>text</p:m></s>");
        moved = As(Ptr<Cy_DomNode>(source->GetDocumentElement())->GetFirstChild());
        EXPECT_EQ(t->AppendChild(moved.Get()), moved.Get());
    }
    EXPECT_EQ(moved->GetNodeType(), 1);
    EXPECT_EQ(S(moved->GetNamespaceURI()), "urn:p");
    // The declaration of "p" stood on the element left behind, so the moved element has been given
    // one of its own.
    EXPECT_EQ(Markup(t.Get()), "<t>\n  <p:m xmlns:p=\"urn:p\" a=\"1\">text</p:m>\n</t>");
    // An identifier attribute, registered with its first document, and an
    // attribute node taken over alone.
    Ptr<Cy_DomNode> id;
    Ptr<Cy_DomNode> lone;
    {
        auto source = Parse("<s><i xml:id='k' v='2'/></s>");
        id = As(Ptr<Cy_DomNode>(source->GetDocumentElement())->GetFirstChild());
        // The attribute is fetched while "i" is still in its first document, and later goes to a
        // third document without its element.
        lone = As(static_cast<Cy_DomElement*>(id.Get())->GetAttributeNode(X("v")));
        EXPECT_EQ(t->AppendChild(id.Get()), id.Get());
        auto other = Parse("<o/>");
        auto o = As<Cy_DomElement>(other->GetDocumentElement());
        EXPECT_EQ(o->SetAttributeNode(lone.Get()), lone.Get());
        EXPECT_EQ(Markup(o.Get()), "<o v=\"2\"/>");
    }
    // The attribute belonged to the third document, which ended with the block, so its object now
    // stands on no node. The element "i" lives on in the target, without the attribute that was
    // taken from it.
    EXPECT_EQ(lone->GetNodeType(), 0);
    EXPECT_EQ(Markup(id.Get()), "<i xml:id=\"k\"/>");
}

// A node that leaves the element declaring its namespace keeps a
// declaration of its own, so the declarer may go to another document and
// be freed with it; a fragment of another document is refused.
TEST(Cy_Dom, NamespacesStayWithTheirUsers)
{
    auto target = Parse("<t/>");
    auto t = As(target->GetDocumentElement());
    auto source = Parse("<o xmlns:p='urn:p'><p:q p:a='1'/></o>");
    auto o = As(source->GetDocumentElement());
    auto q = As<Cy_DomElement>(o->GetFirstChild());
    auto a = As(q->GetAttributeNode(X("a")));
    // Both "q" and its attribute use the declaration on "o". They are detached from it step by
    // step before "o" is sent away and freed.
    EXPECT_EQ(o->RemoveChild(q.Get()), q.Get());
    EXPECT_EQ(q->RemoveAttributeNode(a.Get()), a.Get());
    {
        auto other = Parse("<x/>");
        EXPECT_EQ(Ptr<Cy_DomNode>(other->GetDocumentElement())->AppendChild(o.Get()), o.Get());
    }
    // "o" was freed with the other document, and its object shows that by kind 0. Any namespace
    // still pointing into "o" would be read after its release in the next checks.
    EXPECT_EQ(o->GetNodeType(), 0);
    EXPECT_EQ(S(q->GetNamespaceURI()), "urn:p");
    EXPECT_EQ(S(a->GetNamespaceURI()), "urn:p");
    EXPECT_EQ(Markup(q.Get()), "<p:q xmlns:p=\"urn:p\"/>");
    EXPECT_EQ(q->SetAttributeNode(a.Get()), a.Get());
    EXPECT_EQ(t->AppendChild(q.Get()), q.Get());
    source.Reset();
    EXPECT_EQ(Markup(t.Get()), "<t>\n  <p:q xmlns:p=\"urn:p\" p:a=\"1\"/>\n</t>");
    auto fragment = As(target->CreateDocumentFragment());
    auto third = Parse("<y/>");
    EXPECT_EQ(Ptr<Cy_DomNode>(third->GetDocumentElement())->AppendChild(fragment.Get()), nullptr);
    // The same fragment is accepted by an element of its own document, even though it is empty.
    EXPECT_EQ(t->AppendChild(fragment.Get()), fragment.Get());
}

// Node objects kept while libxml2 frees their nodes read as objects on no
// node; nothing reaches freed storage (the ASan build checks).
TEST(Cy_Dom, KeptObjectsOutliveTheirNodes)
{
    Ptr<Cy_DomDocument> doc = Parse("<r x='1'>t<a/></r>");
    auto root = As<Cy_DomElement>(doc->GetDocumentElement());
    auto text = As<Cy_DomContentNode>(root->GetFirstChild());
    auto x = As(root->GetAttributeNode(X("x")));
    // The text node inside the attribute gets an object too, because setting the attribute frees
    // that node separately.
    auto xText = As(x->GetFirstChild());

    // A text appended after a text merges into it; the appended node goes.
    auto more = As(doc->CreateTextNode(X("u")));
    auto a = As(root->GetLastChild());
    auto inner = As(doc->CreateTextNode(X("v")));
    EXPECT_EQ(a->AppendChild(inner.Get()), inner.Get());
    auto tail = As(doc->CreateTextNode(X("w")));
    // AppendChild returns the object passed in even though its node has been merged away: "v"
    // takes in "w", and "tail" is left on no node.
    EXPECT_EQ(a->AppendChild(tail.Get()), tail.Get());
    EXPECT_EQ(tail->GetNodeType(), 0);
    EXPECT_EQ(S(inner->GetNodeValue()), "vw");
    (void)more;

    // Setting an attribute replaces its text child; a same-named attribute
    // node replaces the attribute.
    root->SetAttribute(X("x"), X("2"));
    // Only the text child was replaced. The attribute node itself is the same, so "x" reads the
    // new value until another attribute node takes its place below.
    EXPECT_EQ(xText->GetNodeType(), 0);
    EXPECT_EQ(S(x->GetNodeValue()), "2");
    auto other = As(doc->CreateAttribute(X("x")));
    EXPECT_EQ(root->SetAttributeNode(other.Get()), other.Get());
    EXPECT_EQ(x->GetNodeType(), 0);
    EXPECT_EQ(S(x->GetNodeName()), "");
    EXPECT_EQ(x->CloneNode(1), nullptr);

    // A reload frees the whole old tree.
    EXPECT_EQ(doc->LoadXml(X("noname.xml"), X("<n/>")), 0);
    // Objects from the old tree are not carried over to the new one. Edits on them fail, lengths
    // are 0 and searches find nothing.
    EXPECT_EQ(root->GetNodeType(), 0);
    EXPECT_EQ(text->GetContentLength(), 0);
    EXPECT_EQ(text->AppendData(X("z")), -1);
    Cy_DomNodeList none;
    EXPECT_EQ(root->GetElementsByTagName(X("*"), none), 0);
    Cy_XString out;
    EXPECT_EQ(root->SaveXml(out, X("utf-8")), 0);

    // Destroying the document frees the new tree too, and the nodes made
    // for it that were never placed.
    auto n = As(doc->GetDocumentElement());
    auto loose = As(doc->CreateElement(X("loose")));
    auto looseChild = As(doc->CreateTextNode(X("c")));
    EXPECT_EQ(loose->AppendChild(looseChild.Get()), looseChild.Get());
    auto removed = As(doc->CreateComment(X("k")));
    // Node objects do not keep their document alive: dropping the last document pointer frees its
    // nodes although the test still holds their objects.
    doc.Reset();
    EXPECT_EQ(n->GetNodeType(), 0);
    EXPECT_EQ(loose->GetNodeType(), 0);
    EXPECT_EQ(looseChild->GetNodeType(), 0);
    EXPECT_EQ(removed->GetNodeType(), 0);
}

}  // namespace
}  // namespace lumrt
