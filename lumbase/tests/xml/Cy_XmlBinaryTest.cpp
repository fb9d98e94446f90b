#include "lumbase/xml/Cy_XmlDoc.h"

#include "lumbase/text/Cy_XStrArray.h"

#include <libxml/tree.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<unsigned char>;

std::string Hex(const unsigned char* data, int length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (int i = 0; i < length; ++i) {
        if (i)
            out += ' ';
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::string Hex(const Cy_Buffer& b)
{
    return Hex(b.GetData(), b.GetLength());
}

Bytes ToBytes(const Cy_Buffer& b)
{
    return Bytes(b.GetData(), b.GetData() + b.GetLength());
}

std::string Text(const Cy_XmlDoc& doc)
{
    Cy_XString out;
    doc.SaveXML_NODECL(out, Cy_XString(), 0);
    return out.GetString();
}

Bytes SaveText(const char* xml)
{
    Cy_XmlDoc doc;
    EXPECT_EQ(doc.LoadXML(xml, -1), 1) << xml;
    Cy_Buffer out;
    EXPECT_GT(doc.SaveBin(out), 0) << xml;
    return ToBytes(out);
}

// The document of root a (x="1") with b holding t and an empty c.
const char kSample[] = "<a x=\"1\"><b>t</b><c/></a>";
const char kSampleHex[] =
    "FE 21 0F A0 00 05 00 01 61 00 01 78 00 01 62 00 04 74 65 78 74 00 01 63 "  // names a x b text c
    "00 30 00 00 00 00 00 01 00 01 00 01 31 00 02 "                              // a
    "00 33 00 02 00 01 74 00 00 00 00 "                                          // b
    "00 31 00 04 00 00 00 00 00 00";                                             // c

TEST(CyXmlBinary, WritesTheExactBytesAndReadsTheTreeBack)
{
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.LoadXML(kSample, -1), 1);
    Cy_Buffer out;
    const int written = doc.SaveBin(out);
    EXPECT_EQ(written, out.GetLength());
    EXPECT_EQ(Hex(out), kSampleHex);

    Cy_XmlDoc back;
    EXPECT_EQ(back.LoadBin(out.GetData(), out.GetLength()), out.GetLength());
    EXPECT_EQ(Text(back), Text(doc));
    Cy_Buffer again;
    back.SaveBin(again);
    EXPECT_EQ(Hex(again), kSampleHex);

    // Load tells the forms apart by the first bytes.
    Cy_XmlDoc loaded;
    EXPECT_EQ(Cy_XmlDoc::IsBinary(out), 1);
    EXPECT_EQ(loaded.Load(out), out.GetLength());
    EXPECT_EQ(Text(loaded), Text(doc));
    const Cy_Buffer text(reinterpret_cast<const unsigned char*>(kSample), int(sizeof kSample - 1));
    EXPECT_EQ(Cy_XmlDoc::IsBinary(text), 0);
    EXPECT_EQ(loaded.Load(text), 1);
}

TEST(CyXmlBinary, RoundTripsAttributesValuesAndCData)
{
    const char* rows[] = {
        "<form id=\"f\" title=\"T &amp; &lt;x&gt;\"><grid><col w=\"10\"/><col w=\"\"/></grid><s><![CDATA[a<b]]></s></form>",
        "<r><e/><e><f><g>deep</g></f></e></r>",
    };
    for (const char* xml : rows) {
        Cy_XmlDoc doc;
        ASSERT_EQ(doc.LoadXML(xml, -1), 1);
        Cy_Buffer out;
        ASSERT_GT(doc.SaveBin(out), 0);
        Cy_XmlDoc back;
        ASSERT_EQ(back.LoadBin(out.GetData(), out.GetLength()), out.GetLength()) << xml;
        EXPECT_EQ(Text(back), Text(doc)) << xml;
    }
    // A CDATA value comes back as a CDATA node.
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.LoadXML(rows[0], -1), 1);
    Cy_Buffer out;
    doc.SaveBin(out);
    Cy_XmlDoc back;
    back.LoadBin(out.GetData(), out.GetLength());
    Cy_XmlNode s(Cy_XmlNode(back.GetRootNode()).GetChild("s", 0));
    ASSERT_NE(s.GetNode()->children, nullptr);
    EXPECT_EQ(s.GetNode()->children->type, XML_CDATA_SECTION_NODE);
    EXPECT_EQ(s.GetValueMode(), CY_XML_VALUE_CDATA);
}

TEST(CyXmlBinary, LongCountsAndValuesTakeTheFourByteForm)
{
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    Cy_XmlNode root(doc.GetRootNode());
    for (int i = 0; i < 40000; ++i)
        root.AddChild("i");
    Cy_XmlNode first(root.GetChild(0));
    const std::string value(40000, 'v');
    first.SetValue(value.c_str(), CY_XML_VALUE_TEXT);

    Cy_Buffer out;
    ASSERT_GT(doc.SaveBin(out), 0);
    // names root, i, text; then the root record: kind, name, no value, no
    // attributes, and 40000 children with the top bit set.
    const int root_record = 4 + 2 + (2 + 4) + (2 + 1) + (2 + 4);
    EXPECT_EQ(Hex(out.GetData() + root_record, 12), "00 30 00 00 00 00 00 00 80 00 9C 40");
    // The first child: text kind, name 1, a 4-byte value length.
    EXPECT_EQ(Hex(out.GetData() + root_record + 12, 8), "00 33 00 01 80 00 9C 40");

    Cy_XmlDoc back;
    ASSERT_EQ(back.LoadBin(out.GetData(), out.GetLength()), out.GetLength());
    Cy_XmlNode backRoot(back.GetRootNode());
    EXPECT_EQ(backRoot.GetChildCount(), 40000);
    EXPECT_EQ(std::string(Cy_XmlNode(backRoot.GetChild(0)).GetValue()), value);
}

TEST(CyXmlBinary, LossyRulesOfTheForm)
{
    // Comments are dropped; an element whose first child is text keeps only
    // the text; text after an element becomes an element named text.
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    Cy_XmlNode root(doc.GetRootNode());
    Cy_XmlNode a(root.AppendChild("a"));
    xmlAddChild(a.GetNode(), xmlNewText(BAD_CAST " "));
    a.AddChild("lost");
    xmlAddChild(root.GetNode(), xmlNewComment(BAD_CAST "c"));
    xmlAddChild(root.GetNode(), xmlNewText(BAD_CAST "tail"));
    Cy_Buffer out;
    ASSERT_GT(doc.SaveBin(out), 0);
    Cy_XmlDoc back;
    ASSERT_EQ(back.LoadBin(out.GetData(), out.GetLength()), out.GetLength());
    EXPECT_EQ(Text(back), "<root><a> </a><text/></root>\n");
}

TEST(CyXmlBinary, EntityReferencesAreWrittenWithoutTheirContent)
{
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.LoadXML("<!DOCTYPE a [<!ENTITY e '<b>inside</b>'>]><a><c/>&e;</a>", -1), 1);
    Cy_XStrHashArrayBase names;
    Cy_XmlNode root(doc.GetRootNode());
    EXPECT_EQ(root.MakeBinHeader(names, nullptr), 3);
    EXPECT_EQ(names.IndexOf("b"), -1);
    Cy_Buffer out;
    ASSERT_GT(doc.SaveBin(out), 0);
    Cy_XmlDoc back;
    ASSERT_EQ(back.LoadBin(out.GetData(), out.GetLength()), out.GetLength());
    EXPECT_EQ(Text(back), "<a><c/><e/></a>\n");
}

Bytes Sample()
{
    Bytes bytes;
    for (size_t i = 0; i < sizeof kSampleHex; i += 3)
        bytes.push_back(static_cast<unsigned char>(std::stoi(std::string(kSampleHex + i, 2), nullptr, 16)));
    return bytes;
}

TEST(CyXmlBinary, EveryCutOfADocumentIsAnError)
{
    const Bytes whole = Sample();
    for (size_t n = 0; n < whole.size(); ++n) {
        Bytes cut(whole.begin(), whole.begin() + long(n));
        Cy_XmlDoc doc;
        ASSERT_EQ(doc.CreateLibXml2(), 1);
        EXPECT_EQ(doc.LoadBin(cut.data(), int(n)), CY_XMLBIN_E_TRUNCATED) << n;
        EXPECT_EQ(doc.IsAvailable(), 0) << n;
        if (n >= 3) {
            const Cy_Buffer buffer(cut.data(), int(n));
            EXPECT_EQ(doc.Load(buffer), 0) << n;
            EXPECT_EQ(doc.GetRootNode(), nullptr) << n;
        }
    }
}

TEST(CyXmlBinary, MalformedDataIsRefused)
{
    // Bytes after FE 21 0F A0.
    const Bytes header{0xFE, 0x21, 0x0F, 0xA0};
    const Bytes emptyRecord{0x00, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    auto with = [&](Bytes names, Bytes record) {
        Bytes all = header;
        all.insert(all.end(), names.begin(), names.end());
        all.insert(all.end(), record.begin(), record.end());
        return all;
    };
    struct Row {
        const char* what;
        Bytes bytes;
        int result;
    } rows[] = {
        {"wrong magic", {0xFE, 0x22, 0x0F, 0xA0, 0x00, 0x00, 0x00, 0x31}, CY_XMLBIN_E_MAGIC},
        {"text", {'<', 'a', '/', '>', 0, 0}, CY_XMLBIN_E_MAGIC},
        {"wrong version", {0xFE, 0x21, 0x00, 0x01, 0x00, 0x00, 0x00, 0x31}, CY_XMLBIN_E_VERSION},
        {"five bytes", {0xFE, 0x21, 0x0F, 0xA0, 0x00}, CY_XMLBIN_E_TRUNCATED},
        {"no record", with({0x00, 0x00}, {}), CY_XMLBIN_E_TRUNCATED},
        {"name count beyond the data", with({0x40, 0x00, 0x00, 0x01, 'a'}, emptyRecord), CY_XMLBIN_E_TRUNCATED},
        {"duplicate name", with({0x00, 0x02, 0x00, 0x01, 'a', 0x00, 0x01, 'a'}, emptyRecord), CY_XMLBIN_E_NAME},
        {"empty name", with({0x00, 0x01, 0x00, 0x00}, emptyRecord), CY_XMLBIN_E_NAME},
        {"zero byte in a name", with({0x00, 0x01, 0x00, 0x02, 'a', 0x00}, emptyRecord), CY_XMLBIN_E_NAME},
        {"element name outside the table",
         with({0x00, 0x01, 0x00, 0x01, 'a'}, {0x00, 0x31, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
         CY_XMLBIN_E_NAME},
        {"attribute without a name",
         with({0x00, 0x01, 0x00, 0x01, 'a'},
              {0x00, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}),
         CY_XMLBIN_E_NAME},
        {"attribute count beyond the data",
         with({0x00, 0x01, 0x00, 0x01, 'a'}, {0x00, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00}),
         CY_XMLBIN_E_TRUNCATED},
        {"child count beyond the data",
         with({0x00, 0x01, 0x00, 0x01, 'a'}, {0x00, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0xFF}),
         CY_XMLBIN_E_TRUNCATED},
        {"zero byte in a value",
         with({0x00, 0x00}, {0x00, 0x33, 0xFF, 0xFF, 0x00, 0x02, 'v', 0x00, 0x00, 0x00, 0x00, 0x00}),
         CY_XMLBIN_E_VALUE},
        {"zero byte in an attribute value",
         with({0x00, 0x01, 0x00, 0x01, 'a'},
              {0x00, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}),
         CY_XMLBIN_E_VALUE},
        {"value length beyond the data",
         with({0x00, 0x00}, {0x00, 0x33, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'v', 0x00, 0x00, 0x00, 0x00}),
         CY_XMLBIN_E_TRUNCATED},
    };
    for (const Row& row : rows) {
        Cy_XmlDoc doc;
        EXPECT_EQ(doc.LoadBin(row.bytes.data(), int(row.bytes.size())), row.result) << row.what;
        EXPECT_EQ(doc.IsAvailable(), 0) << row.what;
        if (Cy_XmlDoc::IsBinary(Cy_Buffer(row.bytes.data(), int(row.bytes.size())))) {
            EXPECT_EQ(doc.Load(Cy_Buffer(row.bytes.data(), int(row.bytes.size()))), 0) << row.what;
            EXPECT_EQ(doc.IsAvailable(), 0) << row.what;
        }
    }
}

TEST(CyXmlBinary, ARepeatedAttributeNameKeepsItsFirstValue)
{
    // a (a=1 b=2 a=3) holding b (a=4 a=5): the repeats are dropped per
    // element, so b still takes the name a that its parent used.
    const Bytes bytes{
        0xFE, 0x21, 0x0F, 0xA0, 0x00, 0x02, 0x00, 0x01, 'a',  0x00, 0x01, 'b',                  // names a b
        0x00, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03,                                         // a
        0x00, 0x00, 0x00, 0x01, '1',  0x00, 0x01, 0x00, 0x01, '2',  0x00, 0x00, 0x00, 0x01, '3',  //
        0x00, 0x01,                                                                             //
        0x00, 0x31, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02,                                         // b
        0x00, 0x00, 0x00, 0x01, '4',  0x00, 0x00, 0x00, 0x01, '5',  0x00, 0x00,                 //
    };
    Cy_XmlDoc doc;
    ASSERT_EQ(doc.LoadBin(bytes.data(), int(bytes.size())), int(bytes.size()));
    const std::string text = Text(doc);
    EXPECT_EQ(text, "<a a=\"1\" b=\"2\"><b a=\"4\"/></a>\n");
    Cy_Buffer out;
    ASSERT_GT(doc.SaveBin(out), 0);
    EXPECT_EQ(Hex(out),
              "FE 21 0F A0 00 02 00 01 61 00 01 62 "
              "00 30 00 00 00 00 00 02 00 00 00 01 31 00 01 00 01 32 00 01 "
              "00 31 00 01 00 00 00 01 00 00 00 01 34 00 00");
    Cy_XmlDoc reparsed;
    EXPECT_EQ(reparsed.LoadXML(text.c_str(), -1), 1);
}

TEST(CyXmlBinary, ManyAttributesLoadInOrderAndSaveBack)
{
    // r with the most attributes a name table can give it, and a child c with
    // the same names: each loads whole, linked both ways, and the writer
    // gives back the very bytes read.
    const int count = 0xFFFF - 2;
    // The names in the writer's order: r, r's attributes, then c.
    Bytes bytes{0xFE, 0x21, 0x0F, 0xA0, 0xFF, 0xFF, 0x00, 0x01, 'r'};
    for (int i = 0; i < count; ++i) {
        const std::string name = "n" + std::to_string(i);
        bytes.insert(bytes.end(), {0x00, static_cast<unsigned char>(name.size())});
        bytes.insert(bytes.end(), name.begin(), name.end());
    }
    bytes.insert(bytes.end(), {0x00, 0x01, 'c'});
    auto u16 = [&](int value) {
        bytes.insert(bytes.end(), {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)});
    };
    auto record = [&](int kind, int nameIndex, int children) {
        u16(kind);
        u16(nameIndex);
        u16(0);
        u16(count);
        for (int i = 0; i < count; ++i) {
            const std::string value = std::to_string(count - i);
            u16(i + 1);
            u16(int(value.size()));
            bytes.insert(bytes.end(), value.begin(), value.end());
        }
        u16(children);
    };
    record(0x30, 0, 1);
    record(0x31, count + 1, 0);

    Cy_XmlDoc doc;
    ASSERT_EQ(doc.LoadBin(bytes.data(), int(bytes.size())), int(bytes.size()));
    const xmlNode* r = doc.GetRootNode();
    ASSERT_NE(r->children, nullptr);
    for (const xmlNode* element : {r, static_cast<const xmlNode*>(r->children)}) {
        int seen = 0;
        const xmlAttr* last = nullptr;
        for (const xmlAttr* attr = element->properties; attr; attr = attr->next, ++seen) {
            ASSERT_EQ(attr->prev, last);
            ASSERT_EQ(attr->parent, element);
            ASSERT_EQ(attr->doc, element->doc);
            ASSERT_NE(attr->children, nullptr);
            ASSERT_EQ(attr->children->parent, reinterpret_cast<const xmlNode*>(attr));
            last = attr;
        }
        EXPECT_EQ(seen, count);
        ASSERT_NE(last, nullptr);
        EXPECT_STREQ(reinterpret_cast<const char*>(last->name), "n65532");
        EXPECT_STREQ(reinterpret_cast<const char*>(last->children->content), "1");
    }
    EXPECT_STREQ(Cy_XmlNode(doc.GetRootNode()).GetAttrStr("n0"), "65533");

    Cy_Buffer out;
    ASSERT_GT(doc.SaveBin(out), 0);
    EXPECT_TRUE(ToBytes(out) == bytes);
}

// root with a chain of levels elements below it.
void BuildChain(Cy_XmlDoc& doc, int levels)
{
    ASSERT_EQ(doc.CreateLibXml2(), 1);
    Cy_XmlNode cursor(doc.GetRootNode());
    for (int i = 0; i < levels; ++i)
        ASSERT_EQ(cursor.AddAndMoveToChild("n"), 1);
}

// The binary form of such a chain, written by hand.
Bytes ChainBytes(int levels)
{
    Bytes bytes{0xFE, 0x21, 0x0F, 0xA0, 0x00, 0x01, 0x00, 0x01, 'n'};
    for (int i = 0; i < levels; ++i)
        bytes.insert(bytes.end(), {0x00, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01});
    bytes.insert(bytes.end(), {0x00, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    return bytes;
}

TEST(CyXmlBinary, NestingIsBounded)
{
    const int limit = Cy_XmlNode::kMaxBinDepth;
    Cy_XmlDoc deepest;
    BuildChain(deepest, limit);
    Cy_Buffer out;
    ASSERT_GT(deepest.SaveBin(out), 0);
    Cy_XmlDoc back;
    EXPECT_EQ(back.LoadBin(out.GetData(), out.GetLength()), out.GetLength());

    Cy_XmlDoc tooDeep;
    BuildChain(tooDeep, limit + 1);
    EXPECT_EQ(tooDeep.SaveBin(out), -1);
    EXPECT_EQ(out.GetLength(), 0);

    const Bytes fits = ChainBytes(limit);
    EXPECT_EQ(back.LoadBin(fits.data(), int(fits.size())), int(fits.size()));
    const Bytes deep = ChainBytes(100000);
    EXPECT_EQ(back.LoadBin(deep.data(), int(deep.size())), CY_XMLBIN_E_DEPTH);
    EXPECT_EQ(back.IsAvailable(), 0);
}

TEST(CyXmlBinary, IndentedTextKeepsItsElements)
{
    // Blank text between tags is dropped at parsing; were it kept, every
    // element with children would be written as text alone.
    EXPECT_EQ(SaveText("<a x='1'>\n  <b>t</b>\n  <c/>\n</a>\n"), Sample());
}

}  // namespace
