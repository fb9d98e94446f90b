// The XML document wrapper: loading and saving, the element walks and
// their name rules, values, removal and copying between documents.
#include "lumengine/xml/Cy_XmlDoc.h"
#include "lumengine/xml/Cy_XmlNode.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace lumrt {
namespace {

// Turns the engine's string into UTF-8 bytes, so gtest can compare it with narrow literals and
// print it on failure.
std::string S(const Cy_XString& text)
{
    return text.ToUtf8String();
}

Cy_XmlNode Load(Cy_XmlDoc& doc, const char* text)
{
    // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
    // value. After a failed load the test therefore runs on with whatever root the document has.
    EXPECT_EQ(doc.LoadXML(text, int(std::strlen(text))), 1) << text;
    return Cy_XmlNode(doc.GetRootNode());
}

TEST(Cy_XmlDoc, ElementNamesIgnoreCaseAttributesDoNot)
{
    Cy_XmlDoc doc;
    Cy_XmlNode root = Load(doc, "<a x='1'><b n='1'/><!--c--> text <B n='2'/></a>");
    // Of the four child nodes, b, the comment, the text and B, only the two elements count.
    EXPECT_EQ(root.GetChildCount(), 2);
    EXPECT_EQ(root.IsHaveChild(), 1);
    // The index counts matches of the name from 0, and case does not matter, so "b" with 1 finds
    // the element written as B.
    EXPECT_STREQ(Cy_XmlNode(root.GetChild("b", 1)).GetAttrStr("n"), "2");
    EXPECT_STREQ(Cy_XmlNode(root.GetChild(u"B", 0)).GetAttrStr("n"), "1");
    // With two matches the valid indexes are 0 and 1, and 2 gives null.
    EXPECT_EQ(root.GetChild("b", 2), nullptr);
    // Without a name the index runs over elements only, so 1 steps past the comment and the text
    // to B.
    EXPECT_STREQ(Cy_XmlNode(root.GetChild(1)).GetAttrStr("n"), "2");
    EXPECT_EQ(root.GetAttrStr("X"), nullptr);
    EXPECT_STREQ(root.GetAttrStr("x"), "1");
    EXPECT_EQ(root.IsHaveAttr("X"), 0);
    Cy_XString kept(u"kept");
    // A missing attribute leaves the output string as it was, so a caller can fill in a default
    // first.
    root.GetAttrStr(u"nope", kept);
    EXPECT_EQ(S(kept), "kept");
    root.GetAttrStr(u"x", kept);
    EXPECT_EQ(S(kept), "1");
    EXPECT_EQ(root.CompareTag(u"A"), 0);
    // The sign is that of the argument against the node's name: "0" sorts before "a", so the
    // result is negative.
    EXPECT_LT(root.CompareTag(u"0"), 0);
    // A null node has no name to compare and answers -1, so a negative result alone does not prove
    // an ordering.
    EXPECT_EQ(Cy_XmlNode::_NullNode.CompareTag(u"a"), -1);
}

TEST(Cy_XmlDoc, CursorMovesAndAttributeCursor)
{
    Cy_XmlDoc doc;
    Cy_XmlNode root = Load(doc, "<a><b p='1' q='2'/><c/></a>");
    // The cursor is a copy: moving it leaves root on the outer element, which later lines rely on.
    Cy_XmlNode cursor = root;
    ASSERT_EQ(cursor.MoveToChild(), 1);
    ASSERT_EQ(cursor.MoveToNext(), 1);
    EXPECT_EQ(cursor.CompareTag(u"c"), 0);
    // Moving past the last sibling answers 0 and leaves the cursor null. A further move from there
    // is allowed and answers 0 again.
    EXPECT_EQ(cursor.MoveToNext(), 0);
    EXPECT_TRUE(cursor.IsNull());
    EXPECT_EQ(cursor.MoveToNext(), 0);
    Cy_XmlNode b(root.GetFirstChild());
    Cy_XmlAttr attr(b.GetFirstAttr());
    ASSERT_EQ(attr.MoveToNext(), 1);
    EXPECT_EQ(attr.CompareTag(u"Q"), 0);
    // Unlike the node cursor, an attribute cursor that cannot move stays where it is, here on q.
    EXPECT_EQ(attr.MoveToNext(), 0);
    EXPECT_EQ(attr.CompareTag(u"q"), 0);
    EXPECT_EQ(b.GetAttrCount(), 2);
    EXPECT_STREQ(b.GetAttrID(1), "q");
    EXPECT_STREQ(b.GetAttrStr(1), "2");
    EXPECT_EQ(b.GetAttrID(2), nullptr);
    // The raw node pointers are compared, so this checks for the same node and not merely an equal
    // name.
    EXPECT_EQ(Cy_XmlNode(b.GetParent()).GetNode(), root.GetNode());
    EXPECT_EQ(Cy_XmlNode(b.GetNext()).GetRoot(), root.GetNode());
}

TEST(Cy_XmlDoc, Values)
{
    Cy_XmlDoc doc;
    Cy_XmlNode root = Load(doc, "<r><v>\n  \t<![CDATA[ <raw> ]]>text</v><t> x </t><e/></r>");
    Cy_XmlNode v(root.GetChild(0));
    // The blank run before the CDATA section does not count as the value. The section decides the
    // mode, 2, and its content comes back with its own spaces but without the "text" that follows.
    EXPECT_EQ(v.GetValueMode(), 2);
    EXPECT_STREQ(v.GetValue(), " <raw> ");
    Cy_XmlNode t(root.GetChild(1));
    // Mode 1 is ordinary text. The spaces around x survive because the text is not blank
    // throughout.
    EXPECT_EQ(t.GetValueMode(), 1);
    EXPECT_STREQ(t.GetValue(), " x ");
    Cy_XmlNode e(root.GetChild(2));
    EXPECT_EQ(e.GetValueMode(), 0);
    // An element without content gives null, not an empty string, so callers must check before
    // using the pointer.
    EXPECT_EQ(e.GetValue(), nullptr);
    // The value goes in unescaped and reads back the same. Escaping happens on saving, as the
    // expected output at the end shows.
    e.SetValue(u"ümlaut & <tag>", 1);
    EXPECT_STREQ(e.GetValue(), "ümlaut & <tag>");
    v.SetValue("c", 2);
    EXPECT_EQ(v.GetValueMode(), 2);
    // Only modes 1 and 2 are used to write here. With 3 the call changes nothing and "c" stays.
    v.SetValue("ignored", 3);
    EXPECT_STREQ(v.GetValue(), "c");
    Cy_XString out;
    ASSERT_EQ(root.SaveXML_NODECL(out, 0), 1);
    // Setting v replaced all its earlier content, the trailing "text" included, and mode 2 is
    // written as a CDATA section. The two escaped bytes are the UTF-8 form of ü.
    EXPECT_EQ(S(out), "<r><v><![CDATA[c]]></v><t> x </t><e>\xC3\xBCmlaut &amp; &lt;tag&gt;</e></r>");
}

TEST(Cy_XmlDoc, InsertAndRemove)
{
    Cy_XmlDoc doc;
    Cy_XmlNode root = Load(doc, "<r><a/><b/></r>");
    // Insertion needs an existing child at the index. With two children, 2 is one past the end, so
    // the call gives null and adds nothing.
    EXPECT_EQ(root.InsertChild(2, "z"), nullptr);
    EXPECT_EQ(root.GetChildCount(), 2);
    // The new element goes in front of the child now at index 1, which makes the order a, m, b.
    ASSERT_NE(root.InsertChild(1, "m"), nullptr);
    EXPECT_EQ(Cy_XmlNode(root.GetChild(1)).CompareTag(u"m"), 0);
    Cy_XmlDoc other;
    Cy_XmlNode stranger = Load(other, "<s><x/></s>");
    // A node that is a child of another element is refused, and its own tree keeps it.
    EXPECT_EQ(root.RemoveChild(stranger.GetFirstChild()), 0);
    EXPECT_EQ(stranger.GetChildCount(), 1);
    // Removing index 0 takes a out and leaves m and b, so 5 is out of range and the count stays 2.
    EXPECT_EQ(root.RemoveChild(0), 1);
    EXPECT_EQ(root.RemoveChild(5), 0);
    EXPECT_EQ(root.GetChildCount(), 2);
    EXPECT_EQ(root.SetAttrStr(u"k", u"1") != nullptr, true);
    // Setting an existing name overwrites its value instead of adding a second attribute, so the
    // count below is 1.
    EXPECT_EQ(root.SetAttrStr("k", "2") != nullptr, true);
    EXPECT_EQ(root.GetAttrCount(), 1);
    EXPECT_STREQ(root.GetAttrStr("k"), "2");
    EXPECT_EQ(root.RemoveAttribute("k"), 1);
    EXPECT_EQ(root.RemoveAttribute("k"), 0);
    root.AddAttrStr("a", "1");
    // Clearing empties the element of attributes and children, but the element itself stays
    // usable, as the calls after it show.
    root.Clear(nullptr);
    EXPECT_EQ(root.GetAttrCount(), 0);
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_EQ(root.RemoveAllChild(nullptr), 0);
    // A cursor on no node changes nothing.
    Cy_XmlNode none;
    none.SetValue("x", 1);
    EXPECT_EQ(none.InsertChild(0, "x"), nullptr);
    EXPECT_EQ(none.RemoveChild(0), 0);
    EXPECT_EQ(none.AppendChild("x"), nullptr);
}

TEST(Cy_XmlDoc, SavingAFreshDocument)
{
    Cy_XmlDoc doc;
    Cy_XString out;
    // Before a document is created or loaded there is nothing to write, so saving fails and the
    // root is null.
    EXPECT_EQ(doc.SaveXML(out, "utf-8", 1), 0);
    EXPECT_EQ(doc.GetRootNode(), nullptr);
    // This builds a document with one empty element named root, as the saved text below shows.
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    ASSERT_EQ(doc.SaveXML(out, "utf-8", 1), 1);
    EXPECT_EQ(S(out), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root/>\n");
    ASSERT_EQ(doc.SaveXML_NODECL(out, "utf-8", 1), 1);
    EXPECT_EQ(S(out), "<root/>\n");
    // An encoding name that is not known makes both save forms fail rather than fall back to
    // another encoding.
    EXPECT_EQ(doc.SaveXML(out, "no-such-encoding", 1), 0);
    EXPECT_EQ(doc.SaveXML_NODECL(out, "no-such-encoding", 1), 0);
    std::string bytes;
    ASSERT_EQ(doc.SaveXML(bytes, "utf-8", 0), 1);
    EXPECT_EQ(bytes.substr(0, 5), "<?xml");
}

TEST(Cy_XmlDoc, FailedLoadsKeepNoDocumentAndSayWhere)
{
    Cy_XmlDoc doc;
    // A document is put in place first, so the null root after the failed load proves that the old
    // tree is dropped as well.
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    EXPECT_EQ(doc.LoadXML("<a", 2), 0);
    EXPECT_EQ(doc.GetRootNode(), nullptr);
    Cy_XString message;
    ASSERT_EQ(Cy_XmlDoc::GetLastErrorMsg(message), 1);
    EXPECT_NE(S(message).find(" [on line 1]"), std::string::npos) << S(message);
    EXPECT_EQ(doc.LoadXML("<a>", 3), 0);
    ASSERT_EQ(Cy_XmlDoc::GetLastErrorMsg(message), 1);
    EXPECT_NE(S(message).find(" [on line 1]"), std::string::npos) << S(message);
    // Empty input counts as a failed load, not as an empty document.
    EXPECT_EQ(doc.LoadXML(std::string()), 0);
    EXPECT_EQ(doc.LoadXML(Cy_XString(u"<a>ü</a>")), 1);
    EXPECT_STREQ(Cy_XmlNode(doc.GetRootNode()).GetValue(), "ü");
    // No entity is expanded and no outside file is read.
    const char* entity = "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>";
    // The load itself succeeds. The reference stays unexpanded in the tree, so the element has no
    // value.
    ASSERT_EQ(doc.LoadXML(entity, int(std::strlen(entity))), 1);
    EXPECT_EQ(Cy_XmlNode(doc.GetRootNode()).GetValue(), nullptr);
}

// Blank-only text goes by the parse's own option: the process-wide
// default stays as it was, for every other user of libxml2.
TEST(Cy_XmlDoc, BlanksDroppedWithoutTheProcessDefault)
{
    // libxml2's setter returns the previous setting, so this line both sets a known state, 1, and
    // remembers what to restore.
    const int before = xmlKeepBlanksDefault(1);
    Cy_XmlDoc doc;
    Cy_XmlNode root = Load(doc, "<a>\n  <b> x </b>\n  <c/>\n</a>");
    // One call restores the old setting and returns the one in force during the load; a result of
    // 1 proves that the load did not touch it.
    EXPECT_EQ(xmlKeepBlanksDefault(before), 1);
    Cy_XString out;
    ASSERT_EQ(root.SaveXML_NODECL(out, 0), 1);
    // Only the text nodes made wholly of blanks are gone; the spaces around x belong to a value
    // and stay.
    EXPECT_EQ(S(out), "<a><b> x </b><c/></a>");
}

TEST(Cy_XmlDoc, BufferFormsAndCountedDocument)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    ASSERT_TRUE(doc);
    // The smart pointer holds the one reference to the new object.
    EXPECT_EQ(doc->GetRefCount(), 1);
    EXPECT_EQ(doc->LoadXML(Cy_Buffer()), 0);
    const char text[] = "<a x='1'><b>\xc3\xbc</b></a>";
    // The size leaves out the literal's closing zero, which is not part of the XML.
    ASSERT_EQ(doc->LoadXML(Cy_Buffer(text, int32_t(sizeof text - 1))), 1);
    Cy_Buffer bytes;
    ASSERT_EQ(doc->SaveXML(bytes, "utf-8", 0), 1);
    // The string is built from pointer and length, so the check does not depend on a zero after
    // the bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength())),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a x=\"1\"><b>\xc3\xbc</b></a>\n");
    ASSERT_EQ(doc->SaveXML_NODECL(bytes, "utf-8", 0), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength())),
              "<a x=\"1\"><b>\xc3\xbc</b></a>\n");
    // Saving from a node writes the element alone, without the line end that both document forms
    // add.
    ASSERT_EQ(Cy_XmlNode(doc->GetRootNode()).SaveXML_NODECL(bytes, 0), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength())),
              "<a x=\"1\"><b>\xc3\xbc</b></a>");
    // A failed save leaves the buffer as it was.
    EXPECT_EQ(doc->SaveXML(bytes, "no-such-encoding", 0), 0);
    // The 22 bytes are those of the node save above, with ü taking two: 9 + 3 + 2 + 4 + 4.
    EXPECT_EQ(bytes.GetLength(), 22);
}

TEST(Cy_XmlDoc, CopyCarriesPrefixesAndDeclarations)
{
    Cy_XmlDoc source;
    // The element uses the prefixes p and q, while the default declaration belongs to neither its
    // own name nor its attribute.
    Cy_XmlNode e = Load(source,
                        "<p:e xmlns='urn:d' xmlns:p='urn:p' xmlns:q='urn:q' q:a='1'>v<!--note--><k z='2'>w</k></p:e>");
    Cy_XmlDoc target;
    Cy_XmlNode to = Load(target, "<t><old/></t>");
    // The plain copy turns the target into p:e with its attribute and value. The target's old
    // child goes, and the comment and k stay behind.
    ASSERT_EQ(e.CopyTo(to), 1);
    Cy_XString out;
    ASSERT_EQ(to.SaveXML_NODECL(out, 0), 1);
    EXPECT_EQ(S(out), "<p:e xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" q:a=\"1\">v</p:e>");
    Cy_XmlDoc whole;
    Cy_XmlNode copy = Load(whole, "<t/>");
    // The full copy brings the children too, the comment among them. In both forms the
    // declarations for p and q come along and the default one does not.
    ASSERT_EQ(e.CopyAllTo(copy), 1);
    ASSERT_EQ(copy.SaveXML_NODECL(out, 0), 1);
    EXPECT_EQ(S(out), "<p:e xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" q:a=\"1\">v<!--note--><k z=\"2\">w</k></p:e>");
    // A null node on either side makes the copy answer 0.
    EXPECT_EQ(Cy_XmlNode().CopyTo(copy), 0);
    EXPECT_EQ(e.CopyTo(Cy_XmlNode()), 0);
}

}  // namespace
}  // namespace lumrt
