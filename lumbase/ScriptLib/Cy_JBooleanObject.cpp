// The boolean wrapper: its text, value and number forms and valueOf.
#include "lumbase/ScriptLib/Cy_JBooleanObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

// Gives a boolean wrapper its text, BOOLEAN and INT32 forms, each worked out from m_value, which
// the constructors and setters keep at 1 or 0.
constexpr _MAP_OBJMETHOD_INFO kBooleanMethods[] = {
    CyMethodRow<&Cy_JBooleanObject::method_booleanValueOf>("valueOf", "valueOf()", 1007, 0),
};

}  // namespace

CY_IMPLEMENT_TYPE(Cy_JBooleanObject, Cy_JObjectObject, "JBooleanObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JBooleanObject, Cy_JObjectObject, std::span<const _MAP_OBJPROP_INFO>(), kBooleanMethods)

const char* Cy_JBooleanObject::GetTypeName() const
{
    return _TypeName();
}

int Cy_JBooleanObject::ConvToString(Cy_XString& out) const
{
    out = Cy_XString(m_value ? "true" : "false");
    return 1;
}

int Cy_JBooleanObject::ConvToValue(Cy_Variant& out) const
{
    out.SetBoolean(m_value ? 1 : 0);
    return 1;
}

int Cy_JBooleanObject::ConvToNumber(Cy_Variant& out) const
{
    out.Set(int32_t(m_value ? 1 : 0));
    return 1;
}

void Cy_JBooleanObject::OnDestroy()
{
    Cy_JObjectObject::OnDestroy();
}

int32_t Cy_JBooleanObject::method_booleanValueOf(const Cy_Variant*, int, Cy_Variant& result)
{
    // Going through ConvToValue makes the script's valueOf a BOOLEAN, not the INT32 of
    // ConvToNumber; the 1 it returns is dropped and CY_OK is given in its place.
    ConvToValue(result);
    return CY_OK;
}
