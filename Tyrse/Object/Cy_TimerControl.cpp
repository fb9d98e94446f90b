// The keep-alive timer window: its message map has one row, the engine's
// timer message, whose record carries the caller's timer id.
#include "Tyrse/Object/Cy_TimerControl.h"

#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "Tyrse/Object/Cy_PushObject.h"
#include "Tyrse/Protocol/Cy_PushFrame.h"

CY_IMPLEMENT_TYPE(Cy_TimerControl, Cy_Window, "TimerControl")

namespace {

int32_t OnTimerRow(Cy_Window* window, Cy_Canvas*, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return static_cast<Cy_TimerControl*>(window)->OnTimer(static_cast<UINT>(record->wParam));
}

const CY_WINDOW_MSGMAP_ENTRY kTimerMap[] = {
    {CYWM_TIMER, &OnTimerRow},
    {0, nullptr},
};

}  // namespace

Cy_TimerControl::Cy_TimerControl(Cy_PushObject* object) : m_object(object) {}

Cy_TimerControl::~Cy_TimerControl() = default;

void* Cy_TimerControl::_GetMessageMap() const
{
    return const_cast<CY_WINDOW_MSGMAP_ENTRY*>(kTimerMap);
}

int32_t Cy_TimerControl::CreateFor(Cy_PushTransport* transport)
{
    m_transport = transport;
    return Create(kCreationCode, 0, 0, 0, 0, nullptr) == 1 ? 0 : -1;
}

int32_t Cy_TimerControl::OnTimer(UINT timerId)
{
    if (!m_object)
        return 0;
    switch (timerId) {
    case kKeepAliveTimer:
        // One shot: the keep-alive's empty reply starts it again.
        (void)KillTimer(m_object, kKeepAliveTimer);
        (void)m_object->AddControlRequest(Cy_XString(), Cy_XString(), PUSH_KIND_KEEPALIVE);
        break;
    case kRestartTimer:
        (void)KillTimer(m_object, kRestartTimer);
        (void)m_object->QueueTimerStart();
        break;
    default:
        break;
    }
    return 0;
}
