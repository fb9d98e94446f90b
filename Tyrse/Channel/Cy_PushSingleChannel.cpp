// The single channel.
#include "Tyrse/Channel/Cy_PushSingleChannel.h"

Cy_PushSingleChannel::Cy_PushSingleChannel() = default;

Cy_PushSingleChannel::~Cy_PushSingleChannel() = default;

int32_t Cy_PushSingleChannel::ConnectAuthenticate(const char* host, int32_t port, int32_t attempts, int32_t timeout,
                                                  int32_t skip)
{
    return PUSH_CONNECT_FAILED;
}

int32_t Cy_PushSingleChannel::Authenticate(int32_t timeout)
{
    return PUSH_IO_FAILED;
}

int32_t Cy_PushSingleChannel::ResumeSession(int32_t timeout)
{
    return PUSH_IO_FAILED;
}

int32_t Cy_PushSingleChannel::RequestData(const Cy_XString& payload, int32_t timeout)
{
    return PUSH_IO_FAILED;
}

int32_t Cy_PushSingleChannel::SendBye(int32_t final)
{
    return -1;
}

int32_t Cy_PushSingleChannel::Request(const Cy_Buffer& frame, PushFrameRecord& reply, int32_t kind, int32_t timeout)
{
    return PUSH_IO_FAILED;
}

int32_t Cy_PushSingleChannel::Read(PushFrameRecord& record, int32_t timeout)
{
    return PUSH_LOST;
}

size_t Cy_PushSingleChannel::GetWaiterCount()
{
    plat::CriticalSectionLock hold(m_waiterLock);
    return m_waiters.size();
}
