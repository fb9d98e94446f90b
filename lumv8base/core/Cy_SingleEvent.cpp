// The runtime's event handle over the platform's events.
#include "lumv8base/core/Cy_SingleEvent.h"

#include "platform/sync/Event.h"

#include <new>

namespace lumrt {

// Owns at most one platform event and reduces its answers to 1 or 0. Create and Close delete the
// held event, so no thread may still be waiting on it then.
Cy_SingleEvent::~Cy_SingleEvent()
{
    Close();
}

int Cy_SingleEvent::Create(int manualReset)
{
    Close();
    // On failure the earlier event is already gone.
    m_hEvent = new (std::nothrow) plat::Event(manualReset != 0, false);
    return m_hEvent ? 0 : -1;
}

void Cy_SingleEvent::Close()
{
    delete m_hEvent;
    m_hEvent = nullptr;
}

int Cy_SingleEvent::Set()
{
    return m_hEvent && m_hEvent->Set() ? 1 : 0;
}

int Cy_SingleEvent::Wait(uint32_t timeoutMs)
{
    return m_hEvent && m_hEvent->Wait(timeoutMs) == plat::WAIT_OBJECT_0 ? 1 : 0;
}

}  // namespace lumrt
