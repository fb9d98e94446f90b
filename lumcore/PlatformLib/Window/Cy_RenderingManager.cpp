// The rendering worker: its one instance, the queues and the thread.
#include "lumcore/PlatformLib/Window/Cy_RenderingManager.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/sync/CriticalSection.h"
#include "platform/sync/Event.h"
#include "platform/thread/Thread.h"

#include <atomic>
#include <memory>

CY_IMPLEMENT_TYPE(Cy_RenderingRequestObjectArray, Cy_ObjectArrayObject, "RenderingRequestObjectArray")
const char* Cy_RenderingRequestObjectArray::GetTypeName() const { return _TypeName(); }

namespace {

// One worker thread drains two queues that callers fill through Queue. The queues are shared under
// queueLock, while running, loopState and threadId are atomics because they are read and written
// without it.
class Manager {
public:
    Manager() = default;
    ~Manager() { Stop(); }
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    void Start()
    {
        if (running)
            return;
        // Set before the thread exists, because Serve ends as soon as it wakes and finds running
        // false. A failed creation takes it back, so a later Start can try again.
        running = true;
        worker = plat::Thread::Create([this] { return Serve(); });
        if (!worker)
            running = false;
    }

    void Stop()
    {
        if (!running)
            return;
        // Cleared before the wake, so that the woken worker sees it and returns instead of waiting
        // again.
        running = false;
        wake.Set();
        if (worker)
            worker->Wait(3000);
        worker.reset();
    }

    bool Queue(Cy_RenderingRequest* request, bool urgent)
    {
        if (!request)
            return false;
        {
            plat::CriticalSectionLock lock(queueLock);
            // Each queue is created on the first request that needs it, so Next has to expect null
            // for either.
            Cy_ObjectPtrT<Cy_RenderingRequestObjectArray>& queue = urgent ? urgentQueue : normalQueue;
            if (!queue)
                queue = new Cy_RenderingRequestObjectArray();
            if (!queue || queue->Add(Cy_ObjectPtr(request)) < 0)
                return false;
        }
        // Signalled once the request is in the queue and the lock is released, so the woken worker
        // finds it there.
        wake.Set();
        return true;
    }

    std::atomic<bool> running{false};
    // Counts the SetLoopState calls since the current pass began; the worker only asks whether it
    // is zero.
    std::atomic<int> loopState{0};
    std::atomic<uint32_t> threadId{0};

private:
    // Takes the first request, the urgent queue first.
    Cy_ObjectPtrT<Cy_RenderingRequest> Next(bool& urgent)
    {
        plat::CriticalSectionLock lock(queueLock);
        // Each call starts again at the urgent queue. With B and C waiting as normal requests, an
        // urgent A that arrives while B is being served goes before C.
        for (Cy_RenderingRequestObjectArray* queue : {urgentQueue.Get(), normalQueue.Get()}) {
            if (queue && queue->GetCount() > 0) {
                // The counted pointer is taken before RemoveAt drops the array's entry, so the
                // request outlives its removal.
                Cy_ObjectPtrT<Cy_RenderingRequest> request(static_cast<Cy_RenderingRequest*>(queue->GetObjectAt(0)));
                queue->RemoveAt(0, 1);
                urgent = queue == urgentQueue.Get();
                return request;
            }
        }
        return nullptr;
    }

    uint32_t Serve()
    {
        threadId = plat::CurrentThreadId();
        for (;;) {
            wake.Wait(plat::INFINITE);
            if (!running)
                return 0;
            bool urgent = false;
            // One wake serves until both queues are empty, so several requests may share a single
            // signal. A stop is noticed only in the outer loop.
            while (Cy_ObjectPtrT<Cy_RenderingRequest> request = Next(urgent)) {
                // Cleared before rendering, so only a SetLoopState made during this pass leads to
                // another one.
                loopState = 0;
                Cy_Window* window = request->window.Get();
                if (request->kind == Cy_RenderingRequest::kPaint && window)
                    window->RenderForRequest(request->hwnd);
                if (loopState != 0 && window) {
                    // Marked before requeueing; otherwise the next pass could find the buffer up
                    // to date and just copy it.
                    window->ExchangeUpdateBitmap(1);
                    Queue(request.Get(), false);
                }
                // The event is set after the first pass even when the request was requeued. The
                // repeat comes from the normal queue, where urgent is false, so the event is not
                // touched a second time.
                if (urgent && request->done)
                    request->done->Set();
            }
        }
    }

    std::unique_ptr<plat::Thread> worker;
    plat::Event wake{false, false};
    plat::CriticalSection queueLock;
    Cy_ObjectPtrT<Cy_RenderingRequestObjectArray> urgentQueue;
    Cy_ObjectPtrT<Cy_RenderingRequestObjectArray> normalQueue;
};

Manager g_manager;

}  // namespace

int Cy_RenderingManager::StartManager()
{
    g_manager.Start();
    return 0;
}

int Cy_RenderingManager::StopManager()
{
    g_manager.Stop();
    return 0;
}

int Cy_RenderingManager::SendRequest(Cy_Window*, int, HWND) { return 0; }
int Cy_RenderingManager::SendRequest(Cy_Window*, int, HWND, int) { return 0; }
int Cy_RenderingManager::SendRequest(Cy_Canvas*, int) { return 0; }
int Cy_RenderingManager::SendRequest(Cy_Canvas*, int, int) { return 0; }

void Cy_RenderingManager::SetLoopState() { ++g_manager.loopState; }
void Cy_RenderingManager::ResetLoopState() { g_manager.loopState = 0; }
int Cy_RenderingManager::GetLoopState() { return g_manager.loopState; }
uint32_t Cy_RenderingManager::GetRendererThreadId() { return g_manager.threadId; }

bool Cy_RenderingManager::QueueRequest(Cy_RenderingRequest* request, bool urgent)
{
    return g_manager.Queue(request, urgent);
}
