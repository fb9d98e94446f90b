// A push owner for the queue's tests: it stands in for the script object's
// UI thread by taking each delivered item out of its request and noting
// the request's name and the item's kind. A closed gate holds the worker
// inside PostRecvItem, as a busy UI thread would.
#pragma once

#include "Tyrse/Owner/Cy_PushOwner.h"
#include "Tyrse/Queue/Cy_RecvQueueManager.h"
#include "Tyrse/Queue/Cy_ServerKey.h"
#include "lumbase/thread/Cy_Thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// Records what a queue worker delivers and lets a test hold that worker inside the delivery call.
// PostRecvItem, the gate and the waits share one mutex and one condition variable: the worker
// announces itself, waits for the gate, then takes the item and records it. A separate lock covers
// the server-key registry, which is created on first use. The remaining overrides return fixed
// values or do nothing.
class FakePushOwner : public Cy_PushOwner {
public:
    struct Delivered {
        std::string name;
        int32_t kind = 0;
    };

    int32_t PostRecvItem(Cy_RecvReqObject* request) override
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        // Counted and announced before the wait, so that WaitInside can return while the gate is
        // still closed.
        ++m_inside;
        m_cond.notify_all();
        // Waiting releases the mutex, which lets SetGate and the other calls in while the worker
        // is held. With the gate open the wait returns without releasing it.
        m_cond.wait(guard, [this] { return m_open; });
        --m_inside;
        // Taken only after the gate opens, so a held request still has its item.
        PushRecvItemPtr item = request->TakeItem();
        // A request that yields no item is still recorded, with kind 0.
        m_delivered.push_back({request->GetName(), item ? item->kind : 0});
        m_cond.notify_all();
        return 0;
    }

    void SetGate(bool open)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_open = open;
        // Gate, arrival and delivery waiters share the condition variable, so waking just one
        // could pick a thread whose condition still fails.
        m_cond.notify_all();
    }
    // Waits (bounded) until count items were delivered; false on time-out.
    bool WaitDelivered(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        // The count runs from the object's creation, since the list is never cleared: after two
        // deliveries, waiting for one more means passing 3.
        return m_cond.wait_for(guard, limit, [&] { return m_delivered.size() >= count; });
    }
    // Useful only with the gate closed. When it is open, PostRecvItem raises and lowers m_inside
    // under one unbroken hold of the mutex, so this never sees it above 0.
    bool WaitInside(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        return m_cond.wait_for(guard, limit, [&] { return m_inside > 0; });
    }
    std::vector<Delivered> GetDelivered()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_delivered;
    }

    // The rest of the owner is not what these tests look at.
    Cy_PlatformGlobal* GetPlatformGlobal() override { return nullptr; }
    int32_t GetTimeout() const override { return 30; }
    Cy_PushSettings GetSettings() const override { return {}; }
    Cy_XString GetSysErrorText(int32_t) const override { return {}; }
    int32_t Reconnect(int32_t) override { return -1; }
    int32_t OnRecvFrame(PushFrameRecordPtr) override { return 0; }
    void NotifyStatus(int32_t, const Cy_XString&) override {}
    int32_t QueueTimerStart() override { return 0; }
    int32_t AddControlRequest(const Cy_XString&, const Cy_XString&, int32_t) override { return 0; }
    void WriteSystemLog(const Cy_XString&) override {}
    Cy_LayOutArrayObject* GetLayoutList() const override { return nullptr; }
    void SetLastError(int32_t, const Cy_XString&) override {}
    void GetLastError(int32_t& code, Cy_XString& text) const override
    {
        code = 0;
        text = Cy_XString();
    }
    Cy_IPPtr PickNextAddress() override { return Cy_IPPtr(); }
    void ClearTriedMarks() override {}
    Cy_XString GetConnectedHost() const override { return {}; }
    int32_t GetConnectedPort() const override { return 0; }
    int32_t QueueKeyRestored(Cy_Object*) override { return 0; }
    // Takes no lock itself, because CopyServerKeys calls it with m_keyLock held and that mutex is
    // not recursive. A caller sharing the registry between threads holds LockServerKeys around its
    // use.
    Cy_ServerKeyArrayObject& GetServerKeys() override
    {
        if (!m_keys)
            m_keys = new Cy_ServerKeyArrayObject;
        return *m_keys;
    }
    // Releases this owner's reference without locking; the next GetServerKeys starts an empty
    // registry.
    void DropServerKeys() override { m_keys.Release(); }
    // The lock moves to the caller and lasts as long as the returned object. The same thread must
    // not call CopyServerKeys meanwhile, as that locks the same mutex.
    std::unique_lock<std::mutex> LockServerKeys() override { return std::unique_lock<std::mutex>(m_keyLock); }
    Cy_ServerKeyArrayObjectPtr CopyServerKeys() override
    {
        const std::lock_guard<std::mutex> hold(m_keyLock);
        // The :: is needed to reach the free function; the bare name would find this member, which
        // takes no argument.
        return ::CopyServerKeys(GetServerKeys());
    }
    Cy_Object& GetOwnerObject() override { return m_object; }
    Cy_Thread& GetRecvThread() override { return m_thread; }
    int32_t PostItem(PushRecvItemPtr) override { return 0; }
    void ReplaceTimerWindow(Cy_PushTransport*) override {}
    void StopTimers() override {}
    void AddDatasetGridBinding(Cy_Object*, Cy_Component*) override {}

private:
    // Guards m_open, m_inside and m_delivered.
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_open = true;
    int m_inside = 0;
    std::vector<Delivered> m_delivered;
    Cy_ServerKeyArrayObjectPtr m_keys;
    std::mutex m_keyLock;
    Cy_Object m_object;
    Cy_Thread m_thread;
};
