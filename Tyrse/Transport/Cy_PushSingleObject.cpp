// The single transport: connect and authenticate on one connection, the
// good-bye, reconnecting (resuming the session with "sess"), the status of
// a lost or restored connection, Reset, "DATA" and "REQD".
#include "Tyrse/Transport/Cy_PushSingleObject.h"

#include "Tyrse/Owner/Cy_IP.h"
#include "Tyrse/Owner/Cy_PushOwner.h"
#include "Tyrse/Queue/Cy_PushRecvItem.h"

#include <memory>

namespace {

constexpr int32_t kMissingArgument = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kTooManyArguments = static_cast<int32_t>(0x85000030u);
constexpr int32_t kNoAddressLeft = -201;

}  // namespace

void Cy_PushSingleObject::CloseChannel()
{
    // Under the channel's locks: the receive thread or a requester may be
    // inside a call on it.
    m_channel.CloseShared();
}

int32_t Cy_PushSingleObject::Connect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (m_channel.IsOpen()) {
        m_owner->SetLastError(-302, Cy_XString("Connected already."));
        result.Set(int32_t(0));
        return 0;
    }
    if (const int32_t missing = BeginConnect(args, argc, m_channel))
        return missing;
    const Cy_PushSettings settings = m_owner->GetSettings();
    for (;;) {
        Cy_IPPtr address = AddressForAttempt();
        if (!address) {
            result.Set(int32_t(0));
            SetConnectFailure(kNoAddressLeft);
            return 0;
        }
        m_channel.SetKeepAliveTimeout(settings.keepTimeout);
        m_channel.SetAuthAttempts(settings.controlRetry);
        const int32_t connected = m_channel.ConnectAuthenticate(address->host.GetString(), address->port,
                                                                settings.retry, settings.timeout, 0);
        if (connected == PUSH_OK)
            break;
        // Whatever went wrong, the next address starts on a closed socket.
        CloseChannel();
        SetAddressInUse(m_owner->PickNextAddress());
        if (!GetAddressInUse()) {
            SetConnectFailure(connected);
            result.Set(int32_t(0));
            return 0;
        }
    }
    StartSession(result);
    return 0;
}

int32_t Cy_PushSingleObject::DisConnect(const Cy_Variant*, int, Cy_Variant& result)
{
    m_owner->SetLastError(0, Cy_XString());
    SetClosing(true);
    const int32_t sent = m_channel.IsOpen() ? m_channel.SendBye(1) : PUSH_LOST;
    if (sent != PUSH_OK)
        Reset();
    result.Set(int32_t(sent == PUSH_OK ? 1 : 0));
    return 0;
}

bool Cy_PushSingleObject::ReconnectAttempt(bool sess, int32_t& result)
{
    const Cy_PushSettings settings = m_owner->GetSettings();
    Cy_IPPtr address = GetAddressInUse();
    m_channel.SetAuthAttempts(settings.controlRetry);
    result = m_channel.ConnectAuthenticate(address->host.GetString(), address->port, settings.retry,
                                           settings.timeout, sess ? 1 : 0);
    if (sess && result == PUSH_OK)
        result = m_channel.ResumeSession(ReplyBound());
    return sess ? result == PUSH_SESSION_OK : result == PUSH_OK;
}

int32_t Cy_PushSingleObject::Reconnect(int32_t fromThread)
{
    const uint64_t seen = m_reconnects.load();
    const std::lock_guard<std::mutex> hold(m_reconnectLock);
    // Another thread reconnected while this one waited: nothing to do.
    if (m_reconnects.load() != seen && m_channel.IsOpen())
        return 0;
    if (IsEnded())
        return kNoAddressLeft;
    const bool sess = m_owner->GetSettings().sess;
    if (!sess)
        SetAddressInUse(m_owner->PickNextAddress());
    if (!GetAddressInUse())
        return kNoAddressLeft;
    const bool onReader = IsReaderThread();
    {
        ReplaceHold replace(*this, !onReader);
        if (onReader) {
            CloseChannel();
            // Requests still waiting for a reply of the old connection are
            // woken: the read on the closed channel fails at once.
            PushFrameRecord scratch;
            (void)m_channel.Read(scratch, 1);
        }
        int32_t result = 0;
        while (!ReconnectAttempt(sess, result)) {
            CloseChannel();
            SetAddressInUse(IsEnded() ? nullptr : m_owner->PickNextAddress());
            if (!GetAddressInUse())
                return kNoAddressLeft;
        }
        (void)fromThread;
        m_reconnects.fetch_add(1);
    }
    // The reader goes on with the new connection; one that had ended is
    // started again.
    if (!onReader)
        EnsureReader();
    (void)m_owner->AddControlRequest(Cy_XString(), Cy_XString(), PUSH_KIND_KEEPALIVE);
    return 0;
}

void Cy_PushSingleObject::OnStatus(int32_t code, Cy_XString text)
{
    if (code == -100) {
        ReportLostConnection(text);
        return;
    }
    if (code != 100 || !m_channel.IsOpen())
        return;
    // The replies come through the reader: the reader itself hands the
    // re-registration to a thread of its own and goes on reading.
    if (IsReaderThread()) {
        RestoreServerKeysLater();
        return;
    }
    RestoreServerKeys(m_channel, m_channel.GetSocket());
}

void Cy_PushSingleObject::Reset()
{
    CloseChannel();
    ResetSession();
}

int32_t Cy_PushSingleObject::SendData(Cy_XString payload)
{
    (void)m_owner->AddControlRequest(Cy_XString(), payload, PUSH_KIND_DATA);
    return 0;
}

int32_t Cy_PushSingleObject::RequestMessage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc > 3)
        return kTooManyArguments;
    if (!args || argc < 1)
        return kMissingArgument;
    // The texts given, joined by the field separator.
    Cy_XString payload = args[0].Deref().ToString();
    for (int index = 1; index < argc; ++index) {
        payload.Append("\x11", 1);
        payload += args[index].Deref().ToString();
    }
    const int32_t answered = m_channel.RequestData(payload, ReplyBound());
    result.SetBoolean(answered == PUSH_DATA_OK ? 1 : 0);
    return 0;
}

void Cy_PushSingleObject::ApplyKeepTimeout(int32_t seconds)
{
    if (m_channel.IsOpen())
        m_channel.SetKeepAliveTimeout(seconds);
}
