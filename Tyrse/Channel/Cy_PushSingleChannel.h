// The single transport's one connection, which does everything: the receive
// thread reads every frame from it, and the replies among them ("AUTH",
// "ADDF", "DELF", "HEAD") go to the control request that waits for one.
//
// Locks: the request lock serialises connecting, requests and the
// good-bye; the read lock serialises reads; the waiter lock guards the
// waiter list. Request before waiter, read before waiter, request before
// read (a session or data request reading its own reply); the waiter lock
// is never held while taking another. Each waiting request has an event of
// its own and leaves the list before it returns, so a late reply reaches
// nobody. A reply is copied and its waiter woken under the waiter lock, so
// a request that finds its waiter gone from the list knows its reply is
// complete. A reader that loses the connection wakes every waiter without
// a reply: nothing else would.
#pragma once

#include "Tyrse/Channel/Cy_PushChannel.h"
#include "platform/sync/CriticalSection.h"
#include "platform/sync/ThreadSafety.h"

#include <functional>
#include <list>

struct PushReplyWaiter;

class Cy_PushSingleChannel : public Cy_PushChannel, public Cy_PushRequester, public Cy_PushReceiver {
public:
    Cy_PushSingleChannel();
    ~Cy_PushSingleChannel() override;

    // Connects and, unless skip is set, authenticates (under the request
    // lock): 0 or the authentication's result; -4 when the connection failed.
    int32_t ConnectAuthenticate(const char* host, int32_t port, int32_t attempts, int32_t timeout, int32_t skip);
    int32_t Authenticate(int32_t timeout);
    // "SESS" with the session value: 11, -11, -1, -5, -6. Like "REQD" it
    // reads its own reply, or has a running reader hand it over.
    int32_t ResumeSession(int32_t timeout);
    // "REQD" with the payload: 12, -12, -1, -5.
    int32_t RequestData(const Cy_XString& payload, int32_t timeout);
    int32_t SendBye(int32_t final);
    // Closes the connection from any thread: shut down first, which ends a
    // read or a send in progress, every waiter woken, and the handle given
    // up only once no request and no read runs on it (under both locks).
    void CloseShared();

    Cy_Socket& GetSocket() override { return m_socket; }
    Cy_PushChannel& GetChannel() override { return *this; }
    int32_t Request(const Cy_Buffer& frame, PushFrameRecord& reply, int32_t kind, int32_t timeout) override;
    int32_t Read(PushFrameRecord& record, int32_t timeout) override;

    const Cy_XString& GetSessionValue() const { return m_sessionValue; }
    void SetSessionValue(const Cy_XString& value) { m_sessionValue = value; }
    int32_t GetKeepAliveTimeout() const { return m_keepAliveTimeout; }
    void SetKeepAliveTimeout(int32_t seconds) { m_keepAliveTimeout = seconds; }
    // Requests waiting for their reply (for tests of the waiter list).
    size_t GetWaiterCount();

private:
    // One request sent and, when awaited, its reply waited for: 0, -2, -5.
    int32_t RequestOnce(const Cy_Buffer& frame, PushFrameRecord& reply, bool awaits, int32_t timeout);
    void AddWaiter(PushReplyWaiter& waiter);
    // Takes the waiter off the list; false when a reader took it first.
    bool RemoveWaiter(PushReplyWaiter& waiter);
    // Hands a reply to the oldest waiter; dropped when nobody waits.
    void DeliverReply(const PushFrameRecord& reply);
    // Wakes every waiter without a reply (the connection is gone).
    void ReleaseWaiters();
    // Waits for a listed waiter's reply: 0, or -5 (time-out, lost
    // connection), the waiter off the list either way.
    int32_t AwaitReply(PushReplyWaiter& waiter, int32_t timeout);
    // "SESS" and "REQD": sends frame and gets its reply into reply, read by
    // readDirect when no reader runs, else handed over by the reader: 0, or
    // the failed send's or read's result.
    int32_t ExchangeOwnReply(const Cy_Buffer& frame, int32_t timeout, PushFrameRecord& reply,
                             const std::function<int32_t(PushFrameRecord&)>& readDirect);

    plat::CriticalSection m_readLock;
    plat::CriticalSection m_requestLock;
    plat::CriticalSection m_waiterLock;
    std::list<PushReplyWaiter*> m_waiters LUM_GUARDED_BY(m_waiterLock);
    Cy_XString m_sessionValue;
    int32_t m_keepAliveTimeout = 60;
};
