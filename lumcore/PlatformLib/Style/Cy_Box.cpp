// Margin and padding values.
#include "lumcore/PlatformLib/Style/Cy_Box.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumbase/value/Cy_Variant.h"

CY_IMPLEMENT_STYLE_VALUE(Cy_Margin, Cy_BoxValue)
CY_IMPLEMENT_STYLE_VALUE(Cy_Padding, Cy_BoxValue)

namespace {

constexpr _MAP_OBJPROP_INFO kBoxRows[] = {
    CyStylePropRow<&Cy_BoxValue::get_top, &Cy_BoxValue::set_top>("top", 0, nullptr, "", "top Property"),
    CyStylePropRow<&Cy_BoxValue::get_right, &Cy_BoxValue::set_right>("right", 0, nullptr, "", "right Property"),
    CyStylePropRow<&Cy_BoxValue::get_bottom, &Cy_BoxValue::set_bottom>("bottom", 0, nullptr, "", "bottom Property"),
    CyStylePropRow<&Cy_BoxValue::get_left, &Cy_BoxValue::set_left>("left", 0, nullptr, "", "left Property"),
};

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

// Which part each side takes, by the number of parts (top, right, bottom,
// left), as in style sheets.
constexpr int kSpread[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Margin, Cy_PropertyValue_Interface, kBoxRows, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Padding, Cy_PropertyValue_Interface, kBoxRows, kNoMethods)

Cy_BoxValue::Cy_BoxValue(Cy_VisualObject* owner) : m_owner(owner)
{
    for (auto& side : m_sides)
        side = new Cy_Scalar;
}

Cy_BoxValue::~Cy_BoxValue() = default;

void Cy_BoxValue::OnDestroy()
{
    for (auto& side : m_sides)
        CyDropStylePart(side);
}

void Cy_BoxValue::Init()
{
    SetDefault();
}

void Cy_BoxValue::SetDefault()
{
    for (auto& side : m_sides)
        if (side)
            side->SetDefault();
}

int Cy_BoxValue::ChkDefault() const
{
    for (const auto& side : m_sides)
        if (side && !side->ChkDefault())
            return 0;
    return 1;
}

int32_t Cy_BoxValue::Load(const Cy_XString& text, const Cy_XString& separator)
{
    SetDefault();
    if (text.IsEmpty())
        return 0;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, true, true, parts);
    if (count < 1 || count > 4)
        return 0;
    for (int side = 0; side < 4; ++side)
        if (m_sides[side])
            m_sides[side]->Load(parts.GetAt(kSpread[count - 1][side]));
    return 0;
}

int32_t Cy_BoxValue::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    Cy_XString text;
    for (int side = 0; side < 4; ++side) {
        if (side > 0)
            text += separator;
        Cy_XString one;
        if (m_sides[side])
            m_sides[side]->Save(one);
        text += one.IsEmpty() ? Cy_XString("0") : one;
    }
    out = text;
    return 0;
}

Cy_Object* Cy_BoxValue::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

void Cy_BoxValue::Init(int top, int right, int bottom, int left)
{
    const int values[4] = {top, right, bottom, left};
    for (int side = 0; side < 4; ++side)
        if (m_sides[side])
            m_sides[side]->Init(values[side]);
}

void Cy_BoxValue::Init(const Cy_Rect& rect)
{
    Init(rect.top, rect.right, rect.bottom, rect.left);
}

int32_t Cy_BoxValue::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

void Cy_BoxValue::SetRedrawFlag(int kind)
{
    m_redrawKind = kind;
}

int32_t Cy_BoxValue::SetSide(int side, const Cy_Variant& value)
{
    Cy_Scalar* scalar = m_sides[side];
    if (!scalar || scalar->Load(CyStyleVariantText(value)) != 0)
        return CY_STYLE_E_BADVALUE;
    SubPropertyRedraw(SideRedrawKind());
    return 0;
}

int32_t Cy_BoxValue::get_top(Cy_Variant& out) const
{
    out.SetObject(m_sides[0], 0);
    return 0;
}

int32_t Cy_BoxValue::set_top(const Cy_Variant& value)
{
    return SetSide(0, value);
}

int32_t Cy_BoxValue::get_right(Cy_Variant& out) const
{
    out.SetObject(m_sides[1], 0);
    return 0;
}

int32_t Cy_BoxValue::set_right(const Cy_Variant& value)
{
    return SetSide(1, value);
}

int32_t Cy_BoxValue::get_bottom(Cy_Variant& out) const
{
    out.SetObject(m_sides[2], 0);
    return 0;
}

int32_t Cy_BoxValue::set_bottom(const Cy_Variant& value)
{
    return SetSide(2, value);
}

int32_t Cy_BoxValue::get_left(Cy_Variant& out) const
{
    out.SetObject(m_sides[3], 0);
    return 0;
}

int32_t Cy_BoxValue::set_left(const Cy_Variant& value)
{
    return SetSide(3, value);
}

Cy_Margin::Cy_Margin(Cy_VisualObject* owner) : Cy_BoxValue(owner) {}

Cy_Margin::~Cy_Margin() = default;

Cy_Padding::Cy_Padding(Cy_VisualObject* owner) : Cy_BoxValue(owner) {}

Cy_Padding::~Cy_Padding() = default;
