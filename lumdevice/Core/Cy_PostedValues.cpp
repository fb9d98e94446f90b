// Cy_PostedValues: kind checks and readers over a posted value list.
#include "lumdevice/Core/Cy_PostedValues.h"

#include <cmath>
#include <cstdint>

namespace {

const Cy_Variant& EmptyValue()
{
    static const Cy_Variant empty;
    return empty;
}

bool IsWholeInt32(double value)
{
    return std::isfinite(value) && std::floor(value) == value && value >= double(INT32_MIN) && value <= double(INT32_MAX);
}

}  // namespace

const Cy_Variant& Cy_PostedValues::At(int index) const
{
    if (index < 0 || index >= m_count)
        return EmptyValue();
    return m_values[index].Deref();
}

bool Cy_PostedValues::Is(int index, Kind kind) const
{
    if (index < 0 || index >= m_count)
        return false;
    const Cy_Variant& value = At(index);
    const uint8_t tag = value.GetTag();
    switch (kind) {
    case Kind::Int:
        return tag == CY_VT_INT32 || (tag == CY_VT_DOUBLE && IsWholeInt32(value.GetDoubleRaw()));
    case Kind::Number:
        return tag == CY_VT_INT32 || tag == CY_VT_DOUBLE;
    case Kind::Text:
        return tag == CY_VT_STRING;
    case Kind::Bool:
        return tag == CY_VT_BOOLEAN || tag == CY_VT_INT32;
    case Kind::Object:
        // Arrays, dates and decimals are objects with tags of their own.
        return value.GetObjectRaw() != nullptr;
    case Kind::Bytes:
        return tag == CY_VT_BLOB;
    case Kind::Any:
        return true;
    }
    return false;
}

bool Cy_PostedValues::Matches(std::initializer_list<Kind> kinds) const
{
    if (int(kinds.size()) != m_count)
        return false;
    int index = 0;
    for (Kind kind : kinds)
        if (!Is(index++, kind))
            return false;
    return true;
}

bool Cy_PostedValues::MatchesPrefix(std::initializer_list<Kind> kinds) const
{
    if (m_count > int(kinds.size()))
        return false;
    int index = 0;
    for (Kind kind : kinds)
        if (index < m_count && !Is(index++, kind))
            return false;
    return true;
}

int32_t Cy_PostedValues::Int(int index) const
{
    if (!Is(index, Kind::Int))
        return 0;
    const Cy_Variant& value = At(index);
    return value.GetTag() == CY_VT_INT32 ? value.GetInt32Raw() : int32_t(value.GetDoubleRaw());
}

double Cy_PostedValues::Number(int index) const
{
    if (!Is(index, Kind::Number))
        return 0;
    const Cy_Variant& value = At(index);
    return value.GetTag() == CY_VT_INT32 ? double(value.GetInt32Raw()) : value.GetDoubleRaw();
}

Cy_XString Cy_PostedValues::Text(int index) const
{
    return Is(index, Kind::Text) ? At(index).GetStringRaw() : Cy_XString();
}

bool Cy_PostedValues::Bool(int index) const
{
    return Is(index, Kind::Bool) && At(index).GetInt32Raw() != 0;
}

Cy_Object* Cy_PostedValues::Object(int index) const
{
    return Is(index, Kind::Object) ? At(index).GetObjectRaw() : nullptr;
}
