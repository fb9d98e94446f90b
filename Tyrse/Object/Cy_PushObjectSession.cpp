// The push client object's side of a connection's life: the lost-connection
// notice, the timer window, the dataset-grid bindings, and what the
// decoding of received messages asks of it.
#include "Tyrse/Object/Cy_PushObject.h"

int32_t Cy_PushObject::PostItem(PushRecvItemPtr item)
{
    return 0;
}

void Cy_PushObject::ReplaceTimerWindow(Cy_PushTransport* transport) {}

void Cy_PushObject::StopTimers() {}

void Cy_PushObject::AddDatasetGridBinding(Cy_Object* dataset, Cy_Component* grid) {}

void Cy_PushObject::FireServerError(int32_t code) {}

Cy_CommandControlArrayObject* Cy_PushObject::GetCommandControls() const
{
    return m_transport ? m_transport->GetCommandList() : nullptr;
}

void Cy_PushObject::SendData(const Cy_XString& payload)
{
    if (m_transport)
        (void)m_transport->SendData(payload);
}
