// The libxml2 pieces the launchers' XML files share: a document that frees
// itself, names as libxml2 takes them, and the element test by name.
#pragma once

#include <libxml/tree.h>

#include <cstring>
#include <memory>

namespace cy_qj {

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

inline const xmlChar* X(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

// True when node is an element named name.
inline bool Named(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

}  // namespace cy_qj
