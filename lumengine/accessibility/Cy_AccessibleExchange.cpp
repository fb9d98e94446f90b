// The exchange's tables: handles of handed-out objects, object ids and the
// events kept for clients in this process (see Cy_AccessibleExchange.h and
// Cy_OleAcc.h).
#include "lumengine/accessibility/Cy_AccessibleExchange.h"

#include "lumengine/accessibility/Cy_OleAcc.h"
#include "platform/window/Accessible.h"

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>

namespace lumrt {

namespace {

// Handles nobody takes must not pile up without end: past the limit the
// oldest is let go (its reference released).
constexpr size_t kMaxHandoffs = 1024;
// Every focus change raises an event; past the limit the older half goes,
// so a client that reads at least every kKeptEvents / 2 events misses none.
constexpr size_t kKeptEvents = 4096;

struct Handoff {
    LRESULT handle;
    WPARAM wParam;
    IUnknown* object;  // one reference
};

struct Exchange {
    std::mutex lock;
    std::deque<Handoff> handoffs;
    LRESULT nextHandle = 1;
    std::map<LONG, Cy_WinAccessible*> objects;
    LONG nextObjectId = 1;
    std::vector<Cy_AccessibleEventRecord> events;
};

// Never destroyed: objects may go as the process ends.
Exchange& TheExchange()
{
    static Exchange* exchange = new Exchange;
    return *exchange;
}

}  // namespace

LRESULT LresultFromObject(REFIID riid, WPARAM wParam, IUnknown* object)
{
    if (!object)
        return 0;
    IUnknown* held = nullptr;
    if (FAILED(object->QueryInterface(riid, reinterpret_cast<void**>(&held))) || !held)
        return 0;
    IUnknown* dropped = nullptr;
    LRESULT handle = 0;
    {
        Exchange& exchange = TheExchange();
        std::lock_guard<std::mutex> guard(exchange.lock);
        if (exchange.handoffs.size() >= kMaxHandoffs) {
            dropped = exchange.handoffs.front().object;
            exchange.handoffs.pop_front();
        }
        handle = exchange.nextHandle;
        // Handles stay positive: 0 is "nothing" to every caller.
        exchange.nextHandle = exchange.nextHandle == INT32_MAX ? 1 : exchange.nextHandle + 1;
        exchange.handoffs.push_back({handle, wParam, held});
    }
    // Released outside the lock: a release may end the object.
    if (dropped)
        dropped->Release();
    return handle;
}

HRESULT ObjectFromLresult(LRESULT handle, REFIID riid, WPARAM wParam, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    IUnknown* held = nullptr;
    {
        Exchange& exchange = TheExchange();
        std::lock_guard<std::mutex> guard(exchange.lock);
        for (auto it = exchange.handoffs.begin(); it != exchange.handoffs.end(); ++it) {
            if (it->handle == handle && it->wParam == wParam) {
                held = it->object;
                exchange.handoffs.erase(it);
                break;
            }
        }
    }
    if (!held)
        return E_INVALIDARG;
    const HRESULT result = held->QueryInterface(riid, object);
    held->Release();
    return result;
}

LONG CyAccessibleListObject(Cy_WinAccessible* object, LONG& id)
{
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    if (id == 0 && exchange.nextObjectId < INT32_MAX) {
        id = exchange.nextObjectId++;
        exchange.objects[id] = object;
    }
    return id;
}

void CyAccessibleUnlistObject(LONG& id)
{
    if (id == 0)
        return;
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    exchange.objects.erase(id);
    id = 0;
}

Cy_WinAccessible* CyAccessibleObjectOfId(LONG id)
{
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    auto found = exchange.objects.find(id);
    return found == exchange.objects.end() ? nullptr : found->second;
}

void CyAccessibleRaiseEvent(uint32_t event, HWND hwnd, LONG objectId, LONG child)
{
    {
        Exchange& exchange = TheExchange();
        std::lock_guard<std::mutex> guard(exchange.lock);
        if (exchange.events.size() >= kKeptEvents)
            exchange.events.erase(exchange.events.begin(),
                                  exchange.events.begin() + std::ptrdiff_t(kKeptEvents / 2));
        exchange.events.push_back({event, hwnd, objectId, child});
    }
    ::NotifyWinEvent(event, hwnd, objectId, child);
}

std::vector<Cy_AccessibleEventRecord> CyTakeAccessibleEvents()
{
    Exchange& exchange = TheExchange();
    std::lock_guard<std::mutex> guard(exchange.lock);
    std::vector<Cy_AccessibleEventRecord> events;
    events.swap(exchange.events);
    return events;
}

}  // namespace lumrt
