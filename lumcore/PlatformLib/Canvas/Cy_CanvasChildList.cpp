// The ordered children list of a canvas (see Cy_Canvas.h).
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include <utility>

namespace {

constexpr uint64_t kNoCursor = ~uint64_t(0);
// How far a step of an ordered walk looks for the next filled slot before
// it asks the counting tree instead.
constexpr int kCursorReach = 32;

uint64_t PackCursor(int index, int slot) { return (uint64_t(uint32_t(index)) << 32) | uint32_t(slot); }

int LowBit(int k) { return k & -k; }

}  // namespace

Cy_CanvasChildList::~Cy_CanvasChildList() { Clear(); }

int Cy_CanvasChildList::IndexOf(const Cy_Canvas* child) const
{
    if (!child || m_count == 0)
        return -1;
    if (!m_scan && child->m_listedIn == this) {
        const int slot = child->m_listedSlot;
        return m_slots.GetAt(slot).Get() == child ? IndexOfSlot(slot) : -1;
    }
    // Listed here and elsewhere since: the first place it holds.
    for (int slot = 0, index = 0; slot < m_slots.GetCount(); ++slot) {
        const Cy_Canvas* held = m_slots.GetAt(slot).Get();
        if (held == child)
            return index;
        if (held)
            ++index;
    }
    return -1;
}

int Cy_CanvasChildList::Insert(int index, Cy_Canvas* child)
{
    if (!child || index < 0 || m_count == INT32_MAX)
        return -1;
    if (index >= m_count)
        return Append(child);
    Close();
    const int at = m_slots.InsertAt(index, Cy_ObjectPtrT<Cy_Canvas>(child));
    if (at < 0)
        return -1;
    Listed(child, at);
    ++m_count;
    Renumber(at + 1, m_slots.GetCount());
    m_cursor.store(kNoCursor, std::memory_order_relaxed);
    return at;
}

int Cy_CanvasChildList::RemoveAt(int index)
{
    if (index < 0 || index >= m_count)
        return 0;
    const int slot = m_tree.IsEmpty() ? index : SlotOf(index);
    // The last reference may go with the entry: it goes once the list is
    // whole again.
    Cy_ObjectPtrT<Cy_Canvas> leaving = std::move(m_slots.ElementAt(slot));
    Unlisted(leaving.Get());
    --m_count;
    m_cursor.store(kNoCursor, std::memory_order_relaxed);
    if (slot == m_slots.GetCount() - 1) {
        // Empty slots at the end go at once; the tree stays right for the
        // slots before them.
        int slots = slot;
        while (slots > 0 && !m_slots.GetAt(slots - 1))
            --slots;
        (void)m_slots.SetSize(slots);
        if (slots == m_count)
            m_tree.RemoveAll();
        else if (!m_tree.IsEmpty())
            (void)m_tree.SetSize(slots);
    } else if (!m_tree.IsEmpty()) {
        for (int k = slot + 1; k <= m_tree.GetCount(); k += LowBit(k))
            --m_tree.ElementAt(k - 1);
    } else if (!CountLive()) {  // counts the slot just emptied
        Close();                // no memory for the tree: close up at once
    }
    if (m_slots.GetCount() - m_count > m_count)
        Close();
    if (m_count == 0)
        m_scan = false;
    return 1;
}

int Cy_CanvasChildList::Move(int from, int to)
{
    if (from < 0 || to < 0 || from >= m_count || to >= m_count)
        return 0;
    if (from == to)
        return 1;
    Cy_Canvas::NoteBoundsChange();
    Close();
    Cy_ObjectPtrT<Cy_Canvas> moving = std::move(m_slots.ElementAt(from));
    (void)m_slots.RemoveAt(from);
    // The slot array only shrank: putting the child back needs no memory.
    (void)m_slots.InsertAt(to, moving);
    Renumber(from < to ? from : to, (from < to ? to : from) + 1);
    m_cursor.store(kNoCursor, std::memory_order_relaxed);
    return 1;
}

void Cy_CanvasChildList::Clear()
{
    Cy_ArrayT<Cy_ObjectPtrT<Cy_Canvas>> leaving(std::move(m_slots));
    m_tree.RemoveAll();
    m_count = 0;
    m_scan = false;
    m_cursor.store(kNoCursor, std::memory_order_relaxed);
    for (const Cy_ObjectPtrT<Cy_Canvas>& child : leaving)
        Unlisted(child.Get());
    // The children that go with the list go here, when it is empty.
}

int Cy_CanvasChildList::Append(Cy_Canvas* child)
{
    const int slot = m_slots.GetCount();
    if (!m_tree.IsEmpty() && !m_tree.SetCapacity(slot + 1))
        Close();
    const int at = m_slots.Add(Cy_ObjectPtrT<Cy_Canvas>(child));
    if (at < 0)
        return -1;
    if (!m_tree.IsEmpty()) {
        // Node k counts the slots k - LowBit(k) + 1 to k (from 1).
        const int k = at + 1;
        (void)m_tree.Add(1 + Prefix(k - 1) - Prefix(k - LowBit(k)));
    }
    Listed(child, at);
    ++m_count;
    return m_count - 1;
}

void Cy_CanvasChildList::Listed(Cy_Canvas* child, int slot)
{
    // A child listed somewhere already may be listed here twice: this list
    // then finds its children by scanning until it is empty.
    Cy_Canvas::NoteBoundsChange();
    if (child->m_listedCount++ > 0)
        m_scan = true;
    if (Cy_CanvasChildList* before = child->m_listedIn; before && before != this && child->m_queuedToPrepare) {
        // The list it was queued in holds it still but may queue it no more.
        before->Dequeue(child);
        before->m_prepareAll = true;
    }
    child->m_listedIn = this;
    child->m_listedSlot = slot;
}

void Cy_CanvasChildList::Unlisted(Cy_Canvas* child)
{
    if (!child)
        return;
    Cy_Canvas::NoteBoundsChange();
    --child->m_listedCount;
    if (child->m_listedIn == this) {
        Dequeue(child);
        child->m_listedIn = nullptr;
        child->m_listedSlot = -1;
    }
}

void Cy_CanvasChildList::Renumber(int first, int end)
{
    for (int slot = first; slot < end; ++slot)
        if (Cy_Canvas* child = m_slots.GetAt(slot).Get())
            if (child->m_listedIn == this)
                child->m_listedSlot = slot;
}

void Cy_CanvasChildList::Close()
{
    if (m_slots.GetCount() == m_count)
        return;
    int to = 0;
    for (int from = 0; from < m_slots.GetCount(); ++from) {
        if (!m_slots.GetAt(from))
            continue;
        if (from != to)
            m_slots.ElementAt(to) = std::move(m_slots.ElementAt(from));
        ++to;
    }
    (void)m_slots.SetSize(to);  // a cut: never fails
    m_tree.RemoveAll();
    Renumber(0, to);
    m_cursor.store(kNoCursor, std::memory_order_relaxed);
}

bool Cy_CanvasChildList::CountLive()
{
    const int slots = m_slots.GetCount();
    if (!m_tree.SetSize(slots))
        return false;
    for (int k = 1; k <= slots; ++k)
        m_tree.ElementAt(k - 1) = m_slots.GetAt(k - 1) ? 1 : 0;
    for (int k = 1; k <= slots; ++k)
        if (const int up = k + LowBit(k); up <= slots)
            m_tree.ElementAt(up - 1) += m_tree.GetAt(k - 1);
    return true;
}

int Cy_CanvasChildList::Prefix(int slots) const
{
    int live = 0;
    for (int k = slots; k > 0; k -= LowBit(k))
        live += m_tree.GetAt(k - 1);
    return live;
}

int Cy_CanvasChildList::IndexOfSlot(int slot) const { return m_tree.IsEmpty() ? slot : Prefix(slot); }

int Cy_CanvasChildList::SlotOf(int index) const
{
    // An ordered walk asks for the index next to the one before: it steps
    // from that slot to the next filled one.
    const uint64_t cursor = m_cursor.load(std::memory_order_relaxed);
    if (cursor != kNoCursor) {
        const int last = int(int32_t(uint32_t(cursor >> 32)));
        const int lastSlot = int(int32_t(uint32_t(cursor)));
        if (last == index)
            return lastSlot;
        if (last + 1 == index || last - 1 == index) {
            const int step = last + 1 == index ? 1 : -1;
            int slot = lastSlot + step;
            for (int reach = 0; reach < kCursorReach && slot >= 0 && slot < m_slots.GetCount();
                 ++reach, slot += step)
                if (m_slots.GetAt(slot)) {
                    m_cursor.store(PackCursor(index, slot), std::memory_order_relaxed);
                    return slot;
                }
        }
    }
    // The counting tree: the slot before which index + 1 children sit.
    int slot = 0, left = index + 1;
    const int slots = m_tree.GetCount();
    int step = 1;
    while (step * 2 <= slots)
        step *= 2;
    for (; step > 0; step /= 2)
        if (slot + step <= slots && m_tree.GetAt(slot + step - 1) < left) {
            slot += step;
            left -= m_tree.GetAt(slot - 1);
        }
    m_cursor.store(PackCursor(index, slot), std::memory_order_relaxed);
    return slot;
}

// --- the preparation queue ------------------------------------------------------------

void Cy_CanvasChildList::QueueToPrepare(Cy_Canvas* child)
{
    if (!child || child->m_queuedToPrepare)
        return;
    if (child->m_listedIn != this) {
        m_prepareAll = true;
        return;
    }
    child->m_queuedToPrepare = true;
    child->m_queuedRound = m_prepareRound;
    child->m_prepareNext = nullptr;
    child->m_preparePrev = m_prepareTail;
    if (m_prepareTail)
        m_prepareTail->m_prepareNext = child;
    else
        m_prepareHead = child;
    m_prepareTail = child;
}

uint32_t Cy_CanvasChildList::BeginPrepareRound(bool& visitAll)
{
    visitAll = std::exchange(m_prepareAll, false);
    return m_prepareRound++;
}

Cy_Canvas* Cy_CanvasChildList::TakeToPrepare(uint32_t round)
{
    // Queued in order: the first child of a later round ends this one.
    Cy_Canvas* child = m_prepareHead;
    if (!child || child->m_queuedRound != round)
        return nullptr;
    Dequeue(child);
    return child;
}

void Cy_CanvasChildList::Dequeue(Cy_Canvas* child)
{
    if (!child->m_queuedToPrepare)
        return;
    (child->m_preparePrev ? child->m_preparePrev->m_prepareNext : m_prepareHead) = child->m_prepareNext;
    (child->m_prepareNext ? child->m_prepareNext->m_preparePrev : m_prepareTail) = child->m_preparePrev;
    child->m_preparePrev = child->m_prepareNext = nullptr;
    child->m_queuedToPrepare = false;
}
