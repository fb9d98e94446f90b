// The data channel: connecting with authentication, and reading the frames
// the server pushes.
#include "Tyrse/Channel/Cy_PushDataChannel.h"

#include "Tyrse/Protocol/Cy_PushFrameReader.h"

int32_t Cy_PushDataChannel::Connect(const char* host, int32_t port, int32_t attempts, int32_t timeout)
{
    // The failed connect's error text is already kept; the socket, closed
    // since, no longer knows it.
    if (Cy_PushChannel::Connect(host, port, attempts, timeout) != 0)
        return PUSH_CONNECT_FAILED;
    return RetryWhileRefused(AttemptsAtLeastOne(), [&] { return Authenticate(timeout); });
}

// The server's reply text proves nothing further here: the data connection
// keeps none.
int32_t Cy_PushDataChannel::Authenticate(int32_t timeout)
{
    Cy_XString unused;
    return SendAuthenticate(timeout, unused);
}

int32_t Cy_PushDataChannel::Read(PushFrameRecord& record, int32_t timeout)
{
    return ReadFrame(m_socket, PushDataReceiverRead(timeout), record, &m_errorText);
}
