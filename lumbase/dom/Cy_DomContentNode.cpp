// Text, CDATA-section and comment node objects: reading and editing the
// character data of their libxml2 node in place, by byte offsets.
#include "lumbase/dom/Cy_DomContentNode.h"

#include "dom/Cy_Dom_p.h"
#include "lumbase/dom/Cy_DomDocument.h"
#include "xml/Cy_Xml_p.h"

#include <libxml/tree.h>

#include <string>

using namespace lum::dom;

// Exposes the character data of text, CDATA and comment nodes to script and to C++ callers. Script
// calls arrive through the member tables at the method_ handlers, which check arguments, convert
// them and pass on to the data operations. The editing operations share one pattern: copy the
// node's content into a std::string, check the offset against its byte length, change the copy,
// and write it back whole through StoreContent. No text is cached in the object, so the libxml2
// node stays the one source of truth between calls.
CY_IMPLEMENT_TYPE(Cy_DomContentNode, Cy_DomNode, "DomContentNode")
CY_IMPLEMENT_TYPE(Cy_DomTextNode, Cy_DomContentNode, "DomTextNode")
CY_IMPLEMENT_TYPE(Cy_DomCDATASection, Cy_DomContentNode, "DomCDATASection")
CY_IMPLEMENT_TYPE(Cy_DomCommentNode, Cy_DomContentNode, "DomCommentNode")

namespace {

// These rows sit on the shared base, so the derived classes need none of their own. The length row
// names no setter, while data has both directions.
constexpr _MAP_OBJPROP_INFO kContentProps[] = {
    PropRow<&Cy_DomContentNode::get_data, &Cy_DomContentNode::set_data>("data", 561, "String", 0),
    PropRow<&Cy_DomContentNode::get_length>("length", 562, "Number", 0),
};

// One table per class: the same handlers under the class's own ids.
template <int32_t Base>
constexpr _MAP_OBJMETHOD_INFO kDataMethods[] = {
    MethodRow<&Cy_DomContentNode::method_appendData>("appendData", "appendData(string)", Base + 1, 1),
    MethodRow<&Cy_DomContentNode::method_deleteData>("deleteData", "deleteData(start, length)", Base + 2, 2),
    MethodRow<&Cy_DomContentNode::method_insertData>("insertData", "insertData(start, string)", Base + 3, 2),
    MethodRow<&Cy_DomContentNode::method_replaceData>("replaceData", "replaceData(start, length, string)",
                                                      Base + 4, 3),
    MethodRow<&Cy_DomContentNode::method_splitText>("splitText", "splitText(offset)", Base + 5, 1),
    MethodRow<&Cy_DomContentNode::method_substringData>("substringData", "substringData(start, length)",
                                                        Base + 6, 2),
};

// Written out instead of using kDataMethods because comments have no splitText. Id 5805 is left
// free so that substringData keeps the offset 6 it has in the 5600 and 5700 tables.
constexpr _MAP_OBJMETHOD_INFO kCommentMethods[] = {
    MethodRow<&Cy_DomContentNode::method_appendData>("appendData", "appendData(string)", 5801, 1),
    MethodRow<&Cy_DomContentNode::method_deleteData>("deleteData", "deleteData(start, length)", 5802, 2),
    MethodRow<&Cy_DomContentNode::method_insertData>("insertData", "insertData(start, string)", 5803, 2),
    MethodRow<&Cy_DomContentNode::method_replaceData>("replaceData", "replaceData(start, length, string)", 5804,
                                                      3),
    MethodRow<&Cy_DomContentNode::method_substringData>("substringData", "substringData(start, length)", 5806, 2),
};

// The stored text as bytes (standard UTF-8, as libxml2 keeps it).
std::string ContentBytes(xmlNode* node)
{
    // xmlNodeGetContent hands back an allocated copy that the caller must release with xmlFree. A
    // node without content gives null, which ends up as an empty string here.
    std::string bytes;
    if (xmlChar* content = xmlNodeGetContent(node)) {
        bytes = reinterpret_cast<const char*>(content);
        xmlFree(content);
    }
    return bytes;
}

// Brings script text into the encoding the node stores, so that it can be spliced into
// ContentBytes output byte for byte. A conversion that yields null counts as empty text.
std::string StandardBytes(const Cy_XString& text)
{
    lum::XmlText converted(text.GetString());
    const xmlChar* bytes = converted.Get();
    return bytes ? std::string(reinterpret_cast<const char*>(bytes)) : std::string();
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_DomContentNode, Cy_DomNode, kContentProps, {})
CY_IMPLEMENT_MEMBER_MAPS(Cy_DomTextNode, Cy_DomContentNode, {}, kDataMethods<5600>)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DomCDATASection, Cy_DomContentNode, {}, kDataMethods<5700>)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DomCommentNode, Cy_DomContentNode, {}, kCommentMethods)

const char* Cy_DomContentNode::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_DomTextNode::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_DomCDATASection::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_DomCommentNode::GetTypeName() const
{
    return _TypeName();
}

// The downcast is unchecked, so it relies on the type code handed to CyDomLookup; the lookups for
// CDATA and comment nodes work the same way.
Cy_DomTextNode* Cy_DomTextNode::FromXmlTextNode(xmlNode* node)
{
    return static_cast<Cy_DomTextNode*>(CyDomLookup(node, _TypeCode()));
}

Cy_DomCDATASection* Cy_DomCDATASection::FromXmlCDATANode(xmlNode* node)
{
    return static_cast<Cy_DomCDATASection*>(CyDomLookup(node, _TypeCode()));
}

Cy_DomCommentNode* Cy_DomCommentNode::FromXmlComment(xmlNode* node)
{
    return static_cast<Cy_DomCommentNode*>(CyDomLookup(node, _TypeCode()));
}

// --- data operations -----------------------------------------------------------------------------

bool Cy_DomContentNode::HoldsCharacterData() const
{
    if (!m_pNode)
        return false;
    switch (m_pNode->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    // Processing instructions pass as well, because libxml2 keeps their data in the same content
    // field as text and comments.
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
        return true;
    default:
        return false;
    }
}

// Callers check HoldsCharacterData first: on these node kinds libxml2 stores the bytes as they
// are, whereas on an element it would replace the children. The text must not point into the
// node's own content, which may be freed before the new bytes are copied; the callers pass a
// separate string.
void Cy_DomContentNode::StoreContent(const char* text, int length)
{
    xmlNodeSetContentLen(m_pNode, reinterpret_cast<const xmlChar*>(text), length);
}

// Goes through the node value and tests only for a bound node, not for its kind, unlike the
// byte-level edits below.
int Cy_DomContentNode::SetContentData(const Cy_XString& data)
{
    if (!m_pNode)
        return -1;
    SetNodeValue(data);
    return 0;
}

// Counts bytes, not characters: "né" has length 3, since é takes two bytes in UTF-8. Offsets in
// the other operations use the same measure.
int Cy_DomContentNode::GetContentLength() const
{
    if (!HoldsCharacterData())
        return 0;
    return static_cast<int>(ContentBytes(m_pNode).size());
}

// Empty data is refused with -1 rather than treated as a successful change of nothing.
int Cy_DomContentNode::AppendData(const Cy_XString& data)
{
    if (data.IsEmpty() || !HoldsCharacterData())
        return -1;
    const std::string content = ContentBytes(m_pNode) + StandardBytes(data);
    StoreContent(content.data(), static_cast<int>(content.size()));
    return content.empty() ? -1 : 0;
}

// An object without a node answers -1, but a node of a kind without character data answers 0 and
// is left alone.
int Cy_DomContentNode::DeleteData(int offset, int count)
{
    if (!m_pNode)
        return -1;
    if (!HoldsCharacterData())
        return 0;
    std::string content = ContentBytes(m_pNode);
    const int length = static_cast<int>(content.size());
    if (offset < 0 || offset >= length || count < 1)
        return -1;
    // Cuts the count at the end of the text. Comparing with length - offset avoids adding offset
    // and count, which could overflow. With 5 bytes, offset 3 and count 10, the count becomes 2.
    if (count > length - offset)
        count = length - offset;
    content.erase(static_cast<size_t>(offset), static_cast<size_t>(count));
    StoreContent(content.data(), static_cast<int>(content.size()));
    return 0;
}

// The offset must name an existing byte. In "abc", inserting "XY" at 1 gives "aXYbc", while offset
// 3 is refused; text for the end goes through AppendData. Empty content therefore refuses every
// offset.
int Cy_DomContentNode::InsertData(int offset, const Cy_XString& data)
{
    if (!HoldsCharacterData())
        return -1;
    std::string content = ContentBytes(m_pNode);
    if (offset < 0 || offset >= static_cast<int>(content.size()))
        return -1;
    content.insert(static_cast<size_t>(offset), StandardBytes(data));
    StoreContent(content.data(), static_cast<int>(content.size()));
    return content.empty() ? -1 : 0;
}

// The new text may be shorter or longer than the range it replaces; empty data simply removes the
// range. A count of zero is refused, so this cannot serve as an insertion.
int Cy_DomContentNode::ReplaceData(int offset, int count, const Cy_XString& data)
{
    if (!HoldsCharacterData())
        return -1;
    std::string content = ContentBytes(m_pNode);
    const int length = static_cast<int>(content.size());
    if (offset < 0 || offset >= length || count <= 0)
        return -1;
    if (count > length - offset)
        count = length - offset;
    content.replace(static_cast<size_t>(offset), static_cast<size_t>(count), StandardBytes(data));
    StoreContent(content.data(), static_cast<int>(content.size()));
    return 0;
}

// Refusals give the null string, with no separate error code. A count past the end is shortened,
// so "hello" from 3 with count 9 gives "lo".
Cy_XString Cy_DomContentNode::SubStringData(int offset, int count) const
{
    if (!HoldsCharacterData())
        return Cy_XString::_CyNullString;
    const std::string content = ContentBytes(m_pNode);
    const int length = static_cast<int>(content.size());
    if (offset < 0 || offset >= length || count <= 0)
        return Cy_XString::_CyNullString;
    if (count > length - offset)
        count = length - offset;
    const std::string part = content.substr(static_cast<size_t>(offset), static_cast<size_t>(count));
    return FromXml(reinterpret_cast<const xmlChar*>(part.c_str()));
}

Cy_DomContentNode* Cy_DomContentNode::SplitText(int)
{
    return nullptr;
}

// Needs an owning document, since the new node is created in it. The tail is copied and given its
// object before this node is changed, so a failure on the way leaves the original text whole.
Cy_DomContentNode* Cy_DomContentNode::SplitTextNode(int offset)
{
    if (!HoldsCharacterData() || !m_pNode->doc)
        return nullptr;
    const std::string content = ContentBytes(m_pNode);
    const int length = static_cast<int>(content.size());
    if (offset < 0 || offset >= length)
        return nullptr;
    const std::string tail = content.substr(static_cast<size_t>(offset));
    xmlNode* created = xmlNewDocTextLen(m_pNode->doc, reinterpret_cast<const xmlChar*>(tail.data()),
                                        static_cast<int>(tail.size()));
    if (!created)
        return nullptr;
    Cy_DomNode* object = FromXmlNode(created);
    if (!object || !object->IsInstanceOf(Cy_DomContentNode::_TypeCode())) {
        DomFreeDetached(created);
        return nullptr;
    }
    // Passing the full length is enough, because DeleteData cuts it to what follows the offset:
    // "hello" split at 2 asks to delete 5 bytes, loses 3 and keeps "he", while the new node holds
    // "llo".
    DeleteData(offset, length);
    return static_cast<Cy_DomContentNode*>(object);
}

Cy_DomContentNode* Cy_DomTextNode::SplitText(int offset)
{
    return SplitTextNode(offset);
}

// The tail comes back as a plain text node, not as another CDATA section, because SplitTextNode
// creates the same node kind for both classes.
Cy_DomContentNode* Cy_DomCDATASection::SplitText(int offset)
{
    return SplitTextNode(offset);
}

// --- script members ------------------------------------------------------------------------------

int32_t Cy_DomContentNode::get_data(Cy_Variant& out) const
{
    out.Set(GetContentData());
    return 0;
}

int32_t Cy_DomContentNode::set_data(const Cy_Variant& value)
{
    SetNodeValue(TextArg(value));
    return 0;
}

int32_t Cy_DomContentNode::get_length(Cy_Variant& out) const
{
    out.Set(static_cast<int32_t>(GetContentLength()));
    return 0;
}

// The answer of AppendData is dropped: script gets null and success even for a refused edit, and
// an error code arises only from the argument check. The delete, insert and replace handlers
// behave alike.
int32_t Cy_DomContentNode::method_appendData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    AppendData(TextArg(args[0]));
    result.SetNULL();
    return 0;
}

int32_t Cy_DomContentNode::method_deleteData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x3))
        return code;
    DeleteData(args[0].ToInt32(), args[1].ToInt32());
    result.SetNULL();
    return 0;
}

int32_t Cy_DomContentNode::method_insertData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x3))
        return code;
    InsertData(args[0].ToInt32(), TextArg(args[1]));
    result.SetNULL();
    return 0;
}

int32_t Cy_DomContentNode::method_replaceData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 3, 0x3))
        return code;
    // A missing third argument becomes an empty string, so a call with two arguments deletes the
    // range.
    ReplaceData(args[0].ToInt32(), args[1].ToInt32(), argc > 2 ? TextArg(args[2]) : Cy_XString());
    result.SetNULL();
    return 0;
}

int32_t Cy_DomContentNode::method_substringData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x3))
        return code;
    result.Set(SubStringData(args[0].ToInt32(), args[1].ToInt32()));
    return 0;
}

int32_t Cy_DomContentNode::method_splitText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    // SplitText is virtual, so this one body serves text and CDATA objects through their
    // overrides; the base version yields null.
    SetObjectOrNull(result, SplitText(args[0].ToInt32()));
    return 0;
}

int32_t Cy_DomTextNode::method_splitText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Cy_DomContentNode::method_splitText(args, argc, result);
}

int32_t Cy_DomCDATASection::method_splitText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Cy_DomContentNode::method_splitText(args, argc, result);
}
