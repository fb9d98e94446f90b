// The operations through which the transports and the queues reach the
// push client object: its settings and last error, the address list, the
// hand-off of every received frame to the receive queue and of every
// receive request to the UI thread, and its system-log reports.
//
// The road of a received frame:
//   receive thread   OnRecvFrame: "BYEC" ends the thread; any other frame
//                    becomes a receive item and is posted to the queue
//   queue worker     PostRecvItem: sends engine message 3861 to the
//                    platform window and blocks until the UI thread
//                    handled it
//   UI thread        MessageProc (Cy_PushObject.cpp) processes the item
#include "Tyrse/Object/Cy_PushObject.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <array>

namespace {

// The catalogue entry that reports its one argument as it stands ("%s").
constexpr int32_t kSystemLogCode = static_cast<int32_t>(0x87000038u);
constexpr int kSystemLogLevel = 1;

}  // namespace

Cy_PlatformGlobal* Cy_PushObject::GetPlatformGlobal()
{
    if (Cy_PlatformGlobal* cached = m_cachedGlobal.load())
        return cached;
    const Cy_Object* owner = m_parent ? m_parent : m_runBase;
    Cy_PlatformGlobal* global = PlatformGlobalOf(owner);
    if (global)
        m_cachedGlobal.store(global);
    return global;
}

int32_t Cy_PushObject::GetTimeout() const
{
    const std::lock_guard<std::mutex> hold(m_settingsLock);
    return m_timeout;
}

Cy_PushSettings Cy_PushObject::GetSettings() const
{
    const std::lock_guard<std::mutex> hold(m_settingsLock);
    Cy_PushSettings settings;
    settings.timeout = m_timeout;
    settings.retry = m_retry;
    settings.controlRetry = m_controlRetry;
    settings.keepAliveTime = m_keepAliveTime;
    settings.keepTimeout = m_keepTimeout;
    settings.debug = m_debug;
    settings.sess = m_sess;
    settings.userId = m_userId;
    settings.sessionId = m_sessionId;
    return settings;
}

Cy_XString Cy_PushObject::GetSysErrorText(int32_t error) const
{
    // The socket layer keeps Windows Sockets numbers, which only this
    // table names (the C library would say "Unknown error 10054").
    return CySysErrorStr(error);
}

int32_t Cy_PushObject::Reconnect(int32_t fromThread)
{
    return m_transport ? m_transport->Reconnect(fromThread) : -1;
}

int32_t Cy_PushObject::OnRecvFrame(PushFrameRecordPtr record)
{
    if (!record)
        return 0;
    if (record->command.CompareNoCase("BYEC") == 0) {
        // The server's good-bye: the receive thread ends. The reset touches
        // what the scripts read and write, so it runs on the UI thread:
        // when the transport itself was closing the connection, a quiet
        // reset item closes it there (seen closed only once reset);
        // otherwise the connection is closed now and the lost-connection
        // item that the thread's report brings resets the rest.
        if (!m_transport)
            return -1;
        if (m_transport->IsClosing()) {
            m_transport->SetClosing(false);
            auto item = std::make_unique<PushRecvItem>();
            item->kind = PUSH_ITEM_GOODBYE;
            (void)PostItem(std::move(item));
        } else {
            m_transport->CloseConnections();
        }
        return -1;
    }
    // A keyed frame that fails its check yields no item: dropped silently.
    PushRecvItemPtr item = MakeFrameItem(std::move(record));
    if (!item)
        return 0;
    Cy_RecvReqObjectPtr request;
    (void)m_recvQueue->PostRequest(std::move(item), request);
    return 0;
}

void Cy_PushObject::NotifyStatus(int32_t code, const Cy_XString& text)
{
    if (m_transport)
        m_transport->OnStatus(code, text);
}

int32_t Cy_PushObject::QueueTimerStart()
{
    auto item = std::make_unique<PushRecvItem>();
    item->kind = PUSH_ITEM_TIMER_START;
    Cy_RecvReqObjectPtr request;
    (void)m_recvQueue->PostRequest(std::move(item), request);
    return 0;
}

int32_t Cy_PushObject::PostRecvItem(Cy_RecvReqObject* request)
{
    if (!request || m_destroying.load())
        return 0;
    Cy_AppWindowHost* windows = Cy_AppWindowHostOf(GetPlatformGlobal());
    Cy_Window* window = windows ? windows->GetEngineWindow() : nullptr;
    // Without a window to send to, the request goes with the queue
    // unhandled, and its item with it.
    if (!window)
        return 0;
    std::array<Cy_Variant, 2> arguments;
    arguments[0].SetObject(this, 0);
    arguments[1].SetObject(request, 0);
    (void)window->SendWindowMessage(UINT(kMsgRecvItem), int(arguments.size()), arguments.data(), nullptr);
    if (m_destroying.load())
        HandHoldToUiThread(*window);
    return 0;
}

void Cy_PushObject::HandHoldToUiThread(Cy_Window& window)
{
    // Destroyed while the UI thread handled the item (a callback closed the
    // form): the arguments may hold the last count. A posted message takes
    // one over and lets it go on the UI thread; the object answers it as a
    // message with nothing to hand over.
    Cy_Variant* hold = Cy_Canvas::CreatePostMessageArgs(1);
    if (!hold)
        return;
    hold->SetObject(this, 0);
    if (window.PostWindowMessage(UINT(kMsgRecvItem), 1, hold, &Cy_Canvas::ClearPostMessageArgs) != 0)
        Cy_Canvas::ClearPostMessageArgs(1, hold);
}

void Cy_PushObject::WriteSystemLog(const Cy_XString& text)
{
    Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(GetPlatformGlobal());
    if (!reporter || !reporter->IsSystemLogMode())
        return;
    const std::array<Cy_FmtArg, 1> arguments{Cy_FmtArg(text)};
    reporter->OnSystemError(kSystemLogLevel, kSystemLogCode, this, "Cy_PushObject", __LINE__, arguments);
}

void Cy_PushObject::SetLastError(int32_t code, const Cy_XString& text)
{
    const std::lock_guard<std::mutex> hold(m_lastErrorLock);
    m_lastErrorCode = code;
    m_lastErrorText = text;
}

void Cy_PushObject::GetLastError(int32_t& code, Cy_XString& text) const
{
    const std::lock_guard<std::mutex> hold(m_lastErrorLock);
    code = m_lastErrorCode;
    text = m_lastErrorText;
}

Cy_IPPtr Cy_PushObject::PickNextAddress()
{
    const std::lock_guard<std::mutex> hold(m_addressLock);
    return Cy_IPPtr(m_addresses ? m_addresses->PickNextAddress() : nullptr);
}

void Cy_PushObject::ClearTriedMarks()
{
    const std::lock_guard<std::mutex> hold(m_addressLock);
    if (m_addresses)
        m_addresses->ClearTriedMarks();
}

Cy_XString Cy_PushObject::GetConnectedHost() const
{
    const Cy_IPPtr address = m_transport ? m_transport->GetAddressInUse() : Cy_IPPtr();
    return address ? address->host : m_fallbackHost;
}

int32_t Cy_PushObject::GetConnectedPort() const
{
    const Cy_IPPtr address = m_transport ? m_transport->GetAddressInUse() : Cy_IPPtr();
    return address ? address->port : m_fallbackPort;
}

int32_t Cy_PushObject::QueueKeyRestored(Cy_Object* value)
{
    auto item = std::make_unique<PushRecvItem>();
    item->kind = PUSH_ITEM_KEY_RESTORED;
    item->value = value;
    Cy_RecvReqObjectPtr request;
    (void)m_recvQueue->PostRequest(std::move(item), request);
    return 0;
}

Cy_ServerKeyArrayObject& Cy_PushObject::GetServerKeys()
{
    // Made on the UI thread, under the lock its callers hold for a change
    // (or alone on that thread, where no worker copies yet).
    if (!m_serverKeys)
        m_serverKeys = new Cy_ServerKeyArrayObject;
    return *m_serverKeys;
}

void Cy_PushObject::DropServerKeys()
{
    Cy_ServerKeyArrayObjectPtr dropped;
    {
        const std::lock_guard<std::mutex> hold(m_serverKeyLock);
        dropped = m_serverKeys;
        m_serverKeys = nullptr;
    }
}

std::unique_lock<std::mutex> Cy_PushObject::LockServerKeys()
{
    return std::unique_lock<std::mutex>(m_serverKeyLock);
}

Cy_ServerKeyArrayObjectPtr Cy_PushObject::CopyServerKeys()
{
    const std::lock_guard<std::mutex> hold(m_serverKeyLock);
    return m_serverKeys ? ::CopyServerKeys(*m_serverKeys) : Cy_ServerKeyArrayObjectPtr(new Cy_ServerKeyArrayObject);
}
