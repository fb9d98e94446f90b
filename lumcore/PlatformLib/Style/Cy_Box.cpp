// Margin and padding values.
#include "lumcore/PlatformLib/Style/Cy_Box.h"


#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

CY_IMPLEMENT_STYLE_VALUE(Cy_Margin, Cy_BoxValue)
CY_IMPLEMENT_STYLE_VALUE(Cy_Padding, Cy_BoxValue)

namespace {

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

// Which part each side takes, by the number of parts (top, right, bottom,
// left), as in style sheets.
constexpr int kSpread[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};

}  // namespace

// Margin and padding share one table: each side is handed out as its
// number and loaded from a text.

template <>
struct Cy_ScriptTable<Cy_BoxValue> {
    using B = Cy_BoxValue;
    template <int Side>
    static constexpr _MAP_OBJPROP_INFO SideRow(const char* name, const char* helpText)
    {
        return CyStylePropRow<CyReadMember<CyField<&B::m_sides, Side>>, CyWrite<&B::SetSide, Side>>(name, 0, nullptr,
                                                                                                    "", helpText);
    }
    static const _MAP_OBJPROP_INFO properties[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_BoxValue>::properties[4] = {
    SideRow<0>("top", "top Property"),
    SideRow<1>("right", "right Property"),
    SideRow<2>("bottom", "bottom Property"),
    SideRow<3>("left", "left Property"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Margin, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_BoxValue>::properties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Padding, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_BoxValue>::properties, kNoMethods)

Cy_BoxValue::Cy_BoxValue(Cy_Object* owner) : m_owner(owner)
{
    for (auto& side : m_sides)
        side = new Cy_Scalar;
}

Cy_BoxValue::~Cy_BoxValue() = default;

void Cy_BoxValue::OnDestroy()
{
    for (auto& side : m_sides)
        CyDropStylePart(side);
    CyNoteStyleValueChange();
}

void Cy_BoxValue::Init()
{
    SetDefault();
}

void Cy_BoxValue::ResetSides()
{
    for (auto& side : m_sides)
        if (side)
            side->SetDefault();
}

void Cy_BoxValue::SetDefault()
{
    ResetSides();
    CyNoteStyleValueChange();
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
    const Cy_StyleValueWrite write;
    ResetSides();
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
    CyNoteStyleValueChange();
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
    if (m_redrawKind == kind)
        return;
    m_redrawKind = kind;
    CyNoteStyleValueChange();
}

// The notice to the owner moves the era; a side that rejects a text may
// still have been emptied by it, so that road moves it too.
int32_t Cy_BoxValue::SetSide(int side, const Cy_Variant& value)
{
    Cy_Scalar* scalar = m_sides[side];
    if (!scalar)
        return CY_STYLE_E_BADVALUE;
    if (scalar->Load(CyStyleVariantText(value)) != 0) {
        CyNoteStyleValueChange();
        return CY_STYLE_E_BADVALUE;
    }
    SubPropertyRedraw(SideRedrawKind());
    return 0;
}

Cy_Margin::Cy_Margin(Cy_Object* owner) : Cy_BoxValue(owner) {}

Cy_Margin::~Cy_Margin() = default;

Cy_Padding::Cy_Padding(Cy_Object* owner) : Cy_BoxValue(owner) {}

Cy_Padding::~Cy_Padding() = default;

CY_PUBLISH_CLASS(Style, 21, "Margin", Cy_Margin, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 22, "Padding", Cy_Padding, 0x11, CY_CLASSGROUP_STYLEVALUE)
