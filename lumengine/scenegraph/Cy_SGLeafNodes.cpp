// The text and image nodes' state.
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"

#include "lumengine/scenegraph/Cy_SGImageFrameCommand.h"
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

Cy_SGImageNode::~Cy_SGImageNode()
{
    StopAnimation();
}

void Cy_SGImageNode::StopAnimation()
{
    delete m_animation;
    m_animation = nullptr;
}

int Cy_SGImageNode::SetImage(Cy_ImageObject* image)
{
    if (m_image.Get() == image)
        return 0;
    StopAnimation();
    m_image = image;
    m_frame = 0;
    return 1;
}

const Cy_ImageAnimator* Cy_SGImageNode::GetAnimator() const
{
    return m_animation ? &m_animation->animator : nullptr;
}

}  // namespace lumrt
