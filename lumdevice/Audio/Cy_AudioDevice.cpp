// Cy_AudioDevice: the audio objects' own variables and the completions of
// the audio event infos.
#include "lumdevice/Audio/Cy_AudioDevice.h"

#include "lumdevice/EventInfo/Cy_AudioEventInfos.h"

#include "lumbase/core/Cy_ResultCodes.h"

int Cy_AudioDevice::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                    CY_OBJECT_RELATION relation) const
{
    const int found = Cy_DeviceObject::GetObjectByName(name, holder, info, relation);
    if (found != CY_NOT_FOUND)
        return found;
    const Cy_Variable* variable = m_variables.Lookup(name.GetString());
    if (!variable)
        return found;
    if (holder)
        holder->SetReference(&variable->value);
    return 1;
}

int32_t Cy_AudioDevice::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    const Cy_Variable* variable = m_variables.Lookup(name.GetString());
    if (!variable)
        return Cy_DeviceObject::GetVariable(name, out, byReference);
    if (byReference)
        out.SetReference(&variable->value);
    else
        out.SetValue(variable->value);
    return CY_OK;
}

int32_t Cy_AudioDevice::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    Cy_Variable* variable = m_variables.Lookup(name.GetString());
    if (!variable)
        return Cy_DeviceObject::SetVariable(name, value);
    variable->value.SetValue(value);
    return CY_OK;
}

int32_t Cy_AudioDevice::AddVariable(const Cy_XString& name, const Cy_Variant& value, int)
{
    if (name.IsEmpty())
        return CY_NOT_FOUND;
    return m_variables.Set(name.GetString(), value.Deref()) >= 0 ? CY_OK : CY_NOT_FOUND;
}

int32_t Cy_AudioDevice::DelVariable(const Cy_XString& name)
{
    return m_variables.Delete(name.GetString()) ? CY_OK : CY_NO_MEMBER;
}

void Cy_AudioDevice::OnDestroy()
{
    m_variables.RemoveAll();
    Cy_DeviceObject::OnDestroy();
}

void Cy_AudioDevice::SetReason(int32_t reason)
{
    (void)AddVariable(Cy_XString("reason"), Cy_Variant(reason), 0);
}

int32_t Cy_AudioDevice::DeliverAudio(int slot, const Cy_Variant* values, int count)
{
    using Kind = Cy_PostedValues::Kind;
    return Deliver<Cy_AudioEventInfo>(slot, values, count, [](Cy_AudioEventInfo& info, const Cy_PostedValues& posted) {
        if (!posted.Matches({Kind::Int, Kind::Text, Kind::Int}))
            return;
        info.reason = posted.Int(0);
        info.url = posted.Text(1);
        info.currentpos = posted.Int(2);
    });
}

int32_t Cy_AudioDevice::DeliverAudioError(int slot, const Cy_Variant* values, int count)
{
    using Kind = Cy_PostedValues::Kind;
    return Deliver<Cy_AudioErrorEventInfo>(
        slot, values, count, [](Cy_AudioErrorEventInfo& info, const Cy_PostedValues& posted) {
            if (!posted.Matches({Kind::Text, Kind::Int, Kind::Int, Kind::Text}))
                return;
            info.url = posted.Text(0);
            info.currentpos = posted.Int(1);
            info.statuscode = posted.Int(2);
            info.errormsg = posted.Text(3);
        });
}
