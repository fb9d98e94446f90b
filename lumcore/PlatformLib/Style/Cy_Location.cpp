// The location and coordinate values.
#include "lumcore/PlatformLib/Style/Cy_Location.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <span>

CY_IMPLEMENT_STYLE_VALUE(Cy_Location, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Location1, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Coords, Cy_PropertyValue_Interface)

namespace {

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO NumberRow(const char* name, const char* helpText)
{
    return CyStylePropRow<Getter, Setter>(name, 3, nullptr, "", helpText);
}

}  // namespace

// Number i of the group, read and (for Cy_Location) written by script.

template <>
struct Cy_ScriptTable<Cy_Location> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        NumberRow<CyRead<&Cy_Location::StoreNumber, 0>, CyWrite<&Cy_Location::LoadNumber, 0>>("latitude",
                                                                                              "Latitude Property"),
        NumberRow<CyRead<&Cy_Location::StoreNumber, 1>, CyWrite<&Cy_Location::LoadNumber, 1>>("longitude",
                                                                                              "Longitude Property"),
    };
};

template <>
struct Cy_ScriptTable<Cy_Location1> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        NumberRow<CyRead<&Cy_Location1::StoreNumber, 0>>("latitude", "Latitude Property"),
        NumberRow<CyRead<&Cy_Location1::StoreNumber, 1>>("longitude", "Longitude Property"),
    };
};

template <>
struct Cy_ScriptTable<Cy_Coords> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        NumberRow<CyRead<&Cy_Coords::StoreNumber, 0>>("latitude", "Latitude Property"),
        NumberRow<CyRead<&Cy_Coords::StoreNumber, 1>>("longitude", "Longitude Property"),
        NumberRow<CyRead<&Cy_Coords::StoreNumber, 2>>("altitude", "Altitude Property"),
        NumberRow<CyRead<&Cy_Coords::StoreNumber, 3>>("heading", "Heading Property"),
        NumberRow<CyRead<&Cy_Coords::StoreNumber, 4>>("speed", "Speed Property"),
        NumberRow<CyRead<&Cy_Coords::StoreNumber, 5>>("accuracy", "Accuracy Property"),
        NumberRow<CyRead<&Cy_Coords::StoreNumber, 6>>("altitudeaccuracy", "Altitudeaccuracy Property"),
    };
};

namespace {

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Location, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Location>::properties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Location1, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Location1>::properties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Coords, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Coords>::properties, kNoMethods)

Cy_Location::~Cy_Location() = default;
Cy_Location1::~Cy_Location1() = default;
Cy_Coords::~Cy_Coords() = default;

// --- Cy_ScalarGroup ------------------------------------------------------------------

Cy_ScalarGroup::Cy_ScalarGroup(int count, Cy_VisualObject* owner) : m_count(count)
{
    for (int i = 0; i < m_count; ++i)
        m_numbers[i] = new Cy_Scalar;
    TakeOwner(owner);
}

void Cy_ScalarGroup::TakeOwner(Cy_VisualObject* owner)
{
    m_owner = Cy_ComponentLookup::Get().ComponentOf(owner);
}

// The owner is taken first: the era then moves after the last change.
void Cy_ScalarGroup::Init(Cy_VisualObject* owner)
{
    TakeOwner(owner);
    SetDefault();
}

void Cy_ScalarGroup::OnDestroy()
{
    for (int i = 0; i < m_count; ++i)
        CyDropStylePart(m_numbers[i]);
    CyNoteStyleValueChange();
}

void Cy_ScalarGroup::ResetNumbers()
{
    for (int i = 0; i < m_count; ++i)
        if (m_numbers[i])
            m_numbers[i]->SetDefault();
}

void Cy_ScalarGroup::SetDefault()
{
    ResetNumbers();
    CyNoteStyleValueChange();
}

int Cy_ScalarGroup::ChkDefault() const
{
    for (int i = 0; i < m_count; ++i)
        if (m_numbers[i] && !m_numbers[i]->ChkDefault())
            return 0;
    return 1;
}

int32_t Cy_ScalarGroup::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    Cy_XString trimmed(text);
    trimmed.Trim();
    ResetNumbers();
    if (trimmed.IsEmpty())
        return 0;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(trimmed, separator, true, true, parts);
    if (count < m_count)
        return -1;
    if (count == m_count)
        for (int i = 0; i < m_count; ++i)
            if (m_numbers[i])
                m_numbers[i]->Load(parts.GetAt(i));
    return 0;
}

int32_t Cy_ScalarGroup::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    for (int i = 0; i < m_count; ++i) {
        if (i > 0)
            out += separator;
        const Cy_XString number = CyStylePartText(m_numbers[i].Get());
        out += number.IsEmpty() ? Cy_XString("0") : number;
    }
    return 0;
}

int32_t Cy_ScalarGroup::StoreNumber(int i, Cy_Variant& out) const
{
    if (const Cy_Scalar* number = GetNumber(i))
        number->ConvToValue(out);
    return 0;
}

int32_t Cy_ScalarGroup::LoadNumber(int i, const Cy_Variant& value)
{
    // A number that rejects a text may still have been emptied by it.
    Cy_Scalar* number = GetNumber(i);
    const bool loaded = number && number->Load(CyStyleVariantText(value)) == 0;
    CyNoteStyleValueChange();
    return loaded ? 0 : CY_STYLE_E_BADVALUE;
}

CY_PUBLISH_CLASS(Style, 29, "Coords", Cy_Coords, 0x10, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 31, "Location", Cy_Location, 0x10, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 32, "Location", Cy_Location1, 0, CY_CLASSGROUP_STYLEVALUE)
