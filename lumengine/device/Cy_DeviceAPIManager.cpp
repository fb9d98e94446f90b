// The device-API thread: woken by its event, it runs the queued commands
// in order until it is told to stop.
#include "lumengine/device/Cy_DeviceAPIManager.h"

#include "lumengine/window/Cy_Window.h"
#include "platform/thread/Thread.h"
#include "platform/window/WinUser.h"

namespace lumrt {
namespace {

// How often a stop looks for records to give back while it waits.
constexpr uint32_t kStopSliceMs = 5;

}  // namespace

Cy_DeviceAPIManager& Cy_DeviceAPIManager::GetManager()
{
    static Cy_DeviceAPIManager manager;
    return manager;
}

Cy_DeviceAPIManager::~Cy_DeviceAPIManager()
{
    Stop();
}

int Cy_DeviceAPIManager::Init()
{
    m_thread.SetThreadFunc(&Cy_DeviceAPIManager::ThreadProc, this);
    return 0;
}

int Cy_DeviceAPIManager::Start()
{
    if (m_thread.IsRunning())
        return 0;
    m_event.Close();
    m_event.Create(0);
    m_stopping.store(0);
    m_thread.BeginThread(0, 0);
    // Commands left from before a stop would otherwise wait for the next
    // request's wake-up.
    if (m_queue.Count() > 0)
        m_event.Set();
    return 0;
}

int Cy_DeviceAPIManager::Stop()
{
    // The thread ends at its next wake-up; the event closes only after it
    // ended, so no wait is left on a closed event.
    m_stopping.store(1);
    m_event.Set();
    while (m_thread.IsRunning()) {
        AnswerSendsToThisThread();
        plat::Sleep(kStopSliceMs);
    }
    m_thread.StopThread(0);
    m_event.Close();
    // What never ran is freed without delivering: no callback reaches a
    // script that is going away.
    m_queue.Clear();
    return 0;
}

int Cy_DeviceAPIManager::Request(Cy_DeviceAPICommand* command)
{
    if (!command)
        return 0;
    if (m_sync.load() && !command->IgnoresSync()) {
        command->Execute(1);
        return 0;
    }
    if (m_queue.Push(command) != 0) {
        delete command;
        return 0;
    }
    m_event.Set();
    return 0;
}

uint32_t Cy_DeviceAPIManager::ThreadProc(void* arg)
{
    auto* manager = static_cast<Cy_DeviceAPIManager*>(arg);
    if (!manager)
        return 0;
    while (!manager->m_stopping.load()) {
        manager->m_event.Wait(0xFFFFFFFFu);
        Cy_DeviceAPICommand* command = nullptr;
        while (!manager->m_stopping.load() && manager->m_queue.Pop(command) == 0)
            manager->Run(command);
    }
    return 0;
}

void Cy_DeviceAPIManager::Run(Cy_DeviceAPICommand* command)
{
    {
        const std::lock_guard<std::mutex> hold(m_runningLock);
        m_runningWindow = command->m_targetWindow;
    }
    // The command deletes itself.
    command->Execute(0);
    const std::lock_guard<std::mutex> hold(m_runningLock);
    m_runningWindow = nullptr;
}

void Cy_DeviceAPIManager::AnswerSendsToThisThread()
{
    const std::lock_guard<std::mutex> hold(m_runningLock);
    Cy_Window* window = m_runningWindow;
    if (window && window->hwnd && GetWindowThreadProcessId(window->hwnd, nullptr) == GetCurrentThreadId())
        window->ClearWindowQueueMessage();
}

}  // namespace lumrt
