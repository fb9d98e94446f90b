// The locked command queue a worker thread of the runtime is fed through:
// producers on any thread push under the queue's lock, and the worker
// takes the whole list in one step, so a producer never waits on the work.
//
// The queue owns what it holds until it is popped or taken: Clear and the
// destructor delete the queued commands through their virtual destructor.
#pragma once

#include "lumengine/graphics/prerender/Cy_CommandList.h"
#include "platform/sync/CriticalSection.h"

#include <cstdint>

namespace lumrt {

template <typename T>
class Cy_LockQueueT {
public:
    using Node = Cy_CommandNodeT<T>;

    Cy_LockQueueT() = default;
    virtual ~Cy_LockQueueT() { Clear(); }
    Cy_LockQueueT(const Cy_LockQueueT&) = delete;
    Cy_LockQueueT& operator=(const Cy_LockQueueT&) = delete;

    // Appends; 0, or -1 when no node can be had (the command stays the
    // caller's).
    virtual int Push(T* command)
    {
        plat::CriticalSectionLock lock(m_lock);
        return m_list.PushBack(command) ? 0 : -1;
    }
    // 0 and the first command, or -1 with command untouched when empty.
    virtual int Pop(T*& command)
    {
        plat::CriticalSectionLock lock(m_lock);
        return m_list.PopFront(command) ? 0 : -1;
    }
    // Deletes every queued command.
    void Clear()
    {
        plat::CriticalSectionLock lock(m_lock);
        for (T* command; m_list.PopFront(command);)
            delete command;
    }
    int32_t Count()
    {
        plat::CriticalSectionLock lock(m_lock);
        return m_list.Count();
    }
    // Hands the whole list over and leaves the queue empty; the caller owns
    // the nodes (CyMemFree) and their commands.
    void TakeAll(Node*& head, Node*& tail, int32_t& count)
    {
        plat::CriticalSectionLock lock(m_lock);
        m_list.Detach(head, tail, count);
    }

private:
    Cy_CommandListT<T> m_list;
    plat::CriticalSection m_lock;
};

}  // namespace lumrt
