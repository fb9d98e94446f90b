// Content edits on the UTF-8 bytes of a content node.
#include "lumengine/xml/dom/Cy_DomContentNode.h"

#include "xml/dom/Cy_DomLifetime_p.h"
#include "xml/dom/Cy_DomText_p.h"

#include <libxml/tree.h>

#include <string>

namespace lumrt {

using namespace domtext;

namespace {

bool IsContent(const xmlNode* node)
{
    return node && (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE ||
                    node->type == XML_PI_NODE || node->type == XML_COMMENT_NODE);
}

std::string Bytes(const xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    std::string out = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return out;
}

void Store(xmlNodePtr node, const std::string& content)
{
    xmlNodeSetContentLen(node, reinterpret_cast<const xmlChar*>(content.data()), int(content.size()));
}

// The content when offset lies inside it (and count, when asked, is
// positive), with count cut to what follows the offset.
bool Range(const xmlNode* node, int offset, int* count, std::string& content)
{
    if (!IsContent(node))
        return false;
    content = Bytes(node);
    if (offset < 0 || size_t(offset) >= content.size())
        return false;
    if (count) {
        if (*count <= 0)
            return false;
        *count = int(std::min<size_t>(size_t(*count), content.size() - size_t(offset)));
    }
    return true;
}

}  // namespace

long Cy_DomContentNode::GetContentLength() const
{
    return GetNode() ? long(GetNodeValue().GetLength()) : 0;
}

int Cy_DomContentNode::AppendData(const Cy_XString& text)
{
    xmlNodePtr node = GetNode();
    const Utf8 more(text);
    if (!IsContent(node) || !more.present)
        return -1;
    Store(node, Bytes(node) + more.bytes);
    return 0;
}

int Cy_DomContentNode::DeleteData(int offset, int count)
{
    xmlNodePtr node = GetNode();
    std::string content;
    if (!Range(node, offset, &count, content))
        return -1;
    Store(node, content.erase(size_t(offset), size_t(count)));
    return 0;
}

int Cy_DomContentNode::InsertData(int offset, const Cy_XString& text)
{
    xmlNodePtr node = GetNode();
    std::string content;
    if (!Range(node, offset, nullptr, content))
        return -1;
    Store(node, content.insert(size_t(offset), Utf8(text).bytes));
    return 0;
}

int Cy_DomContentNode::ReplaceData(int offset, int count, const Cy_XString& text)
{
    xmlNodePtr node = GetNode();
    std::string content;
    if (!Range(node, offset, &count, content))
        return -1;
    Store(node, content.replace(size_t(offset), size_t(count), Utf8(text).bytes));
    return 0;
}

Cy_DomContentNode* Cy_DomContentNode::SplitText(int offset)
{
    xmlNodePtr node = GetNode();
    std::string content;
    if (!node || (node->type != XML_TEXT_NODE && node->type != XML_CDATA_SECTION_NODE) ||
        !Range(node, offset, nullptr, content))
        return nullptr;
    xmlNodePtr rest = xmlNewDocTextLen(node->doc, reinterpret_cast<const xmlChar*>(content.data()) + offset,
                                       int(content.size()) - offset);
    if (!rest)
        return nullptr;
    dom::Watch(rest);
    Store(node, content.substr(0, size_t(offset)));
    return new Cy_DomContentNode(rest);
}

}  // namespace lumrt
