// An element's text as the contents editors show and exchange it: its
// subtree, indented, UTF-8, without an XML declaration.
#pragma once

#include <string>

struct _xmlNode;

namespace lumide::contents {

// Empty for no element or one the XML library cannot write.
std::string SaveXmlDocText(_xmlNode* element);

}  // namespace lumide::contents
