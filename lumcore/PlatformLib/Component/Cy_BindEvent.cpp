// The value-change event of bound components.
#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"

CY_IMPLEMENT_TYPE(Cy_BindEvent, Cy_Object, "BindEvent")

const Cy_BindHandler Cy_BindHandler::_CyNullBindHandler{};

Cy_BindEvent::~Cy_BindEvent() = default;

const char* Cy_BindEvent::GetTypeName() const
{
    return _TypeName();
}

int Cy_BindEvent::AddHandler(Cy_Object* object, CY_BIND_HANDLER member, int32_t kind)
{
    if (!object || !member)
        return -1;
    for (int i = 0; i < m_handlers.GetCount(); ++i) {
        const Cy_BindHandler& record = m_handlers.GetAt(i);
        if (record.object == object && record.member == member)
            return i;
    }
    return m_handlers.Add(Cy_BindHandler{kind, object, member});
}

int Cy_BindEvent::RemoveHandler(Cy_Object* object, CY_BIND_HANDLER member)
{
    for (int i = 0; i < m_handlers.GetCount(); ++i) {
        const Cy_BindHandler& record = m_handlers.GetAt(i);
        if (record.object == object && record.member == member) {
            m_handlers.RemoveAt(i);
            return 1;
        }
    }
    return 0;
}

void Cy_BindEvent::RemoveHandler(Cy_Object* object)
{
    for (int i = m_handlers.GetCount() - 1; i >= 0; --i)
        if (m_handlers.GetAt(i).object == object)
            m_handlers.RemoveAt(i);
}

int32_t Cy_BindEvent::FireValueChange(Cy_Object* component, const char* propertyName, Cy_Variant& value)
{
    // A handler may drop the last reference to this event (the form lets the
    // component go): hold it for the length of the firing.
    const Cy_ObjectPtrT<Cy_BindEvent> keep(GetRefCount() > 0 ? this : nullptr);
    int32_t answer = -1;
    const int count = m_handlers.GetCount();
    for (int i = 0; i < count && i < m_handlers.GetCount(); ++i) {
        // A copy: the handler may change the list under the record.
        const Cy_BindHandler record = m_handlers.GetAt(i);
        if (record.kind != kValueHandler || !record.object || !record.member)
            continue;
        answer = (record.object->*record.member)(component, propertyName, value);
    }
    return answer;
}
