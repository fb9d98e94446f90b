// The script error object: its four text and number properties.
#include "lumbase/ScriptLib/Cy_JErrorObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/value/Cy_Variant.h"

constexpr _MAP_OBJPROP_INFO Cy_JErrorObject::kPropertyRows[] = {
    CyMemberPropRow<&Cy_JErrorObject::m_description>("description", 101),
    CyMemberPropRow<&Cy_JErrorObject::m_message>("message", 102),
    CyMemberPropRow<&Cy_JErrorObject::m_name>("name", 103),
    CyMemberPropRow<&Cy_JErrorObject::m_number>("number", 104),
};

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
