// The push client object's side of a connection's life: the control
// requests it queues, the receive items it posts, the keep-alive timers on
// its timer window, the dataset-grid bindings, and what the decoding of
// received messages asks of it.
//
// The keep-alive cycle:
//   connect -> keep-alive request -> empty reply -> item kind 4 ->
//   timer 1 (keepalivetime s) and timer 2 (60 s) run;
//   timer 1 -> the next keep-alive request (its empty reply starts both
//   again); every data or keyed frame -> timer 2 starts over;
//   timer 2 (60 s without either) -> item kind 4 -> both timers again.
// The timer window is replaced by the UI thread only (connect, OnDestroy,
// a new channel type) and read by any thread that resets the transport;
// the timer-window lock keeps the two apart.
#include "Tyrse/Object/Cy_PushObject.h"

#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"

#include <algorithm>
#include <limits>

namespace {

// A period in seconds as the window's milliseconds, kept in range.
UINT TimerMs(int32_t seconds)
{
    const int64_t ms = int64_t(std::max<int32_t>(seconds, 0)) * 1000;
    return UINT(std::min<int64_t>(ms, std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t Cy_PushObject::AddControlRequest(const Cy_XString& type, const Cy_XString& keys, int32_t kind)
{
    if (m_destroying.load())
        return 0;
    Cy_RequestObjectPtr made;
    (void)m_controlQueue->CreateRequestObject(made);
    if (!made)
        return 0;
    auto* request = static_cast<Cy_ControlReqObject*>(made.Get());
    request->transport = m_transport.get();
    request->messageType = type;
    request->keys = keys;
    request->kind = kind;
    // Read here, on the thread that queues (mostly the script's), rather
    // than on the worker while a script may be setting it.
    request->replySeconds = GetSettings().keepTimeout;
    return m_controlQueue->QueueControlRequest(request);
}

int32_t Cy_PushObject::PostItem(PushRecvItemPtr item)
{
    if (!item || m_destroying.load())
        return 0;
    Cy_RecvReqObjectPtr request;
    (void)m_recvQueue->PostRequest(std::move(item), request);
    return 0;
}

void Cy_PushObject::ReplaceTimerWindow(Cy_PushTransport* transport)
{
    const std::lock_guard<std::recursive_mutex> hold(m_timerWindowLock);
    DestroyTimerWindowLocked();
    Cy_ObjectPtrT<Cy_TimerControl> window(new Cy_TimerControl(this));
    if (!window)
        return;
    // Kept even when its window could not be made: its timers then never
    // start, and the next connect replaces it.
    (void)window->CreateFor(transport);
    m_timerWindow = window;
}

void Cy_PushObject::DestroyTimerWindow()
{
    const std::lock_guard<std::recursive_mutex> hold(m_timerWindowLock);
    DestroyTimerWindowLocked();
}

void Cy_PushObject::DestroyTimerWindowLocked()
{
    if (!m_timerWindow)
        return;
    m_timerWindow->Destroy();
    m_timerWindow = nullptr;
}

void Cy_PushObject::StopTimers()
{
    const std::lock_guard<std::recursive_mutex> hold(m_timerWindowLock);
    if (!m_timerWindow)
        return;
    (void)m_timerWindow->KillTimer(this, Cy_TimerControl::kKeepAliveTimer);
    (void)m_timerWindow->KillTimer(this, Cy_TimerControl::kRestartTimer);
}

void Cy_PushObject::StartTimers()
{
    const std::lock_guard<std::recursive_mutex> hold(m_timerWindowLock);
    if (!m_timerWindow)
        return;
    (void)m_timerWindow->SetTimer(this, Cy_TimerControl::kKeepAliveTimer, TimerMs(m_keepAliveTime));
    (void)m_timerWindow->SetTimer(this, Cy_TimerControl::kRestartTimer, TimerMs(m_timer2Period));
}

void Cy_PushObject::RestartQuietTimer()
{
    const std::lock_guard<std::recursive_mutex> hold(m_timerWindowLock);
    if (m_timerWindow && m_timerWindow->GetWindowHandle())
        (void)m_timerWindow->SetTimer(this, Cy_TimerControl::kRestartTimer, TimerMs(m_timer2Period));
}

void Cy_PushObject::AddDatasetGridBinding(Cy_Object* dataset, Cy_Component* grid)
{
    if (!dataset || !grid)
        return;
    if (!m_bindings)
        m_bindings = new Cy_BindDatasetGridArrayObject;
    if (!m_bindings)
        return;
    Cy_ObjectPtr binding(new Cy_BindDatasetGrid(dataset, grid));
    if (binding)
        (void)m_bindings->Add(binding);
}

void Cy_PushObject::FireServerError(int32_t code)
{
    FireError(code, Cy_XString());
}

void Cy_PushObject::FireError(int32_t code, const Cy_XString& text)
{
    if (!onerror || onerror->GetHandlerCount() <= 0)
        return;
    Cy_ObjectPtrT<Cy_ErrEventInfo> info(new Cy_ErrEventInfo);
    if (!info)
        return;
    info->errorcode = code;
    info->errormsg = text;
    (void)onerror->FireEvent(this, info.Get(), 0);
}

Cy_CommandControlArrayObject* Cy_PushObject::GetCommandControls() const
{
    return m_transport ? m_transport->GetCommandList() : nullptr;
}

void Cy_PushObject::SendData(const Cy_XString& payload)
{
    if (m_transport)
        (void)m_transport->SendData(payload);
}
