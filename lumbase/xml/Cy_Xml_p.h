// Helpers shared by the XML document wrapper, its cursors and the binary
// XML form (private to lumbase).
//
// Text crosses between the engine and libxml2 here: the engine writes each
// UTF-16 code unit as its own 1- to 3-byte sequence (surrogate halves apart),
// libxml2 takes and gives standard UTF-8. Engine text going into the tree
// passes through XmlText; whole texts coming out (saved documents, error
// messages) are taken back with Cy_XString::ConvertCodePageFrom(..., 65001).
#pragma once

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XString.h"

#include <libxml/tree.h>

#include <cstring>

namespace lum {

// Engine text handed to libxml2 as standard UTF-8: the text itself when it
// holds no surrogate pair, else a converted copy that lives as long as this.
class XmlText {
public:
    explicit XmlText(const char* text)
    {
        if (!text)
            return;
        const int n = int(std::strlen(text));
        m_text = text;
        if (!CyHasSurrogatePairs(text, n))
            return;
        if (char* dst = m_converted.SetDataLength(n)) {
            m_converted.SetDataLength(CyXCharsToUtf8(dst, text, n));
            m_text = m_converted.GetString();
        }
    }
    XmlText(const XmlText&) = delete;
    XmlText& operator=(const XmlText&) = delete;

    // Null for a null text.
    const xmlChar* Get() const { return reinterpret_cast<const xmlChar*>(m_text); }

private:
    const char* m_text = nullptr;
    Cy_AString m_converted;
};

inline bool IsElement(const xmlNode* node)
{
    return node && node->type == XML_ELEMENT_NODE;
}

// The children a walk may enter. An entity reference's child pointer leads to
// the entity declaration it shares with every other reference (a walk into it
// would visit the entity's content once per reference), and a DTD's children
// are declarations, not document content.
inline xmlNode* WalkableChildren(const xmlNode* node)
{
    return node && node->type != XML_ENTITY_REF_NODE && node->type != XML_DTD_NODE ? node->children : nullptr;
}

// The text of an attribute's value without expanding entities: the single
// text child as it stands (the usual case), else the concatenated contents,
// an entity reference giving its declared replacement text once. "" when the
// attribute has no value.
inline const char* XmlAttrValue(const xmlAttr* attr, Cy_XString& scratch)
{
    const xmlNode* first = attr ? attr->children : nullptr;
    if (!first)
        return "";
    if (!first->next)
        return first->content ? reinterpret_cast<const char*>(first->content) : "";
    scratch.Release();
    for (const xmlNode* part = first; part; part = part->next)
        if (part->content)
            scratch += reinterpret_cast<const char*>(part->content);
    return scratch.GetString();
}

// The document, or node's subtree when node is given, as text without an XML
// declaration (Cy_XmlDoc and Cy_XmlNode SaveXML_NODECL).
int XmlSaveNoDecl(Cy_XString& out, const Cy_XString& encoding, int format, xmlDoc* doc, xmlNode* node);

}  // namespace lum
