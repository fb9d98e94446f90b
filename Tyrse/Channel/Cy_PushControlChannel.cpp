// The control channel.
#include "Tyrse/Channel/Cy_PushControlChannel.h"

int32_t Cy_PushControlChannel::Connect(const char* host, int32_t port, int32_t attempts, int32_t timeout)
{
    return PUSH_CONNECT_FAILED;
}

int32_t Cy_PushControlChannel::Authenticate(int32_t timeout)
{
    return PUSH_IO_FAILED;
}

int32_t Cy_PushControlChannel::SendBye(int32_t final)
{
    return -1;
}

int32_t Cy_PushControlChannel::Request(const Cy_Buffer& frame, PushFrameRecord& reply, int32_t kind, int32_t timeout)
{
    return PUSH_IO_FAILED;
}
