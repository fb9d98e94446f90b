// The keep-alive timer window.
#include "Tyrse/Object/Cy_TimerControl.h"

CY_IMPLEMENT_TYPE(Cy_TimerControl, Cy_Window, "TimerControl")

Cy_TimerControl::Cy_TimerControl(Cy_PushObject* object) : m_object(object) {}

Cy_TimerControl::~Cy_TimerControl() = default;

int32_t Cy_TimerControl::CreateFor(Cy_PushTransport* transport)
{
    m_transport = transport;
    (void)m_object;
    return -1;
}

int32_t Cy_TimerControl::OnTimer(UINT timerId)
{
    return 0;
}
