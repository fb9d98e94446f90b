// The pre-render manager's two queues: the lock queue that every producer
// thread appends to, and the sub queue into which the pre-render thread
// takes a whole batch at once, so producers never wait on rendering.
//
// Both count their queued refreshes (delay type 1) and resizes (type 2):
// the lock queue as they are pushed, the sub queue as a batch is taken
// over and as the loop pops them. Clear destroys what is queued; every
// other operation leaves the commands' lifetime to the caller.
#pragma once

#include "lumengine/graphics/prerender/Cy_CommandList.h"
#include "platform/sync/CriticalSection.h"

#include <cstdint>

namespace lumrt {

template <typename T>
class Cy_PreRenderQueueBaseT {
public:
    using Node = Cy_CommandNodeT<T>;

    virtual ~Cy_PreRenderQueueBaseT() = default;
    // Appends the command; 0, or -1 when memory is exhausted (the command
    // then stays the caller's).
    virtual int Push(T* command, int delayType) = 0;
    // 0 and the head's command, or -1 when empty.
    virtual int Pop(T*& command) = 0;
    // Destroys every queued command.
    virtual void Clear() = 0;
    virtual int Count() = 0;
    // Clears, then takes the list over unchanged.
    virtual void Assign(Node* head, Node* tail, int32_t count) = 0;

protected:
    static void Destroy(T* command) { delete command; }
};

template <typename T>
class Cy_PreRenderLockQueueT : public Cy_PreRenderQueueBaseT<T> {
public:
    using Node = Cy_CommandNodeT<T>;

    ~Cy_PreRenderLockQueueT() override { Clear(); }

    int Push(T* command, int delayType) override
    {
        plat::CriticalSectionLock lock(m_lock);
        return PushHeld(command, delayType);
    }
    // Count and Push for a caller that holds Lock() already.
    int CountHeld() const { return m_list.Count(); }
    int PushHeld(T* command, int delayType)
    {
        if (!m_list.PushBack(command))
            return -1;
        if (delayType == 1)
            ++m_refreshes;
        else if (delayType == 2)
            ++m_resizes;
        return 0;
    }
    int Pop(T*& command) override
    {
        plat::CriticalSectionLock lock(m_lock);
        return m_list.PopFront(command) ? 0 : -1;
    }
    void Clear() override
    {
        plat::CriticalSectionLock lock(m_lock);
        for (T* command; m_list.PopFront(command);)
            this->Destroy(command);
        m_refreshes = m_resizes = 0;
    }
    int Count() override
    {
        plat::CriticalSectionLock lock(m_lock);
        return m_list.Count();
    }
    void Assign(Node* head, Node* tail, int32_t count) override
    {
        plat::CriticalSectionLock lock(m_lock);
        if (m_list.Count())
            Clear();
        m_list.Attach(head, tail, count);
    }

    // Hands the whole list and both counters over and leaves the queue
    // empty, in one step under the lock.
    void TakeAll(Node*& head, Node*& tail, int32_t& count, int32_t& refreshes, int32_t& resizes)
    {
        plat::CriticalSectionLock lock(m_lock);
        m_list.Detach(head, tail, count);
        refreshes = m_refreshes;
        resizes = m_resizes;
        m_refreshes = m_resizes = 0;
    }

    // Unlinks, under the lock, every command take() chooses, counting the
    // refreshes and resizes out, and hands each to drop().
    template <typename Take, typename Drop>
    void RemoveIf(Take take, Drop drop)
    {
        plat::CriticalSectionLock lock(m_lock);
        m_list.RemoveIf(take, [&](T* command) {
            const int type = command->DelayType();
            if (type == 1)
                --m_refreshes;
            else if (type == 2)
                --m_resizes;
            drop(command);
        });
    }

    // The producers' lock: the manager holds it to order its wake-up
    // event's life with Request.
    plat::CriticalSection& Lock() { return m_lock; }

private:
    Cy_CommandListT<T> m_list;
    plat::CriticalSection m_lock;
    int32_t m_refreshes = 0;
    int32_t m_resizes = 0;
};

template <typename T>
class Cy_PreRenderSubQueueT : public Cy_PreRenderQueueBaseT<T> {
public:
    using Node = Cy_CommandNodeT<T>;

    ~Cy_PreRenderSubQueueT() override { Clear(); }

    int Push(T* command, int) override { return m_list.PushBack(command) ? 0 : -1; }
    int Pop(T*& command) override { return m_list.PopFront(command) ? 0 : -1; }
    void Clear() override
    {
        for (T* command; m_list.PopFront(command);)
            this->Destroy(command);
        m_refreshes = m_resizes = 0;
    }
    int Count() override { return m_list.Count(); }
    void Assign(Node* head, Node* tail, int32_t count) override
    {
        if (m_list.Count())
            Clear();
        m_list.Attach(head, tail, count);
    }
    void AssignCounted(Node* head, Node* tail, int32_t count, int32_t refreshes, int32_t resizes)
    {
        Assign(head, tail, count);
        m_refreshes = refreshes;
        m_resizes = resizes;
    }

    // Counts one popped command of delay type 1 or 2 out; the number of
    // that type still queued.
    int32_t CountOut(int delayType)
    {
        int32_t& counter = delayType == 1 ? m_refreshes : m_resizes;
        return --counter;
    }

    // True when a queued command answers match().
    template <typename Match>
    bool Any(Match match) const
    {
        return m_list.Any(match);
    }

    template <typename Take, typename Drop>
    void RemoveIf(Take take, Drop drop)
    {
        m_list.RemoveIf(take, [&](T* command) {
            const int type = command->DelayType();
            if (type == 1)
                --m_refreshes;
            else if (type == 2)
                --m_resizes;
            drop(command);
        });
    }

private:
    Cy_CommandListT<T> m_list;
    int32_t m_refreshes = 0;
    int32_t m_resizes = 0;
};

}  // namespace lumrt
