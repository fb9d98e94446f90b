// The control event objects: their type identities, the event name of
// the handler list, and the event info's "id" over the shared arguments.
#include "lumwidgets/ActiveX/Cy_AxEventObject.h"

#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>

CY_IMPLEMENT_TYPE(Cy_AxEventObject, Cy_EventObject, "AxEventObject")

const char* Cy_AxEventObject::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_AxEventObject::GetName() const
{
    return m_eventName.GetString();
}

void Cy_AxEventObject::SetName(const char* name)
{
    m_eventName = Cy_XString(name ? name : "");
}

CY_IMPLEMENT_ARRAY_TYPE(Cy_AxEventObjectArrayObject, "AxEventObjectArray")

namespace {

// Its own row first; the rows of Cy_EventInfo follow in the merged map.
const auto kInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyPropRow<&Cy_AxEventInfoObject::get_id, &Cy_AxEventInfoObject::set_id>("id", -1),
});

}  // namespace

CY_IMPLEMENT_TYPE(Cy_AxEventInfoObject, Cy_EventInfo, "AxEventInfoObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_AxEventInfoObject, Cy_EventInfo, kInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_AxEventInfoObject::Cy_AxEventInfoObject(const Cy_XString& name, const Cy_VariableArray* variables)
    : m_eventName(name)
{
    if (variables)
        m_variables = *variables;
}

Cy_AxEventInfoObject::~Cy_AxEventInfoObject() = default;

const char* Cy_AxEventInfoObject::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_AxEventInfoObject::get_id(Cy_Variant& out) const
{
    out = Cy_Variant(m_eventName);
    return 0;
}

int32_t Cy_AxEventInfoObject::set_id(const Cy_Variant& value)
{
    m_eventName = value.Deref().ToString();
    return 0;
}
