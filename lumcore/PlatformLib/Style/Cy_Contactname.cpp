// The contact name value.
#include "lumcore/PlatformLib/Style/Cy_Contactname.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"

#include <cctype>
#include <span>
#include <string>
#include <string_view>

CY_IMPLEMENT_STYLE_VALUE(Cy_Contactname, Cy_PropertyValue_Interface)

namespace {

constexpr _MAP_OBJPROP_INFO kContactRows[] = {
    CyStylePropRow<&Cy_Contactname::get_displayname, nullptr>("displayname", 1, nullptr, "",
                                                               "DisplayName Property", 0x10),
    CyStylePropRow<&Cy_Contactname::get_familyname, &Cy_Contactname::set_familyname>("familyname", 1, nullptr, "",
                                                                                    "FamilyName Property", 0x10),
    CyStylePropRow<&Cy_Contactname::get_givenname, &Cy_Contactname::set_givenname>("givenname", 1, nullptr, "",
                                                                                  "GivenName Property", 0x10),
    CyStylePropRow<&Cy_Contactname::get_middlename, &Cy_Contactname::set_middlename>("middlename", 1, nullptr, "",
                                                                                    "MiddleName Property", 0x10),
    CyStylePropRow<&Cy_Contactname::get_prefix, &Cy_Contactname::set_prefix>("prefix", 1, nullptr, "",
                                                                            "Prefix Property", 0x10),
    CyStylePropRow<&Cy_Contactname::get_suffix, &Cy_Contactname::set_suffix>("suffix", 1, nullptr, "",
                                                                            "Suffix Property", 0x10),
};

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

// A part as the split reads it back: '' for an empty part, and a part that
// holds a separator, a quote or a backslash, or begins or ends with white
// space, in quotes with its quotes and
// backslashes escaped, so that every part keeps its position.
Cy_XString QuotedPart(const Cy_XString& text, const Cy_XString& separator)
{
    if (text.IsEmpty())
        return Cy_XString("''");
    const std::string_view plain(text.GetString(), size_t(text.GetLength()));
    const std::string_view separators(separator.GetString(), size_t(separator.GetLength()));
    // The whole text is trimmed before it is split.
    bool needsQuotes = std::isspace(static_cast<unsigned char>(plain.front())) ||
                       std::isspace(static_cast<unsigned char>(plain.back()));
    for (char c : plain)
        if (c == '\'' || c == '"' || c == '\\' || separators.find(c) != std::string_view::npos)
            needsQuotes = true;
    if (!needsQuotes)
        return text;
    std::string quoted("'");
    for (char c : plain) {
        if (c == '\'' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '\'';
    return Cy_XString(quoted.c_str(), int(quoted.size()));
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Contactname, Cy_PropertyValue_Interface, kContactRows, kNoMethods)

Cy_Contactname::Cy_Contactname(Cy_VisualObject* owner)
{
    for (auto& part : m_parts) {
        part = new Cy_Text;
        if (part)
            part->Init();
    }
    ResetParts();
    TakeComponent(owner);
}

Cy_Contactname::~Cy_Contactname() = default;

void Cy_Contactname::TakeComponent(Cy_VisualObject* owner)
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    m_component = components.AsObject(components.ComponentOf(owner));
}

// The component is taken first: the era then moves after the last change.
void Cy_Contactname::Init(Cy_VisualObject* owner)
{
    TakeComponent(owner);
    SetDefault();
}

void Cy_Contactname::OnDestroy()
{
    for (auto& part : m_parts)
        CyDropStylePart(part);
    CyNoteStyleValueChange();
}

void Cy_Contactname::ResetParts()
{
    for (auto& part : m_parts)
        if (part)
            part->SetDefault();
}

void Cy_Contactname::SetDefault()
{
    ResetParts();
    CyNoteStyleValueChange();
}

int Cy_Contactname::ChkDefault() const
{
    for (const auto& part : m_parts)
        if (part && !part->ChkDefault())
            return 0;
    return 1;
}

int32_t Cy_Contactname::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    Cy_XString trimmed(text);
    trimmed.Trim();
    ResetParts();
    if (trimmed.IsEmpty())
        return 0;
    Cy_XStrArray words;
    const int count = CyStyleSplit(trimmed, separator, true, true, words);
    if (count == 0)
        return -1;
    if (count > PartCount)
        return 0;
    for (int i = 0; i < count; ++i)
        if (m_parts[i])
            m_parts[i]->Load(words.GetAt(i));
    return 0;
}

int32_t Cy_Contactname::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    for (int i = 0; i < PartCount; ++i) {
        if (i > 0)
            out += separator;
        const Cy_Text* part = m_parts[i].Get();
        out += part ? QuotedPart(part->GetText(), separator) : Cy_XString("''");
    }
    return 0;
}

int32_t Cy_Contactname::StorePart(Part part, Cy_Variant& out) const
{
    out.SetObject(m_parts[part].Get(), 0);
    return 0;
}

int32_t Cy_Contactname::LoadPart(Part part, const Cy_Variant& value)
{
    // A part that rejects a text may still have been emptied by it.
    const bool loaded = m_parts[part] && m_parts[part]->Load(CyStyleVariantText(value)) == 0;
    CyNoteStyleValueChange();
    return loaded ? 0 : CY_STYLE_E_BADVALUE;
}

int32_t Cy_Contactname::get_displayname(Cy_Variant& out) const
{
    return StorePart(DisplayName, out);
}

#define CY_CONTACT_PART(name, part)                                                                 \
    int32_t Cy_Contactname::get_##name(Cy_Variant& out) const { return StorePart(part, out); }     \
    int32_t Cy_Contactname::set_##name(const Cy_Variant& value) { return LoadPart(part, value); }
CY_CONTACT_PART(familyname, FamilyName)
CY_CONTACT_PART(givenname, GivenName)
CY_CONTACT_PART(middlename, MiddleName)
CY_CONTACT_PART(prefix, Prefix)
CY_CONTACT_PART(suffix, Suffix)
#undef CY_CONTACT_PART

CY_PUBLISH_CLASS(Style, 30, "ContactName", Cy_Contactname, 0x10, CY_CLASSGROUP_STYLEVALUE)
