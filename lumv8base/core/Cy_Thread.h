// The runtime's thread class: one function with one pointer argument, run
// on a thread of its own (the platform's threads underneath).
//
// Threads end cooperatively only: whoever owns the function tells it to
// return (a flag it reads, an event it waits on) and then waits for the
// end with StopThread or WaitThread. Nothing here kills a thread.
#pragma once

#include "lumv8base/LumV8BaseExport.h"

#include <cstddef>
#include <cstdint>

namespace plat {
class Thread;
}

namespace lumrt {

class LUMV8BASE_API Cy_Thread {
public:
    using ThreadFunc = uint32_t (*)(void* arg);

    Cy_Thread();
    // Lets the thread handle go; a thread still running is not waited for,
    // so owners stop theirs first.
    virtual ~Cy_Thread();
    Cy_Thread(const Cy_Thread&) = delete;
    Cy_Thread& operator=(const Cy_Thread&) = delete;

    // The function the next BeginThread runs, with its argument; 0, or -1
    // for no function.
    int SetThreadFunc(ThreadFunc func, void* arg);
    // Starts the thread (stack size 0: the default; flags are not used);
    // 0, or -1 without a function, while a thread of this object still
    // runs, or when the system refuses.
    int BeginThread(size_t stackSize, uint32_t flags);
    // Waits without limit for the thread to end; 0, or -1 when no thread
    // was started. The handle is let go afterwards, so a second wait or a
    // new BeginThread finds none.
    int WaitThread();
    // The end of a thread that was asked to return: waits as WaitThread
    // (flags are not used); 0 also when none runs.
    int StopThread(uint32_t flags);

    // 1 while a started thread has not ended.
    int IsRunning() const;
    // The running thread's id, 0 without one.
    uint32_t GetThreadId() const;

private:
    ThreadFunc m_func = nullptr;
    void* m_arg = nullptr;
    plat::Thread* m_thread = nullptr;
};

}  // namespace lumrt
