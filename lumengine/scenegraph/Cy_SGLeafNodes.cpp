// The text and image nodes' state.
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"

#include "lumengine/scenegraph/Cy_SGServices.h"
#include "lumengine/text/Cy_TextContext.h"

namespace lumrt {

Cy_SGTextNode::~Cy_SGTextNode()
{
    delete m_textContext;
}

int Cy_SGTextNode::SetPadding(const int32_t (&padding)[4])
{
    return CySetBox(m_padding, padding);
}

int Cy_SGTextNode::SetText(const Cy_XString& text)
{
    return CySetText(m_text, text);
}

Cy_SGImageNode::~Cy_SGImageNode() = default;

}  // namespace lumrt
