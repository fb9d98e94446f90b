// The request queue of an asynchronous device object, its worker and the
// hand-off of completions to the script thread.
#include "lumdevice/Async/Cy_AsyncDeviceObject.h"

#include "lumbase/thread/Cy_Thread.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <new>

Cy_AsyncDeviceObject::~Cy_AsyncDeviceObject() = default;

int Cy_AsyncDeviceObject::PendingRequests() const
{
    return m_pending.load();
}

int32_t Cy_AsyncDeviceObject::StartRequest(int32_t kind, const Cy_Variant* args, int argc, const Cy_Variant& result)
{
    // In mobile mode the host completes requests: nothing runs here.
    if (IsMobile())
        return 0;
    Cy_AsyncRequest request;
    request.kind = kind;
    request.args.reserve(size_t(argc > 0 ? argc : 0));
    for (int i = 0; args && i < argc; ++i)
        request.args.emplace_back(args[i]);
    request.result = result;
    const Cy_Window* window = GetPlatformWindow();
    request.window = window ? window->GetWindowHandle() : nullptr;
    request.target = this;

    Cy_AsyncDeviceObject* queue = RequestQueue();
    if (!queue)
        queue = this;
    // A request waiting in another object's queue keeps its target alive;
    // the worker hands that count back to the script thread.
    if (queue != this)
        AddRef();
    ++m_pending;
    const int32_t started = queue->Enqueue(std::move(request));
    if (started != 0) {
        --m_pending;
        if (queue != this)
            Release();
    }
    return started;
}

int32_t Cy_AsyncDeviceObject::Enqueue(Cy_AsyncRequest&& request)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_queue.push_back(std::move(request));
    if (m_workerRunning)
        return 0;
    // The worker's reference keeps this object alive until its queue is
    // empty; it is taken here, on the script thread, and let go by the
    // worker.
    AddRef();
    Cy_Thread thread;
    if (thread.CreateThread(&Cy_AsyncDeviceObject::WorkerMain, this, kWorkerStack, 0, 1) != 0) {
        m_queue.pop_back();
        Release();
        return -1;
    }
    m_workerRunning = true;
    return 0;
}

namespace {

// The message that carries a worker's reference back to the script thread;
// no device class takes it, so the window only lets the reference go.
constexpr UINT kHandBackNumber = 4095;

// Lets the worker's count on object go on window's thread, so the object's
// last release (and its destruction) never runs on the worker. Without a
// window, or when the post is refused (the window has gone), it goes here.
void HandBack(Cy_Object* object, HWND window)
{
    Cy_Variant* block = window ? Cy_Canvas::CreatePostMessageArgs(1) : nullptr;
    if (!block) {
        object->Release();
        return;
    }
    block[0].SetObjectValueHanded(object, CY_VT_OBJECT);
    if (Cy_Window::PostHandleMessage(window, kHandBackNumber, 1, block, &Cy_Canvas::ClearPostMessageArgs) != 0)
        Cy_Canvas::ClearPostMessageArgs(1, block);
}

}  // namespace

uint32_t Cy_AsyncDeviceObject::WorkerMain(void* arg)
{
    auto* self = static_cast<Cy_AsyncDeviceObject*>(arg);
    HandBack(self, self->DrainQueue());
    return 0;
}

HWND Cy_AsyncDeviceObject::DrainQueue()
{
    HWND window = nullptr;
    for (;;) {
        Cy_AsyncRequest* request = nullptr;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            if (m_queue.empty()) {
                m_workerRunning = false;
                return window;
            }
            request = &m_queue.front();
            window = request->window;
        }
        // Only this worker pops, and a deque keeps its front in place while
        // the script thread appends, so the request is read unlocked.
        Cy_AsyncDeviceObject* target = request->target ? request->target : this;
        target->RunRequest(*request);
        --target->m_pending;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_queue.pop_front();
        }
        if (target != this)
            HandBack(target, window);
    }
}

int32_t Cy_AsyncDeviceObject::Complete(const Cy_AsyncRequest& request, int32_t number, Cy_Object* info)
{
    if (!request.window)
        return -1;
    Cy_Variant handed[2];
    handed[0].SetObject(this, 0);
    handed[1].SetObject(info, 0);
    return Cy_Window::SendHandleMessage(request.window, UINT(number), 2, handed, nullptr) == 0 ? 0 : -1;
}
