// A second command thread beside the pre-render manager, and its locked
// command queue (the device-API manager keeps a queue of the same shape
// under its own name, beside that manager).
//
// The render manager is exported but nothing starts it: Request executes a
// command at once on the caller's thread and queues nothing. Its loop,
// should it ever run, serves a wake-up event; without one it empties the
// queue once and returns rather than spinning.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/prerender/Cy_CommandList.h"
#include "lumv8base/core/Cy_SingleEvent.h"
#include "lumv8base/core/Cy_Thread.h"
#include "platform/sync/CriticalSection.h"

#include <cstdint>

namespace lumrt {

// A command for the render manager: Execute runs it (and destroys it), the
// target test answers whether it has something to act on.
class LUMRT_API Cy_RenderCommand {
public:
    virtual ~Cy_RenderCommand();
    virtual int Execute() = 0;
    virtual int IsExistReceiver() = 0;
};

template <typename T>
class Cy_RenderQueueBaseT {
public:
    virtual ~Cy_RenderQueueBaseT() = default;
    virtual int Push(T* command) = 0;
    // 0 and the head's command, or -1 when empty.
    virtual int Pop(T*& command) = 0;
};

// The locked queue: Push appends under the lock (-1 when no node can be
// had: the command stays the caller's); the destructor destroys what is
// left.
template <typename T>
class Cy_RenderLockQueueT : public Cy_RenderQueueBaseT<T> {
public:
    ~Cy_RenderLockQueueT() override
    {
        for (T* command; m_list.PopFront(command);)
            delete command;
    }
    int Push(T* command) override
    {
        plat::CriticalSectionLock lock(m_lock);
        return m_list.PushBack(command) ? 0 : -1;
    }
    int Pop(T*& command) override
    {
        plat::CriticalSectionLock lock(m_lock);
        return m_list.PopFront(command) ? 0 : -1;
    }
    int Count()
    {
        plat::CriticalSectionLock lock(m_lock);
        return m_list.Count();
    }

private:
    Cy_CommandListT<T> m_list;
    plat::CriticalSection m_lock;
};

class LUMRT_API Cy_RenderManager : public Cy_Thread {
public:
    static Cy_RenderManager* GetManager();

    // Sets the thread function to the loop; 0.
    int Init();
    // -1 when the command has no target (it stays the caller's); else it
    // executes now, on this thread, and 0.
    int Request(Cy_RenderCommand* command);

private:
    static uint32_t RenderLoop(void* manager);

    Cy_SingleEvent m_wakeup;
    Cy_RenderLockQueueT<Cy_RenderCommand> m_queue;
};

}  // namespace lumrt
