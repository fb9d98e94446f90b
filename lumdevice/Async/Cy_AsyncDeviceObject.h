// Cy_AsyncDeviceObject: the device object whose requests run off the
// script thread. A script method checks its arguments on the script
// thread, then hands a request to StartRequest and returns at once:
//
//   int32_t Cy_AsyncLiteDBConnection::method_open(const Cy_Variant* args, int argc, Cy_Variant& result)
//   {
//       if (const int32_t code = CheckArgCount(argc, 0, 2))
//           return code;
//       (void)StartRequest(kOpen, args, argc, result);
//       return 0;
//   }
//
// Each object owns one worker at a time. Requests queue in call order and
// the worker runs them one after the other through RunRequest (override
// it): a second call never touches the request a worker is reading. An
// object whose work belongs to another's may queue on that object instead
// (RequestQueue): a database statement queues on its connection, so a
// script's begin, updates and commit run in the order it called them. The
// worker keeps a counted reference on the object until the queue is
// empty, so the object outlives its requests, and hands that reference
// back to the script thread through the window (the object is never
// destroyed on a worker); it starts on a Cy_Thread with a 64 KiB stack
// and is not joined.
//
// RunRequest reports through Complete(number, info): the worker hands the
// object and the info to the platform window recorded when the request was
// stored (Cy_Window::SendHandleMessage) and waits until the script thread
// has handled the message, so the info and whatever it refers to stay
// valid for the handlers. The request keeps the window's handle, never the
// window object: the application may let its window go while a worker
// runs, and a handle is never given to another window, so a completion
// for a window that is gone is dropped. On the script thread the window calls the
// object's MessageProc (or message row) with the info as first argument:
// FireCompletion(index, args, argc) fires it when the object is active and
// the event has a handler. An object destroyed while its worker runs has
// lost its events (OnDestroy), so its completions fire nothing.
//
// Error routines look their text up with CyAsyncLookupError
// (Cy_AsyncErrorCatalogue.h) on the worker, where the system error is.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinDef.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

class Cy_AsyncDeviceObject;

// One stored request: what the script call gave, copied.
struct Cy_AsyncRequest {
    int32_t kind = 0;
    std::vector<Cy_Variant> args;
    // A copy of the call's result; the inner call writes into it.
    Cy_Variant result;
    // The window completions go to (null, or a window that has gone:
    // they are dropped).
    HWND window = nullptr;
    // The object whose RunRequest performs it; it holds a count while the
    // request waits in another object's queue.
    Cy_AsyncDeviceObject* target = nullptr;

    // The arguments as the inner CallMethod takes them (null when none).
    Cy_Variant* Args() { return args.empty() ? nullptr : args.data(); }
    int Count() const { return int(args.size()); }
};

class Cy_AsyncDeviceObject : public Cy_DeviceObject {
public:
    // The worker's stack, the least the thread library grants.
    static constexpr uint32_t kWorkerStack = 64 * 1024;

    Cy_AsyncDeviceObject() = default;
    ~Cy_AsyncDeviceObject() override;

    // Requests stored and not yet finished (the one running included).
    int PendingRequests() const;

protected:
    // Copies the call into a request of kind, queues it and starts the
    // worker when none runs. 0, or -1 when the worker could not start (the
    // request is dropped and nothing fires). In mobile mode it stores and
    // starts nothing and answers 0: the host posts the completion.
    int32_t StartRequest(int32_t kind, const Cy_Variant* args, int argc, const Cy_Variant& result);

    // On the worker: perform request (one at a time per queue).
    virtual void RunRequest(Cy_AsyncRequest& request) = 0;

    // The object whose queue this object's requests join: itself, unless
    // an override names the object its work depends on.
    virtual Cy_AsyncDeviceObject* RequestQueue() { return this; }

    // On the worker: hands number with this object and info to the
    // request's window and waits for the script thread to handle it. 0, or
    // -1 when there was no window or it has gone (the info is dropped).
    int32_t Complete(const Cy_AsyncRequest& request, int32_t number, Cy_Object* info);

    // On the script thread, from MessageProc or a message row: fires the
    // Info handed as args[0] (a fresh Info when none came, as from a
    // mobile host's plain values) on the event of
    // slot index, when active and handled. Always 0.
    template <class Info>
    int32_t FireCompletion(int index, const Cy_Variant* args, int argc);

private:
    static uint32_t WorkerMain(void* arg);
    // Appends request to this object's queue and starts the worker when
    // none runs; as StartRequest answers.
    int32_t Enqueue(Cy_AsyncRequest&& request);
    // Runs the queue empty; the window of the last request run.
    HWND DrainQueue();

    mutable std::mutex m_lock;
    std::deque<Cy_AsyncRequest> m_queue;
    bool m_workerRunning = false;
    // This object's requests not yet finished, in whichever queue.
    std::atomic<int> m_pending{0};
};

template <class Info>
int32_t Cy_AsyncDeviceObject::FireCompletion(int index, const Cy_Variant* args, int argc)
{
    if (!GetActive() || !HasHandler(index))
        return 0;
    Cy_ObjectPtrT<Info> info = argc > 0 && args ? dynamic_cast<Info*>(args[0].ToObject()) : nullptr;
    if (!info)
        info = new Info;
    if (info)
        Fire(index, info.Get());
    return 0;
}
