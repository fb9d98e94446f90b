// The control channel: connecting with authentication, and the control
// requests, whose replies it reads itself right after sending.
#include "Tyrse/Channel/Cy_PushControlChannel.h"

#include "Tyrse/Protocol/Cy_PushFrameReader.h"
#include "Tyrse/Protocol/Cy_PushReply.h"
#include "Tyrse/Protocol/Cy_PushTrace.h"

int32_t Cy_PushControlChannel::Connect(const char* host, int32_t port, int32_t attempts, int32_t timeout)
{
    if (Cy_PushChannel::Connect(host, port, attempts, timeout) != 0)
        return PUSH_CONNECT_FAILED;
    return RetryWhileRefused(AttemptsAtLeastOne(), [&] { return Authenticate(timeout); });
}

int32_t Cy_PushControlChannel::Authenticate(int32_t timeout)
{
    return SendAuthenticate(timeout, m_authReplyText);
}

int32_t Cy_PushControlChannel::SendBye(int32_t final)
{
    Cy_Buffer frame;
    BuildByeFrame(frame, final);
    return m_socket.SendPacket(frame) == 0 ? PUSH_OK : PUSH_LOST;
}

// A keep-alive gets one attempt within the keep-alive time-out: it only
// proves the connection, and a late one is overtaken by the next. Every
// other kind is retried while the server refuses it.
int32_t Cy_PushControlChannel::Request(const Cy_Buffer& frame, PushFrameRecord& reply, int32_t kind, int32_t timeout)
{
    const bool keepAlive = kind == PUSH_KIND_KEEPALIVE;
    const int32_t attempts = keepAlive ? 1 : AttemptsAtLeastOne();
    const int32_t wait = keepAlive ? m_keepAliveTimeout : timeout;
    return RetryWhileRefused(attempts, [&]() -> int32_t {
        if (m_socket.SendPacket(frame) != 0)
            return PUSH_IO_FAILED;
        TracePushSend(frame);
        const int32_t read = ReadFrame(m_socket, PushControlReplyRead(wait), reply, nullptr);
        if (read != 0)
            return read;
        Cy_XString unused;
        return CheckPushReply(Cy_PushReplyFor::Control, reply, unused);
    });
}
