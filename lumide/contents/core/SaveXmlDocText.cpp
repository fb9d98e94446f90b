// The indented text of an element, through the engine's XML writer.
#include "lumide/contents/core/SaveXmlDocText.h"

#include "lumbase/xml/Cy_XmlNode.h"

namespace lumide::contents {

std::string SaveXmlDocText(_xmlNode* element)
{
    Cy_XString text;
    if (!element || !Cy_XmlNode(element).SaveXML_NODECL(text, 1))
        return std::string();
    return std::string(text.GetString(), size_t(text.GetLength()));
}

}  // namespace lumide::contents
