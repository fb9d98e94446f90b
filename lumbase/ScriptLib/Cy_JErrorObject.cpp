// The boolean wrapper and the script error object.
#include "lumbase/ScriptLib/Cy_JErrorObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

constexpr _MAP_OBJMETHOD_INFO kBooleanMethods[] = {
    CyMethodRow<&Cy_JBooleanObject::method_booleanValueOf>("valueOf", "valueOf()", 1007, 0),
};

}  // namespace

constexpr _MAP_OBJPROP_INFO Cy_JErrorObject::kPropertyRows[] = {
    CyMemberPropRow<&Cy_JErrorObject::m_description>("description", 101),
    CyMemberPropRow<&Cy_JErrorObject::m_message>("message", 102),
    CyMemberPropRow<&Cy_JErrorObject::m_name>("name", 103),
    CyMemberPropRow<&Cy_JErrorObject::m_number>("number", 104),
};

// --- Cy_JBooleanObject ----------------------------------------------------------------------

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
    ConvToValue(result);
    return CY_OK;
}

// --- Cy_JErrorObject ----------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_JErrorObject, Cy_JObjectObject, "JErrorObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JErrorObject, Cy_JObjectObject, kPropertyRows, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_JErrorObject::Cy_JErrorObject(Cy_Object* global, const Cy_XString& constructorName)
{
    if (!global)
        return;
    Cy_Variant constructor;
    if (global->GetVariable(constructorName, constructor, 0) == CY_OK && constructor.ToObject())
        LinkPrototype(constructor.ToObject());
}

const char* Cy_JErrorObject::GetTypeName() const
{
    return _TypeName();
}

int Cy_JErrorObject::ConvToString(Cy_XString& out) const
{
    out = Cy_XString("[object Error]");
    return 1;
}

void Cy_JErrorObject::OnDestroy()
{
    Cy_JObjectObject::OnDestroy();
}
