// The operations through which the transports and the queues reach the
// push client object.
#include "Tyrse/Object/Cy_PushObject.h"

Cy_PlatformGlobal* Cy_PushObject::GetPlatformGlobal()
{
    return nullptr;
}

int32_t Cy_PushObject::GetTimeout() const
{
    return m_timeout;
}

Cy_PushSettings Cy_PushObject::GetSettings() const
{
    return Cy_PushSettings{};
}

Cy_XString Cy_PushObject::GetSysErrorText(int32_t error) const
{
    return Cy_XString();
}

int32_t Cy_PushObject::Reconnect(int32_t fromThread)
{
    return m_transport ? m_transport->Reconnect(fromThread) : -1;
}

int32_t Cy_PushObject::OnRecvFrame(PushFrameRecordPtr record)
{
    return 0;
}

void Cy_PushObject::NotifyStatus(int32_t code, const Cy_XString& text)
{
    if (m_transport)
        m_transport->OnStatus(code, text);
}

int32_t Cy_PushObject::QueueTimerStart()
{
    return 0;
}

int32_t Cy_PushObject::PostRecvItem(Cy_RecvReqObject* request)
{
    return 0;
}

int32_t Cy_PushObject::AddControlRequest(const Cy_XString& type, const Cy_XString& keys, int32_t kind)
{
    return 0;
}

void Cy_PushObject::WriteSystemLog(const Cy_XString& text) {}

void Cy_PushObject::SetLastError(int32_t code, const Cy_XString& text) {}

void Cy_PushObject::GetLastError(int32_t& code, Cy_XString& text) const {}

Cy_IP* Cy_PushObject::PickNextAddress()
{
    return m_addresses ? m_addresses->PickNextAddress() : nullptr;
}

void Cy_PushObject::ClearTriedMarks()
{
    if (m_addresses)
        m_addresses->ClearTriedMarks();
}

Cy_XString Cy_PushObject::GetConnectedHost() const
{
    return m_fallbackHost;
}

int32_t Cy_PushObject::GetConnectedPort() const
{
    return m_fallbackPort;
}

int32_t Cy_PushObject::QueueKeyRestored(Cy_Object* value)
{
    return 0;
}

Cy_ServerKeyArrayObject& Cy_PushObject::GetServerKeys()
{
    if (!m_serverKeys)
        m_serverKeys = new Cy_ServerKeyArrayObject;
    return *m_serverKeys;
}

void Cy_PushObject::DropServerKeys()
{
    m_serverKeys = nullptr;
}
