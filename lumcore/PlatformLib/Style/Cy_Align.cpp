// Alignment values.
#include "lumcore/PlatformLib/Style/Cy_Align.h"

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

const Cy_StyleEnumInfo g_Enum_AlignH{{"left", 0, 0}, {"center", 4, 0}, {"right", 8, 0}};
const Cy_StyleEnumInfo g_Enum_AlignV{{"top", 0, 0}, {"middle", 1, 0}, {"center", 1, 1}, {"bottom", 2, 0}};
const Cy_StyleEnumInfo g_Enum_EditAlignH{{"left", 0, 0}, {"center", 4, 0}, {"right", 8, 0}, {"justify", 16, 0}};
const Cy_StyleEnumInfo g_Enum_ImageTextAlignH{
    {"left", 0, 0}, {"lefttext", 16, 0}, {"center", 4, 0}, {"righttext", 24, 0}, {"right", 8, 0}};
const Cy_StyleEnumInfo g_Enum_ImageTextAlignV{{"top", 0, 0},    {"toptext", 16, 0},    {"middle", 1, 0},
                                              {"center", 1, 1}, {"bottomtext", 18, 0}, {"bottom", 2, 0}};

constexpr const char* kHelpH = "Horizontal Algin Property";
constexpr const char* kHelpV = "Vertical Align Property";

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

int16_t Lookup(const Cy_StyleEnumInfo& table, const Cy_XString& word)
{
    return static_cast<int16_t>(table.ConvToValue(word.GetString(), -1));
}

// The name of the first entry with the code, or null when none has it.
const char* NameOf(const Cy_StyleEnumInfo& table, int code)
{
    const int index = code == -1 ? -1 : table.FindValue(code);
    return index < 0 ? nullptr : table.GetAt(index)->name;
}

void StoreName(Cy_Variant& out, const Cy_StyleEnumInfo& table, int code)
{
    const char* name = NameOf(table, code);
    out.Set(Cy_XString(name ? name : ""));
}

// Image-text placement reads its two words in a fixed order: horizontal,
// then vertical.
int32_t LoadFixedOrder(const Cy_XString& text, const Cy_StyleEnumInfo& hTable, const Cy_StyleEnumInfo& vTable,
                       int16_t& h, int16_t& v)
{
    h = v = -1;
    if (text.IsEmpty())
        return 0;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, Cy_XString(" "), true, true, parts);
    if (count == 2) {
        h = Lookup(hTable, parts.GetAt(0));
        v = Lookup(vTable, parts.GetAt(1));
        return 0;
    }
    if (count == 1) {
        h = Lookup(hTable, parts.GetAt(0));
        if (h == -1)
            v = Lookup(vTable, parts.GetAt(0));
        return 0;
    }
    return -1;
}

}  // namespace

CY_IMPLEMENT_STYLE_VALUE(Cy_Align, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_EditAlign, Cy_Align)
CY_IMPLEMENT_STYLE_VALUE(Cy_ImageTextAlign, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_IconTextAlign, Cy_ImageTextAlign)

namespace {

constexpr _MAP_OBJPROP_INFO kAlignRows[] = {
    CyStylePropRow<&Cy_Align::get_halign, &Cy_Align::set_halign>("halign", 21, &g_Enum_AlignH, "", kHelpH),
    CyStylePropRow<&Cy_Align::get_valign, &Cy_Align::set_valign>("valign", 21, &g_Enum_AlignV, "", kHelpV),
};
constexpr _MAP_OBJPROP_INFO kEditAlignRows[] = {
    CyStylePropRow<&Cy_EditAlign::get_halign, &Cy_EditAlign::set_halign>("halign", 21, &g_Enum_EditAlignH,
                                                                         "center", kHelpH),
    CyStylePropRow<&Cy_EditAlign::get_valign, &Cy_EditAlign::set_valign>("valign", 21, &g_Enum_AlignV, "middle",
                                                                         kHelpV),
};
constexpr _MAP_OBJPROP_INFO kImageTextAlignRows[] = {
    CyStylePropRow<&Cy_ImageTextAlign::get_halign, &Cy_ImageTextAlign::set_halign>(
        "halign", 21, &g_Enum_ImageTextAlignH, "center", kHelpH),
    CyStylePropRow<&Cy_ImageTextAlign::get_valign, &Cy_ImageTextAlign::set_valign>(
        "valign", 21, &g_Enum_ImageTextAlignV, "middle", kHelpV),
};
constexpr _MAP_OBJPROP_INFO kIconTextAlignRows[] = {
    CyStylePropRow<&Cy_ImageTextAlign::get_halign, &Cy_ImageTextAlign::set_halign>(
        "halign", 21, &g_Enum_ImageTextAlignH, "lefttext", kHelpH),
    CyStylePropRow<&Cy_ImageTextAlign::get_valign, &Cy_ImageTextAlign::set_valign>(
        "valign", 21, &g_Enum_ImageTextAlignV, "middle", kHelpV),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Align, Cy_PropertyValue_Interface, kAlignRows, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_EditAlign, Cy_Align, kEditAlignRows, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ImageTextAlign, Cy_PropertyValue_Interface, kImageTextAlignRows, kNoMethods)
// The icon placement takes none of the image placement's rows.
CY_IMPLEMENT_MEMBER_MAPS(Cy_IconTextAlign, Cy_Object, kIconTextAlignRows, kNoMethods)

// --- Cy_Align ----------------------------------------------------------------------

Cy_Align::Cy_Align(Cy_Object* owner) : m_owner(owner) {}

Cy_Align::~Cy_Align() = default;

void Cy_Align::Init()
{
    SetDefault();
}

void Cy_Align::SetDefault()
{
    m_h = m_v = -1;
    CyNoteStyleValueChange();
}

int Cy_Align::ChkDefault() const
{
    return m_h == -1 && m_v == -1 ? 1 : 0;
}

int32_t Cy_Align::LoadWith(const Cy_XString& text, const Cy_XString& separator, const Cy_StyleEnumInfo& hTable,
                           const Cy_StyleEnumInfo& vTable)
{
    // SetDefault's reset: the change is noted once, at the end.
    const Cy_StyleValueWrite write;
    m_h = m_v = -1;
    if (text.IsEmpty())
        return 0;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, true, true, parts);
    if (count == 2) {
        const Cy_XString& first = parts.GetAt(0);
        const Cy_XString& second = parts.GetAt(1);
        m_h = Lookup(hTable, first);
        if (m_h != -1) {
            m_v = Lookup(vTable, second);
        } else {
            m_v = Lookup(vTable, first);
            if (m_v != -1)
                m_h = Lookup(hTable, second);
            else
                m_v = Lookup(vTable, second);
        }
        return 0;
    }
    if (count == 1) {
        m_h = Lookup(hTable, parts.GetAt(0));
        if (m_h == -1)
            m_v = Lookup(vTable, parts.GetAt(0));
        return 0;
    }
    return -1;
}

void Cy_Align::SaveWith(Cy_XString& out, const Cy_XString& separator, const Cy_StyleEnumInfo& hTable,
                        const Cy_StyleEnumInfo& vTable) const
{
    Cy_XString text;
    if (const char* name = NameOf(hTable, m_h))
        text = name;
    if (const char* name = NameOf(vTable, m_v)) {
        if (!text.IsEmpty())
            text += separator;
        text += name;
    }
    out = text;
}

int32_t Cy_Align::Load(const Cy_XString& text, const Cy_XString& separator)
{
    return LoadWith(text, separator, g_Enum_AlignH, g_Enum_AlignV);
}

int32_t Cy_Align::Save(Cy_XString& out, const Cy_XString& separator) const
{
    SaveWith(out, separator, g_Enum_AlignH, g_Enum_AlignV);
    return 0;
}

Cy_Object* Cy_Align::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

void Cy_Align::Init(int horizontal, int vertical)
{
    m_h = static_cast<int16_t>(horizontal);
    m_v = static_cast<int16_t>(vertical);
    CyNoteStyleValueChange();
}

void Cy_Align::Init(const Cy_XString& text)
{
    Load(text);
}

int32_t Cy_Align::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

void Cy_Align::SetRedrawFlag(int kind)
{
    // The step layout sets the same kind on every pass: only a new kind
    // moves the era.
    if (m_redrawKind == kind)
        return;
    m_redrawKind = kind;
    CyNoteStyleValueChange();
}

int Cy_Align::GetValue(int hDefault, int vDefault) const
{
    return GetHAlign(hDefault) | GetVAlign(vDefault);
}

int32_t Cy_Align::SetCode(int16_t& code, const Cy_StyleEnumInfo& table, const Cy_Variant& value, int kind)
{
    code = Lookup(table, CyStyleVariantText(value));
    CyNoteStyleValueChange();
    if (code == -1)
        return CY_STYLE_E_BADVALUE;
    SubPropertyRedraw(kind);
    return 0;
}

int32_t Cy_Align::get_halign(Cy_Variant& out) const
{
    StoreName(out, g_Enum_AlignH, m_h);
    return 0;
}

int32_t Cy_Align::set_halign(const Cy_Variant& value)
{
    return SetCode(m_h, g_Enum_AlignH, value, m_redrawKind);
}

int32_t Cy_Align::get_valign(Cy_Variant& out) const
{
    StoreName(out, g_Enum_AlignV, m_v);
    return 0;
}

int32_t Cy_Align::set_valign(const Cy_Variant& value)
{
    return SetCode(m_v, g_Enum_AlignV, value, m_redrawKind);
}

// --- Cy_EditAlign ------------------------------------------------------------------

Cy_EditAlign::Cy_EditAlign(Cy_Object* owner) : Cy_Align(owner) {}

Cy_EditAlign::~Cy_EditAlign() = default;

int32_t Cy_EditAlign::Load(const Cy_XString& text, const Cy_XString& separator)
{
    return LoadWith(text, separator, g_Enum_EditAlignH, g_Enum_AlignV);
}

int32_t Cy_EditAlign::Save(Cy_XString& out, const Cy_XString& separator) const
{
    SaveWith(out, separator, g_Enum_EditAlignH, g_Enum_AlignV);
    return 0;
}

int32_t Cy_EditAlign::get_halign(Cy_Variant& out) const
{
    if (const char* name = NameOf(g_Enum_EditAlignH, m_h))
        out.Set(Cy_XString(name));
    return 0;
}

int32_t Cy_EditAlign::set_halign(const Cy_Variant& value)
{
    return SetCode(m_h, g_Enum_EditAlignH, value, 1);
}

int32_t Cy_EditAlign::get_valign(Cy_Variant& out) const
{
    if (const char* name = NameOf(g_Enum_AlignV, m_v))
        out.Set(Cy_XString(name));
    return 0;
}

int32_t Cy_EditAlign::set_valign(const Cy_Variant& value)
{
    return SetCode(m_v, g_Enum_AlignV, value, 1);
}

// --- Cy_ImageTextAlign -------------------------------------------------------------

Cy_ImageTextAlign::Cy_ImageTextAlign(Cy_Object* owner) : m_owner(owner) {}

Cy_ImageTextAlign::~Cy_ImageTextAlign() = default;

void Cy_ImageTextAlign::Init()
{
    SetDefault();
}

void Cy_ImageTextAlign::SetDefault()
{
    m_h = m_v = -1;
    CyNoteStyleValueChange();
}

int Cy_ImageTextAlign::ChkDefault() const
{
    return m_h == -1 && m_v == -1 ? 1 : 0;
}

int32_t Cy_ImageTextAlign::Load(const Cy_XString& text, const Cy_XString&)
{
    const int32_t result = LoadFixedOrder(text, g_Enum_ImageTextAlignH, g_Enum_ImageTextAlignV, m_h, m_v);
    CyNoteStyleValueChange();
    return result;
}

int32_t Cy_ImageTextAlign::Save(Cy_XString& out, const Cy_XString&) const
{
    Cy_XString text;
    if (const char* name = NameOf(g_Enum_ImageTextAlignH, m_h))
        text = name;
    if (const char* name = NameOf(g_Enum_ImageTextAlignV, m_v)) {
        if (!text.IsEmpty())
            text += " ";
        text += name;
    }
    out = text;
    return 0;
}

Cy_Object* Cy_ImageTextAlign::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

void Cy_ImageTextAlign::Init(int horizontal, int vertical)
{
    m_h = static_cast<int16_t>(horizontal);
    m_v = static_cast<int16_t>(vertical);
    CyNoteStyleValueChange();
}

void Cy_ImageTextAlign::Init(const Cy_XString& text)
{
    Load(text);
}

int32_t Cy_ImageTextAlign::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

int Cy_ImageTextAlign::GetValue(int hDefault, int vDefault) const
{
    return GetHAlign(hDefault) | GetVAlign(vDefault);
}

int32_t Cy_ImageTextAlign::get_halign(Cy_Variant& out) const
{
    StoreName(out, g_Enum_ImageTextAlignH, GetHAlign(4));
    return 0;
}

int32_t Cy_ImageTextAlign::set_halign(const Cy_Variant& value)
{
    m_h = Lookup(g_Enum_ImageTextAlignH, CyStyleVariantText(value));
    CyNoteStyleValueChange();
    if (m_h == -1)
        return CY_STYLE_E_BADVALUE;
    SubPropertyRedraw(1);
    return 0;
}

int32_t Cy_ImageTextAlign::get_valign(Cy_Variant& out) const
{
    StoreName(out, g_Enum_ImageTextAlignV, GetVAlign(1));
    return 0;
}

int32_t Cy_ImageTextAlign::set_valign(const Cy_Variant& value)
{
    m_v = Lookup(g_Enum_ImageTextAlignV, CyStyleVariantText(value));
    CyNoteStyleValueChange();
    if (m_v == -1)
        return CY_STYLE_E_BADVALUE;
    SubPropertyRedraw(1);
    return 0;
}

// --- Cy_IconTextAlign --------------------------------------------------------------

Cy_IconTextAlign::Cy_IconTextAlign(Cy_Object* owner) : Cy_ImageTextAlign(owner) {}

Cy_IconTextAlign::~Cy_IconTextAlign() = default;

CY_PUBLISH_CLASS(Style, 0, "Align", Cy_Align, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 1, "EditAlign", Cy_EditAlign, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 2, "ImageTextAlign", Cy_ImageTextAlign, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 3, "IconTextAlign", Cy_IconTextAlign, 0, CY_CLASSGROUP_STYLEVALUE)
