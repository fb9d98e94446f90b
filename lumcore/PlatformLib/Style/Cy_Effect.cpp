// Blur, glow, shadow and stroke values.
#include "lumcore/PlatformLib/Style/Cy_Effect.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_PenObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

const Cy_StyleEnumInfo g_Enum_ShadowType{{"outer", 1, 0}};
const Cy_StyleEnumInfo g_Enum_StrokeType{{"none", 6, 0},       {"solid", 1, 0},  {"dashed", 2, 0}, {"dashdot", 3, 0},
                                         {"dashdotdot", 4, 0}, {"dotted", 5, 0}, {"custom", 7, 1}};

CY_IMPLEMENT_STYLE_VALUE(Cy_Blur, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Glow, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Shadow, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Stroke, Cy_PropertyValue_Interface)

namespace {

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

const Cy_XString kBlank(" ");
const Cy_XString kComma(",");

// Texts written before strokes had their own keywords name the pen's
// styles ("dash 1 #000000"): a word of the pen's table sets the stroke
// style of the same value, which then prints with the stroke's keyword.
bool LoadPenStyleWord(Cy_Enum& style, const Cy_XString& token)
{
    const int value = token.IsEmpty() ? -1 : g_Enum_PenStyle.ConvToValue(token.GetString(), -1);
    return value >= 0 && style.SetEnum(value) >= 0;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Blur> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Blur>::properties[1] = {
    CyStylePropRow<CyReadMember<&Cy_Blur::m_factor>, &Cy_Blur::set_factor>("factor", 0, &g_Unit_Blur, "0",
                                                                           "Factor Property"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Blur, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Blur>::properties, kNoMethods)

template <>
struct Cy_ScriptTable<Cy_Glow> {
    static const _MAP_OBJPROP_INFO properties[2];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Glow>::properties[2] = {
    CyStylePropRow<CyReadMember<&Cy_Glow::m_color>, &Cy_Glow::set_color>("color", 9, nullptr, "", "Color Property"),
    CyStylePropRow<CyReadMember<&Cy_Glow::m_factor>, &Cy_Glow::set_factor>("factor", 0, &g_Unit_Glow, "0",
                                                                           "Factor Property"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Glow, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Glow>::properties, kNoMethods)

template <>
struct Cy_ScriptTable<Cy_Shadow> {
    static const _MAP_OBJPROP_INFO properties[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Shadow>::properties[4] = {
    CyStylePropRow<CyReadMember<&Cy_Shadow::m_type>, &Cy_Shadow::set_type>("type", 21, &g_Enum_ShadowType, "0",
                                                                           "type Property"),
    CyStylePropRow<CyReadMember<&Cy_Shadow::m_color>, &Cy_Shadow::set_color>("color", 9, nullptr, "", "Color Property"),
    CyStylePropRow<CyReadMember<&Cy_Shadow::m_offset>, &Cy_Shadow::set_offset>("offset", 41, &g_Unit_ShadowOffset, "",
                                                                               "Offset Property"),
    CyStylePropRow<CyReadMember<&Cy_Shadow::m_factor>, &Cy_Shadow::set_factor>("factor", 0, &g_Unit_Shadow, "0",
                                                                               "Factor Property"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Shadow, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Shadow>::properties, kNoMethods)

template <>
struct Cy_ScriptTable<Cy_Stroke> {
    static const _MAP_OBJPROP_INFO properties[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Stroke>::properties[4] = {
    CyStylePropRow<CyReadMember<&Cy_Stroke::m_style>, &Cy_Stroke::set_style>("style", 21, &g_Enum_StrokeType, "",
                                                                             "style Property"),
    CyStylePropRow<CyReadMember<&Cy_Stroke::m_width>, &Cy_Stroke::set_width>("width", 100, &g_Unit_Size, "",
                                                                             "width Property"),
    CyStylePropRow<CyReadMember<&Cy_Stroke::m_color>, &Cy_Stroke::set_color>("color", 9, nullptr, "", "color Property"),
    CyStylePropRow<CyReadMember<&Cy_Stroke::m_antialias>, &Cy_Stroke::set_antialiasing>("antialiasing", 2, nullptr, "",
                                                                                        "Antialiasing Property"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Stroke, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Stroke>::properties, kNoMethods)

// --- Cy_EffectValue -------------------------------------------------------------------

Cy_EffectValue::Cy_EffectValue(Cy_VisualObject* owner) : m_owner(Cy_ComponentLookup::Get().VisualAsObject(owner)) {}

Cy_Object* Cy_EffectValue::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

void Cy_EffectValue::Init(const Cy_XString& text)
{
    Load(text, kBlank);
}

int32_t Cy_EffectValue::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

int32_t Cy_EffectValue::SetPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value, Apply apply,
                                const char* separator)
{
    // A rejected text leaves the part reset: a change as well.
    const Cy_StyleValueWrite write;
    const Cy_XString text = CyStyleVariantText(value);
    const int32_t result = separator ? part->Load(text, Cy_XString(separator)) : part->Load(text);
    if (result != 0)
        return CY_STYLE_E_BADVALUE;
    if (apply == Apply::None)
        return 0;
    SubPropertyRedraw(1);
    using Effect = Cy_ComponentLookup::CanvasEffect;
    Cy_ComponentLookup::Get().ApplyCanvasEffect(m_owner, apply == Apply::Blur   ? Effect::Blur
                                                         : apply == Apply::Glow ? Effect::Glow
                                                                                : Effect::Shadow);
    SubPropertyRedraw(1);
    return 0;
}

// --- Cy_Blur -----------------------------------------------------------------------

Cy_Blur::Cy_Blur(Cy_VisualObject* owner) : Cy_EffectValue(owner), m_factor(new Cy_Scalar) {}

Cy_Blur::~Cy_Blur() = default;

void Cy_Blur::OnDestroy()
{
    CyDropStylePart(m_factor);
    CyNoteStyleValueChange();
}

void Cy_Blur::SetDefault()
{
    ResetParts();
    CyNoteStyleValueChange();
}

void Cy_Blur::ResetParts()
{
    if (m_factor)
        m_factor->SetDefault();
}

int Cy_Blur::ChkDefault() const
{
    return !m_factor || m_factor->ChkDefault() ? 1 : 0;
}

int32_t Cy_Blur::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    ResetParts();
    if (text.IsEmpty() || !m_factor)
        return -1;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, true, true, parts);
    if (count == 0)
        return -1;
    if (count == 1) {
        m_factor->Load(parts.GetAt(0));
        if (GetFactorInt() < 0)
            m_factor->Init(0);
    }
    return 0;
}

int32_t Cy_Blur::Save(Cy_XString& out, const Cy_XString&) const
{
    out = "";
    if (!ChkDefault())
        m_factor->Save(out);
    return 0;
}

int32_t Cy_Blur::GetFactorInt() const
{
    return m_factor ? CyStyleNumberInt(m_factor->GetValue()) : 0;
}

int32_t Cy_Blur::set_factor(const Cy_Variant& value)
{
    return m_factor ? SetPart(m_factor, value, Apply::Blur) : CY_STYLE_E_BADVALUE;
}

// --- Cy_Glow -----------------------------------------------------------------------

Cy_Glow::Cy_Glow(Cy_VisualObject* owner)
    : Cy_EffectValue(owner), m_factor(new Cy_Scalar), m_color(new Cy_Color)
{
}

Cy_Glow::~Cy_Glow() = default;

void Cy_Glow::OnDestroy()
{
    CyDropStylePart(m_factor);
    CyDropStylePart(m_color);
    CyNoteStyleValueChange();
}

void Cy_Glow::SetDefault()
{
    ResetParts();
    CyNoteStyleValueChange();
}

void Cy_Glow::ResetParts()
{
    if (m_color)
        m_color->SetDefault();
    if (m_factor)
        m_factor->SetDefault();
}

int Cy_Glow::ChkDefault() const
{
    return (!m_color || m_color->ChkDefault()) && (!m_factor || m_factor->ChkDefault()) ? 1 : 0;
}

int32_t Cy_Glow::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    ResetParts();
    if (text.IsEmpty() || !m_factor || !m_color)
        return -1;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, true, true, parts);
    if (count != 1 && count != 2)
        return -1;
    const Cy_XString first = parts.GetAt(0);
    if (count == 1) {
        if (m_color->Load(first) == 0) {
            m_factor->Load(Cy_XString("3"));
        } else {
            m_factor->Load(first);
            m_color->Load(Cy_XString("yellow"));
        }
        return 0;
    }
    const Cy_XString second = parts.GetAt(1);
    if (m_color->Load(first) == 0) {
        m_factor->Load(second);
    } else {
        m_factor->Load(first);
        if (m_color->Load(second) != 0)
            m_color->Load(Cy_XString("yellow"));
    }
    return 0;
}

int32_t Cy_Glow::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    Cy_XString factor = CyStylePartText(m_factor);
    Cy_XString text = factor.IsEmpty() ? Cy_XString("10") : factor;
    text += separator;
    text += CyStylePartText(m_color);
    out = text;
    return 0;
}

int32_t Cy_Glow::GetFactorInt() const
{
    return m_factor ? CyStyleNumberInt(m_factor->GetValue()) : 0;
}

int32_t Cy_Glow::set_color(const Cy_Variant& value)
{
    return m_color ? SetPart(m_color, value, Apply::Glow) : CY_STYLE_E_BADVALUE;
}

int32_t Cy_Glow::set_factor(const Cy_Variant& value)
{
    return m_factor ? SetPart(m_factor, value, Apply::Glow) : CY_STYLE_E_BADVALUE;
}

// --- Cy_Shadow ---------------------------------------------------------------------

Cy_Shadow::Cy_Shadow(Cy_VisualObject* owner)
    : Cy_EffectValue(owner),
      m_type(new Cy_Enum(nullptr, &g_Enum_ShadowType)),
      m_offset(new Cy_Scalar2),
      m_factor(new Cy_Scalar),
      m_color(new Cy_Color)
{
}

Cy_Shadow::~Cy_Shadow() = default;

void Cy_Shadow::OnDestroy()
{
    CyDropStylePart(m_type);
    CyDropStylePart(m_offset);
    CyDropStylePart(m_factor);
    CyDropStylePart(m_color);
    CyNoteStyleValueChange();
}

void Cy_Shadow::GetDilimiterStr(const Cy_XString&, Cy_XString& out) const
{
    out = kComma;
}

void Cy_Shadow::SetDefault()
{
    ResetParts();
    CyNoteStyleValueChange();
}

void Cy_Shadow::ResetParts()
{
    if (m_type)
        m_type->SetDefault();
    if (m_color)
        m_color->SetDefault();
    if (m_offset)
        m_offset->SetDefault();
    if (m_factor)
        m_factor->SetDefault();
}

int Cy_Shadow::ChkDefault() const
{
    return (!m_type || m_type->ChkDefault()) && (!m_color || m_color->ChkDefault())
                   && (!m_offset || m_offset->ChkDefault()) && (!m_factor || m_factor->ChkDefault())
               ? 1
               : 0;
}

int32_t Cy_Shadow::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    ResetParts();
    if (text.IsEmpty() || !m_type || !m_offset || !m_factor || !m_color)
        return -1;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, true, true, parts);
    if (count == 0)
        return -1;
    int first = 0;
    if (m_type->Load(parts.GetAt(0)) == 0)
        first = 1;
    else
        m_type->Load(Cy_XString("outer"));
    const int remaining = count - first;
    if (remaining == 0)
        m_offset->Load(Cy_XString("0,0"), kBlank);
    else
        m_offset->Load(parts.GetAt(first), kComma);
    m_factor->Load(remaining >= 2 ? parts.GetAt(first + 1) : Cy_XString("1"));
    m_color->Load(remaining >= 3 ? parts.GetAt(first + 2) : Cy_XString("gray"));
    return 0;
}

int32_t Cy_Shadow::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    Cy_XString text;
    if (!m_type->ChkDefault()) {
        const Cy_XString type = CyStylePartText(m_type);
        text = type.IsEmpty() ? Cy_XString("outer") : type;
        text += separator;
    }
    Cy_XString offset;
    m_offset->Save(offset, kComma);
    text += offset.IsEmpty() ? Cy_XString("0,0") : offset;
    text += separator;
    const Cy_XString factor = CyStylePartText(m_factor);
    text += factor.IsEmpty() ? Cy_XString("0") : factor;
    text += separator;
    text += CyStylePartText(m_color);
    out = text;
    return 0;
}

int32_t Cy_Shadow::GetFactorInt() const
{
    return m_factor ? CyStyleNumberInt(m_factor->GetValue()) : 0;
}

int32_t Cy_Shadow::GetOffsetX() const
{
    return m_offset ? CyStyleNumberInt(m_offset->GetFirst()) : 0;
}

int32_t Cy_Shadow::GetOffsetY() const
{
    return m_offset ? CyStyleNumberInt(m_offset->GetSecond()) : 0;
}

int32_t Cy_Shadow::set_type(const Cy_Variant& value)
{
    if (!m_type || SetPart(m_type, value, Apply::None) != 0)
        return CY_STYLE_E_BADVALUE;
    // The component re-applies its shadow itself for this kind.
    SubPropertyRedraw(1024);
    return 0;
}

int32_t Cy_Shadow::set_color(const Cy_Variant& value)
{
    return m_color ? SetPart(m_color, value, Apply::Shadow) : CY_STYLE_E_BADVALUE;
}

int32_t Cy_Shadow::set_offset(const Cy_Variant& value)
{
    return m_offset ? SetPart(m_offset, value, Apply::Shadow, ",") : CY_STYLE_E_BADVALUE;
}

int32_t Cy_Shadow::set_factor(const Cy_Variant& value)
{
    return m_factor ? SetPart(m_factor, value, Apply::Shadow) : CY_STYLE_E_BADVALUE;
}

// --- Cy_Stroke ---------------------------------------------------------------------

Cy_Stroke::Cy_Stroke(Cy_VisualObject* owner)
    : Cy_EffectValue(owner),
      m_style(new Cy_Enum(nullptr, &g_Enum_StrokeType)),
      m_width(new Cy_Scalar),
      m_color(new Cy_Color),
      m_antialias(new Cy_Boolean)
{
}

Cy_Stroke::~Cy_Stroke() = default;

void Cy_Stroke::OnDestroy()
{
    CyDropStylePart(m_style);
    CyDropStylePart(m_width);
    CyDropStylePart(m_color);
    CyDropStylePart(m_antialias);
    CyNoteStyleValueChange();
}

void Cy_Stroke::ClearObject()
{
    m_style.Release();
    m_width.Release();
    m_color.Release();
    m_antialias.Release();
    SetClassObjectBase(nullptr);
    CyNoteStyleValueChange();
}

void Cy_Stroke::SetDefault()
{
    ResetParts();
    CyNoteStyleValueChange();
}

void Cy_Stroke::ResetParts()
{
    if (m_width)
        m_width->SetDefault();
    if (m_style)
        m_style->SetDefault();
    if (m_color)
        m_color->SetDefault();
    if (m_antialias)
        m_antialias->SetDefault();
}

int Cy_Stroke::ChkDefault() const
{
    return (!m_width || m_width->ChkDefault()) && (!m_style || m_style->ChkDefault())
                   && (!m_color || m_color->ChkDefault()) && (!m_antialias || m_antialias->ChkDefault())
               ? 1
               : 0;
}

int32_t Cy_Stroke::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    ResetParts();
    if (text.IsEmpty())
        return 0;
    if (!m_width || !m_style || !m_color || !m_antialias)
        return -1;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, false, true, parts);
    if (count == 0)
        return -1;
    bool width = false, style = false, color = false, antialias = false;
    for (int i = 0; i < count; ++i) {
        Cy_XString token = parts.GetAt(i);
        token.Trim();
        if (!width && m_width->Load(token) == 0)
            width = true;
        else if (!style && (m_style->Load(token) == 0 || LoadPenStyleWord(*m_style, token)))
            style = true;
        else if (!color && m_color->Load(token) == 0)
            color = true;
        else if (!antialias && token.CompareNoCase("true") == 0) {
            m_antialias->Init(1);
            antialias = true;
        }
    }
    return 0;
}

// The parts a pen takes as they are when unset (width 1, solid) are
// written all the same; an unset colour (opaque black to a pen) and an
// unset antialiasing are left out, since any text for them would read
// back as a set part that draws otherwise.
int32_t Cy_Stroke::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    const Cy_XString width = CyStylePartText(m_width);
    Cy_XString text = width.IsEmpty() ? Cy_XString("1") : width;
    text += separator;
    const Cy_XString style = CyStylePartText(m_style);
    text += style.IsEmpty() ? Cy_XString("solid") : style;
    const Cy_PropertyValue_Interface* const optional[] = {m_color.Get(), m_antialias.Get()};
    for (const Cy_PropertyValue_Interface* part : optional) {
        if (!part || part->ChkDefault())
            continue;
        const Cy_XString partText = CyStylePartText(part);
        if (partText.IsEmpty())
            continue;
        text += separator;
        text += partText;
    }
    text.Trim();
    out = text;
    return 0;
}

int32_t Cy_Stroke::set_style(const Cy_Variant& value)
{
    if (!m_style || SetPart(m_style, value, Apply::None) != 0)
        return CY_STYLE_E_BADVALUE;
    SubPropertyRedraw(1);
    return 0;
}

int32_t Cy_Stroke::set_width(const Cy_Variant& value)
{
    if (!m_width || SetPart(m_width, value, Apply::None) != 0)
        return CY_STYLE_E_BADVALUE;
    SubPropertyRedraw(1);
    return 0;
}

int32_t Cy_Stroke::set_color(const Cy_Variant& value)
{
    if (!m_color || SetPart(m_color, value, Apply::None) != 0)
        return CY_STYLE_E_BADVALUE;
    SubPropertyRedraw(1);
    return 0;
}

int32_t Cy_Stroke::set_antialiasing(const Cy_Variant& value)
{
    if (!m_antialias || SetPart(m_antialias, value, Apply::None) != 0)
        return CY_STYLE_E_BADVALUE;
    SubPropertyRedraw(1);
    return 0;
}

CY_PUBLISH_CLASS(Style, 7, "Blur", Cy_Blur, 0, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 17, "Glow", Cy_Glow, 0, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 36, "Shadow", Cy_Shadow, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 42, "Stroke", Cy_Stroke, 0, CY_CLASSGROUP_STYLEVALUE)
