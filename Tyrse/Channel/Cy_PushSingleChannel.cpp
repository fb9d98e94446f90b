// The single channel: connecting (with or without authentication),
// control requests whose replies the reader routes to them, reading,
// session resumption, data requests and the good-bye over one connection.
#include "Tyrse/Channel/Cy_PushSingleChannel.h"

#include "Tyrse/Protocol/Cy_PushFrameReader.h"
#include "Tyrse/Protocol/Cy_PushReply.h"
#include "Tyrse/Protocol/Cy_PushTrace.h"

#include "platform/sync/Event.h"
#include "platform/sync/Wait.h"

#include <functional>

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

// The commands that answer a request rather than carry a message. "SESS"
// and "REQD" only reach a reader when their request found one running.
bool IsReplyCommand(const Cy_XString& command)
{
    if (command.GetLength() != 4)
        return false;
    for (const char* reply : {"AUTH", "ADDF", "DELF", "HEAD", "SESS", "REQD"})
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
    if (BuildSessionFrame(frame, m_sessionValue) != 0)
        return FrameTooLong("SESS");
    PushFrameRecord reply;
    const int32_t exchanged = ExchangeOwnReply(frame, timeout, reply, [&](PushFrameRecord& into) {
        return ReadFrame(m_socket, PushAuthReplyRead(timeout), into, &m_errorText);
    });
    if (exchanged != 0)
        return exchanged;
    return KeepReplyText(Cy_PushReplyFor::Session, reply, PUSH_SESSION_OK, &m_sessionValue, PUSH_SESSION_REFUSED);
}

// An accepted "REQD" leaves the session value alone: its 13-byte reply
// carries no text, and the value is what a later "SESS" must send.
int32_t Cy_PushSingleChannel::RequestData(const Cy_XString& payload, int32_t timeout)
{
    Cy_Buffer frame;
    if (BuildDataRequestFrame(frame, payload) != 0)
        return FrameTooLong("REQD");
    PushFrameRecord reply;
    const int32_t exchanged = ExchangeOwnReply(frame, timeout, reply, [&](PushFrameRecord& into) {
        Cy_Buffer raw;
        if (ReadDataRequestReply(m_socket, timeout, raw, &m_errorText) != 0)
            return int32_t(PUSH_IO_FAILED);
        ParseFrame(raw.GetData(), size_t(raw.GetLength()), into);
        return int32_t(PUSH_OK);
    });
    if (exchanged != 0)
        return exchanged;
    return KeepReplyText(Cy_PushReplyFor::Data, reply, PUSH_DATA_OK, nullptr, PUSH_DATA_REFUSED);
}

// With no reader in Read the reply is read straight from the socket, the
// read lock held so that none starts meanwhile. A running reader would
// race for the same bytes, so then the reply waits its turn like a control
// reply and the reader hands it over. The request lock keeps a control
// request from going out in between either way.
int32_t Cy_PushSingleChannel::ExchangeOwnReply(const Cy_Buffer& frame, int32_t timeout, PushFrameRecord& reply,
                                               const std::function<int32_t(PushFrameRecord&)>& readDirect)
{
    plat::CriticalSectionLock hold(m_requestLock);
    if (m_readLock.TryEnter()) {
        int32_t result = SendFrame(frame);
        if (result == 0)
            result = readDirect(reply);
        m_readLock.Leave();
        return result;
    }
    PushReplyWaiter waiter(reply);
    AddWaiter(waiter);
    if (SendFrame(frame) != 0) {
        RemoveWaiter(waiter);
        return PUSH_IO_FAILED;
    }
    return AwaitReply(waiter, timeout);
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
    if (AwaitReply(waiter, timeout) != 0)
        return PUSH_IO_FAILED;
    Cy_XString unused;
    return CheckPushReply(Cy_PushReplyFor::Control, reply, unused);
}

int32_t Cy_PushSingleChannel::AwaitReply(PushReplyWaiter& waiter, int32_t timeout)
{
    const uint32_t waitMs = timeout > 0 ? uint32_t(timeout) * 1000u : plat::INFINITE;
    const bool woken = waiter.event.Wait(waitMs) == plat::WAIT_OBJECT_0;
    // Still listed: nobody answered in time. Gone: a reader took it, and
    // has finished with it, since it copies and wakes under the waiter lock.
    if (!woken && RemoveWaiter(waiter))
        return PUSH_IO_FAILED;
    plat::CriticalSectionLock list(m_waiterLock);
    return waiter.delivered ? PUSH_OK : PUSH_IO_FAILED;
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

void Cy_PushSingleChannel::CloseShared()
{
    if (!IsOpen())
        return;
    Shutdown();
    ReleaseWaiters();
    plat::CriticalSectionLock requests(m_requestLock);
    plat::CriticalSectionLock reads(m_readLock);
    if (IsOpen())
        (void)Close();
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
