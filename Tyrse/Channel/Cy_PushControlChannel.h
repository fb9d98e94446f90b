// The dual transport's control connection: it authenticates with the
// session id, keeps the server's reply text (the data connection proves
// itself with it) and carries the control requests and keep-alives, whose
// replies it reads itself.
#pragma once

#include "Tyrse/Channel/Cy_PushChannel.h"

class Cy_PushControlChannel : public Cy_PushChannel, public Cy_PushRequester {
public:
    // Connects and authenticates: 0, -1, -2, -3, -5, -6; -4 when the
    // connection failed.
    int32_t Connect(const char* host, int32_t port, int32_t attempts, int32_t timeout) override;
    int32_t Authenticate(int32_t timeout);
    // Sends "BYEC": 0 sent, -1 not.
    int32_t SendBye(int32_t final);

    Cy_Socket& GetSocket() override { return m_socket; }
    Cy_PushChannel& GetChannel() override { return *this; }
    int32_t Request(const Cy_Buffer& frame, PushFrameRecord& reply, int32_t kind, int32_t timeout) override;

    const Cy_XString& GetAuthReplyText() const { return m_authReplyText; }
    int32_t GetKeepAliveTimeout() const { return m_keepAliveTimeout; }
    void SetKeepAliveTimeout(int32_t seconds) { m_keepAliveTimeout = seconds; }

private:
    Cy_XString m_authReplyText;
    int32_t m_keepAliveTimeout = 60;
};
