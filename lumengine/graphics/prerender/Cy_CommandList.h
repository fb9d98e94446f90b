// The singly linked command list every command queue of the runtime is
// made of: count, head, tail, one CyMemAlloc node per command, taken
// through the command records' pool (CyCommandPoolAlloc). A command type
// that carries its own node (a member queueNode of type
// Cy_CommandNodeT<T>) is threaded through that one instead, so queueing
// it allocates nothing and touches no record besides the command; such a
// command is in one list at most, once.
//
// The list itself takes no lock and destroys nothing it is not told to;
// the queues around it add the lock, the type counters and the rules of
// ownership.
#pragma once

#include "lumengine/graphics/prerender/Cy_CommandPool.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace lumrt {

template <typename T>
struct Cy_CommandNodeT {
    T* command;
    Cy_CommandNodeT* next;
};

template <typename T, typename = void>
struct Cy_CarriesQueueNode : std::false_type {};
template <typename T>
struct Cy_CarriesQueueNode<T, std::void_t<decltype(std::declval<T&>().queueNode)>>
    : std::is_same<decltype(std::declval<T&>().queueNode), Cy_CommandNodeT<T>> {};

template <typename T>
class Cy_CommandListT {
public:
    using Node = Cy_CommandNodeT<T>;

    // Appends; false (nothing changed) when no node can be had.
    bool PushBack(T* command)
    {
        Node* node;
        if constexpr (kCarried)
            node = &command->queueNode;
        else
            node = static_cast<Node*>(CyCommandPoolAlloc(sizeof(Node)));
        if (!node)
            return false;
        node->command = command;
        node->next = nullptr;
        if (m_tail)
            m_tail->next = node;
        else
            m_head = node;
        m_tail = node;
        ++m_count;
        return true;
    }

    // The head's command, its node freed; false when empty.
    bool PopFront(T*& command)
    {
        Node* node = m_head;
        if (!node)
            return false;
        command = node->command;
        m_head = node->next;
        if (!m_head)
            m_tail = nullptr;
        --m_count;
        Release(node);
        return true;
    }

    // Hands the whole list over (the list is empty afterwards).
    void Detach(Node*& head, Node*& tail, int32_t& count)
    {
        head = m_head;
        tail = m_tail;
        count = m_count;
        m_head = m_tail = nullptr;
        m_count = 0;
    }

    // Appends a chain of count nodes, head to tail, already linked.
    void Splice(Node* head, Node* tail, int32_t count)
    {
        if (m_tail)
            m_tail->next = head;
        else
            m_head = head;
        m_tail = tail;
        m_count += count;
    }

    // Takes a detached list over unchanged; the list must be empty.
    void Attach(Node* head, Node* tail, int32_t count)
    {
        m_head = head;
        m_tail = tail;
        m_count = count;
    }

    // Unlinks every command for which take(command) answers true and hands
    // it to drop(command), keeping the order of the rest.
    template <typename Take, typename Drop>
    void RemoveIf(Take take, Drop drop)
    {
        Node* previous = nullptr;
        for (Node* node = m_head; node;) {
            Node* next = node->next;
            if (take(node->command)) {
                if (previous)
                    previous->next = next;
                else
                    m_head = next;
                if (m_tail == node)
                    m_tail = previous;
                --m_count;
                T* command = node->command;
                Release(node);
                drop(command);
            } else {
                previous = node;
            }
            node = next;
        }
    }

    // True when some queued command answers match(command).
    template <typename Match>
    bool Any(Match match) const
    {
        for (Node* node = m_head; node; node = node->next)
            if (match(node->command))
                return true;
        return false;
    }

    int32_t Count() const { return m_count; }

private:
    static constexpr bool kCarried = Cy_CarriesQueueNode<T>::value;

    static void Release(Node* node)
    {
        if constexpr (!kCarried)
            CyCommandPoolFree(node, sizeof(Node));
        else
            (void)node;
    }

    int32_t m_count = 0;
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
};

}  // namespace lumrt
