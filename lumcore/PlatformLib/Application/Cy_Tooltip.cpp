// The application's tooltip popup: place, size and text.
#include "lumcore/PlatformLib/Application/Cy_Tooltip.h"

namespace {

constexpr int32_t kCellWidth = 7;
constexpr int32_t kCellHeight = 14;
// Default padding and margin, 2 pixels on each side.
constexpr int32_t kFrame = 4;

}  // namespace

CY_IMPLEMENT_TYPE(Cy_Tooltip, Cy_Component, "Cy_Tooltip")

Cy_Tooltip::~Cy_Tooltip() = default;

const char* Cy_Tooltip::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_Tooltip::SetTooltipComp(Cy_Component* component)
{
    m_component = component;
    return 0;
}

int32_t Cy_Tooltip::SetTooltipText(const Cy_XString& text)
{
    if (text.Compare(m_text.GetString()) != 0)
        m_text = text;
    return 0;
}

Cy_Rect Cy_Tooltip::GetTooltipRect(const Cy_XString& text) const
{
    const int32_t units = int32_t(text.GetLengthW());
    return Cy_Rect(0, 0, kFrame + units * kCellWidth, kFrame + (units > 0 ? kCellHeight : 0));
}

int32_t Cy_Tooltip::FitToText(int keepWidth)
{
    const Cy_Rect size = GetTooltipRect(m_text);
    if (!keepWidth)
        m_width = size.right;
    m_height = size.bottom;
    return 0;
}

int32_t Cy_Tooltip::FitToRect(const Cy_Rect& target, Cy_Point& position, int)
{
    const Cy_Rect size = GetTooltipRect(m_text);
    m_width = size.right;
    m_height = size.bottom;
    position = Cy_Point(target.left, target.top);
    return 0;
}

int32_t Cy_Tooltip::Show(int x, int y)
{
    m_position = Cy_Point(x, y);
    m_shown = 1;
    return 0;
}

int32_t Cy_Tooltip::Hide()
{
    m_shown = 0;
    return 0;
}

Cy_Rect Cy_Tooltip::GetPopupRect() const
{
    return Cy_Rect(m_position.x, m_position.y, m_position.x + m_width, m_position.y + m_height);
}
