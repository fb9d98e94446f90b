// The element lookups the collector and the export model share: project
// XML names its elements in any case.
#pragma once

#include "lumide/project/model/lookup/ProjectXml.h"

#include <libxml/tree.h>

namespace lumide::build {

// The first element child of that name in any case, or null.
inline _xmlNode* FirstChildNoCase(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (project::IsElementNamedNoCase(child, name))
            return child;
    return nullptr;
}

}  // namespace lumide::build
