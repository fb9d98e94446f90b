// The binary XML form: a compact encoding of an element tree that the IDE
// writes for deployment and Cy_XmlDoc::Load reads back beside XML text.
//
// All integers big-endian and unsigned; texts are the tree's UTF-8 bytes
// without terminators. A length form is 2 bytes below 0x8000, else 4 bytes
// with the top bit set (length | 0x80000000).
//
//   FE 21  0F A0                       magic, version 4000
//   [name count:u16]                   then per name [length:u16][bytes]:
//                                      the distinct non-empty names of the
//                                      tree in pre-order (a node, its
//                                      attributes, its children)
//   record of the root element, where a record is
//     [kind:u16]        from the first child: 0x0031 none, 0x0030 element,
//                       0x0033 text, 0x0034 CDATA, 0xFFFF anything else
//     [name index:u16]  0xFFFF: no name
//     [value length][value bytes]      the first text or CDATA child's content
//     [attribute count:u16] then per attribute
//                       [name index:u16][value length][value bytes]
//     [child count]     non-comment children; 0 for kinds 0x0033 and 0x0034
//     child records
//
// The form keeps names, attributes, one value per element and the element
// tree; comments are dropped, an element whose first child is text keeps only
// that text, and a text or CDATA node after an element becomes an element of
// its own. An entity reference is written as a childless record of its name.
//
// Reading refuses, with a CY_XMLBIN_E_ code, anything the writer cannot have
// produced: a field or name table cut short, an empty or repeated name, a
// name index outside the table (0xFFFF only leaves an element's name as it
// is), a zero byte inside a name or value, and records nested deeper than
// Cy_XmlNode::kMaxBinDepth. Counts and
// lengths are checked against the bytes that remain before anything is built.
// An attribute name repeated within one element keeps its first value.
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include "lumbase/core/Cy_BigEndian.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "xml/Cy_Xml_p.h"

#include <libxml/tree.h>

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kMagic = 0xFE21;
constexpr uint32_t kVersion = 4000;
constexpr uint32_t kNoName = 0xFFFF;
constexpr uint32_t kKindElement = 0x0030;
constexpr uint32_t kKindEmpty = 0x0031;
constexpr uint32_t kKindText = 0x0033;
constexpr uint32_t kKindCData = 0x0034;
constexpr uint32_t kKindOther = 0xFFFF;
// The smallest record: kind, name index, value length, attribute count and
// child count of two bytes each.
constexpr int kMinRecordSize = 10;
// The smallest attribute: name index and value length.
constexpr int kMinAttributeSize = 4;

using lum::WalkableChildren;

// --- writing ---------------------------------------------------------------------------

class BinWriter {
public:
    explicit BinWriter(Cy_Buffer& out) : m_out(out) {}

    void Bytes(const void* data, size_t size)
    {
        if (!m_ok || size == 0)
            return;
        if (size > size_t(INT32_MAX - m_out.GetLength())) {
            m_ok = false;
            return;
        }
        m_ok = m_out.Append(static_cast<const unsigned char*>(data), int(size));
    }
    void U16(uint32_t value)
    {
        unsigned char bytes[2];
        lum::PutU16(bytes, value);
        Bytes(bytes, 2);
    }
    void Length(size_t length)
    {
        if (length < 0x8000) {
            U16(uint32_t(length));
        } else if (length <= 0x7FFFFFFF) {
            unsigned char bytes[4];
            lum::PutU32(bytes, uint32_t(length) | 0x80000000u);
            Bytes(bytes, 4);
        } else {
            m_ok = false;
        }
    }
    void Text(const char* text)
    {
        const size_t length = text ? std::strlen(text) : 0;
        Length(length);
        Bytes(text, length);
    }
    void Fail() { m_ok = false; }
    bool Ok() const { return m_ok; }

private:
    Cy_Buffer& m_out;
    bool m_ok = true;
};

uint32_t NameIndex(const Cy_XStrHashArrayBase& names, const xmlChar* name)
{
    if (!name || !name[0])
        return kNoName;
    const int index = names.IndexOf(reinterpret_cast<const char*>(name));
    return index >= 0 && uint32_t(index) < kNoName ? uint32_t(index) : kNoName;
}

uint32_t ContentKind(const xmlNode* first)
{
    if (!first)
        return kKindEmpty;
    switch (first->type) {
    case XML_ELEMENT_NODE: return kKindElement;
    case XML_TEXT_NODE: return kKindText;
    case XML_CDATA_SECTION_NODE: return kKindCData;
    default: return kKindOther;
    }
}

size_t CountedChildren(const xmlNode* first)
{
    size_t count = 0;
    for (const xmlNode* child = first; child; child = child->next)
        if (child->type != XML_COMMENT_NODE)
            ++count;
    return count;
}

const xmlNode* NextCounted(const xmlNode* node)
{
    while (node && node->type == XML_COMMENT_NODE)
        node = node->next;
    return node;
}

// Writes node's record up to its child count; the first child whose record
// follows, or null when none does.
const xmlNode* WriteRecord(BinWriter& w, const Cy_XStrHashArrayBase& names, const xmlNode* node)
{
    const xmlNode* first = WalkableChildren(node);
    const uint32_t kind = ContentKind(first);
    w.U16(kind);
    w.U16(NameIndex(names, node->name));

    const xmlNode* value = first;
    while (value && value->type != XML_TEXT_NODE && value->type != XML_CDATA_SECTION_NODE)
        value = value->next;
    w.Text(value ? reinterpret_cast<const char*>(value->content) : nullptr);

    // Only an element carries attributes (other node kinds lay out their
    // fields differently).
    size_t attributes = 0;
    if (lum::IsElement(node))
        for (const xmlAttr* attr = node->properties; attr; attr = attr->next)
            ++attributes;
    if (attributes > 0xFFFF)
        w.Fail();
    w.U16(uint32_t(attributes));
    if (attributes) {
        Cy_XString scratch;
        for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
            w.U16(NameIndex(names, attr->name));
            w.Text(lum::XmlAttrValue(attr, scratch));
        }
    }

    if (!first || kind == kKindText || kind == kKindCData) {
        w.U16(0);
        return nullptr;
    }
    const size_t children = CountedChildren(first);
    w.Length(children);
    return children ? NextCounted(first) : nullptr;
}

// --- reading ------------------------------------------------------------------------------

class BinReader {
public:
    BinReader(const unsigned char* data, int length) : m_data(data), m_length(length) {}

    int Pos() const { return m_pos; }
    int Remaining() const { return m_length - m_pos; }

    bool U16(uint32_t& value)
    {
        if (Remaining() < 2)
            return false;
        value = lum::GetU16(m_data + m_pos);
        m_pos += 2;
        return true;
    }
    bool Length(uint32_t& value)
    {
        if (Remaining() < 1)
            return false;
        if (!(m_data[m_pos] & 0x80))
            return U16(value);
        if (Remaining() < 4)
            return false;
        value = lum::GetU32(m_data + m_pos) & 0x7FFFFFFFu;
        m_pos += 4;
        return true;
    }
    bool Bytes(uint32_t size, const unsigned char*& bytes)
    {
        if (size > uint32_t(Remaining()))
            return false;
        bytes = m_data + m_pos;
        m_pos += int(size);
        return true;
    }
    // A length-form count of items no smaller than itemSize each.
    bool Count(uint32_t& count, int itemSize, bool lengthForm)
    {
        if (!(lengthForm ? Length(count) : U16(count)))
            return false;
        return count <= uint32_t(Remaining() / itemSize);
    }

private:
    const unsigned char* m_data;
    int m_length;
    int m_pos = 0;
};

// The writer's texts are C strings: a zero byte inside one would silently
// cut it short.
bool HasZeroByte(const unsigned char* bytes, uint32_t size)
{
    return size > 0 && std::memchr(bytes, 0, size) != nullptr;
}

// Decodes records' own fields into the nodes made for them. An element's
// attributes are appended in order in constant time each (xmlNewProp walks
// the whole list to find its end, which made an element of many attributes
// quadratic). A repeated attribute name keeps its first value, the one
// lookups by name find, and later ones are dropped: the tree never holds an
// element that its own text could not be parsed back into.
class RecordReader {
public:
    RecordReader(BinReader& r, const Cy_XStrHashArrayBase& names)
        : m_r(r), m_names(names), m_tableSize(uint32_t(names.GetCount()))
    {
    }

    // node's child count, or a CY_XMLBIN_E_ code.
    int64_t Read(xmlNode* node)
    {
        uint32_t kind = 0;
        uint32_t nameIndex = 0;
        if (!m_r.U16(kind) || !m_r.U16(nameIndex))
            return CY_XMLBIN_E_TRUNCATED;
        if (nameIndex != kNoName) {
            if (nameIndex >= m_tableSize)
                return CY_XMLBIN_E_NAME;
            xmlNodeSetName(node, NameAt(nameIndex));
        }

        uint32_t valueLength = 0;
        const unsigned char* value = nullptr;
        if (!m_r.Length(valueLength) || !m_r.Bytes(valueLength, value))
            return CY_XMLBIN_E_TRUNCATED;
        if (HasZeroByte(value, valueLength))
            return CY_XMLBIN_E_VALUE;
        if (valueLength > 0 && (kind == kKindText || kind == kKindCData)) {
            const auto* content = reinterpret_cast<const xmlChar*>(value);
            // Both calls copy exactly valueLength bytes and terminate the copy.
            xmlNode* child = kind == kKindText ? xmlNewDocTextLen(node->doc, content, int(valueLength))
                                               : xmlNewCDataBlock(node->doc, content, int(valueLength));
            if (!child || !xmlAddChild(node, child)) {
                xmlFreeNode(child);
                return CY_XMLBIN_E_FAILED;
            }
        }

        uint32_t attributes = 0;
        if (!m_r.Count(attributes, kMinAttributeSize, false))
            return CY_XMLBIN_E_TRUNCATED;
        if (attributes > 0 && !BeginElement(node))
            return CY_XMLBIN_E_FAILED;
        for (uint32_t i = 0; i < attributes; ++i) {
            uint32_t attrName = 0;
            uint32_t attrLength = 0;
            const unsigned char* attrValue = nullptr;
            if (!m_r.U16(attrName) || !m_r.Length(attrLength) || !m_r.Bytes(attrLength, attrValue))
                return CY_XMLBIN_E_TRUNCATED;
            if (attrName >= m_tableSize)
                return CY_XMLBIN_E_NAME;
            if (HasZeroByte(attrValue, attrLength))
                return CY_XMLBIN_E_VALUE;
            if (m_owner[attrName] == m_element)
                continue;
            m_owner[attrName] = m_element;
            if (!AppendAttribute(node, attrName, attrValue, attrLength))
                return CY_XMLBIN_E_FAILED;
        }

        uint32_t children = 0;
        if (!m_r.Count(children, kMinRecordSize, true))
            return CY_XMLBIN_E_TRUNCATED;
        return children;
    }

private:
    const xmlChar* NameAt(uint32_t index) const { return BAD_CAST m_names.GetAt(int(index)).GetString(); }

    // Starts on node's attributes (the load has just emptied or made node).
    // Names are table indexes, so the repeat check marks each index with the
    // serial of the element that last took it: nothing to clear between
    // elements, and one slot per table name (the table is no longer than
    // the input).
    bool BeginElement(xmlNode* node)
    {
        if (!lum::IsElement(node))
            return false;
        if (m_owner.empty())
            m_owner.assign(m_tableSize, 0);
        ++m_element;
        m_last = node->properties;
        while (m_last && m_last->next)
            m_last = m_last->next;
        return true;
    }

    // Links a new attribute after m_last, keeping what xmlNewProp keeps: the
    // value as one text child taken literally (no entity parsing), the
    // parent, document and sibling links, and the document's ID table.
    bool AppendAttribute(xmlNode* node, uint32_t nameIndex, const unsigned char* value, uint32_t length)
    {
        xmlDoc* doc = node->doc;
        xmlAttr* attr = xmlNewDocProp(doc, NameAt(nameIndex), nullptr);
        if (!attr)
            return false;
        xmlNode* text = xmlNewDocTextLen(doc, length ? value : BAD_CAST "", int(length));
        if (!text) {
            xmlFreeProp(attr);
            return false;
        }
        text->parent = reinterpret_cast<xmlNode*>(attr);
        attr->children = text;
        attr->last = text;
        attr->parent = node;
        attr->prev = m_last;
        if (m_last)
            m_last->next = attr;
        else
            node->properties = attr;
        m_last = attr;
        if (xmlIsID(doc, node, attr) == 1)
            xmlAddID(nullptr, doc, text->content, attr);
        return true;
    }

    BinReader& m_r;
    const Cy_XStrHashArrayBase& m_names;
    const uint32_t m_tableSize;
    // Per table name, the serial of the last element that took it.
    std::vector<uint32_t> m_owner;
    uint32_t m_element = 0;
    xmlAttr* m_last = nullptr;
};

}  // namespace

// --- Cy_XmlNode -------------------------------------------------------------------------------

int Cy_XmlNode::MakeBinHeader(Cy_XStrHashArrayBase& names, const _xmlNode* node) const
{
    const xmlNode* top = node ? node : m_pNode;
    // Pre-order over the parent links: a node's name, its attributes' names,
    // then its children of every kind.
    for (const xmlNode* at = top; at;) {
        if (at->name && at->name[0] && names.Add(reinterpret_cast<const char*>(at->name)) < 0)
            return -1;
        if (lum::IsElement(at))
            for (const xmlAttr* attr = at->properties; attr; attr = attr->next)
                if (attr->name && attr->name[0] && names.Add(reinterpret_cast<const char*>(attr->name)) < 0)
                    return -1;
        if (const xmlNode* child = WalkableChildren(at)) {
            at = child;
            continue;
        }
        while (at != top && !at->next)
            at = at->parent;
        at = at == top ? nullptr : at->next;
    }
    return names.GetCount();
}

int Cy_XmlNode::SaveBin(Cy_Buffer& out, const Cy_XStrHashArrayBase& names, const _xmlNode* node)
{
    const xmlNode* top = node ? node : m_pNode;
    if (!top)
        return -1;
    BinWriter w(out);
    // Per open level, the next child whose record is due; the records of a
    // level's children follow their parent's record in order.
    std::vector<const xmlNode*> due;
    if (const xmlNode* first = WriteRecord(w, names, top))
        due.push_back(first);
    while (w.Ok() && !due.empty()) {
        const xmlNode* child = due.back();
        if (!child) {
            due.pop_back();
            continue;
        }
        due.back() = NextCounted(child->next);
        if (due.size() > size_t(kMaxBinDepth)) {
            w.Fail();
            break;
        }
        if (const xmlNode* first = WriteRecord(w, names, child))
            due.push_back(first);
    }
    return w.Ok() ? out.GetLength() : -1;
}

int Cy_XmlNode::LoadBin(const unsigned char* data, int length, const Cy_XStrHashArrayBase& names, _xmlNode* node)
{
    xmlNode* top = node ? node : m_pNode;
    if (!lum::IsElement(top))
        return CY_XMLBIN_E_FAILED;
    Clear(top);
    if (!data || length <= 0)
        return CY_XMLBIN_E_TRUNCATED;
    BinReader r(data, length);
    RecordReader records(r, names);
    struct Level {
        xmlNode* parent;
        int64_t remaining;
    };
    std::vector<Level> open;
    int64_t children = records.Read(top);
    if (children < 0)
        return int(children);
    if (children > 0)
        open.push_back({top, children});
    while (!open.empty()) {
        Level& level = open.back();
        if (level.remaining == 0) {
            open.pop_back();
            continue;
        }
        --level.remaining;
        if (open.size() > size_t(kMaxBinDepth))
            return CY_XMLBIN_E_DEPTH;
        xmlNode* child = xmlNewChild(level.parent, nullptr, BAD_CAST "noname", nullptr);
        if (!child)
            return CY_XMLBIN_E_FAILED;
        children = records.Read(child);
        if (children < 0)
            return int(children);
        if (children > 0)
            open.push_back({child, children});
    }
    return r.Pos();
}

// --- Cy_XmlDoc ---------------------------------------------------------------------------------

int Cy_XmlDoc::IsBinary(const Cy_Buffer& buffer)
{
    return buffer.GetLength() >= 3 && lum::GetU16(buffer.GetData()) == kMagic ? 1 : 0;
}

int Cy_XmlDoc::SaveBin(Cy_Buffer& out) const
{
    out.Set(nullptr, 0);
    xmlNode* root = GetRootNode();
    if (!root)
        return -1;
    Cy_XStrHashArrayBase names;
    Cy_XmlNode cursor(root);
    const int count = cursor.MakeBinHeader(names, root);
    BinWriter w(out);
    // Index 0xFFFF means "no name", so the last usable index is 0xFFFE.
    if (count < 0 || count > int(kNoName))
        w.Fail();
    w.U16(kMagic);
    w.U16(kVersion);
    w.U16(uint32_t(count));
    for (int i = 0; i < count && w.Ok(); ++i) {
        const Cy_XString& name = names.GetAt(i);
        if (name.GetLength() > 0xFFFF)
            w.Fail();
        w.U16(uint32_t(name.GetLength()));
        w.Bytes(name.GetString(), size_t(name.GetLength()));
    }
    if (!w.Ok() || cursor.SaveBin(out, names, root) < 0) {
        out.Set(nullptr, 0);
        return -1;
    }
    return out.GetLength();
}

int Cy_XmlDoc::LoadBin(const unsigned char* data, int length)
{
    FreeDoc();
    if (!data || length < 0)
        length = 0;
    BinReader r(data, length);
    uint32_t magic = 0;
    uint32_t version = 0;
    if (!r.U16(magic))
        return CY_XMLBIN_E_TRUNCATED;
    if (magic != kMagic)
        return CY_XMLBIN_E_MAGIC;
    if (!r.U16(version))
        return CY_XMLBIN_E_TRUNCATED;
    if (version != kVersion)
        return CY_XMLBIN_E_VERSION;

    Cy_XStrHashArrayBase names;
    uint32_t count = 0;
    if (!r.Count(count, 2, false))
        return CY_XMLBIN_E_TRUNCATED;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t size = 0;
        const unsigned char* bytes = nullptr;
        if (!r.U16(size) || !r.Bytes(size, bytes))
            return CY_XMLBIN_E_TRUNCATED;
        // A name is non-empty, appears once and holds no zero byte.
        if (size == 0 || HasZeroByte(bytes, size))
            return CY_XMLBIN_E_NAME;
        const Cy_XString name(reinterpret_cast<const char*>(bytes), int(size));
        const int added = names.AddKey(name.GetString());
        if (added == -1)
            return CY_XMLBIN_E_NAME;
        if (added < 0)
            return CY_XMLBIN_E_FAILED;
    }

    if (!CreateLibXml2())
        return CY_XMLBIN_E_FAILED;
    Cy_XmlNode root(GetRootNode());
    const int used = root.LoadBin(data + r.Pos(), r.Remaining(), names, nullptr);
    if (used < 0) {
        FreeDoc();
        return used;
    }
    return r.Pos() + used;
}
