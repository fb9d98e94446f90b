// A transport for the session tests that connects nowhere: its requester
// notes every control frame sent (bytes, kind, reply bound) and answers as
// the test scripts it; it notes the status reports and reconnects the
// control worker asks for, and says "connected" when told to.
#pragma once

#include "Tyrse/Channel/Cy_PushChannel.h"
#include "Tyrse/Transport/Cy_PushTransport.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tyrse_test {

// One control frame as the worker handed it over. The bytes are held in a string of their own, so
// a test can compare them after the caller's buffer is gone.
struct SentRequest {
    std::string frame;
    int32_t kind;
    int32_t timeout;
};

struct ToldStatus {
    int32_t code;
    std::string text;
};

// Stands between two threads: the control worker calls Request while the test thread scripts
// answers and reads the notes. m_lock guards m_sent and m_answer for both.
class FakeRequester : public Cy_PushRequester {
public:
    // Fills the reply and answers the channel's result for one request.
    using Answer = std::function<int32_t(PushFrameRecord& reply)>;

    Cy_Socket& GetSocket() override { return m_channel.GetSocket(); }
    Cy_PushChannel& GetChannel() override { return m_channel; }
    int32_t Request(const Cy_Buffer& frame, PushFrameRecord& reply, int32_t kind, int32_t timeout) override
    {
        // The answer is copied under the lock but called after it is released. An answer that
        // blocks on a test's gate therefore leaves SentCount, WaitSent and SetAnswer usable, and a
        // SetAnswer made meanwhile applies from the next request on.
        Answer answer;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            // Noted before the answer runs, so the count includes a request still being answered.
            // The explicit length keeps zero bytes in the frame.
            m_sent.push_back({std::string(reinterpret_cast<const char*>(frame.GetData()), size_t(frame.GetLength())),
                              kind, timeout});
            answer = m_answer;
        }
        m_changed.notify_all();
        // With no answer set the request succeeds and the reply stays as it was passed in.
        return answer ? answer(reply) : 0;
    }

    void SetAnswer(Answer answer)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_answer = std::move(answer);
    }
    std::vector<SentRequest> Sent()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_sent;
    }
    size_t SentCount()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_sent.size();
    }
    // Waits (bounded) until count requests were sent.
    bool WaitSent(size_t count)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        // The predicate is tested before the first wait, so a request sent before this call is not
        // missed. False means ten seconds passed without reaching count.
        return m_changed.wait_for(hold, std::chrono::seconds(10), [&] { return m_sent.size() >= count; });
    }

private:
    Cy_PushChannel m_channel;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<SentRequest> m_sent;
    Answer m_answer;
};

// The answers a control exchange can get.
inline int32_t EmptyReply(PushFrameRecord& reply)
{
    // Length 1 is what the keep-alive frame "000001\xFF" carries: a terminator alone. Command and
    // body are left untouched.
    reply.length = 1;
    return 0;
}

inline FakeRequester::Answer Reply(const char* command, const std::string& body)
{
    // The body is copied into the answer but command is kept as a bare pointer, so it must outlive
    // the answer, as a string literal does.
    return [command, body](PushFrameRecord& reply) {
        reply.command = command;
        reply.body.Set(reinterpret_cast<const unsigned char*>(body.data()), int(body.size()));
        // The length counts four command bytes, the body and the terminator: a body of "OK\x11"
        // gives 3 + 5 = 8.
        reply.length = int32_t(body.size()) + 5;
        return int32_t(0);
    };
}

// For a request that fails: the reply record is not filled, so the caller has just the result to
// go by.
inline FakeRequester::Answer Fail(int32_t result)
{
    return [result](PushFrameRecord&) { return result; };
}

// Owns its requester by value, so a test that makes the object change transports must not touch
// the requester afterwards and has to keep its own counts.
class FakeTransport final : public Cy_PushTransport {
public:
    explicit FakeTransport(Cy_PushOwner* owner) : Cy_PushTransport(owner) {}

    Cy_PushRequester* GetRequester() override { return &requester; }
    Cy_PushReceiver* GetReceiver() override { return nullptr; }
    void OnStatus(int32_t code, Cy_XString text) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // A null string becomes "", because building a std::string from a null pointer is
        // undefined.
        m_status.push_back({code, text.GetString() ? text.GetString() : ""});
    }
    int32_t Reconnect(int32_t fromThread) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Notes which thread asked, then returns the result the test has set, so both outcomes of
        // a reconnect can be played without a connection.
        m_reconnects.push_back(fromThread);
        return reconnectResult;
    }
    int32_t Connect(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t DisConnect(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t Suspend(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t Resume(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t GetCurrentIP(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t GetCurrentPort(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t SetKeepTimeout(const Cy_Variant&) override { return 0; }
    int32_t GetKeepTimeout(Cy_Variant&) override { return 0; }
    void Reset() override {}
    int32_t SendData(Cy_XString) override { return 0; }
    int32_t RequestMessage(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    // Both questions are answered from the one flag, so this transport cannot show an open control
    // connection on a session that is not connected.
    bool IsControlOpen() override { return connected; }
    bool IsConnected() override { return connected; }
    const char* GetSourceName() const override { return "FakeTransport"; }

    std::vector<ToldStatus> Status()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_status;
    }
    std::vector<int32_t> Reconnects()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_reconnects;
    }

    FakeRequester requester;
    int32_t reconnectResult = 0;
    bool connected = false;

private:
    std::mutex m_lock;
    std::vector<ToldStatus> m_status;
    std::vector<int32_t> m_reconnects;
};

}  // namespace tyrse_test
