// The dual transport: the control channel authenticates first, the data
// channel second with the control channel's reply text; the good-bye,
// reconnecting both, the status of a lost or restored connection, Reset
// and the "Connect Fail" report of a data channel that failed.
#include "Tyrse/Transport/Cy_PushDualObject.h"

#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "Tyrse/Owner/Cy_IP.h"
#include "Tyrse/Owner/Cy_PushOwner.h"
#include "Tyrse/Queue/Cy_PushRecvItem.h"

#include <array>
#include <memory>

namespace {

constexpr int32_t kConnectFailCode = static_cast<int32_t>(0x83000002u);
constexpr int32_t kNoAddressLeft = -201;
constexpr int32_t kDataFailed = -202;

void Close(Cy_PushChannel& channel)
{
    if (channel.IsOpen())
        (void)channel.Close();
}

}  // namespace

void Cy_PushDualObject::CloseBoth()
{
    CloseReadChannel(m_data);
    if (!m_control.IsOpen())
        return;
    m_control.Shutdown();
    const std::lock_guard<std::mutex> requests(m_requestLock);
    Close(m_control);
}

int32_t Cy_PushDualObject::ConnectData(int32_t attempts, int32_t retry, int32_t timeout)
{
    Cy_IPPtr address = GetAddressInUse();
    m_data.SetUserId(m_control.GetUserId());
    m_data.SetCredential(m_control.GetAuthReplyText());
    if (attempts > 0)
        m_data.SetAuthAttempts(attempts);
    return m_data.Connect(address->host.GetString(), address->port, retry, timeout);
}

int32_t Cy_PushDualObject::Connect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (IsConnected()) {
        m_owner->SetLastError(-302, Cy_XString("Connected already."));
        result.Set(int32_t(0));
        return 0;
    }
    if (const int32_t missing = BeginConnect(args, argc, m_control))
        return missing;
    const Cy_PushSettings settings = m_owner->GetSettings();
    CloseBoth();
    for (;;) {
        Cy_IPPtr address = AddressForAttempt();
        if (!address) {
            result.Set(int32_t(0));
            SetConnectFailure(kNoAddressLeft);
            return 0;
        }
        m_control.SetKeepAliveTimeout(settings.keepTimeout);
        m_control.SetAuthAttempts(settings.controlRetry);
        int32_t connected = m_control.Connect(address->host.GetString(), address->port, settings.retry,
                                              settings.timeout);
        if (connected == PUSH_OK) {
            connected = ConnectData(settings.controlRetry, settings.retry, settings.timeout);
            if (connected == PUSH_OK)
                break;
            CloseBoth();
            // Only a data channel the server kept refusing moves on to the
            // next address; any other failure ends the connect here.
            if (connected != PUSH_REFUSED) {
                if (connected == PUSH_IO_FAILED || connected == PUSH_CONNECT_FAILED)
                    SetConnectFailure(connected);
                else
                    m_owner->SetLastError(kDataFailed, Cy_XString("Fail to datasocket authentication"));
                ReportConnectFail();
                result.Set(int32_t(0));
                return 0;
            }
        } else {
            Close(m_control);
        }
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

void Cy_PushDualObject::ReportConnectFail()
{
    Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(m_owner->GetPlatformGlobal());
    if (!reporter || !reporter->IsSystemLogMode())
        return;
    // The channels' error texts are socket errors and the server's
    // refusals, never the credentials.
    Cy_XString text("Connect Fail");
    for (const Cy_PushChannel* channel : {static_cast<const Cy_PushChannel*>(&m_control),
                                          static_cast<const Cy_PushChannel*>(&m_data)}) {
        if (channel->GetErrorText().IsEmpty())
            continue;
        text += "[";
        text += channel->GetErrorText();
        text += "]";
    }
    const std::array<Cy_FmtArg, 1> arguments{Cy_FmtArg(text)};
    reporter->OnSystemError(1, kConnectFailCode, &m_owner->GetOwnerObject(), GetSourceName(), __LINE__, arguments);
}

int32_t Cy_PushDualObject::DisConnect(const Cy_Variant*, int, Cy_Variant& result)
{
    m_owner->SetLastError(0, Cy_XString());
    Cy_PushTransport::SetClosing(true);
    const int32_t sent = m_control.IsOpen() ? m_control.SendBye(1) : PUSH_LOST;
    if (sent != PUSH_OK)
        Reset();
    result.Set(int32_t(sent == PUSH_OK ? 1 : 0));
    return 0;
}

int32_t Cy_PushDualObject::Reconnect(int32_t)
{
    const uint64_t seen = m_reconnects.load();
    const std::lock_guard<std::mutex> hold(m_reconnectLock);
    if (m_reconnects.load() != seen && IsConnected())
        return 0;
    if (IsEnded())
        return kNoAddressLeft;
    SetAddressInUse(m_owner->PickNextAddress());
    if (!GetAddressInUse())
        return kNoAddressLeft;
    const bool onReader = IsReaderThread();
    const Cy_PushSettings settings = m_owner->GetSettings();
    int32_t result = 0;
    {
        ReplaceHold replace(*this, !onReader);
        if (onReader)
            CloseBoth();
        // A control request in progress ended with the closed channel; none
        // starts until the new one is in place.
        const std::lock_guard<std::mutex> requests(m_requestLock);
        for (;;) {
            Cy_IPPtr address = GetAddressInUse();
            m_control.SetAuthAttempts(settings.controlRetry);
            const int32_t connected = m_control.Connect(address->host.GetString(), address->port, settings.retry,
                                                        settings.timeout);
            if (connected == PUSH_OK)
                break;
            Close(m_control);
            SetAddressInUse(IsEnded() ? nullptr : m_owner->PickNextAddress());
            if (!GetAddressInUse())
                return kNoAddressLeft;
        }
        const int32_t data = ConnectData(0, settings.retry, settings.timeout);
        if (data == PUSH_REFUSED) {
            if (m_control.SendBye(0) == PUSH_OK)
                Close(m_control);
            Close(m_data);
            result = kDataFailed;
        } else if (data == PUSH_CONNECT_FAILED) {
            result = kDataFailed;
        } else if (data != PUSH_OK) {
            Close(m_data);
            result = kDataFailed;
        }
        if (result == 0)
            m_reconnects.fetch_add(1);
    }
    if (result != 0)
        return result;
    if (!onReader)
        EnsureReader();
    (void)m_owner->AddControlRequest(Cy_XString(), Cy_XString(), PUSH_KIND_KEEPALIVE);
    return 0;
}

void Cy_PushDualObject::OnStatus(int32_t code, Cy_XString text)
{
    if (code == -100) {
        ReportLostConnection(text);
        return;
    }
    // The control channel reads its replies itself, so the
    // re-registration completes on whichever thread asks for it.
    if (code == 100 && m_control.IsOpen())
        RestoreServerKeys(m_requester, m_control.GetSocket());
}

void Cy_PushDualObject::Reset()
{
    // As the end does: a reconnect on another thread is inside calls on
    // the channels, and would open them again once they were closed here.
    // Its exchange in progress is cut short first, so the wait for it is
    // short; what it opened meanwhile is closed with the rest.
    ShutdownForReconnect();
    {
        const std::lock_guard<std::mutex> reconnects(m_reconnectLock);
        CloseBoth();
    }
    ResetSession();
}

void Cy_PushDualObject::ApplyKeepTimeout(int32_t seconds)
{
    if (!m_control.IsOpen())
        return;
    // Without waiting for a keep-alive in progress: the next request
    // takes the value up.
    if (m_requestLock.try_lock()) {
        m_keepTimeout.store(0);
        m_control.SetKeepAliveTimeout(seconds);
        m_requestLock.unlock();
        return;
    }
    m_keepTimeout.store(seconds);
}
