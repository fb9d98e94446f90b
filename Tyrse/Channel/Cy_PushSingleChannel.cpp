// The single channel: connecting (with or without authentication),
// control requests whose replies the reader routes to them, reading,
// session resumption, data requests and the good-bye over one connection.
#include "Tyrse/Channel/Cy_PushSingleChannel.h"

#include "Tyrse/Protocol/Cy_PushFrameReader.h"
#include "Tyrse/Protocol/Cy_PushReply.h"
#include "Tyrse/Protocol/Cy_PushTrace.h"

#include "platform/sync/Event.h"
#include "platform/sync/Wait.h"

#include <strings.h>

// A request waiting for its reply. It lives in the requesting call, which
// takes it off the list before returning.
struct PushReplyWaiter {
    explicit PushReplyWaiter(PushFrameRecord& replyTo) : reply(replyTo) {}
    plat::Event event{false, false};  // auto-reset, not signalled
    PushFrameRecord& reply;
    bool delivered = false;           // false when woken by a lost connection
};

namespace {

// The commands that answer a request rather than carry a message.
bool IsReplyCommand(const Cy_XString& command)
{
    if (command.GetLength() != 4)
        return false;
    for (const char* reply : {"AUTH", "ADDF", "DELF", "HEAD"})
        if (strncasecmp(command.GetString(), reply, 4) == 0)
            return true;
    return false;
}

}  // namespace

Cy_PushSingleChannel::Cy_PushSingleChannel() = default;

// Waiters belong to calls that have all returned by now; the list only
// holds pointers.
Cy_PushSingleChannel::~Cy_PushSingleChannel()
{
    plat::CriticalSectionLock hold(m_waiterLock);
    m_waiters.clear();
}

int32_t Cy_PushSingleChannel::ConnectAuthenticate(const char* host, int32_t port, int32_t attempts, int32_t timeout,
                                                  int32_t skip)
{
    plat::CriticalSectionLock hold(m_requestLock);
    if (Cy_PushChannel::Connect(host, port, attempts, timeout) != 0)
        return PUSH_CONNECT_FAILED;
    if (skip)
        return PUSH_OK;
    return RetryWhileRefused(AttemptsAtLeastOne(), [&] { return Authenticate(timeout); });
}

int32_t Cy_PushSingleChannel::Authenticate(int32_t timeout)
{
    plat::CriticalSectionLock hold(m_requestLock);
    return SendAuthenticate(timeout, m_sessionValue);
}

int32_t Cy_PushSingleChannel::ResumeSession(int32_t timeout)
{
    Cy_Buffer frame;
    if (BuildSessionFrame(frame, m_sessionValue) != 0) {
        m_errorText = "SESS frame too long";
        return PUSH_IO_FAILED;
    }
    if (SendFrame(frame) != 0)
        return PUSH_IO_FAILED;
    PushFrameRecord reply;
    const int32_t read = ReadFrame(m_socket, PushAuthReplyRead(timeout), reply, &m_errorText);
    if (read != 0)
        return read;
    Cy_XString text;
    const int32_t result = CheckPushReply(Cy_PushReplyFor::Session, reply, text);
    if (result == PUSH_SESSION_OK)
        m_sessionValue = text;
    else if (result == PUSH_SESSION_REFUSED)
        m_errorText = text;
    return result;
}

// An accepted "REQD" leaves the session value alone: its 13-byte reply
// carries no text, and the value is what a later "SESS" must send.
int32_t Cy_PushSingleChannel::RequestData(const Cy_XString& payload, int32_t timeout)
{
    Cy_Buffer frame;
    if (BuildDataRequestFrame(frame, payload) != 0) {
        m_errorText = "REQD frame too long";
        return PUSH_IO_FAILED;
    }
    if (SendFrame(frame) != 0)
        return PUSH_IO_FAILED;
    Cy_Buffer raw;
    if (ReadDataRequestReply(m_socket, timeout, raw, &m_errorText) != 0)
        return PUSH_IO_FAILED;
    Cy_XString text;
    const int32_t result = CheckPushReply(Cy_PushReplyFor::Data, raw.GetData(), size_t(raw.GetLength()), text);
    if (result == PUSH_DATA_REFUSED)
        m_errorText = text;
    return result;
}

int32_t Cy_PushSingleChannel::SendBye(int32_t final)
{
    plat::CriticalSectionLock hold(m_requestLock);
    Cy_Buffer frame;
    BuildByeFrame(frame, final);
    return m_socket.SendPacket(frame) == 0 ? PUSH_OK : PUSH_LOST;
}

// Keep-alives and "DATA" await no reply: one attempt, done once sent.
int32_t Cy_PushSingleChannel::Request(const Cy_Buffer& frame, PushFrameRecord& reply, int32_t kind, int32_t timeout)
{
    const bool awaits = kind != PUSH_KIND_KEEPALIVE && kind != PUSH_KIND_DATA;
    if (!awaits)
        return RequestOnce(frame, reply, false, timeout);
    return RetryWhileRefused(AttemptsAtLeastOne(), [&] { return RequestOnce(frame, reply, true, timeout); });
}

// The waiter joins the list before the frame leaves, so that a reply that
// comes back at once finds it; holding the request lock for the whole wait
// keeps one reply awaited at a time, the oldest waiter the right one.
int32_t Cy_PushSingleChannel::RequestOnce(const Cy_Buffer& frame, PushFrameRecord& reply, bool awaits,
                                          int32_t timeout)
{
    plat::CriticalSectionLock hold(m_requestLock);
    PushReplyWaiter waiter(reply);
    if (awaits)
        AddWaiter(waiter);
    if (m_socket.SendPacket(frame) != 0) {
        if (awaits)
            RemoveWaiter(waiter);
        return PUSH_IO_FAILED;
    }
    TracePushSend(frame);
    if (!awaits)
        return PUSH_OK;
    const uint32_t waitMs = timeout > 0 ? uint32_t(timeout) * 1000u : plat::INFINITE;
    const bool woken = waiter.event.Wait(waitMs) == plat::WAIT_OBJECT_0;
    // Still listed: nobody answered in time. Gone: a reader took it, and
    // has finished with it, since it copies and wakes under the waiter lock.
    if (!woken && RemoveWaiter(waiter))
        return PUSH_IO_FAILED;
    bool delivered = false;
    {
        plat::CriticalSectionLock list(m_waiterLock);
        delivered = waiter.delivered;
    }
    if (!delivered)
        return PUSH_IO_FAILED;
    Cy_XString unused;
    return CheckPushReply(Cy_PushReplyFor::Control, reply, unused);
}

int32_t Cy_PushSingleChannel::Read(PushFrameRecord& record, int32_t timeout)
{
    plat::CriticalSectionLock hold(m_readLock);
    for (;;) {
        const int32_t result = ReadFrame(m_socket, PushSingleReceiverRead(timeout), record, &m_errorText);
        if (result == PUSH_LOST)
            ReleaseWaiters();
        if (result != 0)
            return result;
        if (!IsReplyCommand(record.command))
            return PUSH_OK;
        DeliverReply(record);
    }
}

void Cy_PushSingleChannel::AddWaiter(PushReplyWaiter& waiter)
{
    plat::CriticalSectionLock hold(m_waiterLock);
    m_waiters.push_back(&waiter);
}

bool Cy_PushSingleChannel::RemoveWaiter(PushReplyWaiter& waiter)
{
    plat::CriticalSectionLock hold(m_waiterLock);
    for (auto it = m_waiters.begin(); it != m_waiters.end(); ++it) {
        if (*it == &waiter) {
            m_waiters.erase(it);
            return true;
        }
    }
    return false;
}

void Cy_PushSingleChannel::DeliverReply(const PushFrameRecord& reply)
{
    plat::CriticalSectionLock hold(m_waiterLock);
    if (m_waiters.empty())
        return;
    PushReplyWaiter* waiter = m_waiters.front();
    m_waiters.pop_front();
    waiter->reply.length = reply.length;
    waiter->reply.command = reply.command;
    waiter->reply.body.Set(reply.body.GetData(), reply.body.GetLength());
    waiter->delivered = true;
    waiter->event.Set();
}

void Cy_PushSingleChannel::ReleaseWaiters()
{
    plat::CriticalSectionLock hold(m_waiterLock);
    for (PushReplyWaiter* waiter : m_waiters)
        waiter->event.Set();
    m_waiters.clear();
}

size_t Cy_PushSingleChannel::GetWaiterCount()
{
    plat::CriticalSectionLock hold(m_waiterLock);
    return m_waiters.size();
}
