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

namespace {

int StoreChanged(int32_t& field, int32_t value)
{
    if (field == value)
        return 0;
    field = value;
    return 1;
}

}  // namespace

int Cy_SGTextNode::SetText(const Cy_XString& text, int32_t decorated)
{
    const int flag = StoreChanged(m_decorated, decorated);
    return CySetText(m_text, text) | flag;
}

int Cy_SGTextNode::SetFont(const Cy_VGFontInfo& font)
{
    return CySetFont(m_font, font);
}

int Cy_SGTextNode::SetColour(Cy_Colorref colour)
{
    if (m_colour == colour)
        return 0;
    m_colour = colour;
    return 1;
}

int Cy_SGTextNode::SetAlign(int32_t align)
{
    return StoreChanged(m_align, align);
}

int Cy_SGTextNode::SetWordWrap(int32_t wrap)
{
    return StoreChanged(m_wordWrap, wrap);
}

int Cy_SGTextNode::SetLineSpacing(int32_t spacing)
{
    return StoreChanged(m_lineSpacing, spacing);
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

int Cy_SGImageNode::SetAlign(int32_t align)
{
    return StoreChanged(m_align, align);
}

}  // namespace lumrt
