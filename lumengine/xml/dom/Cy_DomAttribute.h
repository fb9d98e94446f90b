// The attribute object; its value is read and set through Cy_DomNode.
#pragma once

#include "lumengine/xml/dom/Cy_DomNode.h"

namespace lumrt {

class LUMRT_API Cy_DomAttribute : public Cy_DomNode {
public:
    using Cy_DomNode::Cy_DomNode;
};

}  // namespace lumrt
