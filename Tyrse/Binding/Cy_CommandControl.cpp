// The command controls, their list and the recovery notice.
#include "Tyrse/Binding/Cy_CommandControl.h"

#include "Tyrse/Queue/Cy_ServerKey.h"

CY_IMPLEMENT_TYPE(Cy_CommandControl, Cy_Object, "CommandControl")
CY_IMPLEMENT_TYPE(Cy_CommandControlArrayObject, Cy_ObjectArrayObject, "CommandControlArray")
CY_IMPLEMENT_MEMBER_MAPS(Cy_CommandControl, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(),
                         std::span<const _MAP_OBJMETHOD_INFO>())

bool Cy_CommandControl::Matches(const Cy_CommandValues& values) const
{
    return false;
}

void Cy_CommandControl::SplitMessageKeys() {}

void Cy_CommandControl::BuildColumnMap(const Cy_LayOutArrayObject* layouts) {}

int32_t Cy_CommandControl::get_messagetype(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_CommandControl::get_messagekey(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_CommandControl::get_objform(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_CommandControl::get_objdataset(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_CommandControl::get_type(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_CommandControl::get_callback(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_CommandControl::get_row(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_CommandControl::get_check(Cy_Variant& out) const
{
    return 0;
}

int32_t Cy_CommandControl::get_activeformcallback(Cy_Variant& out) const
{
    return 0;
}

Cy_CommandControl* Cy_CommandControlArrayObject::GetControlAt(int32_t index) const
{
    return nullptr;
}

void Cy_CommandControlArrayObject::AddCommandControl(const Cy_CommandValues& values,
                                                     const Cy_LayOutArrayObject* layouts)
{
}

void Cy_CommandControlArrayObject::RemoveCommandControl(const Cy_CommandValues& values) {}

int32_t Cy_CommandControlArrayObject::KeysNotInUse(const Cy_XString& messageType, const Cy_XString& keys,
                                                   Cy_XString& out) const
{
    return 0;
}

void Cy_CommandControlArrayObject::ResetRecoveryMarks() {}

void NotifyRecovery(Cy_CommandControlArrayObject* controls, const Cy_ServerKey& key) {}
