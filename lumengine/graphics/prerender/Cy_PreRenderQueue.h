// The pre-render manager's two queues: the lock queue that every producer
// thread appends to, and the sub queue into which the pre-render thread
// takes a whole batch at once, so producers never wait on rendering (nor
// on each other: the lock queue takes no lock to append).
//
// Both count their queued refreshes (delay type 1) and resizes (type 2):
// the lock queue as its consumer collects them, the sub queue as a batch
// is taken over and as the loop pops them. Clear destroys what is queued;
// every other operation leaves the commands' lifetime to the caller.
#pragma once

#include "lumengine/graphics/prerender/Cy_CommandList.h"
#include "platform/sync/CriticalSection.h"

#include <atomic>
#include <cstddef>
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

// The lock queue is a stack that producers push onto with one
// compare-and-swap and that its consumer empties with one exchange:
//
// 1. Push (any thread, no lock) links the command's carried node on top;
//    PushChain links a thread's batch on top in one swap. The successful
//    swaps order every command of every thread once, and that order is the
//    order the consumer runs them in.
// 2. The consumer (one thread at a time: the pre-render thread, or while
//    no loop runs the holder of Lock()) exchanges the top for null,
//    reverses what it took into its own list, oldest first, and counts the
//    refreshes and resizes among them. Every other operation collects so
//    first and then works on that list, so a command is either on the
//    stack or in the list, never both, and the list is older than the
//    stack.
//
// Lock() guards nothing of the queue: it is the producers' lock that the
// manager orders its event's life, its observer and its rare roads with.
template <typename T>
class Cy_PreRenderLockQueueT : public Cy_PreRenderQueueBaseT<T> {
public:
    using Node = Cy_CommandNodeT<T>;
    ~Cy_PreRenderLockQueueT() override { Clear(); }

    // Any thread. The delay type is counted by the consumer.
    int Push(T* command, int) override
    {
        bool wasEmpty;
        PushNoting(command, wasEmpty);
        return 0;
    }
    // Push that says whether the stack held nothing before: the one push
    // after the consumer has taken everything, which alone needs to wake it.
    void PushNoting(T* command, bool& wasEmpty)
    {
        static_assert(Cy_CarriesQueueNode<T>::value, "the lock queue threads commands by their own node");
        Node* node = &command->queueNode;
        node->command = command;
        PushChain(node, node, wasEmpty);
    }

    // Pushes a whole batch with one swap: the commands newest to oldest,
    // each node already linked to the next older one, oldest's link free.
    // No push of another thread falls between them, and the consumer takes
    // them oldest first like single pushes.
    void PushChain(Node* newest, Node* oldest, bool& wasEmpty)
    {
        Node* top = m_top.load(std::memory_order_relaxed);
        do {
            oldest->next = top;
        } while (!m_top.compare_exchange_weak(top, newest, std::memory_order_seq_cst, std::memory_order_relaxed));
        wasEmpty = top == nullptr;
    }

    // The consumer's operations.
    int Pop(T*& command) override
    {
        Collect();
        return m_list.PopFront(command) ? 0 : -1;
    }
    void Clear() override
    {
        Collect();
        for (T* command; m_list.PopFront(command);)
            this->Destroy(command);
        m_refreshes = m_resizes = 0;
    }
    int Count() override
    {
        Collect();
        return m_list.Count();
    }
    // True when nothing is queued; the store before it in the caller and
    // this load are ordered with every push (both sequentially
    // consistent), which the manager's sleep relies on.
    bool Empty() const { return m_list.Count() == 0 && m_top.load(std::memory_order_seq_cst) == nullptr; }
    void Assign(Node* head, Node* tail, int32_t count) override
    {
        Clear();
        m_list.Attach(head, tail, count);
    }

    // Hands the whole list and both counters over and leaves the queue
    // empty.
    void TakeAll(Node*& head, Node*& tail, int32_t& count, int32_t& refreshes, int32_t& resizes)
    {
        Collect();
        m_list.Detach(head, tail, count);
        refreshes = m_refreshes;
        resizes = m_resizes;
        m_refreshes = m_resizes = 0;
    }

    // Unlinks every command take() chooses, counting the refreshes and
    // resizes out, and hands each to drop().
    template <typename Take, typename Drop>
    void RemoveIf(Take take, Drop drop)
    {
        Collect();
        m_list.RemoveIf(take, [&](T* command) {
            CountDelayType(command->DelayType(), -1);
            drop(command);
        });
    }

    plat::CriticalSection& Lock() { return m_lock; }

private:
    static constexpr size_t kLine = 64;

    void CountDelayType(int type, int32_t by)
    {
        if (type == 1)
            m_refreshes += by;
        else if (type == 2)
            m_resizes += by;
    }

    void Collect()
    {
        Node* top = m_top.exchange(nullptr, std::memory_order_seq_cst);
        if (!top)
            return;
        Node* oldest = nullptr;
        Node* newest = top;
        int32_t count = 0;
        while (top) {
            Node* below = top->next;
            top->next = oldest;
            oldest = top;
            CountDelayType(top->command->DelayType(), 1);
            ++count;
            top = below;
        }
        m_list.Splice(oldest, newest, count);
    }

    // The producers' line, then the consumer's.
    alignas(kLine) std::atomic<Node*> m_top{nullptr};
    alignas(kLine) Cy_CommandListT<T> m_list;
    int32_t m_refreshes = 0;
    int32_t m_resizes = 0;
    plat::CriticalSection m_lock;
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
