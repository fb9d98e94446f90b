// Threads on pthreads, with the end of the thread published through a
// manual-reset event so that waits can time out (pthread_join cannot).
#include "platform/thread/Thread.h"

#include "platform/debug/DebugOutput.h"
#include "platform/error/LastError.h"
#include "platform/sync/Event.h"
#include "platform/sync/Wait.h"

#include <atomic>
#include <cerrno>
#include <cxxabi.h>
#include <ctime>
#include <new>
#include <sched.h>
#include <unistd.h>

namespace plat {

// Shared by the Thread object and the running thread, so that either may go
// first: a Thread destroyed while its thread runs leaves the state to the
// thread, which frees it when it ends.
struct Thread::State {
    std::function<uint32_t()> body;
    Event started{true, false};
    Event done{true, false};
    std::atomic<uint32_t> id{0};
    std::atomic<uint32_t> exitCode{STILL_ACTIVE};
};

namespace {

constexpr int kEndRoutineCount = 8;
std::atomic<void (*)()> g_endRoutines[kEndRoutineCount] = {};

void RunEndRoutines()
{
    for (std::atomic<void (*)()>& slot : g_endRoutines)
        if (void (*routine)() = slot.load(std::memory_order_acquire))
            routine();
}

// Marks the thread ended however its function leaves, including the
// unwinding of pthread_exit, which must pass through and not be caught.
struct EndOfThread {
    Thread::State& state;
    uint32_t code = 0;

    ~EndOfThread()
    {
        // What the body captured, and what the libraries keep for this
        // thread, is released before the thread counts as ended, so that a
        // waiter finds it already gone.
        state.body = nullptr;
        RunEndRoutines();
        state.exitCode.store(code);
        state.done.Set();
    }
};

// The sanitizer's reference check is off here: the forced-unwind marker is
// not an object, so binding it to the reference in the catch below reads as
// a null reference although nothing is ever accessed through it.
__attribute__((no_sanitize("undefined"))) void* RunThread(void* arg)
{
    // The heap copy of the shared pointer is ours from here on.
    std::shared_ptr<Thread::State> state(std::move(*static_cast<std::shared_ptr<Thread::State>*>(arg)));
    delete static_cast<std::shared_ptr<Thread::State>*>(arg);

    state->id.store(CurrentThreadId());
    state->started.Set();
    EndOfThread end{*state};
    try {
        end.code = state->body();
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        // The body is the caller's code and may throw anything; nothing may
        // leave a thread's first function.
        OutputDebugStringA("plat::Thread: the thread function ended by an exception\n");
        end.code = THREAD_EXCEPTION_EXIT_CODE;
    }
    return nullptr;
}

}  // namespace

bool AddThreadEndRoutine(void (*routine)())
{
    if (!routine)
        return false;
    for (std::atomic<void (*)()>& slot : g_endRoutines) {
        void (*expected)() = nullptr;
        if (slot.compare_exchange_strong(expected, routine, std::memory_order_acq_rel) || expected == routine)
            return true;
    }
    return false;
}

std::unique_ptr<Thread> Thread::Create(std::function<uint32_t()> body, size_t stackSize)
{
    if (!body) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    try {
        auto state = std::make_shared<State>();
        state->body = std::move(body);

        pthread_attr_t attr;
        pthread_attr_init(&attr);
        int r = 0;
        if (stackSize != 0) {
            size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
            if (stackSize < kMinThreadStackSize)
                stackSize = kMinThreadStackSize;
            stackSize *= kStackFrameScale;
            stackSize = (stackSize + page - 1) / page * page;
            r = pthread_attr_setstacksize(&attr, stackSize);
        }
        auto* arg = new std::shared_ptr<State>(state);
        pthread_t handle{};
        if (r == 0)
            r = pthread_create(&handle, &attr, RunThread, arg);
        pthread_attr_destroy(&attr);
        if (r != 0) {
            delete arg;
            SetLastError(r == EAGAIN ? ERROR_NOT_ENOUGH_MEMORY : ErrorFromErrno(r));
            return nullptr;
        }
        std::unique_ptr<Thread> thread(new (std::nothrow) Thread(std::move(state), handle));
        if (!thread) {
            // Nothing may join it now; it frees its state when it ends.
            pthread_detach(handle);
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        SetLastError(ERROR_SUCCESS);
        return thread;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

std::unique_ptr<Thread> Thread::Create(Routine routine, void* arg, size_t stackSize)
{
    if (!routine) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    try {
        return Create([routine, arg] { return routine(arg); }, stackSize);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

Thread::Thread(std::shared_ptr<State> state, pthread_t handle) : state_(std::move(state)), handle_(handle) {}

Thread::~Thread()
{
    // Once done is set the thread only returns, so the join is immediate.
    // Before that, joining could block forever; the thread is let go.
    if (state_->done.Wait(0) == WAIT_OBJECT_0)
        pthread_join(handle_, nullptr);
    else
        pthread_detach(handle_);
}

uint32_t Thread::Wait(uint32_t timeoutMs)
{
    return state_->done.Wait(timeoutMs);
}

bool Thread::IsRunning() const
{
    return state_->done.Wait(0) != WAIT_OBJECT_0;
}

uint32_t Thread::ExitCode() const
{
    return state_->exitCode.load();
}

uint32_t Thread::Id() const
{
    // The id is only known once the thread runs; Create does not wait for it.
    state_->started.Wait(INFINITE);
    return state_->id.load();
}

uint32_t Thread::Suspend()
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return 0xFFFFFFFF;
}

uint32_t Thread::Resume()
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return 0xFFFFFFFF;
}

bool Thread::Terminate(uint32_t exitCode)
{
    SetLastError(ERROR_NOT_SUPPORTED);
    return false;
}

void Sleep(uint32_t ms)
{
    if (ms == 0) {
        sched_yield();
        return;
    }
    timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

namespace {

// The kernel call is cached per thread. A forked child's only thread starts
// as a copy of the forking one, cache included, so the child forgets it.
thread_local uint32_t tlsThreadId = 0;

void ForgetThreadIdInChild()
{
    tlsThreadId = 0;
}

}  // namespace

uint32_t CurrentThreadId()
{
    if (tlsThreadId == 0) {
        static const int registered = pthread_atfork(nullptr, nullptr, ForgetThreadIdInChild);
        (void)registered;
        tlsThreadId = static_cast<uint32_t>(gettid());
    }
    return tlsThreadId;
}

bool CurrentThreadStack(uintptr_t& low, uintptr_t& high)
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return false;
    void* base = nullptr;
    size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &base, &size) == 0 && base && size > 0;
    pthread_attr_destroy(&attributes);
    if (!known)
        return false;
    low = reinterpret_cast<uintptr_t>(base);
    high = low + size;
    return true;
}

}  // namespace plat
