// CyXml_SaveKeepingLayout (Cy_XmlKeepLayout.h): a reader of the previous
// text that keeps where each node stands in it, the match of the document's
// child lists with the text's, and the writer of the merged text.
#include "lumbase/xml/Cy_XmlKeepLayout.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cy_keep_layout {

// Deeper text is refused rather than read by recursion.
constexpr int kMaxDepth = 512;
// Child lists longer than this (in the product of the two lengths) are
// matched in order instead of by the longest common run.
constexpr size_t kMaxMatchCells = size_t(4) << 20;

// The value goes into the hash as a node's first byte, so a text and a CDATA section with the same
// characters hash differently. The reader and the libxml2 side both use these values, which is
// what lets their hashes be compared.
enum class Kind : uint8_t { kElement = 1, kText, kCData, kComment, kPI };

// --- hashing: one value for a node and everything below it -------------------------------

struct Hasher {
    // Both sides of a comparison must start from this same value. The hashes are compared as plain
    // numbers and a match is taken as equality of the whole subtree, so a change in how bytes are
    // fed must reach both sides.
    uint64_t value = 1469598103934665603ull;
    void Byte(uint8_t b)
    {
        // XOR before the multiplication makes the result depend on the order of the bytes, so
        // swapped children give another hash.
        value ^= b;
        value *= 1099511628211ull;
    }
    void Text(std::string_view text)
    {
        for (char c : text)
            Byte(uint8_t(c));
        // The byte 0xFF does not occur in UTF-8, so it marks where a string ends: the pair "ab",
        // "c" feeds other bytes than the pair "a", "bc".
        Byte(0xFF);
    }
    void Word(uint64_t word)
    {
        // Low byte first, taken by shifts, so the result does not depend on the machine's byte
        // order.
        for (int i = 0; i < 8; ++i)
            Byte(uint8_t(word >> (8 * i)));
    }
};

using Attribute = std::pair<std::string, std::string>;

// Attributes count as a set: their order does not make two elements differ.
uint64_t HashNode(Kind kind, std::string_view name, std::vector<Attribute> attributes,
                  const std::vector<uint64_t>& children, std::string_view text)
{
    // Name, sorted attributes, child hashes and text are fed in a fixed order. A child enters by
    // its finished hash, so a change deep in the tree alters the hash of each ancestor, while an
    // unchanged subtree can be recognised by one comparison.
    Hasher hash;
    hash.Byte(uint8_t(kind));
    hash.Text(name);
    // The list is taken by value because it is sorted here; the caller's order, which the writer
    // needs, is not touched.
    std::sort(attributes.begin(), attributes.end());
    for (const Attribute& attribute : attributes) {
        hash.Text(attribute.first);
        hash.Text(attribute.second);
    }
    // Ends the attribute list. No UTF-8 name starts with 0xFE, so the first child hash cannot be
    // mistaken for another attribute.
    hash.Byte(0xFE);
    for (uint64_t child : children)
        hash.Word(child);
    hash.Text(text);
    return hash.value;
}

bool IsBlank(std::string_view text)
{
    // An empty text counts as blank too.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// --- the previous text, read with the place of every node ----------------------------------

struct SrcAttribute {
    // The name as written, prefix included ("x:id", "xmlns:x"), while the value is decoded. The
    // offsets count from the start of the reader's text.
    std::string name;
    std::string value;
    size_t lead = 0;        // the white space before the name
    size_t nameAt = 0;
    size_t end = 0;         // after the closing quote
};

// All offsets index the reader's text, and begin to end is half open. Children are held by value,
// so pointers to them, as the merger keeps in its lists and its index, stay good only while the
// tree is neither changed nor moved.
struct SrcNode {
    Kind kind = Kind::kText;
    size_t begin = 0;
    size_t end = 0;
    std::string name;       // element name, or a PI's target
    std::string text;       // text, CDATA, comment or PI content, decoded
    std::vector<SrcAttribute> attributes;
    size_t nameEnd = 0;     // elements: after the name in the start tag
    size_t closeAt = 0;     // the '/' of "/>" or the '>' of the start tag
    size_t contentBegin = 0;
    size_t endTagBegin = 0; // the "</" of the end tag (contentBegin when empty)
    bool selfClosing = false;
    // Holds the white space between elements as well. Moving an element needs it, while matching
    // goes through Significant, which leaves it out.
    std::vector<SrcNode> children;
    uint64_t hash = 0;
};

bool IsSpace(char c)
{
    // The four characters XML counts as white space, independent of the locale.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameEnd(char c)
{
    // Looks for delimiters only and does not check that a name is legal XML. A bad name copied
    // into the result is left to the parse in SameTree, which then fails.
    return IsSpace(c) || c == '/' || c == '>' || c == '=' || c == '<' || c == '?';
}

void AppendUtf8(std::string& out, uint32_t code)
{
    // Eight bytes are ample, as a code point takes at most four in UTF-8: 0x20AC becomes the three
    // bytes E2 82 AC.
    xmlChar bytes[8];
    const int length = xmlCopyCharMultiByte(bytes, int(code));
    if (length > 0)
        out.append(reinterpret_cast<const char*>(bytes), size_t(length));
}

// "\r\n" and a lone "\r" read as "\n", as the parser reads them.
std::string LineEndsAsParsed(std::string_view raw)
{
    // "a\r\nb\rc" becomes "a\nb\nc". Without this, the hashes of comments and CDATA in a file with
    // "\r\n" line ends would not match the parsed document's.
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\r') {
            out += raw[i];
            continue;
        }
        out += '\n';
        if (i + 1 < raw.size() && raw[i + 1] == '\n')
            ++i;
    }
    return out;
}

// A strict reader with one forward position, m_at. It gives up with false on what it cannot place
// exactly, such as a DOCTYPE or an entity it does not know, and after that its nodes are not to be
// used. It keeps a view, so the caller's text must outlive it and the merger built on it.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    std::string_view Text() const { return m_text; }
    size_t declarationEnd = 0;  // after "?>" of the declaration; 0 without one
    std::vector<SrcNode> misc;  // comments and instructions around the root
    SrcNode root;
    size_t rootIndex = 0;        // the root's place among misc

    bool Read()
    {
        // The white space after "<?xml" is required so that an instruction such as
        // "<?xml-stylesheet ...?>" at the start is read as an instruction and not as the
        // declaration.
        if (m_text.substr(0, 5) == "<?xml" && m_text.size() > 5 && IsSpace(m_text[5])) {
            const size_t close = m_text.find("?>");
            if (close == std::string_view::npos || !DeclaresUtf8(m_text.substr(0, close)))
                return false;
            declarationEnd = m_at = close + 2;
        }
        bool haveRoot = false;
        while (true) {
            SkipSpace();
            // The one way to succeed: the text is used up and a root was seen. Empty or blank text
            // gives false.
            if (m_at >= m_text.size())
                return haveRoot;
            if (m_text[m_at] != '<')
                return false;
            // Must come before the test for "<!" below, since a comment starts with those
            // characters too.
            if (StartsWith("<!--") || StartsWith("<?")) {
                SrcNode node;
                if (!ReadMarkup(node))
                    return false;
                misc.push_back(std::move(node));
                continue;
            }
            // Refuses a second root, a DOCTYPE and a CDATA section outside the root.
            if (haveRoot || StartsWith("<!"))
                return false;
            // The number of comments and instructions before the root: with one comment before it
            // and one after, rootIndex is 1 and misc holds 2.
            rootIndex = misc.size();
            if (!ReadElement(root, 0))
                return false;
            haveRoot = true;
        }
    }

private:
    static bool DeclaresUtf8(std::string_view declaration)
    {
        // Pieces of the text are copied byte for byte under a declaration saved as UTF-8, so a
        // text in another encoding has to be refused. A declaration that names no encoding counts
        // as UTF-8.
        const size_t at = declaration.find("encoding");
        if (at == std::string_view::npos)
            return true;
        size_t quote = declaration.find_first_of("\"'", at);
        if (quote == std::string_view::npos)
            return false;
        // The value ends at the same kind of quote that opened it.
        const size_t close = declaration.find(declaration[quote], quote + 1);
        if (close == std::string_view::npos)
            return false;
        // Compared in lower case, so "UTF-8" passes. The cast to unsigned char keeps tolower from
        // getting a negative value.
        std::string name(declaration.substr(quote + 1, close - quote - 1));
        for (char& c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return name == "utf-8" || name == "utf8";
    }

    // m_at may equal the text's size, which gives an empty piece and false; beyond the size substr
    // would throw.
    bool StartsWith(std::string_view what) const { return m_text.substr(m_at, what.size()) == what; }

    void SkipSpace()
    {
        while (m_at < m_text.size() && IsSpace(m_text[m_at]))
            ++m_at;
    }

    bool ReadName(std::string& name)
    {
        // Quotes end a name here in addition to the characters of IsNameEnd. A colon does not, so
        // a prefix stays part of the name, in the form QualifiedName builds on the document's
        // side.
        const size_t from = m_at;
        while (m_at < m_text.size() && !IsNameEnd(m_text[m_at]) && m_text[m_at] != '"' && m_text[m_at] != '\'')
            ++m_at;
        if (m_at == from)
            return false;
        name.assign(m_text.substr(from, m_at - from));
        return true;
    }

    // Character data as the parser gives it: references replaced, line
    // ends made "\n", and in attribute values white space made spaces.
    bool Decode(std::string_view raw, bool attribute, std::string& out)
    {
        // Returns false for text the parser would refuse or that would need a DTD to resolve,
        // which makes the whole read fail. Only the raw characters are normalised; what a
        // reference stands for is appended as it is.
        out.clear();
        for (size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            // "\r\n" is one line end, so in an attribute it becomes one space, not two.
            if (c == '\r') {
                if (i + 1 < raw.size() && raw[i + 1] == '\n')
                    ++i;
                out += attribute ? ' ' : '\n';
            } else if (attribute && (c == '\n' || c == '\t')) {
                out += ' ';
            } else if (c == '&') {
                const size_t semi = raw.find(';', i);
                if (semi == std::string_view::npos)
                    return false;
                const std::string_view entity = raw.substr(i + 1, semi - i - 1);
                // The five entities XML predefines. With no DOCTYPE accepted, another name has no
                // definition to look up and falls through to false.
                if (entity == "lt")
                    out += '<';
                else if (entity == "gt")
                    out += '>';
                else if (entity == "amp")
                    out += '&';
                else if (entity == "quot")
                    out += '"';
                else if (entity == "apos")
                    out += '\'';
                else if (entity.size() > 1 && entity[0] == '#') {
                    // "&#x41;" and "&#65;" both give "A". Only a lower-case x marks hexadecimal,
                    // as XML has it.
                    const bool hex = entity[1] == 'x';
                    const std::string digits(entity.substr(hex ? 2 : 1));
                    // Checked before stoul, which would throw on bad or oversized input. Eight
                    // digits reach at most 0xFFFFFFFF, which fits even a 32-bit unsigned long.
                    if (digits.empty() || digits.size() > 8 ||
                        digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
                        return false;
                    const unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
                    if (code == 0 || code > 0x10FFFF)
                        return false;
                    // Appended past the white-space rule above, so "&#10;" in an attribute stays a
                    // line break where a raw one becomes a space.
                    AppendUtf8(out, uint32_t(code));
                } else {
                    return false;
                }
                // Continues behind the reference; the loop's own step passes the semicolon.
                i = semi;
            } else if (c == '<' || (c == '>' && !attribute && i >= 2 && raw.substr(i - 2, 2) == "]]")) {
                return false;
            } else {
                out += c;
            }
        }
        return true;
    }

    // A comment or a processing instruction at m_at.
    bool ReadMarkup(SrcNode& node)
    {
        // Leaves m_at behind the closing mark and sets the hash, so the caller has only to store
        // the node. Used both around the root and inside elements.
        node.begin = m_at;
        const bool comment = StartsWith("<!--");
        const std::string_view close = comment ? "-->" : "?>";
        // The search for the end starts behind the opening mark, so the dashes of "<!-->" cannot
        // close the comment they open.
        const size_t from = m_at + (comment ? 4 : 2);
        const size_t end = m_text.find(close, from);
        if (end == std::string_view::npos)
            return false;
        std::string_view body = m_text.substr(from, end - from);
        node.kind = comment ? Kind::kComment : Kind::kPI;
        if (!comment) {
            // The target runs to the first white space and the white space behind it is dropped:
            // "<?a  b c?>" gives name "a" and text "b c".
            size_t name = 0;
            while (name < body.size() && !IsSpace(body[name]))
                ++name;
            node.name.assign(body.substr(0, name));
            body.remove_prefix(name);
            while (!body.empty() && IsSpace(body.front()))
                body.remove_prefix(1);
            // An XML declaration is accepted only at the very start of the text, where Read takes
            // it before coming here.
            if (node.name.empty() || node.name == "xml")
                return false;
        }
        // References are not decoded: "&amp;" in a comment is five plain characters.
        node.text = LineEndsAsParsed(body);
        m_at = end + close.size();
        node.end = m_at;
        node.hash = HashNode(node.kind, node.name, {}, {}, node.text);
        return true;
    }

    // Reads from '<' to behind the end tag and calls itself for child elements. On false the node
    // is half filled and m_at is somewhere inside it, so each caller passes the failure on and the
    // whole read ends.
    bool ReadElement(SrcNode& node, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        node.kind = Kind::kElement;
        node.begin = m_at;
        ++m_at;
        if (!ReadName(node.name))
            return false;
        node.nameEnd = m_at;
        while (true) {
            // Remembered before the space is skipped, so that an attribute owns the white space in
            // front of it and can be copied or dropped together with it.
            const size_t lead = m_at;
            SkipSpace();
            if (m_at >= m_text.size())
                return false;
            if (m_text[m_at] == '/' || m_text[m_at] == '>')
                break;
            // Nothing was skipped, so something stands directly against the name or the last
            // value, as in a="1"b="2".
            if (m_at == lead)
                return false;
            SrcAttribute attribute;
            attribute.lead = lead;
            attribute.nameAt = m_at;
            if (!ReadName(attribute.name))
                return false;
            SkipSpace();
            if (m_at >= m_text.size() || m_text[m_at] != '=')
                return false;
            ++m_at;
            SkipSpace();
            if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '\''))
                return false;
            // Searches for the same quote that opened the value, so the other kind may stand
            // inside it.
            const size_t close = m_text.find(m_text[m_at], m_at + 1);
            if (close == std::string_view::npos ||
                !Decode(m_text.substr(m_at + 1, close - m_at - 1), true, attribute.value))
                return false;
            m_at = close + 1;
            attribute.end = m_at;
            node.attributes.push_back(std::move(attribute));
        }
        // Space between the last attribute and this point belongs to no attribute; StartTag and
        // CopyMoved carry it over on their own.
        node.closeAt = m_at;
        // The hash takes names and values only, so spacing and quote style do not make two
        // elements differ.
        std::vector<Attribute> attributes;
        for (const SrcAttribute& attribute : node.attributes)
            attributes.emplace_back(attribute.name, attribute.value);
        if (m_text[m_at] == '/') {
            if (!StartsWith("/>"))
                return false;
            m_at += 2;
            node.selfClosing = true;
            // There is no content and no end tag, so the three offsets meet behind "/>". For
            // "<a/>" at offset 0, nameEnd and closeAt are 2 and these are 4.
            node.contentBegin = node.endTagBegin = node.end = m_at;
            // No child hashes and no text, which is also what "<a></a>" feeds: the two spellings
            // count as equal and an unchanged element keeps its own.
            node.hash = HashNode(Kind::kElement, node.name, std::move(attributes), {}, {});
            return true;
        }
        node.contentBegin = ++m_at;
        while (true) {
            if (m_at >= m_text.size())
                return false;
            // Tested first, because the branch for child elements below takes whatever else begins
            // with '<'.
            if (StartsWith("</")) {
                node.endTagBegin = m_at;
                m_at += 2;
                std::string name;
                // The end tag has to repeat the start tag's name, prefix included.
                if (!ReadName(name) || name != node.name)
                    return false;
                SkipSpace();
                if (m_at >= m_text.size() || m_text[m_at] != '>')
                    return false;
                node.end = ++m_at;
                break;
            }
            SrcNode child;
            child.begin = m_at;
            if (StartsWith("<![CDATA[")) {
                // 9 is the length of the opening mark. The content is taken without decoding, as
                // references mean nothing inside CDATA.
                const size_t end = m_text.find("]]>", m_at + 9);
                if (end == std::string_view::npos)
                    return false;
                child.kind = Kind::kCData;
                child.text = LineEndsAsParsed(m_text.substr(m_at + 9, end - m_at - 9));
                m_at = end + 3;
                child.end = m_at;
                child.hash = HashNode(Kind::kCData, {}, {}, {}, child.text);
            } else if (StartsWith("<!--") || StartsWith("<?")) {
                if (!ReadMarkup(child))
                    return false;
            } else if (StartsWith("<!")) {
                return false;
            } else if (m_text[m_at] == '<') {
                if (!ReadElement(child, depth + 1))
                    return false;
            } else {
                // Text that meets no further '<' means the element is never closed.
                const size_t end = m_text.find('<', m_at);
                if (end == std::string_view::npos)
                    return false;
                child.kind = Kind::kText;
                if (!Decode(m_text.substr(m_at, end - m_at), false, child.text))
                    return false;
                m_at = end;
                child.end = m_at;
                child.hash = HashNode(Kind::kText, {}, {}, {}, child.text);
            }
            node.children.push_back(std::move(child));
        }
        // Only the children that count are hashed, so an element that was merely indented
        // differently still equals the document's. All children are in the list by now, which
        // HoldsText needs for its verdict.
        std::vector<uint64_t> hashes;
        for (const SrcNode* child : Significant(node))
            hashes.push_back(child->hash);
        node.hash = HashNode(Kind::kElement, node.name, std::move(attributes), hashes, {});
        return true;
    }

public:
    // Text counts in an element that holds text other than white space, or
    // nothing but text: the parser keeps it there. Elsewhere text is the
    // white space between elements, which the parser drops.
    static bool HoldsText(const SrcNode& node)
    {
        // "<a> </a>" holds text, "<a> <b/> </a>" does not. A CDATA section counts as another node,
        // so blank text beside one does not count either.
        bool text = false;
        bool other = false;
        for (const SrcNode& child : node.children) {
            if (child.kind != Kind::kText)
                other = true;
            else if (!IsBlank(child.text))
                return true;
            else
                text = true;
        }
        return text && !other;
    }
    // The children that count.
    static std::vector<const SrcNode*> Significant(const SrcNode& node)
    {
        // Gives either all children or all but the text nodes. The pointers lead into
        // node.children.
        const bool text = HoldsText(node);
        std::vector<const SrcNode*> out;
        for (const SrcNode& child : node.children)
            if (text || child.kind != Kind::kText)
                out.push_back(&child);
        return out;
    }

private:
    std::string_view m_text;
    size_t m_at = 0;
};

// --- the document's side ------------------------------------------------------------------------

std::string QualifiedName(const xmlChar* name, const xmlNs* ns)
{
    // A default namespace has no prefix, so the bare name results. This has to give the spelling
    // the reader takes from the text, or names and hashes would not match.
    std::string out;
    if (ns && ns->prefix) {
        out = reinterpret_cast<const char*>(ns->prefix);
        out += ':';
    }
    out += name ? reinterpret_cast<const char*>(name) : "";
    return out;
}

std::vector<Attribute> AttributesOf(const xmlNode* element)
{
    std::vector<Attribute> out;
    // libxml2 keeps namespace declarations apart from the attributes, while the reader sees both
    // as attributes. They are listed first here, so the writer puts them out first; the hash sorts
    // them anyway.
    for (const xmlNs* ns = element->nsDef; ns; ns = ns->next) {
        std::string name = "xmlns";
        if (ns->prefix) {
            name += ':';
            name += reinterpret_cast<const char*>(ns->prefix);
        }
        out.emplace_back(std::move(name), ns->href ? reinterpret_cast<const char*>(ns->href) : "");
    }
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        // The content is a copy made by libxml2, with the text pieces of the value joined, and has
        // to be released with xmlFree.
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(attribute));
        out.emplace_back(QualifiedName(attribute->name, attribute->ns), value ? reinterpret_cast<const char*>(value) : "");
        xmlFree(value);
    }
    return out;
}

std::string ContentOf(const xmlNode* node)
{
    // Null content, which libxml2 allows, reads as empty text.
    return node->content ? reinterpret_cast<const char*>(node->content) : "";
}

// False for node types the reader has no counterpart for, such as an entity reference, which
// CyXmlReadMemory leaves unexpanded. Hash turns that into a failure of the whole save.
bool KindOf(const xmlNode* node, Kind& kind)
{
    switch (node->type) {
    case XML_ELEMENT_NODE: kind = Kind::kElement; return true;
    case XML_TEXT_NODE: kind = Kind::kText; return true;
    case XML_CDATA_SECTION_NODE: kind = Kind::kCData; return true;
    case XML_COMMENT_NODE: kind = Kind::kComment; return true;
    case XML_PI_NODE: kind = Kind::kPI; return true;
    default: return false;
    }
}

// The document's nodes with their hashes, taken once.
class DocSide {
public:
    // Once set it stays set. Hash can return only a number, so it gives 0 for a node it cannot
    // handle; the final checks must look at this flag before trusting a comparison.
    bool failed = false;

    // As Reader::HoldsText.
    static bool HoldsText(const xmlNode* parent)
    {
        // Must reach the same verdict as the reader's version for the same content. Otherwise one
        // side would hash white space that the other leaves out, and unchanged elements would no
        // longer match.
        bool text = false;
        bool other = false;
        for (const xmlNode* child = parent->children; child; child = child->next) {
            if (child->type != XML_TEXT_NODE)
                other = true;
            else if (!IsBlank(ContentOf(child)))
                return true;
            else
                text = true;
        }
        return text && !other;
    }
    static std::vector<const xmlNode*> Significant(const xmlNode* parent)
    {
        const bool text = HoldsText(parent);
        std::vector<const xmlNode*> out;
        for (const xmlNode* child = parent->children; child; child = child->next)
            if (text || child->type != XML_TEXT_NODE)
                out.push_back(child);
        return out;
    }

    uint64_t Hash(const xmlNode* node, int depth = 0)
    {
        // Merge asks for the same node at several levels, so without the cache subtrees would be
        // hashed again and again. The key is the node's address: the document must not change
        // while this object is in use.
        if (auto found = m_hashes.find(node); found != m_hashes.end())
            return found->second;
        Kind kind;
        if (depth > kMaxDepth || !KindOf(node, kind)) {
            failed = true;
            return 0;
        }
        uint64_t hash;
        if (kind == Kind::kElement) {
            // Neighbouring text nodes read back as one.
            std::vector<uint64_t> children;
            // Text nodes "ab" and "c" side by side are hashed as one text "abc", which is how the
            // reader meets them in the written text. Any other node between them ends the run.
            std::string run;
            // A flag of its own, not a test for an empty string: a text node with no characters is
            // still counted as a child.
            bool inRun = false;
            for (const xmlNode* child : Significant(node)) {
                if (child->type == XML_TEXT_NODE) {
                    run += ContentOf(child);
                    inRun = true;
                    continue;
                }
                if (inRun)
                    children.push_back(HashNode(Kind::kText, {}, {}, {}, run));
                run.clear();
                inRun = false;
                children.push_back(Hash(child, depth + 1));
            }
            if (inRun)
                children.push_back(HashNode(Kind::kText, {}, {}, {}, run));
            hash = HashNode(kind, QualifiedName(node->name, node->ns), AttributesOf(node), children, {});
        } else {
            const std::string name = kind == Kind::kPI ? reinterpret_cast<const char*>(node->name) : "";
            hash = HashNode(kind, name, {}, {}, ContentOf(node));
        }
        m_hashes.emplace(node, hash);
        return hash;
    }

private:
    std::unordered_map<const xmlNode*, uint64_t> m_hashes;
};

// Nodes that are the same thing, edited: elements of one name and id.
std::string KeyOf(const xmlNode* node)
{
    // A comment gets "#8", its libxml2 node type, so any two comments may be paired as one edited
    // comment. A processing instruction adds its content, so only those with equal content pair
    // up.
    if (node->type != XML_ELEMENT_NODE)
        return "#" + std::to_string(int(node->type)) + (node->type == XML_PI_NODE ? ContentOf(node) : "");
    // An element row with id 7 gives "row#7", and one without an id just "row". Elements of one
    // name without ids are therefore paired by their order.
    std::string key = QualifiedName(node->name, node->ns);
    if (xmlChar* id = xmlGetProp(node, BAD_CAST "id")) {
        key += '#';
        key += reinterpret_cast<const char*>(id);
        xmlFree(id);
    }
    return key;
}

std::string KeyOf(const SrcNode& node)
{
    // Has to produce exactly the strings of the overload above, so the reader's kinds are turned
    // back into libxml2's type numbers.
    if (node.kind != Kind::kElement) {
        const int type = node.kind == Kind::kText    ? XML_TEXT_NODE
                         : node.kind == Kind::kCData ? XML_CDATA_SECTION_NODE
                         : node.kind == Kind::kComment ? XML_COMMENT_NODE
                                                       : XML_PI_NODE;
        return "#" + std::to_string(type) + (node.kind == Kind::kPI ? node.text : "");
    }
    std::string key = node.name;
    for (const SrcAttribute& attribute : node.attributes)
        if (attribute.name == "id") {
            key += '#';
            key += attribute.value;
        }
    return key;
}

// Pairs (i, j) of a longest common run of two lists under same(i, j),
// found within [i0, i1) x [j0, j1) and appended in order.
template <typename Same>
void CommonRun(size_t i0, size_t i1, size_t j0, size_t j1, const Same& same, std::vector<std::pair<size_t, size_t>>& out)
{
    // Equal entries at the front and the back are paired first, which leaves a small middle for
    // the usual single edit. Callers rely on the pairs coming out ascending in both numbers.
    std::vector<std::pair<size_t, size_t>> tail;
    while (i0 < i1 && j0 < j1 && same(i0, j0))
        out.emplace_back(i0++, j0++);
    while (i0 < i1 && j0 < j1 && same(i1 - 1, j1 - 1))
        tail.emplace_back(--i1, --j1);
    const size_t n = i1 - i0;
    const size_t m = j1 - j0;
    // The table grows with the product of the two lengths: 2048 by 2048 just fits, 2049 by 2048
    // does not and takes the simple loop below.
    if (n && m && n * m <= kMaxMatchCells) {
        // Entry (i, j) is the length of the longest common run of the lists from i and from j
        // onward. The extra row and column of zeros stand for an exhausted list and save bound
        // checks.
        std::vector<uint32_t> length((n + 1) * (m + 1), 0);
        auto at = [&](size_t i, size_t j) -> uint32_t& { return length[i * (m + 1) + j]; };
        // Filled from the end, since an entry needs its neighbours below and to the right.
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                at(i, j) = same(i0 + i, j0 + j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        size_t i = 0;
        size_t j = 0;
        // Walks forward along a best path. For A B C against B C D the start entry is 2; skipping
        // A keeps 2 while skipping B leaves 1, so A is skipped and the pairs are (1, 0) and (2,
        // 1).
        while (i < n && j < m) {
            if (same(i0 + i, j0 + j)) {
                out.emplace_back(i0 + i, j0 + j);
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    } else {
        // Pairs entries at the same distance from the start of the middle. One insertion there can
        // shift the rest out of step, so more is written anew, but the result stays correct. With
        // an empty middle the loop does nothing.
        for (size_t i = i0, j = j0; i < i1 && j < j1; ++i, ++j)
            if (same(i, j))
                out.emplace_back(i, j);
    }
    // The back was collected from last to first, so it is appended in reverse to keep the order
    // ascending.
    out.insert(out.end(), tail.rbegin(), tail.rend());
}

// --- the writer ------------------------------------------------------------------------------------

// What libxml2's serialiser writes for a text or an attribute value (so an
// element written over its old text reads back as the plain save): an
// attribute also escapes its quote, line breaks and tabs.
void Escape(std::string& out, std::string_view text, bool attribute)
{
    // '>' is escaped as well, so "]]>" cannot appear in text. A raw "\r" would be read back as
    // "\n", and a raw tab or line break in an attribute as a space, which would change the value;
    // hence the numeric references.
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '\r': out += "&#13;"; break;
        case '"': out += attribute ? "&quot;" : "\""; break;
        case '\n': out += attribute ? "&#10;" : "\n"; break;
        case '\t': out += attribute ? "&#9;" : "\t"; break;
        default: out += c;
        }
    }
}

// Walks the document and the previous text side by side and appends to out: spans whose hashes
// agree are copied, the rest is written. It holds a view, a reference and pointers, so the text,
// the readers and the DocSide must outlive its use.
class Merger {
public:
    // The style is found before anything is written, since new children need the line end and the
    // indentation unit.
    Merger(const Reader& reader, DocSide& doc) : m_src(reader.Text()), m_doc(doc) { FindStyle(reader.root); }

    // An earlier text of the document: an element that comes back as it
    // stood there (an edit undone after a save) is written as it wrote it.
    void SetEarlier(const Reader* earlier)
    {
        // The index keeps pointers into the earlier reader's tree, so that reader has to be fully
        // read and must stay unchanged from here on.
        m_earlier = earlier;
        if (earlier)
            IndexEarlier(earlier->root, 0);
    }

    // Set when a node cannot be written in this form. Writing may go on for a while after that, so
    // out means nothing unless this is still false at the end.
    bool failed = false;
    std::string out;

    // A node of the text that the document holds as it is, edited or not.
    void Merge(const xmlNode* node, const SrcNode& src)
    {
        // Goes from cheapest to most work: copy the whole span, write it anew when type or name
        // differ, use the earlier text's form, and last keep the tags and go into the children.
        // The recursion follows the previous text's tree, whose depth the reader has limited.
        if (failed)
            return;
        // Equal hashes cover the whole subtree, so the span is copied with its inner spacing,
        // quotes and comments untouched.
        if (m_doc.Hash(node) == src.hash) {
            Copy(src.begin, src.end);
            return;
        }
        if (node->type != XML_ELEMENT_NODE || src.kind != Kind::kElement ||
            QualifiedName(node->name, node->ns) != src.name) {
            WriteNew(node, IndentOf(src.begin), false);
            return;
        }
        if (WroteEarlier(node, IndentOf(src.begin)))
            return;
        const std::vector<const xmlNode*> children = m_doc.Significant(node);
        const std::vector<const SrcNode*> srcChildren = Reader::Significant(src);
        // Stops before the '/' or '>' of the old tag, because whether the element has children may
        // have changed; the closing characters are added here.
        StartTag(node, src);
        // An element left without children is written as "/>", even when the text gave it an end
        // tag. The old content and end tag are not copied.
        if (children.empty()) {
            out += "/>";
            return;
        }
        out += '>';
        // Either side is enough. If only the old content held text, its white space was content,
        // not layout, and is no model for placing the new children.
        if (DocSide::HoldsText(node) || Reader::HoldsText(src)) {
            // Where text counts, so does all white space: the content is
            // written as it is, on the start tag's line.
            for (const xmlNode* child : children)
                WriteNew(child, IndentOf(src.begin), true);
        } else if (srcChildren.empty()) {
            FirstChildren(src, children);
        } else {
            Children(src, children, srcChildren);
        }
        // The old text has no end tag to copy here, and "/>" was replaced by '>' above, so one is
        // made. The names were found equal at the start.
        if (src.selfClosing) {
            out += "</";
            out += src.name;
            out += '>';
        } else {
            Copy(src.endTagBegin, src.end);
        }
    }

    // Elements of the text that the document no longer holds where they
    // stood, which a new element may hold unchanged (a layout gathered
    // under a new holder).
    using Spares = std::vector<const SrcNode*>;

    // A node the text lacks, written at indent; an element equal to one of
    // spares, or to one of the earlier text, is that element's text, moved
    // to indent.
    void WriteNew(const xmlNode* node, const std::string& indent, bool oneLine, Spares* spares = nullptr,
                  int depth = 0)
    {
        // Bounds the recursion for nodes the text does not have, which the reader's own limit does
        // not cover.
        if (depth > kMaxDepth) {
            failed = true;
            return;
        }
        // Spares are tried before the earlier text, so the current layout of an element wins over
        // an older one.
        if (spares && node->type == XML_ELEMENT_NODE) {
            const uint64_t hash = m_doc.Hash(node);
            for (auto spare = spares->begin(); spare != spares->end(); ++spare) {
                if ((*spare)->hash != hash)
                    continue;
                const SrcNode& moved = **spare;
                // Taken off the list so that one old element serves one new place. The reference
                // stays valid, since it leads to the reader's node and not into the list.
                spares->erase(spare);
                CopyMoved(m_src, moved, IndentOf(moved.begin), indent);
                return;
            }
        }
        if (WroteEarlier(node, indent))
            return;
        switch (node->type) {
        case XML_TEXT_NODE: Escape(out, ContentOf(node), false); return;
        case XML_CDATA_SECTION_NODE:
            // A CDATA section cannot contain its own end mark, so such content makes the save fail
            // instead of writing a broken section.
            if (ContentOf(node).find("]]>") != std::string::npos)
                failed = true;
            out += "<![CDATA[" + ContentOf(node) + "]]>";
            return;
        case XML_COMMENT_NODE: out += "<!--" + ContentOf(node) + "-->"; return;
        case XML_PI_NODE:
            out += "<?";
            out += reinterpret_cast<const char*>(node->name);
            // As the plain writer: a space whenever there is content at all.
            if (node->content)
                out += " " + ContentOf(node);
            out += "?>";
            return;
        case XML_ELEMENT_NODE: break;
        default: failed = true; return;
        }
        const std::string name = QualifiedName(node->name, node->ns);
        out += '<';
        out += name;
        for (const Attribute& attribute : AttributesOf(node)) {
            out += ' ';
            out += attribute.first;
            out += "=\"";
            Escape(out, attribute.second, true);
            out += '"';
        }
        const std::vector<const xmlNode*> children = m_doc.Significant(node);
        // An element without children that count takes the short form.
        if (children.empty()) {
            out += "/>";
            return;
        }
        out += '>';
        // Line breaks added beside a text child would become part of the content, so one such
        // child puts all of them on the start tag's line. CDATA is treated alike.
        bool textual = false;
        for (const xmlNode* child : children)
            textual = textual || child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE;
        const bool inlineChildren = oneLine || textual;
        for (const xmlNode* child : children) {
            if (!inlineChildren)
                out += m_eol + indent + m_unit;
            // Passing inlineChildren on keeps everything below on one line too. With indent and
            // unit of two spaces each, children start at four spaces and the end tag at two.
            WriteNew(child, indent + m_unit, inlineChildren, spares, depth + 1);
        }
        if (!inlineChildren)
            out += m_eol + indent;
        out += "</" + name + ">";
    }

    // Half open, and from must not be greater than to: the difference is unsigned and would wrap.
    void Copy(size_t from, size_t to) { out.append(m_src.substr(from, to - from)); }
    const std::string& LineEnd() const { return m_eol; }

    // White space of text, each line after a break indented from to
    // instead of from.
    void CopyIndented(std::string_view text, size_t begin, size_t end, const std::string& from, const std::string& to)
    {
        // Moving from two spaces to four turns a break followed by six spaces into a break
        // followed by eight: the old indentation is replaced and the deeper part kept, so inner
        // levels keep their distance.
        for (size_t at = begin; at < end; ++at) {
            out += text[at];
            if (text[at] != '\n')
                continue;
            // The comparison is cut off at end. A line with less indentation than from does not
            // match and is copied as it stands.
            if (text.substr(at + 1, std::min(from.size(), end - at - 1)) == from) {
                out += to;
                at += from.size();
            }
        }
    }

    // An element of text moved to another depth: the white space between
    // its tags (attributes' too) follows the move, the rest is copied.
    void CopyMoved(std::string_view text, const SrcNode& src, const std::string& from, const std::string& to)
    {
        // In an element that holds text, white space is content, so nothing in it may be
        // re-indented; comments, instructions and CDATA are copied whole for the same reason.
        if (src.kind != Kind::kElement || Reader::HoldsText(src)) {
            out.append(text.substr(src.begin, src.end - src.begin));
            return;
        }
        out.append(text.substr(src.begin, src.nameEnd - src.begin));
        for (const SrcAttribute& attribute : src.attributes) {
            CopyIndented(text, attribute.lead, attribute.nameAt, from, to);
            out.append(text.substr(attribute.nameAt, attribute.end - attribute.nameAt));
        }
        // The space between the last attribute, or the name, and the closing characters, which no
        // attribute owns.
        CopyIndented(text, src.attributes.empty() ? src.nameEnd : src.attributes.back().end, src.closeAt, from, to);
        out.append(text.substr(src.closeAt, src.contentBegin - src.closeAt));
        if (src.selfClosing)
            return;
        // Goes through all children, not just those that count, since the text nodes here are the
        // layout to be shifted.
        for (const SrcNode& child : src.children) {
            if (child.kind == Kind::kText)
                CopyIndented(text, child.begin, child.end, from, to);
            else
                CopyMoved(text, child, from, to);
        }
        out.append(text.substr(src.endTagBegin, src.end - src.endTagBegin));
    }

    // The white space that opens the line at offset of text, or "" when
    // something else stands before offset on its line.
    static std::string IndentOf(std::string_view text, size_t offset)
    {
        // For a child after "\n  " this gives the two spaces; for the b in "<a><b/>" it gives "",
        // because '>' stands before it. The first line of the text counts as a line start as well.
        size_t from = offset;
        while (from > 0 && (text[from - 1] == ' ' || text[from - 1] == '\t'))
            --from;
        if (from > 0 && text[from - 1] != '\n')
            return {};
        return std::string(text.substr(from, offset - from));
    }

    std::string IndentOf(size_t offset) const { return IndentOf(m_src, offset); }

private:
    bool OnOneLine(const SrcNode& src) const
    {
        return m_src.substr(src.begin, src.end - src.begin).find('\n') == std::string_view::npos;
    }

    // The file's line end and indentation unit, from the first line break
    // and the first child indented below its parent.
    void FindStyle(const SrcNode& root)
    {
        // The first line break decides for the whole file: "\r\n" when a "\r" stands before it,
        // else "\n", also when there is no break at all.
        const size_t line = m_src.find('\n');
        if (line != std::string_view::npos && line > 0 && m_src[line - 1] == '\r')
            m_eol = "\r\n";
        // With no indented child to learn from, a tab is used if some line starts with one, else
        // two spaces.
        if (!FindUnit(root, 0))
            m_unit = m_src.find("\n\t") != std::string_view::npos ? "\t" : "  ";
    }

    bool FindUnit(const SrcNode& node, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        // Looks at all direct children before going deeper, so the outermost indented level sets
        // the unit.
        const std::string parent = IndentOf(node.begin);
        for (const SrcNode& child : node.children) {
            if (child.kind != Kind::kElement)
                continue;
            const std::string indent = IndentOf(child.begin);
            // The child has to begin its own line and extend its parent's indentation. With two
            // spaces for the parent and six for the child, the unit is four. The test on
            // child.begin keeps the index that follows from going below zero.
            if (indent.size() > parent.size() && indent.compare(0, parent.size(), parent) == 0 &&
                child.begin > indent.size() && m_src[child.begin - indent.size() - 1] == '\n') {
                m_unit = indent.substr(parent.size());
                return true;
            }
        }
        for (const SrcNode& child : node.children)
            if (child.kind == Kind::kElement && FindUnit(child, depth + 1))
                return true;
        return false;
    }

    // The start tag of src with the attributes of node, in the node's
    // order: those kept keep their text (and the space before them),
    // changed values stand where the old ones stood, removed ones go with
    // the space before them, new ones are set apart as the last one is.
    void StartTag(const xmlNode* node, const SrcNode& src)
    {
        // Copies '<' and the name. The caller has made sure that the names are equal.
        Copy(src.begin, src.nameEnd);
        std::string separator = " ";
        // If the last attribute stands on a line of its own, its line break and indentation are
        // reused, so a new attribute gets its own line too; otherwise one space is used.
        if (!src.attributes.empty()) {
            const SrcAttribute& last = src.attributes.back();
            const std::string_view lead = m_src.substr(last.lead, last.nameAt - last.lead);
            if (lead.find('\n') != std::string_view::npos)
                separator = std::string(lead);
        }
        for (const Attribute& attribute : AttributesOf(node)) {
            const SrcAttribute* old = nullptr;
            for (const SrcAttribute& candidate : src.attributes)
                if (candidate.name == attribute.first)
                    old = &candidate;
            // Compares decoded values, so an unchanged attribute keeps its quotes, its references
            // and the space around '='.
            if (old && old->value == attribute.second) {
                Copy(old->lead, old->end);
                continue;
            }
            // Only the space before the name survives a changed value: a = '1' becomes a="2", with
            // double quotes, which is the quote Escape handles.
            if (old)
                Copy(old->lead, old->nameAt);
            else
                out += separator;
            out += attribute.first;
            out += "=\"";
            Escape(out, attribute.second, true);
            out += '"';
        }
        // Measured from the last attribute of the old text, even if that one is gone, so a closing
        // mark on its own line stays there.
        const size_t tail = src.attributes.empty() ? src.nameEnd : src.attributes.back().end;
        Copy(tail, src.closeAt);
    }

    // Children for an element the text wrote empty.
    void FirstChildren(const SrcNode& src, const std::vector<const xmlNode*>& children)
    {
        // Merge comes here only when text does not count, so a CDATA child is what can make the
        // content textual. For an a indented by two spaces with a unit of two, the children get
        // four and the end tag goes back to two.
        const std::string indent = IndentOf(src.begin);
        bool textual = false;
        for (const xmlNode* child : children)
            textual = textual || child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE;
        for (const xmlNode* child : children) {
            if (!textual)
                out += m_eol + indent + m_unit;
            WriteNew(child, indent + m_unit, textual);
        }
        if (!textual)
            out += m_eol + indent;
    }

    void Children(const SrcNode& src, const std::vector<const xmlNode*>& children,
                  const std::vector<const SrcNode*>& srcChildren)
    {
        // Exact matches first, then same name and id between them.
        std::vector<std::pair<size_t, size_t>> exact;
        // Needs both lists non-empty, which Merge has checked; the code below reads the first and
        // the last source child.
        CommonRun(
            0, srcChildren.size(), 0, children.size(),
            [&](size_t i, size_t j) { return srcChildren[i]->hash == m_doc.Hash(children[j]); }, exact);
        std::vector<std::pair<size_t, size_t>> pairs;
        size_t i0 = 0;
        size_t j0 = 0;
        // An end mark behind both lists, so the stretch after the last exact match goes through
        // the same loop as those between matches.
        exact.emplace_back(srcChildren.size(), children.size());
        // Built once beforehand, because CommonRun may compare each key many times.
        std::vector<std::string> keys(children.size());
        for (size_t j = 0; j < children.size(); ++j)
            keys[j] = KeyOf(children[j]);
        std::vector<std::string> srcKeys(srcChildren.size());
        for (size_t i = 0; i < srcChildren.size(); ++i)
            srcKeys[i] = KeyOf(*srcChildren[i]);
        // With A B C in the text and A, an edited B and C in the document, the exact matches are
        // (0, 0) and (2, 2). The stretch between them holds just B on both sides, and equal keys
        // pair them as (1, 1), so B is merged and not rewritten.
        for (const auto& [i1, j1] : exact) {
            CommonRun(
                i0, i1, j0, j1, [&](size_t i, size_t j) { return srcKeys[i] == keys[j]; }, pairs);
            // The end mark itself is not a pair and stays out.
            if (i1 < srcChildren.size())
                pairs.emplace_back(i1, j1);
            i0 = i1 + 1;
            j0 = j1 + 1;
        }

        // The space before each kept child is its own, so a child gone
        // takes the space before it; a new one takes the line break and
        // indentation of its siblings.
        std::string separator;
        bool lines = false;
        size_t previousEnd = src.contentBegin;
        std::vector<size_t> gapBegin(srcChildren.size());
        for (size_t i = 0; i < srcChildren.size(); ++i) {
            // A gap runs from the end of the previous child that counts, or from the start of the
            // content, to this child.
            gapBegin[i] = previousEnd;
            previousEnd = srcChildren[i]->end;
            const std::string_view gap = m_src.substr(gapBegin[i], srcChildren[i]->begin - gapBegin[i]);
            // The first gap with a line break gives the model for new children. Breaks follow the
            // file's line end, and the indentation is that of the child behind the gap.
            if (!lines && gap.find('\n') != std::string_view::npos) {
                lines = true;
                separator = m_eol + IndentOf(srcChildren[i]->begin);
            }
        }
        const std::string indent = lines ? separator.substr(m_eol.size()) : IndentOf(src.begin) + m_unit;
        // Children that share one line are set apart by what stands before the first of them,
        // which may be nothing.
        if (!lines && IsBlank(m_src.substr(gapBegin[0], srcChildren[0]->begin - gapBegin[0])))
            separator = std::string(m_src.substr(gapBegin[0], srcChildren[0]->begin - gapBegin[0]));

        // Collected before anything is written: an element that moved under a new holder can be
        // met there before its old place in the list is reached.
        Spares spares;
        for (size_t i = 0, next = 0; i < srcChildren.size(); ++i) {
            // Works because pairs ascend, so one pass over both lists is enough.
            while (next < pairs.size() && pairs[next].first < i)
                ++next;
            if ((next == pairs.size() || pairs[next].first != i) && srcChildren[i]->kind == Kind::kElement)
                spares.push_back(srcChildren[i]);
        }
        size_t j = 0;
        // A second end mark, now for the writing loop, so that new children after the last kept
        // one are written as well.
        pairs.emplace_back(srcChildren.size(), children.size());
        for (const auto& [pi, pj] : pairs) {
            // Document children before the next pair are new at this place. Source children
            // without a pair are never copied here, so they vanish together with their gap.
            for (; j < pj; ++j) {
                out += separator;
                WriteNew(children[j], indent, lines ? NewOnOneLine(children[j], srcChildren) : true, &spares);
            }
            if (pi == srcChildren.size())
                break;
            Copy(gapBegin[pi], srcChildren[pi]->begin);
            Merge(children[pj], *srcChildren[pi]);
            j = pj + 1;
        }
        // What stands after the last old child, normally the break before the end tag, is kept
        // even if that child is gone, so the end tag stays on its line.
        Copy(srcChildren.back()->end, src.endTagBegin);
    }

    // A new element goes on one line when the siblings of its name do.
    bool NewOnOneLine(const xmlNode* node, const std::vector<const SrcNode*>& srcChildren) const
    {
        // The first sibling of that name with content decides. Empty ones are passed over because
        // they say nothing about how children are laid out; with no model the children get their
        // own lines.
        if (node->type != XML_ELEMENT_NODE)
            return true;
        const std::string name = QualifiedName(node->name, node->ns);
        for (const SrcNode* child : srcChildren)
            if (child->kind == Kind::kElement && child->name == name && !child->children.empty())
                return OnOneLine(*child);
        return false;
    }

    void IndexEarlier(const SrcNode& node, int depth)
    {
        if (node.kind != Kind::kElement || depth > kMaxDepth)
            return;
        // emplace keeps the first entry, so among equal elements the one that comes first in the
        // earlier text supplies the layout.
        m_earlierElements.emplace(node.hash, &node);
        for (const SrcNode& child : node.children)
            IndexEarlier(child, depth + 1);
    }

    // Writes node as the earlier text wrote it, when it did, moved to indent.
    bool WroteEarlier(const xmlNode* node, const std::string& indent)
    {
        // The entry is not used up, unlike a spare, so several equal elements can take the same
        // earlier form.
        if (!m_earlier || node->type != XML_ELEMENT_NODE)
            return false;
        auto found = m_earlierElements.find(m_doc.Hash(node));
        if (found == m_earlierElements.end())
            return false;
        const std::string_view text = m_earlier->Text();
        // The old indentation has to be measured in the earlier text, since the offsets of its
        // nodes mean nothing in m_src.
        CopyMoved(text, *found->second, IndentOf(text, found->second->begin), indent);
        return true;
    }

    std::string_view m_src;
    DocSide& m_doc;
    const Reader* m_earlier = nullptr;
    std::unordered_map<uint64_t, const SrcNode*> m_earlierElements;
    std::string m_eol = "\n";
    std::string m_unit = "  ";
};

// Whether the document's tree is the tree of text, as a reload sees it.
bool SameTree(const xmlDoc* document, DocSide& side, const std::string& text)
{
    // Null when the merged text is not well-formed or CyXmlReadMemory refuses it, which counts as
    // a different tree.
    xmlDoc* parsed = CyXmlReadMemory(text.data(), int(text.size()), "keep-layout.xml");
    if (!parsed)
        return false;
    // A separate DocSide, because hashes are cached by node address and these nodes are released
    // below.
    DocSide other;
    bool same = true;
    const xmlNode* a = document->children;
    const xmlNode* b = parsed->children;
    // Covers the comments and instructions around the root as well, as they are top-level nodes of
    // the document.
    for (; same && a && b; a = a->next, b = b->next)
        same = side.Hash(a) == other.Hash(b);
    // Both lists must end together, or one has nodes the other lacks. The flags matter because two
    // nodes that cannot be hashed both give 0 and would look equal.
    same = same && !a && !b && !side.failed && !other.failed;
    xmlFreeDoc(parsed);
    return same;
}

}  // namespace cy_keep_layout

using namespace cy_keep_layout;

// Returns 1 with the merged text in out, or 0 with out untouched, since out is set only after the
// last check has passed.
int CyXml_SaveKeepingLayout(const Cy_XmlDoc& document, const char* previous, size_t length, Cy_XString& out,
                            const char* earlier, size_t earlierLength)
{
    const xmlDoc* doc = document.GetDocument();
    const xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
    // The length is limited because text lengths are handed on as int.
    if (!root || !previous || length == 0 || length > size_t(INT32_MAX))
        return 0;
    std::string_view text(previous, length);
    // A byte order mark is cut off before reading, so all offsets count from behind it. It is not
    // written to the result either.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    Reader reader(text);
    if (!reader.Read())
        return 0;

    // The declaration as the writer gives it.
    Cy_XString plain;
    // This full save is made only for its first line; everything after the declaration is
    // discarded.
    if (!document.SaveXML(plain, Cy_XString("utf-8"), 1))
        return 0;
    const std::string_view saved(plain.GetString(), size_t(plain.GetLength()));
    if (saved.substr(0, 5) != "<?xml")
        return 0;
    const size_t declarationEnd = saved.find("?>");
    if (declarationEnd == std::string_view::npos)
        return 0;

    // Comments and instructions around the root must be the text's.
    DocSide side;
    // Walks the top-level nodes while index counts the root too. With a comment, the root and a
    // comment, the last node has index 2 and is compared with misc[1].
    size_t index = 0;
    for (const xmlNode* node = doc->children; node; node = node->next, ++index) {
        if (node == root) {
            if (index != reader.rootIndex)
                return 0;
            continue;
        }
        const size_t at = index < reader.rootIndex ? index : index - 1;
        if (at >= reader.misc.size() || side.Hash(node) != reader.misc[at].hash)
            return 0;
    }
    // The count has to be all of misc plus the root; this notices a trailing comment that the
    // document no longer has.
    if (index != reader.misc.size() + 1)
        return 0;

    Merger merger(reader, side);
    std::string_view earlierText(earlier ? earlier : "", earlier ? earlierLength : 0);
    if (earlierText.substr(0, 3) == "\xEF\xBB\xBF")
        earlierText.remove_prefix(3);
    Reader earlierReader(earlierText);
    // An earlier text that is missing, too long or unreadable is simply not used. It only improves
    // the layout and does not make the save fail.
    if (!earlierText.empty() && earlierText.size() <= size_t(INT32_MAX) && earlierReader.Read())
        merger.SetEarlier(&earlierReader);
    merger.out.assign(saved.substr(0, declarationEnd + 2));
    // Without an old declaration there is no line break after it to copy, so one is added in the
    // style of the text's first line. Otherwise the copy below brings the break along.
    if (reader.declarationEnd == 0) {
        const size_t line = text.find('\n');
        merger.out += line != std::string_view::npos && line > 0 && text[line - 1] == '\r' ? "\r\n" : "\n";
    }
    // Everything before the root, comments and blank lines included, is copied as it is; the loop
    // above has shown that these nodes are unchanged.
    merger.Copy(reader.declarationEnd, reader.root.begin);
    merger.Merge(root, reader.root);
    // The last line ends as the file's lines do, also when the file's did not.
    const std::string_view tail = text.substr(reader.root.end);
    if (tail.find('\n') == std::string_view::npos)
        merger.out += merger.LineEnd();
    merger.Copy(reader.root.end, text.size());
    // The flags are tested first, as they cost nothing. Then the result is parsed again and
    // compared with the document, so a slip in matching or layout ends in 0 and not in a text with
    // another meaning.
    if (merger.failed || side.failed || !SameTree(doc, side, merger.out))
        return 0;
    out.Set(merger.out.c_str(), int(merger.out.size()));
    return 1;
}
