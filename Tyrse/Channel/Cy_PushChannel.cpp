// The channel base: connecting and the "AUTH" exchange.
#include "Tyrse/Channel/Cy_PushChannel.h"

int32_t Cy_PushChannel::MakeFrame(Cy_Buffer& out, const PushFrameRecord& record)
{
    return ::MakeFrame(out, record);
}

int32_t Cy_PushChannel::Connect(const char* host, int32_t port, int32_t attempts, int32_t timeout)
{
    return -1;
}

int32_t Cy_PushChannel::Close()
{
    m_socket.Close();
    return 0;
}

void Cy_PushChannel::KeepSocketError() {}

int32_t Cy_PushChannel::SendAuthenticate(int32_t timeout, Cy_XString& replyText)
{
    return PUSH_IO_FAILED;
}
