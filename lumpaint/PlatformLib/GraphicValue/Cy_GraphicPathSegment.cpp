// Cy_GraphicPathSegment: the class object, the script properties and the
// command letters a segment may take.
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathSegment.h"

#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <cstring>

CY_IMPLEMENT_CLASS_OBJECT(Cy_GraphicPathSegment, Cy_Object, 0)

// Script error codes of the properties.
namespace {
constexpr int32_t kInvalidValue = 0x05000003;
}  // namespace

// The field is a template argument, so each instantiation is a separate member function with the
// signature a property row needs, and one body serves all nine numbers.
template <double Cy_GraphicPathSegment::*Field>
int32_t Cy_GraphicPathSegment::GetNumber(Cy_Variant& out) const
{
    out.Set(this->*Field);
    return 0;
}

template <double Cy_GraphicPathSegment::*Field>
int32_t Cy_GraphicPathSegment::SetNumber(const Cy_Variant& value)
{
    // Rounds as the native setters do: a script that stores 0.1 reads back about 0.10000000149.
    this->*Field = Single(value.ToDouble());
    return 0;
}

template <int32_t Cy_GraphicPathSegment::*Field>
int32_t Cy_GraphicPathSegment::GetFlag(Cy_Variant& out) const
{
    out.SetBoolean(this->*Field);
    return 0;
}

template <int32_t Cy_GraphicPathSegment::*Field>
int32_t Cy_GraphicPathSegment::SetFlag(const Cy_Variant& value)
{
    // Any value collapses to 0 or 1 here, whereas the native flag setters store the integer they
    // are given.
    this->*Field = value.ToBoolean() ? 1 : 0;
    return 0;
}

// The rows name private fields, so they are built inside a friend.
struct Cy_GraphicPathSegmentRows {
    using S = Cy_GraphicPathSegment;
    template <double S::*Field>
    static constexpr _MAP_OBJPROP_INFO Number(const char* name)
    {
        return CyPropRow<&S::GetNumber<Field>, &S::SetNumber<Field>>(name, 101);
    }
    template <int32_t S::*Field>
    static constexpr _MAP_OBJPROP_INFO Flag(const char* name)
    {
        return CyPropRow<&S::GetFlag<Field>, &S::SetFlag<Field>>(name, 101);
    }
    static constexpr auto Props()
    {
        // The row count is deduced from the list, so a new property needs only its own row here.
        return std::to_array<_MAP_OBJPROP_INFO>({
        CyPropRow<&S::get_type, &S::set_type>("type", 101),
        Number<&S::m_x>("x"),
        Number<&S::m_y>("y"),
        Number<&S::m_rx>("rx"),
        Number<&S::m_ry>("ry"),
        Number<&S::m_cx1>("cx1"),
        Number<&S::m_cy1>("cy1"),
        Number<&S::m_cx2>("cx2"),
        Number<&S::m_cy2>("cy2"),
        Number<&S::m_angle>("angle"),
        Flag<&S::m_largeArcFlag>("largearcflag"),
        Flag<&S::m_sweepFlag>("sweepflag"),
        });
    }
};

namespace {
constexpr auto kSegmentPropRows = Cy_GraphicPathSegmentRows::Props();
constexpr std::array<_MAP_OBJMETHOD_INFO, 0> kSegmentMethodRows{};
}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_GraphicPathSegment, Cy_Object, kSegmentPropRows, kSegmentMethodRows)

Cy_GraphicPathSegment::~Cy_GraphicPathSegment() = default;

const char* Cy_GraphicPathSegment::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_GraphicPathSegment::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_GraphicPathSegment::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

void Cy_GraphicPathSegment::Clear()
{
    // A type of 0 means no command has been set; get_type reports it as an empty string.
    m_type = 0;
    m_relative = 0;
    m_x = m_y = 0;
    m_cx1 = m_cy1 = m_cx2 = m_cy2 = 0;
    m_rx = m_ry = m_angle = 0;
    m_largeArcFlag = m_sweepFlag = 0;
}

int Cy_GraphicPathSegment::IsSegmentTypeName(const char* name)
{
    static constexpr char kLetters[] = "mMzZlLhHvVcCsSqQaA";
    // The name[0] test must come first: it keeps name[1] inside the string, and strchr would
    // otherwise find the terminator of kLetters and accept an empty name. The name[1] test rejects
    // longer names such as "Mz".
    return name && name[0] && !name[1] && std::strchr(kLetters, name[0]) ? 1 : 0;
}

int32_t Cy_GraphicPathSegment::get_type(Cy_Variant& out) const
{
    // m_type is a lone char without a terminator, so the length is passed explicitly.
    out.SetStr(&m_type, m_type ? 1 : 0);
    return 0;
}

// Only the exact one-letter command names are taken; the letter's case says
// whether the coordinates are relative.
int32_t Cy_GraphicPathSegment::set_type(const Cy_Variant& value)
{
    const Cy_XString text = value.ToString();
    // Returns before anything is written, so a rejected value leaves the old letter and m_relative
    // in place.
    if (text.GetLength() != 1 || !IsSegmentTypeName(text.GetString()))
        return kInvalidValue;
    m_type = text.GetAt(0);
    // Keeps m_relative in step with the letter: 'l' gives 1, 'L' gives 0. The native SetType
    // doesn't do this, so its callers set the flag through SetRelative. Coordinates are not
    // converted when the case changes.
    m_relative = m_type >= 'a' && m_type <= 'z' ? 1 : 0;
    return 0;
}

CY_PUBLISH_CLASS(Platform, 65, "GraphicPathSegment", Cy_GraphicPathSegment, 0, CY_CLASSGROUP_GRAPHICS)
