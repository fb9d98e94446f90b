// The accessible servers and the in-process exchange (see
// Cy_WinAccessible.h).
#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"

#include <map>
#include <mutex>

namespace {

struct Handoff {
    Cy_Accessible* accessible;
    WPARAM wParam;
};

struct Exchange {
    std::mutex lock;
    std::map<LRESULT, Handoff> handoffs;
    LRESULT next = 1;
    std::vector<CY_ACCESSIBLE_EVENT> events;
};

Exchange& TheExchange()
{
    static Exchange* exchange = new Exchange;
    return *exchange;
}

}  // namespace

int Cy_WinAccessible::GetAccessibleInterface(void** out)
{
    if (!out)
        return 0;
    AddRef();
    *out = this;
    return 1;
}

void Cy_WinAccessible::NotifyEvent(uint32_t event, int child)
{
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    exchange.events.push_back({event, this, child});
}

Cy_Accessible* CyCreateWinAccessible(Cy_Object* object)
{
    auto* accessible = new Cy_WinAccessible(object);
    accessible->AddRef();
    return accessible;
}

Cy_Accessible* CyCreateWinCursorAccessible(Cy_Object* object)
{
    auto* accessible = new Cy_WinCursorAccessible(object);
    accessible->AddRef();
    return accessible;
}

LRESULT CyLresultFromObject(Cy_Accessible* accessible, WPARAM wParam)
{
    if (!accessible)
        return 0;
    void* held = nullptr;
    if (!accessible->GetAccessibleInterface(&held) || !held)
        return 0;
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    const LRESULT handle = exchange.next++;
    exchange.handoffs[handle] = {static_cast<Cy_Accessible*>(held), wParam};
    return handle;
}

Cy_Accessible* CyObjectFromLresult(LRESULT handle, WPARAM wParam)
{
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    auto found = exchange.handoffs.find(handle);
    if (found == exchange.handoffs.end() || found->second.wParam != wParam)
        return nullptr;
    Cy_Accessible* accessible = found->second.accessible;
    exchange.handoffs.erase(found);
    return accessible;
}

std::vector<CY_ACCESSIBLE_EVENT> CyTakeAccessibleEvents()
{
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    std::vector<CY_ACCESSIBLE_EVENT> events;
    events.swap(exchange.events);
    return events;
}
