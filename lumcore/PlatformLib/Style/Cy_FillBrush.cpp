// Fill and hatch values.
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>

const Cy_StyleEnumInfo g_Enum_FillBrushStyle{
    {"solid", 1, 0}, {"hatch", 2, 0}, {"gradation", 3, 0}, {"image", 4, 1}, {"none", 5, 0},
};

const Cy_StyleEnumInfo g_Enum_HatchStyle{
    {"none", 1, 0},          {"horizontal", 2, 0}, {"vertical", 3, 0},   {"leftrightdiagonal", 4, 0},
    {"rightleftdiagonal", 5, 0}, {"cross", 6, 0},  {"xcross", 7, 0},     {"lightdense", 8, 0},
    {"heavydense", 9, 0},
};

CY_IMPLEMENT_STYLE_VALUE(Cy_FillBrush, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Hatch, Cy_PropertyValue_Interface)

namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

bool IsOpaqueWhite(const Cy_Color* color)
{
    return color && color->GetColorref().GetValue() == kOpaqueWhite;
}

// Loads a variant's text into a part: 0, or the rejected-text code. A
// rejected text may still have changed the part, and the antialiasing row
// sends no notice after it: the era moves either way.
int32_t LoadPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value)
{
    const Cy_StyleValueWrite noted;
    return part && part->Load(CyStyleVariantText(value)) == 0 ? 0 : CY_STYLE_E_BADVALUE;
}

Cy_XString TextOr(const Cy_Object* part, const char* fallback)
{
    Cy_XString text = CyStylePartText(part);
    return text.IsEmpty() ? Cy_XString(fallback) : text;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_FillBrush> {
    static const _MAP_OBJPROP_INFO properties[3];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_FillBrush>::properties[3] = {
    CyStylePropRow<CyReadMember<&Cy_FillBrush::m_color>, &Cy_FillBrush::set_color>("color", 9, nullptr, "",
                                                                                   "Color Property", 0x10),
    CyStylePropRow<CyReadMember<&Cy_FillBrush::m_style>, &Cy_FillBrush::set_style>(
        "style", 0x15, &g_Enum_FillBrushStyle, "0", "Style Property", 0),
    CyStylePropRow<CyReadMember<&Cy_FillBrush::m_antialiasing>, CyWrite<&LoadPart, &Cy_FillBrush::m_antialiasing>>(
        "antialiasing", 2, nullptr, "", "Antialiasing Property", 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_FillBrush, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_FillBrush>::properties, kNoMethods)

template <>
struct Cy_ScriptTable<Cy_Hatch> {
    static const _MAP_OBJPROP_INFO properties[2];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Hatch>::properties[2] = {
    CyStylePropRow<CyReadMember<&Cy_Hatch::m_color>, &Cy_Hatch::set_color>("color", 9, nullptr, "", "Color Property",
                                                                           0),
    CyStylePropRow<CyReadMember<&Cy_Hatch::m_style>, &Cy_Hatch::set_style>("style", 0x15, &g_Enum_HatchStyle, "0",
                                                                           "Style Property", 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Hatch, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Hatch>::properties, kNoMethods)

// --- Cy_FillBrush ------------------------------------------------------------------

Cy_FillBrush::Cy_FillBrush(Cy_Object* owner)
    : m_color(new Cy_Color), m_style(new Cy_Enum), m_antialiasing(new Cy_Boolean), m_owner(owner)
{
    if (m_style)
        m_style->Init(&g_Enum_FillBrushStyle, Cy_XString("solid"));
    SetDefault();
}

Cy_FillBrush::~Cy_FillBrush() = default;

void Cy_FillBrush::OnDestroy()
{
    CyDropStylePart(m_color);
    CyDropStylePart(m_style);
    CyDropStylePart(m_antialiasing);
    CyNoteStyleValueChange();
}

void Cy_FillBrush::Init()
{
    SetDefault();
}

void Cy_FillBrush::Init(const Cy_XString& text)
{
    Load(text);
}

void Cy_FillBrush::SetDefault()
{
    if (m_style)
        m_style->SetDefault();
    if (m_color)
        m_color->Init(kOpaqueWhite);
    if (m_antialiasing)
        m_antialiasing->SetDefault();
    CyNoteStyleValueChange();
}

int Cy_FillBrush::ChkDefault() const
{
    return IsOpaqueWhite(m_color) && (!m_style || m_style->GetCurIdx() < 0)
                   && (!m_antialiasing || m_antialiasing->ChkDefault())
               ? 1
               : 0;
}

int32_t Cy_FillBrush::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite noted;
    SetDefault();
    if (text.IsEmpty())
        return -1;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, false, true, parts);
    if (count == 0 || !m_style || !m_color || !m_antialiasing)
        return -1;
    bool style = false, color = false, antialiasing = false;
    for (int i = 0; i < count; ++i) {
        const Cy_XString part = parts.GetAt(i);
        if (!style && m_style->Load(part) == 0) {
            style = true;
            continue;
        }
        if (!color && m_color->Load(part) == 0) {
            color = true;
            continue;
        }
        if (!antialiasing && part.CompareNoCase("true") == 0) {
            m_antialiasing->Init(1);
            antialiasing = true;
        }
    }
    return 0;
}

int32_t Cy_FillBrush::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    Cy_XString text = TextOr(m_style, "solid");
    text += separator;
    text += TextOr(m_color, "#000080");
    const Cy_XString antialiasing = CyStylePartText(m_antialiasing);
    if (!antialiasing.IsEmpty()) {
        text += separator;
        text += antialiasing;
    }
    out = text;
    return 0;
}

Cy_Object* Cy_FillBrush::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

int32_t Cy_FillBrush::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

int32_t Cy_FillBrush::set_color(const Cy_Variant& value)
{
    const int32_t result = LoadPart(m_color, value);
    if (result == 0)
        SubPropertyRedraw(1);
    return result;
}

int32_t Cy_FillBrush::set_style(const Cy_Variant& value)
{
    const int32_t result = LoadPart(m_style, value);
    if (result == 0)
        SubPropertyRedraw(1);
    return result;
}

// --- Cy_Hatch ----------------------------------------------------------------------

Cy_Hatch::Cy_Hatch(Cy_Object* owner) : m_style(new Cy_Enum), m_color(new Cy_Color), m_owner(owner)
{
    if (m_style)
        m_style->Init(&g_Enum_HatchStyle, Cy_XString("horizontal"));
    SetDefault();
}

Cy_Hatch::~Cy_Hatch() = default;

void Cy_Hatch::OnDestroy()
{
    CyDropStylePart(m_style);
    CyDropStylePart(m_color);
    CyNoteStyleValueChange();
}

void Cy_Hatch::Init()
{
    SetDefault();
}

void Cy_Hatch::Init(const Cy_XString& text)
{
    Load(text);
}

void Cy_Hatch::SetDefault()
{
    if (m_style)
        m_style->SetDefault();
    if (m_color)
        m_color->Init(kOpaqueWhite);
    CyNoteStyleValueChange();
}

int Cy_Hatch::ChkDefault() const
{
    return IsOpaqueWhite(m_color) && (!m_style || m_style->GetCurIdx() < 0) ? 1 : 0;
}

int32_t Cy_Hatch::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite noted;
    SetDefault();
    if (text.IsEmpty())
        return -1;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, false, true, parts);
    if (count == 0 || !m_style || !m_color)
        return -1;
    bool style = false, color = false;
    for (int i = 0; i < count; ++i) {
        const Cy_XString part = parts.GetAt(i);
        if (!style && m_style->Load(part) == 0) {
            style = true;
            continue;
        }
        if (!color && m_color->Load(part) == 0)
            color = true;
    }
    return 0;
}

int32_t Cy_Hatch::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    Cy_XString text = TextOr(m_style, "horizontal");
    text += separator;
    text += TextOr(m_color, "#000080");
    out = text;
    return 0;
}

Cy_Object* Cy_Hatch::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

int32_t Cy_Hatch::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

int32_t Cy_Hatch::set_color(const Cy_Variant& value)
{
    const int32_t result = LoadPart(m_color, value);
    if (result == 0)
        SubPropertyRedraw(1);
    return result;
}

int32_t Cy_Hatch::set_style(const Cy_Variant& value)
{
    const int32_t result = LoadPart(m_style, value);
    if (result == 0)
        SubPropertyRedraw(1);
    return result;
}

CY_PUBLISH_CLASS(Style, 15, "FillBrush", Cy_FillBrush, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 19, "Hatch", Cy_Hatch, 0x11, CY_CLASSGROUP_STYLEVALUE)
