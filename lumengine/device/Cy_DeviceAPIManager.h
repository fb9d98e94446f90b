// The process-wide device-API manager: the local database, virtual file
// and file dialog commands a script asked to run asynchronously go one
// after another on the manager's own thread; in synchronous mode a command
// runs at once on the calling thread, so its callback has run before the
// native returns.
//
// A command may wait on its window's thread (the file dialog runs there).
// When that thread is the one that stops the manager, the stop gives such
// a wait back unanswered while it waits for the device thread, which
// would otherwise wait for each other for ever.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/device/Cy_DeviceObject.h"
#include "lumengine/platform/Cy_LockQueueT.h"
#include "lumv8base/core/Cy_SingleEvent.h"
#include "lumv8base/core/Cy_Thread.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace lumrt {

class Cy_Window;

// One device command; it delivers its own result and deletes itself at
// the end of Execute, on whichever thread runs it.
class Cy_DeviceAPICommand {
public:
    Cy_DeviceAPICommand() = default;
    virtual ~Cy_DeviceAPICommand() = default;
    Cy_DeviceAPICommand(const Cy_DeviceAPICommand&) = delete;
    Cy_DeviceAPICommand& operator=(const Cy_DeviceAPICommand&) = delete;

    virtual int Execute(int sync) = 0;
    virtual int CmdType() { return 0; }
    // A command that always goes to the device-API thread, even while the
    // synchronous flag is set (the file dialog, whose modal loop must not
    // hold the native that opened it).
    virtual bool IgnoresSync() const { return false; }

    // The application's platform window, which receives the result.
    Cy_Window* m_targetWindow = nullptr;
    // The connection, statement, virtual file or dialog worked on. The
    // command holds a reference, so a wrapper collected while its command
    // waits leaves nothing dangling.
    Cy_ObjectPtrT<Cy_DeviceObject> m_targetObject;
};

// The queue contract the manager is fed through.
template <typename T>
class Cy_DeviceAPIQueueBaseT {
public:
    virtual ~Cy_DeviceAPIQueueBaseT() = default;
    virtual int Push(T* command) = 0;
    virtual int Pop(T*& command) = 0;
};

// The pending commands: first in, first out, under one lock; a command
// still queued when the queue is cleared is deleted without running.
template <typename T>
class Cy_DeviceAPILockQueueT : public Cy_DeviceAPIQueueBaseT<T>, public Cy_LockQueueT<T> {
public:
    int Push(T* command) override { return Cy_LockQueueT<T>::Push(command); }
    int Pop(T*& command) override { return Cy_LockQueueT<T>::Pop(command); }
};

class LUMRT_API Cy_DeviceAPIManager {
public:
    static Cy_DeviceAPIManager& GetManager();

    int Init();
    int Start();
    int Stop();
    // The command belongs to the manager from this call on; always 0.
    int Request(Cy_DeviceAPICommand* command);
    void SetSync(int sync) { m_sync.store(sync); }
    int GetSync() const { return m_sync.load(); }
    int32_t QueuedCount() { return m_queue.Count(); }

    Cy_DeviceAPIManager(const Cy_DeviceAPIManager&) = delete;
    Cy_DeviceAPIManager& operator=(const Cy_DeviceAPIManager&) = delete;

private:
    Cy_DeviceAPIManager() = default;
    ~Cy_DeviceAPIManager();
    static uint32_t ThreadProc(void* arg);
    // On the device thread: runs command, its window noted meanwhile.
    void Run(Cy_DeviceAPICommand* command);
    // On the stopping thread: gives back the records the running command
    // sent to a window of this thread (its wait then ends, unanswered).
    void AnswerSendsToThisThread();

    std::atomic<int> m_sync{0};
    Cy_Thread m_thread;
    Cy_SingleEvent m_event;
    std::atomic<int> m_stopping{0};
    Cy_DeviceAPILockQueueT<Cy_DeviceAPICommand> m_queue;
    // The window of the command the thread runs, null between commands;
    // the command needs it alive as long, so the stop may use it.
    std::mutex m_runningLock;
    Cy_Window* m_runningWindow = nullptr;
};

}  // namespace lumrt
