// Cy_PushObject: its class object, construction, creation from a form
// definition and destruction.
#include "Tyrse/Object/Cy_PushObject.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "Tyrse/Transport/Cy_PushDualObject.h"
#include "Tyrse/Transport/Cy_PushSingleObject.h"

Cy_EnumInfo g_Enum_ChannelType(2, "dual", 2, 0, "single", 1, 0);

CY_IMPLEMENT_CLASS_OBJECT(Cy_PushObject, Cy_EventSinkObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_PushObject, Cy_EventSinkObject, std::span<const _MAP_OBJPROP_INFO>(),
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_PushObject::Cy_PushObject() : m_recvQueue(std::make_unique<Cy_RecvQueueManager>(this)) {}

Cy_PushObject::~Cy_PushObject() = default;

int Cy_PushObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                   CY_OBJECT_RELATION relation) const
{
    return Cy_EventSinkObject::GetObjectByName(name, holder, info, relation);
}

int32_t Cy_PushObject::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Cy_EventSinkObject::CallMethod(name, args, argc, result);
}

int32_t Cy_PushObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    return Cy_EventSinkObject::GetVariable(name, out, byReference);
}

int32_t Cy_PushObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return Cy_EventSinkObject::SetVariable(name, value);
}

int32_t Cy_PushObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    return -1;
}

int32_t Cy_PushObject::DelVariable(const Cy_XString& name)
{
    return -5;
}

int32_t Cy_PushObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    SetParentObject(parent);
    if (!m_transport) {
        m_transport = std::make_unique<Cy_PushDualObject>(this);
        m_transport->SetCommandList(new Cy_CommandControlArrayObject);
    }
    return 0;
}

void Cy_PushObject::OnDestroy() {}

int Cy_PushObject::GetNextEnumerable(int index, Cy_XString& name, int skip) const
{
    return -2;
}

int32_t Cy_PushObject::MessageProc(int32_t code, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return 0;
}

void Cy_PushObject::FireLostConnection() {}
