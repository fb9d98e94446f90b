// Threads (the role of CreateThread, waits on thread handles, Sleep and
// GetCurrentThreadId).
//
// A thread runs one function and ends with its 32-bit exit code. Waiting on
// it works as waiting on a manual-reset event that is set when it ends.
// Suspending, resuming and terminating another thread have no safe
// equivalent here; they exist so callers compile and always fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <pthread.h>

namespace plat {

// Exit code of a thread that has not ended yet.
inline constexpr uint32_t STILL_ACTIVE = 259;

// Exit code of a thread whose function ended by throwing: the code a Windows
// process reports for an unhandled C++ exception.
inline constexpr uint32_t THREAD_EXCEPTION_EXIT_CODE = 0xE06D7363;
// A function that ends its thread by pthread_exit leaves exit code 0.

// Smallest stack a thread gets; smaller requests are raised to it.
inline constexpr size_t kMinThreadStackSize = 64 * 1024;

// The sanitizers' frames are several times larger than the plain build's:
// a stack asked for (and a reserve kept on one) is sized for the plain
// build and scaled by this.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr size_t kStackFrameScale = 2;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr size_t kStackFrameScale = 2;
#else
inline constexpr size_t kStackFrameScale = 1;
#endif
#else
inline constexpr size_t kStackFrameScale = 1;
#endif

// Routines run on every thread made here as it ends, after its function
// and before it counts as ended: a library with per-thread state of its own
// (a crypto library's error queue) frees it there, so that whoever sees the
// end, and a process that exits then, finds that state gone. The same
// routine is kept once; false when the eight places are taken.
bool AddThreadEndRoutine(void (*routine)());

class Thread {
public:
    using Routine = uint32_t (*)(void* arg);

    // Starts body on a new thread. stackSize 0 takes the system default.
    // Null (last error set) when the thread cannot be started.
    static std::unique_ptr<Thread> Create(std::function<uint32_t()> body, size_t stackSize = 0);
    static std::unique_ptr<Thread> Create(Routine routine, void* arg, size_t stackSize = 0);

    // Does not wait: a thread still running is let go and cleans up after
    // itself when it ends; a thread that has ended is reaped.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // WAIT_OBJECT_0 once the thread has ended, WAIT_TIMEOUT before.
    uint32_t Wait(uint32_t timeoutMs);
    bool IsRunning() const;
    // The function's result, or STILL_ACTIVE while it runs.
    uint32_t ExitCode() const;
    // The thread's id as CurrentThreadId() reports it inside the thread.
    uint32_t Id() const;

    // Always fail with last error ERROR_NOT_SUPPORTED: the first two return
    // 0xFFFFFFFF (as the suspend count of a failed call), Terminate false.
    uint32_t Suspend();
    uint32_t Resume();
    bool Terminate(uint32_t exitCode);

    struct State;

private:
    Thread(std::shared_ptr<State> state, pthread_t handle);

    std::shared_ptr<State> state_;
    pthread_t handle_;
};

// Blocks the calling thread for ms milliseconds; 0 only yields.
void Sleep(uint32_t ms);

// The calling thread's id: 32 bits, unique among the running threads of the
// system (the kernel's thread id).
uint32_t CurrentThreadId();

// The calling thread's stack: low is its lowest address, high one past its
// highest; the stack grows down from high towards low. False (both left
// unchanged) when the system does not tell. Code that recurses on input
// compares a local's address with low to keep a reserve.
bool CurrentThreadStack(uintptr_t& low, uintptr_t& high);

}  // namespace plat
