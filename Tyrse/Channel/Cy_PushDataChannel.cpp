// The data channel.
#include "Tyrse/Channel/Cy_PushDataChannel.h"

int32_t Cy_PushDataChannel::Connect(const char* host, int32_t port, int32_t attempts, int32_t timeout)
{
    return PUSH_CONNECT_FAILED;
}

int32_t Cy_PushDataChannel::Authenticate(int32_t timeout)
{
    return PUSH_IO_FAILED;
}

int32_t Cy_PushDataChannel::Read(PushFrameRecord& record, int32_t timeout)
{
    return PUSH_LOST;
}
