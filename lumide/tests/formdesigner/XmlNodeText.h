// An element as the XML library writes it, unformatted, for tests that
// compare the bytes an edit left in a form definition.
#pragma once

#include <libxml/tree.h>

#include <string>

namespace formdesigner_test {

inline std::string NodeText(_xmlNode* node)
{
    if (!node)
        return "";
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, node->doc, node, 0, 0);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return text;
}

}  // namespace formdesigner_test
