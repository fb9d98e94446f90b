// Script files as XML documents (ScriptDocument.h).
#include "lumide/views/text/ScriptDocument.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <libxml/tree.h>

namespace lumide::views {

namespace {

constexpr char kScriptRoot[] = "Script";
constexpr char kScriptType[] = "vexlang5.0";

}  // namespace

std::optional<std::string> ReadScriptDocument(std::string_view bytes)
{
    // The loader takes its length as an int, so a size the cast below could not hold is refused
    // first.
    if (bytes.size() > size_t(INT32_MAX))
        return std::nullopt;
    Cy_XmlDoc document;
    _xmlNode* root = document.LoadXML(bytes.data(), int(bytes.size())) ? document.GetRootNode() : nullptr;
    if (root == nullptr || xmlStrcmp(root->name, BAD_CAST kScriptRoot) != 0)
        return std::nullopt;
    // The content is a separate allocation: it is copied into the string and then freed here,
    // while the root stays the document's. An empty root gives an empty string, not nullopt, so an
    // empty script still counts as read.
    xmlChar* content = xmlNodeGetContent(root);
    std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

bool WriteScriptDocument(const Cy_XString& script, Cy_XString& out)
{
    Cy_XmlDoc document;
    if (!document.CreateLibXml2())
        return false;
    _xmlNode* root = document.GetRootNode();
    xmlNodeSetName(root, BAD_CAST kScriptRoot);
    xmlSetProp(root, BAD_CAST "type", BAD_CAST kScriptType);
    // In a CDATA section the script's "<" and "&" stand unescaped. A null string is written as an
    // empty one.
    Cy_XmlNode(root).SetValue(script.GetString() ? script.GetString() : "", CY_XML_VALUE_CDATA);
    return document.SaveXML(out, Cy_XString(), 1) != 0;
}

}  // namespace lumide::views
