// The object of a document type declaration (libxml2's DTD node).
#pragma once

#include "lumengine/xml/dom/Cy_DomNode.h"

namespace lumrt {

class LUMRT_API Cy_DomDocumentType : public Cy_DomNode {
public:
    using Cy_DomNode::Cy_DomNode;
};

}  // namespace lumrt
