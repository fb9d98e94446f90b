// An asynchronous device class made for the frame's tests: "AsyncTestDevice"
// with onsuccess and onerror, whose requests run on its worker.
//
//   request kind 0..   succeeds: 4201 with an info carrying the kind
//   request kind < 0   fails: 4202 with the catalogue lookup of -kind,
//                      errno set to the request's first argument first
//
// A request waits at the gate while the test holds it shut, so a test can
// destroy the object or queue a second request while the worker runs. A
// test that must leave the worker's completion unordered with what it does
// meanwhile (as a late worker's is) holds it before Complete instead, on a
// flag that orders nothing (holdBeforeComplete).
// Include this header in one source file only: it defines the class maps.
#pragma once

#include "lumdevice/Async/Cy_AsyncDeviceObject.h"
#include "lumdevice/Async/Cy_AsyncErrorCatalogue.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class Cy_AsyncTestInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncTestInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t kind = -1;
    int32_t code = 0;
    std::string text;
    std::thread::id worker;
};

// A gate the worker waits at (bounded, so a broken test cannot hang).
class Cy_AsyncTestGate {
public:
    void Shut()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_open = false;
    }
    void Open()
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_open = true;
        }
        m_changed.notify_all();
    }
    void Pass()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait_for(hold, std::chrono::seconds(10), [&] { return m_open; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_open = true;
};

class Cy_AsyncTestDevice : public Cy_AsyncDeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncTestDevice)
    CY_DECLARE_MEMBER_MAPS()
public:
    static constexpr int kOnSuccess = 0;
    static constexpr int kOnError = 1;
    static constexpr int32_t kSuccessNumber = 4201;
    static constexpr int32_t kErrorNumber = 4202;

    const char* GetTypeName() const override { return _TypeName(); }

    int32_t Request(int32_t kind, std::vector<Cy_Variant> args = {})
    {
        return StartRequest(kind, args.data(), int(args.size()), Cy_Variant());
    }

    int32_t MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant&) override
    {
        if (id == kSuccessNumber)
            return FireCompletion<Cy_AsyncTestInfo>(kOnSuccess, args, argc);
        if (id == kErrorNumber)
            return FireCompletion<Cy_AsyncTestInfo>(kOnError, args, argc);
        return 0;
    }

    // Requests whose Complete has returned on the worker, and those whose
    // completion it dropped.
    std::atomic<int> completed{0};
    std::atomic<int> dropped{0};
    // Raised by the test: the worker waits before Complete (bounded) until
    // it is lowered, and says so in waitingToComplete. Relaxed on purpose.
    std::atomic<bool> holdBeforeComplete{false};
    std::atomic<bool> waitingToComplete{false};
    // Requests that entered RunRequest, in order.
    std::vector<int32_t> started;
    std::mutex startedLock;
    Cy_AsyncTestGate gate;

protected:
    void RunRequest(Cy_AsyncRequest& request) override
    {
        {
            std::lock_guard<std::mutex> hold(startedLock);
            started.push_back(request.kind);
        }
        gate.Pass();
        Cy_ObjectPtrT<Cy_AsyncTestInfo> info = new Cy_AsyncTestInfo;
        info->kind = request.kind;
        info->worker = std::this_thread::get_id();
        int32_t number = kSuccessNumber;
        if (request.kind < 0) {
            errno = request.Count() > 0 ? request.args[0].ToInt32() : 0;
            const Cy_AsyncError error = CyAsyncLookupError(CyAsyncLiteDBErrors(), -request.kind);
            info->code = error.code;
            info->text.assign(error.text.GetString() ? error.text.GetString() : "", size_t(error.text.GetLength()));
            number = kErrorNumber;
        }
        if (holdBeforeComplete.load(std::memory_order_relaxed)) {
            waitingToComplete.store(true, std::memory_order_relaxed);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (holdBeforeComplete.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (Complete(request, number, info.Get()) != 0)
            ++dropped;
        ++completed;
    }
};

// What fired: one line per event with the info's fields, the thread it
// fired on and how many completions had returned on the worker by then.
class Cy_AsyncTestRecorder : public Cy_Object {
public:
    struct Line {
        std::string event;
        int32_t kind;
        int32_t code;
        std::string text;
        std::thread::id firedOn;
        std::thread::id worker;
        int completedBefore;
    };

    int32_t OnEvent(const Cy_Object* sender, Cy_Object* info)
    {
        auto* got = dynamic_cast<Cy_AsyncTestInfo*>(info);
        auto* device = dynamic_cast<const Cy_AsyncTestDevice*>(sender);
        if (got)
            lines.push_back({got->code || got->kind < 0 ? "onerror" : "onsuccess", got->kind, got->code, got->text,
                             std::this_thread::get_id(), got->worker, device ? device->completed.load() : -1});
        return 0;
    }

    bool Watch(Cy_DeviceObject& device)
    {
        for (auto [index, name] : {std::pair{Cy_AsyncTestDevice::kOnSuccess, "onsuccess"},
                                   std::pair{Cy_AsyncTestDevice::kOnError, "onerror"}}) {
            Cy_EventObject* event = device.EventAt(index, name);
            if (!event || event->AddHandler(this, CyEventHandler(&Cy_AsyncTestRecorder::OnEvent)) < 0)
                return false;
        }
        return true;
    }

    std::vector<Line> lines;
};

namespace async_test_rows {

using D = Cy_AsyncTestDevice;

constexpr _MAP_OBJPROP_INFO kInfoRows[] = {
    CyDeviceProp<CyReadMember<&Cy_AsyncTestInfo::kind>>("kind", CY_DEVICE_TYPE_INT, "Kind Property", "", nullptr, 0,
                                                         16, CY_DEVICE_CATEGORY_INFO),
};
constexpr _MAP_OBJPROP_INFO kDeviceRows[] = {
    CyDeviceEvent<D::kOnSuccess, "onsuccess">("onsuccess(obj:Object, e:lumetra.AsyncTestInfo)"),
    CyDeviceEvent<D::kOnError, "onerror">("onerror(obj:Object, e:lumetra.AsyncTestInfo)"),
};

}  // namespace async_test_rows

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTestInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTestInfo, Cy_EventInfo, async_test_rows::kInfoRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTestDevice, Cy_AsyncDeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTestDevice, Cy_AsyncDeviceObject, async_test_rows::kDeviceRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
