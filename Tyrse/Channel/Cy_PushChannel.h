// The connections of the push client. A channel owns one TCP connection and
// runs on it the exchanges of the frame protocol: connecting and
// authenticating, control requests and their replies, reading received
// frames, session resumption, data requests and the good-bye.
//
// The transports reach a channel's requests and reads only through its two
// roles: Cy_PushRequester (the channel control requests go out on) and
// Cy_PushReceiver (the channel the receive thread reads).
#pragma once

#include "lumbase/net/Cy_Socket.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "Tyrse/Protocol/Cy_PushFrame.h"
#include "Tyrse/Protocol/Cy_PushReply.h"

#include <atomic>
#include <cstdint>

class Cy_PushChannel {
public:
    Cy_PushChannel() = default;
    virtual ~Cy_PushChannel() = default;
    Cy_PushChannel(const Cy_PushChannel&) = delete;
    Cy_PushChannel& operator=(const Cy_PushChannel&) = delete;

    // Appends the frame of a record (Cy_PushFrame.h).
    virtual int32_t MakeFrame(Cy_Buffer& out, const PushFrameRecord& record);
    // Opens the connection: 0, or -1 with the error text set and the socket
    // closed. The control and data channels also authenticate.
    virtual int32_t Connect(const char* host, int32_t port, int32_t attempts, int32_t timeout);

    bool IsOpen() const { return m_socket.GetHandle() != -1; }
    int32_t Close();
    // Ends the connection but keeps the handle (Cy_Socket::Shutdown): what
    // another thread has in progress on it returns, and the thread that
    // may close it does so once that call is over.
    void Shutdown();

    Cy_Socket& GetSocket() { return m_socket; }
    const Cy_XString& GetUserId() const { return m_userId; }
    void SetUserId(const Cy_XString& user) { m_userId = user; }
    const Cy_XString& GetCredential() const { return m_credential; }
    void SetCredential(const Cy_XString& credential) { m_credential = credential; }
    const Cy_XString& GetErrorText() const { return m_errorText; }
    void SetErrorText(const Cy_XString& text) { m_errorText = text; }
    int32_t GetAuthAttempts() const { return m_authAttempts.load(); }
    void SetAuthAttempts(int32_t attempts) { m_authAttempts.store(attempts); }

protected:
    // Stores "%s (%d)" of the socket's last error as the error text.
    void KeepSocketError();
    // Sends a whole frame: 0, or -5 with the error text set.
    int32_t SendFrame(const Cy_Buffer& frame);
    // The "AUTH" exchange on an open connection: 0 with the accepted reply
    // text in replyText, or -1, -2, -3 (the refusal's text as error text),
    // -5, -6.
    int32_t SendAuthenticate(int32_t timeout, Cy_XString& replyText);
    // A frame too long for the six digits, so nothing was sent: sets the
    // error text "<command> frame too long" and answers -5.
    int32_t FrameTooLong(const char* command);
    // The result of a reply as kind reads it; the reply text goes to
    // accepted (if given) on acceptedResult and becomes the error text on
    // refusedResult.
    int32_t KeepReplyText(Cy_PushReplyFor kind, const PushFrameRecord& reply, int32_t acceptedResult,
                          Cy_XString* accepted, int32_t refusedResult);
    // The authentication attempts, read as at least one.
    int32_t AttemptsAtLeastOne() const
    {
        const int32_t attempts = m_authAttempts.load();
        return attempts < 1 ? 1 : attempts;
    }
    // Runs attempt again while it answers -2 (a refusal the server wants
    // retried), at most attempts times; the last attempt's result.
    template <class ATTEMPT>
    static int32_t RetryWhileRefused(int32_t attempts, ATTEMPT attempt)
    {
        int32_t result = attempt();
        for (int32_t made = 1; result == PUSH_REFUSED && made < attempts; ++made)
            result = attempt();
        return result;
    }

    Cy_Socket m_socket;
    Cy_XString m_userId;
    Cy_XString m_credential;
    Cy_XString m_errorText;
    // A reconnect sets it while a request on another thread reads it.
    std::atomic<int32_t> m_authAttempts{1};
};

class Cy_PushRequester {
public:
    virtual ~Cy_PushRequester() = default;
    virtual Cy_Socket& GetSocket() = 0;
    virtual Cy_PushChannel& GetChannel() = 0;
    // Sends a control frame of a kind and, where the kind awaits one, reads
    // its reply into reply: 0, -2, -5, -6.
    virtual int32_t Request(const Cy_Buffer& frame, PushFrameRecord& reply, int32_t kind, int32_t timeout) = 0;
};

class Cy_PushReceiver {
public:
    virtual ~Cy_PushReceiver() = default;
    virtual Cy_Socket& GetSocket() = 0;
    virtual Cy_PushChannel& GetChannel() = 0;
    // Reads the next received frame: 0, -1, -6.
    virtual int32_t Read(PushFrameRecord& record, int32_t timeout) = 0;
};
