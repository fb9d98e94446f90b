// What both transports share: the opening of connect and the last error of
// a failed one, the start of a session (timer window, receive thread,
// keep-alive), the receive thread's loop, the re-registration of the
// server keys after a reconnect, Reset's common part, and the script calls
// that do not depend on the channels.
#include "Tyrse/Transport/Cy_PushTransport.h"

#include "lumbase/object/Cy_Object.h"
#include "Tyrse/Channel/Cy_PushChannel.h"
#include "Tyrse/Owner/Cy_IP.h"
#include "Tyrse/Owner/Cy_PushOwner.h"
#include "Tyrse/Queue/Cy_PushRecvItem.h"
#include "Tyrse/Queue/Cy_ServerKey.h"

#include <memory>

#include <strings.h>

namespace {

constexpr int32_t kMissingArgument = static_cast<int32_t>(0x8500012bu);
// How long a restart waits for a receive thread that is ending anyway, and
// how long a replacement waits for the reader to leave the old connection
// (closing it ends the read at once).
constexpr int32_t kEndingThreadMs = 2000;
constexpr int32_t kLeaveReadMs = 5000;

// A script argument as text, or empty when not given.
Cy_XString ArgumentText(const Cy_Variant* args, int argc, int index)
{
    if (!args || argc <= index)
        return Cy_XString();
    return args[index].Deref().ToString();
}

}  // namespace

// The final classes have ended the transport (End) by now: waiting for the
// re-registration here would be too late, as it calls into their parts.
Cy_PushTransport::~Cy_PushTransport()
{
    m_gate.Release();
}

void Cy_PushTransport::End()
{
    const std::lock_guard<std::mutex> ending(m_endLock);
    m_ended.store(1);
    m_gate.Release();
    {
        // A reconnect on another thread is inside calls on the handles;
        // cancelled, it gives them up within a slice, and none begins.
        const std::lock_guard<std::mutex> reconnects(m_reconnectLock);
        CloseConnections();
    }
    // Once a start in progress has let the lock go, none follows, and the
    // thread object is End's alone; the thread takes the lock to finish.
    { const std::lock_guard<std::mutex> hold(m_restoreLock); }
    (void)m_restoreThread.StopThread(-1);
}

bool Cy_PushTransport::IsRestoreRunning()
{
    const std::lock_guard<std::mutex> hold(m_restoreLock);
    return m_restoreBusy;
}

void Cy_PushTransport::BindEnd(Cy_PushChannel& channel)
{
    channel.GetSocket().SetBounds(&m_ended, 0);
}

int32_t Cy_PushTransport::BeginConnect(const Cy_Variant* args, int argc, Cy_PushChannel& channel)
{
    m_owner->SetLastError(0, Cy_XString());
    m_owner->ClearTriedMarks();
    SetAddressInUse(nullptr);
    // A good-bye that never got its answer is over with a new connect.
    SetClosing(false);
    const Cy_PushSettings settings = m_owner->GetSettings();
    const Cy_XString user = ArgumentText(args, argc, 0);
    const Cy_XString credential = ArgumentText(args, argc, 1);
    channel.SetUserId(user.IsEmpty() ? settings.userId : user);
    channel.SetCredential(credential.IsEmpty() ? settings.sessionId : credential);
    if (channel.GetUserId().IsEmpty() || channel.GetCredential().IsEmpty())
        return kMissingArgument;
    return 0;
}

Cy_IPPtr Cy_PushTransport::AddressForAttempt()
{
    Cy_IPPtr address = GetAddressInUse();
    if (!address) {
        address = m_owner->PickNextAddress();
        SetAddressInUse(address);
    }
    return address;
}

void Cy_PushTransport::SetConnectFailure(int32_t result)
{
    if (result == PUSH_CONNECT_FAILED)
        m_owner->SetLastError(-300, Cy_XString("Fail to connect"));
    else if (result == PUSH_IO_FAILED)
        m_owner->SetLastError(-301, Cy_XString("Fail to send/receive data"));
    else
        m_owner->SetLastError(-201, Cy_XString("Fail to all commandsocket authentication"));
}

void Cy_PushTransport::StartSession(Cy_Variant& result)
{
    m_owner->ReplaceTimerWindow(this);
    EnsureReader();
    (void)m_owner->AddControlRequest(Cy_XString(), Cy_XString(), PUSH_KIND_KEEPALIVE);
    result.Set(int32_t(1));
}

void Cy_PushTransport::EnsureReader()
{
    const std::lock_guard<std::mutex> hold(m_threadLock);
    // Nothing new starts while the transport itself ends the connection
    // (or its owner is being destroyed), nor once it has ended.
    if (m_gate.HasReader() || IsClosing() || IsEnded())
        return;
    Cy_Thread& thread = m_owner->GetRecvThread();
    // An earlier reader has said it ends: only its return is left.
    if (thread.HasThread())
        (void)thread.StopThread(kEndingThreadMs);
    m_gate.MarkReaderStarted();
    if (thread.CreateThread(&Cy_PushTransport::ReceiveThreadProc, this, 0, 0, 0) != 0)
        m_gate.MarkReaderEnded();
}

uint32_t Cy_PushTransport::ReceiveThreadProc(void* transport)
{
    if (transport)
        static_cast<Cy_PushTransport*>(transport)->RunReceiveLoop();
    return 0;
}

// Each pass: wait at the gate, read one frame, wait at the gate again (a
// frame read while the script paused waits there), then act on the read.
// A read that failed because another thread replaced the connection is no
// reason to end: the loop goes on with the new one.
void Cy_PushTransport::RunReceiveLoop()
{
    m_readerId.store(std::this_thread::get_id());
    auto record = std::make_unique<PushFrameRecord>();
    for (;;) {
        const uint64_t before = m_gate.Pass();
        Cy_PushReceiver* receiver = GetReceiver();
        if (!receiver->GetChannel().IsOpen()) {
            if (m_gate.MayEnd(before))
                break;
            continue;
        }
        if (!m_gate.EnterRead(before))
            continue;
        const int32_t read = receiver->Read(*record, m_owner->GetTimeout());
        m_gate.LeaveRead();
        const uint64_t after = m_gate.Pass();
        if (read == PUSH_OK) {
            // The flag as it is before the owner's good-bye handling clears
            // it: set before our "BYEC" went out, so before its answer came.
            const bool closing = IsClosing();
            if (m_owner->OnRecvFrame(std::move(record)) == -1) {
                if (closing) {
                    SetClosing(false);
                } else {
                    ReportLost(receiver->GetSocket());
                }
                m_gate.MarkReaderEnded();
                break;
            }
            record = std::make_unique<PushFrameRecord>();
            continue;
        }
        if (after != before)
            continue;
        if (read == PUSH_NO_TERMINATOR) {
            if (Reconnect(1) != 0) {
                ReportLost(receiver->GetSocket());
                m_gate.MarkReaderEnded();
                break;
            }
            OnStatus(100, Cy_XString("Connect Try OK"));
            continue;
        }
        if (read == PUSH_LOST && m_gate.MayEnd(after))
            break;
    }
    m_readerId.store(std::thread::id());
}

void Cy_PushTransport::ReportLost(Cy_Socket& socket)
{
    OnStatus(-100, m_owner->GetSysErrorText(socket.GetLastError()));
}

int32_t Cy_PushTransport::ReplyBound() const
{
    const int32_t seconds = m_owner->GetSettings().keepTimeout;
    return seconds < 1 ? 1 : seconds;
}

void Cy_PushTransport::RestoreServerKeys(Cy_PushRequester& requester, Cy_Socket& socket)
{
    // A copy: the UI thread may change the registry meanwhile.
    const Cy_ServerKeyArrayObjectPtr keys = m_owner->CopyServerKeys();
    if (!keys)
        return;
    const Cy_ServerKeyArrayObject& registry = *keys;
    const int32_t count = registry.GetCount();
    const int32_t bound = ReplyBound();
    for (int32_t index = 0; index < count && !IsEnded(); ++index) {
        Cy_ServerKey* key = registry.GetKeyAt(index);
        Cy_Buffer frame;
        if (!key || key->BuildFrame(frame) != 0)
            continue;
        PushFrameRecord reply;
        const int32_t result = requester.Request(frame, reply, PUSH_KIND_RESTORE, bound);
        if (result == PUSH_OK) {
            if (reply.body.GetLength() >= 2 && strncasecmp(reinterpret_cast<const char*>(reply.body.GetData()), "OK", 2) == 0)
                (void)m_owner->QueueKeyRestored(key);
        } else if (result == PUSH_LOST) {
            ReportLost(socket);
            return;
        }
        // A refused or failed re-registration leaves the key for the next
        // reconnect; the others are sent all the same.
    }
}

uint32_t Cy_PushTransport::RestoreThreadProc(void* transport)
{
    static_cast<Cy_PushTransport*>(transport)->RunRestoreRounds();
    return 0;
}

// A round asked for while one runs (the reader reconnected again) is run
// by the same thread once the current one ends: the reader never waits
// for a re-registration whose replies only it can read.
void Cy_PushTransport::RunRestoreRounds()
{
    for (;;) {
        if (!IsEnded())
            OnStatus(100, Cy_XString("Connect Try OK"));
        const std::lock_guard<std::mutex> hold(m_restoreLock);
        if (!m_restoreAgain || IsEnded()) {
            m_restoreBusy = false;
            return;
        }
        m_restoreAgain = false;
    }
}

void Cy_PushTransport::RestoreServerKeysLater()
{
    const std::lock_guard<std::mutex> hold(m_restoreLock);
    // End passes through this lock before it waits: once it has, an
    // ended transport starts none.
    if (IsEnded())
        return;
    if (m_restoreBusy) {
        m_restoreAgain = true;
        return;
    }
    // An earlier thread has said it ends: only its return is left.
    (void)m_restoreThread.StopThread(-1);
    m_restoreBusy = m_restoreThread.CreateThread(&Cy_PushTransport::RestoreThreadProc, this, 0, 0, 0) == 0;
}

void Cy_PushTransport::ResetSession()
{
    m_owner->StopTimers();
    m_gate.Release();
    SetCommandList(nullptr);
    m_owner->DropServerKeys();
    m_owner->ClearTriedMarks();
}

void Cy_PushTransport::CloseReadChannel(Cy_PushChannel& channel)
{
    if (!channel.IsOpen())
        return;
    if (IsReaderThread()) {
        (void)channel.Close();
        return;
    }
    m_gate.BeginReplace();
    channel.Shutdown();
    (void)m_gate.WaitNoRead(kLeaveReadMs);
    if (channel.IsOpen())
        (void)channel.Close();
    m_gate.EndReplace();
}

Cy_PushTransport::ReplaceHold::ReplaceHold(Cy_PushTransport& transport, bool active)
    : m_transport(transport), m_active(active)
{
    if (!m_active)
        return;
    m_transport.m_gate.BeginReplace();
    m_transport.ShutdownForReconnect();
    (void)m_transport.m_gate.WaitNoRead(kLeaveReadMs);
    m_transport.CloseForReconnect();
}

Cy_PushTransport::ReplaceHold::~ReplaceHold()
{
    if (m_active)
        m_transport.m_gate.EndReplace();
}

// --- the script calls that do not depend on the channels -------------------------

int32_t Cy_PushTransport::Suspend(const Cy_Variant*, int, Cy_Variant& result)
{
    m_owner->SetLastError(0, Cy_XString());
    m_gate.Suspend();
    result.Set(int32_t(1));
    return 0;
}

int32_t Cy_PushTransport::Resume(const Cy_Variant*, int, Cy_Variant& result)
{
    m_owner->SetLastError(0, Cy_XString());
    m_gate.Resume();
    result.Set(int32_t(1));
    return 0;
}

int32_t Cy_PushTransport::GetCurrentIP(const Cy_Variant*, int, Cy_Variant& result)
{
    m_owner->SetLastError(0, Cy_XString());
    result.Set(m_owner->GetConnectedHost());
    return 0;
}

int32_t Cy_PushTransport::GetCurrentPort(const Cy_Variant*, int, Cy_Variant& result)
{
    m_owner->SetLastError(0, Cy_XString());
    result.Set(int32_t(m_owner->GetConnectedPort()));
    return 0;
}

int32_t Cy_PushTransport::SetKeepTimeout(const Cy_Variant& value)
{
    const int32_t seconds = value.Deref().ToInt32();
    Cy_Variant stored;
    stored.Set(seconds);
    (void)m_owner->GetOwnerObject().SetProperty(Cy_XString("keeptimeout"), stored);
    ApplyKeepTimeout(seconds);
    return 0;
}

int32_t Cy_PushTransport::GetKeepTimeout(Cy_Variant& out)
{
    out.Set(int32_t(m_owner->GetSettings().keepTimeout));
    return 0;
}

void Cy_PushTransport::ReportLostConnection(const Cy_XString& text)
{
    auto item = std::make_unique<PushRecvItem>();
    item->kind = PUSH_ITEM_LOST;
    m_owner->SetLastError(-100, text);
    CloseConnections();
    (void)m_owner->PostItem(std::move(item));
}
