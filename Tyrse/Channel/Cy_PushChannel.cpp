// The channel base: opening the connection, sending a frame and the "AUTH"
// exchange that every channel kind authenticates with.
#include "Tyrse/Channel/Cy_PushChannel.h"

#include "Tyrse/Protocol/Cy_PushFrameReader.h"
#include "Tyrse/Protocol/Cy_PushReply.h"

#include <string>

int32_t Cy_PushChannel::MakeFrame(Cy_Buffer& out, const PushFrameRecord& record)
{
    return ::MakeFrame(out, record);
}

int32_t Cy_PushChannel::Connect(const char* host, int32_t port, int32_t attempts, int32_t timeout)
{
    if (m_socket.Connect(host, port, attempts, timeout) == 0)
        return PUSH_OK;
    KeepSocketError();
    // A failed connect may have closed the socket already; closing it again
    // would only overwrite the error that says why.
    if (IsOpen())
        m_socket.Close();
    return PUSH_LOST;
}

int32_t Cy_PushChannel::Close()
{
    m_socket.Close();
    return PUSH_OK;
}

void Cy_PushChannel::Shutdown()
{
    if (IsOpen())
        (void)m_socket.Shutdown();
}

void Cy_PushChannel::KeepSocketError()
{
    m_errorText = PushSocketErrorText(m_socket.GetLastError());
}

int32_t Cy_PushChannel::SendFrame(const Cy_Buffer& frame)
{
    if (m_socket.SendPacket(frame) == 0)
        return PUSH_OK;
    KeepSocketError();
    return PUSH_IO_FAILED;
}

int32_t Cy_PushChannel::SendAuthenticate(int32_t timeout, Cy_XString& replyText)
{
    Cy_Buffer frame;
    if (BuildAuthFrame(frame, m_userId, m_credential) != 0)
        return FrameTooLong("AUTH");  // credentials too long
    if (SendFrame(frame) != 0)
        return PUSH_IO_FAILED;
    PushFrameRecord reply;
    const int32_t read = ReadFrame(m_socket, PushAuthReplyRead(timeout), reply, &m_errorText);
    if (read != 0)
        return read;
    return KeepReplyText(Cy_PushReplyFor::Auth, reply, PUSH_OK, &replyText, PUSH_AUTH_REFUSED);
}

int32_t Cy_PushChannel::FrameTooLong(const char* command)
{
    m_errorText = (std::string(command) + " frame too long").c_str();
    return PUSH_IO_FAILED;
}

int32_t Cy_PushChannel::KeepReplyText(Cy_PushReplyFor kind, const PushFrameRecord& reply, int32_t acceptedResult,
                                      Cy_XString* accepted, int32_t refusedResult)
{
    Cy_XString text;
    const int32_t result = CheckPushReply(kind, reply, text);
    if (result == acceptedResult && accepted)
        *accepted = text;
    else if (result == refusedResult)
        m_errorText = text;
    return result;
}
