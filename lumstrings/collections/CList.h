// CList<T, ARG>: the doubly linked list of the IDE's code, walked by
// POSITION, and the named lists made of it (CPtrList, CObList,
// CStringList).
//
// A POSITION names one node until that node is removed, as an iterator
// does. A null POSITION is the end of a walk: GetNext and GetPrev then
// give a spare element (reset to its default each time) and leave it
// null; GetHead and GetTail of an empty list give the spare as well, and
// RemoveHead or RemoveTail there answer a default value.
#pragma once

#include "lumstrings/collections/Position.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

class CObject;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
    struct Node {
        Node* next;
        Node* prev;
        TYPE data;
    };

public:
    CList() = default;
    explicit CList(INT_PTR blockSize) { (void)blockSize; }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    TYPE& GetHead() { return m_head ? m_head->data : Spare(); }
    const TYPE& GetHead() const { return m_head ? m_head->data : Spare(); }
    TYPE& GetTail() { return m_tail ? m_tail->data : Spare(); }
    const TYPE& GetTail() const { return m_tail ? m_tail->data : Spare(); }

    POSITION GetHeadPosition() const { return ToPosition(m_head); }
    POSITION GetTailPosition() const { return ToPosition(m_tail); }
    TYPE& GetNext(POSITION& position) { return Step(position, true); }
    const TYPE& GetNext(POSITION& position) const { return const_cast<CList*>(this)->Step(position, true); }
    TYPE& GetPrev(POSITION& position) { return Step(position, false); }
    const TYPE& GetPrev(POSITION& position) const { return const_cast<CList*>(this)->Step(position, false); }
    TYPE& GetAt(POSITION position) { return position ? ToNode(position)->data : Spare(); }
    const TYPE& GetAt(POSITION position) const { return position ? ToNode(position)->data : Spare(); }
    void SetAt(POSITION position, ARG_TYPE element)
    {
        if (position)
            ToNode(position)->data = element;
    }

    POSITION AddHead(ARG_TYPE element) { return ToPosition(Link(element, nullptr, m_head)); }
    POSITION AddTail(ARG_TYPE element) { return ToPosition(Link(element, m_tail, nullptr)); }
    void AddHead(const CList* other)
    {
        if (!other || other == this)
            return;
        for (Node* node = other->m_tail; node; node = node->prev)
            AddHead(node->data);
    }
    void AddTail(const CList* other)
    {
        if (!other || other == this)
            return;
        for (Node* node = other->m_head; node; node = node->next)
            AddTail(node->data);
    }
    // A null position inserts at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION position, ARG_TYPE element)
    {
        Node* at = ToNode(position);
        return at ? ToPosition(Link(element, at->prev, at)) : AddHead(element);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE element)
    {
        Node* at = ToNode(position);
        return at ? ToPosition(Link(element, at, at->next)) : AddTail(element);
    }

    TYPE RemoveHead() { return m_head ? Unlink(m_head) : TYPE(); }
    TYPE RemoveTail() { return m_tail ? Unlink(m_tail) : TYPE(); }
    void RemoveAt(POSITION position)
    {
        if (position)
            Unlink(ToNode(position));
    }
    void RemoveAll()
    {
        while (m_head)
            Unlink(m_head);
    }

    // The first node holding the value after `startAfter` (from the head when
    // null), or null.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        Node* node = startAfter ? ToNode(startAfter)->next : m_head;
        for (; node; node = node->next)
            if (node->data == value)
                return ToPosition(node);
        return nullptr;
    }
    POSITION FindIndex(INT_PTR index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        Node* node = m_head;
        while (index-- > 0)
            node = node->next;
        return ToPosition(node);
    }

private:
    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* ToNode(POSITION position) { return reinterpret_cast<Node*>(position); }

    TYPE& Step(POSITION& position, bool forward)
    {
        Node* node = ToNode(position);
        if (!node)
            return Spare();
        position = ToPosition(forward ? node->next : node->prev);
        return node->data;
    }

    Node* Link(ARG_TYPE element, Node* prev, Node* next)
    {
        Node* node = new Node{next, prev, TYPE(element)};
        (prev ? prev->next : m_head) = node;
        (next ? next->prev : m_tail) = node;
        ++m_count;
        return node;
    }

    TYPE Unlink(Node* node)
    {
        (node->prev ? node->prev->next : m_head) = node->next;
        (node->next ? node->next->prev : m_tail) = node->prev;
        --m_count;
        TYPE data(std::move(node->data));
        delete node;
        return data;
    }

    TYPE& Spare() const
    {
        m_spare = TYPE();
        return m_spare;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
    mutable TYPE m_spare{};
};

class CPtrList : public CList<void*, void*> {};
class CObList : public CList<CObject*, CObject*> {};
class CStringList : public CList<CString, const CString&> {};
