// Container templates: the growable array (Cy_ArrayT) and the name-hashed
// array (Cy_HashArrayT). The counted script-object wrappers built on them
// live in object/Cy_ArrayObjectBase.h.
//
// Every library compiles these inline members itself, so the growth and
// hashing rules below are part of the interface and must not drift:
//
//   1. Capacity: asking for n slots when fewer are allocated gives twice the
//      old capacity, or n rounded up to a multiple of 4 when twice is still
//      short (0 -> 4 -> 8 -> 16; 9 on 4 gives 12).
//   2. Names hash with djb2: h = 5381, then h = h * 33 + byte for each byte,
//      the byte taken as a signed 8-bit value, with 32-bit wrap-around. The
//      no-case arrays fold ASCII letters to lower case before hashing, so that
//      names differing only in case meet in one bucket.
//   3. Buckets: a hash array starts (and restarts after RemoveAll) with 5.
//      An insertion that finds more items than buckets first rebuilds with
//      items + buckets; a removal that leaves fewer items than a quarter of
//      the buckets rebuilds with the item count, never below 5.
//
// Elements live in raw pool storage and are moved by plain byte copies, so an
// element type must not point into itself (true of counted strings, counted
// object pointers, values and plain words). New slots are zero-filled before
// they are constructed. Nothing here locks: an array belongs to one thread at
// a time, or to its owner's lock.
#pragma once

#include "lumbase/core/Cy_CString.h"
#include "lummempool/CyMemPool.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>

// --- name hashing -----------------------------------------------------------

inline uint32_t CyHashName(const char* name)
{
    uint32_t hash = 5381;
    if (name)
        for (; *name; ++name)
            hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(*name)));
    return hash;
}

// CyHashName that also gives the length of the name up to its first zero
// byte, read in the same pass.
inline uint32_t CyHashNameLength(const char* name, size_t& length)
{
    uint32_t hash = 5381;
    const char* at = name;
    if (at)
        for (; *at; ++at)
            hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(*at)));
    length = static_cast<size_t>(at - name);
    return hash;
}

inline uint32_t CyHashNameNoCase(const char* name)
{
    uint32_t hash = 5381;
    if (name)
        for (; *name; ++name)
            hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(lum::AsciiLower(*name))));
    return hash;
}

namespace lum {

// Moves on whenever a hash array that watches its names (WatchNames) gains,
// loses or renames an item or is emptied. A reader that remembered what such
// arrays answered, with the count as it was then, knows the answer holds
// while the count is unchanged: the remembered items are still there, under
// the same names, and no name has joined them.
extern std::atomic<uint64_t> g_watchedNamesEpoch;
inline uint64_t WatchedNamesEpoch() { return g_watchedNamesEpoch.load(std::memory_order_acquire); }
inline void NoteWatchedNamesChanged() { g_watchedNamesEpoch.fetch_add(1, std::memory_order_acq_rel); }

// The capacity to allocate when need slots are wanted and capacity are held
// (rule 1 above), computed without overflow; -1 when no int32 capacity can
// hold need elements of that size.
inline int32_t GrowCapacity(int32_t capacity, int32_t need, size_t elementSize)
{
    const int64_t limit = INT32_MAX / static_cast<int64_t>(elementSize ? elementSize : 1);
    if (need < 0 || need > limit)
        return -1;
    int64_t grown = static_cast<int64_t>(capacity) * 2;
    if (grown < need)
        grown = (static_cast<int64_t>(need) + 3) & ~static_cast<int64_t>(3);
    if (grown > limit)
        grown = limit;
    return static_cast<int32_t>(grown);
}

template <class T>
void ConstructSlots(T* slots, int32_t n)
{
    if (n <= 0)
        return;
    std::memset(static_cast<void*>(slots), 0, static_cast<size_t>(n) * sizeof(T));
    if constexpr (!std::is_trivially_default_constructible_v<T>)
        for (int32_t i = 0; i < n; ++i)
            new (slots + i) T();
}

template <class T>
void DestroySlots(T* slots, int32_t n)
{
    if constexpr (!std::is_trivially_destructible_v<T>)
        for (int32_t i = 0; i < n; ++i)
            slots[i].~T();
}

template <class T>
void RelocateSlots(T* to, const T* from, int32_t n)
{
    if (n > 0)
        std::memmove(static_cast<void*>(to), static_cast<const void*>(from), static_cast<size_t>(n) * sizeof(T));
}

// Whether p points at one of the n elements from first (an argument that
// aliases an element must be copied before the block moves).
template <class T>
bool PointsInto(const T* p, const T* first, int32_t n)
{
    return first && !std::less<const T*>()(p, first) && std::less<const T*>()(p, first + n);
}

}  // namespace lum

// --- element traits -----------------------------------------------------------

// What the containers need to know of an element type beyond construction:
// the static null element that reads out of range hand back.
template <class T>
struct Cy_TraitT {
    static const T& Null()
    {
        static const T null{};
        return null;
    }
};

template <>
struct Cy_TraitT<void*> {
    static void* const _CyNullPVOID;
    static void* const& Null() { return _CyNullPVOID; }
};

// Strings and values hand back their class's own null; the bodies live with
// those classes so that plain containers need neither header.
class Cy_XString;
class Cy_Variant;

template <>
struct Cy_TraitT<Cy_XString> {
    static const Cy_XString& Null();
};

template <>
struct Cy_TraitT<Cy_Variant> {
    static const Cy_Variant& Null();
};

// Keys of hash-array items. An item's name is its first member, a counted
// string called name; exact, case-sensitive comparison, null equal to empty.
template <class ITEM>
struct Cy_NameKeyT {
    static const char* GetKey(const ITEM& item) { return item.name.GetString(); }
    static void SetKey(ITEM& item, const char* name) { item.name = name; }
    static uint32_t Hash(const char* name) { return CyHashName(name); }
    // Called only once the hashes matched, so nearly always for equal names;
    // names copied from one text share its bytes. Null reads as "".
    static bool Equal(const char* a, const char* b)
    {
        return a == b || std::strcmp(a ? a : "", b ? b : "") == 0;
    }
};

// The same names compared and hashed without regard to ASCII case.
template <class ITEM>
struct Cy_NoCaseNameKeyT : Cy_NameKeyT<ITEM> {
    static uint32_t Hash(const char* name) { return CyHashNameNoCase(name); }
    static bool Equal(const char* a, const char* b) { return cy_stricmp(a, b) == 0; }
};

// --- Cy_ArrayT ------------------------------------------------------------------

template <class T, class TRAIT = Cy_TraitT<T>>
class Cy_ArrayT {
public:
    using ElementType = T;

    Cy_ArrayT() = default;
    // Copying constructors and assignments have no result: when memory runs
    // out the copy stays as it was (empty for a new one). Callers that must
    // know use Copy.
    Cy_ArrayT(const Cy_ArrayT& other) { (void)Copy(other); }
    Cy_ArrayT(Cy_ArrayT&& other) noexcept
        : m_nCapacity(other.m_nCapacity), m_nCount(other.m_nCount), m_pItems(other.m_pItems)
    {
        other.m_nCapacity = other.m_nCount = 0;
        other.m_pItems = nullptr;
    }
    Cy_ArrayT& operator=(const Cy_ArrayT& other)
    {
        if (this != &other)
            (void)Copy(other);
        return *this;
    }
    Cy_ArrayT& operator=(Cy_ArrayT&& other) noexcept
    {
        if (this != &other) {
            RemoveAll();
            m_nCapacity = other.m_nCapacity;
            m_nCount = other.m_nCount;
            m_pItems = other.m_pItems;
            other.m_nCapacity = other.m_nCount = 0;
            other.m_pItems = nullptr;
        }
        return *this;
    }
    ~Cy_ArrayT() { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    bool IsEmpty() const { return m_nCount == 0; }
    bool IsValidIndex(int index) const { return index >= 0 && index < m_nCount; }

    T* GetData() { return m_pItems; }
    const T* GetData() const { return m_pItems; }
    T* begin() { return m_pItems; }
    T* end() { return m_pItems + m_nCount; }
    const T* begin() const { return m_pItems; }
    const T* end() const { return m_pItems + m_nCount; }

    // The element, or the trait's null element outside the array.
    const T& GetAt(int index) const { return IsValidIndex(index) ? m_pItems[index] : TRAIT::Null(); }
    const T& operator[](int index) const { return GetAt(index); }
    // The element's address, or null outside the array.
    T* GetPtrAt(int index) { return IsValidIndex(index) ? m_pItems + index : nullptr; }
    const T* GetPtrAt(int index) const { return IsValidIndex(index) ? m_pItems + index : nullptr; }
    // Unchecked: the caller knows the index is inside.
    T& ElementAt(int index) { return m_pItems[index]; }

    // 1 when the element was replaced, 0 outside the array.
    int SetAt(int index, const T& element)
    {
        if (!IsValidIndex(index))
            return 0;
        m_pItems[index] = element;
        return 1;
    }

    // 1 when at least n slots are allocated; 0 (nothing changed) when memory
    // runs out or n cannot be held.
    [[nodiscard]] int SetCapacity(int n)
    {
        if (n <= m_nCapacity)
            return 1;
        const int32_t capacity = lum::GrowCapacity(m_nCapacity, n, sizeof(T));
        if (capacity < n)
            return 0;
        void* block = CyMemRealloc(m_pItems, static_cast<size_t>(capacity) * sizeof(T));
        if (!block)
            return 0;
        m_pItems = static_cast<T*>(block);
        m_nCapacity = capacity;
        return 1;
    }

    // Count becomes n: dropped elements are released, new slots zero-filled;
    // size 0 frees the block. 0 for a negative n or when memory runs out.
    [[nodiscard]] int SetSize(int n)
    {
        if (n < 0)
            return 0;
        if (n == 0) {
            RemoveAll();
            return 1;
        }
        if (n < m_nCount) {
            const int32_t old = m_nCount;
            m_nCount = n;
            lum::DestroySlots(m_pItems + n, old - n);
            return 1;
        }
        if (!SetCapacity(n))
            return 0;
        lum::ConstructSlots(m_pItems + m_nCount, n - m_nCount);
        m_nCount = n;
        return 1;
    }

    // Appends a copy; the new index, or -1 when memory runs out.
    [[nodiscard]] int Add(const T& element)
    {
        if (m_nCount < m_nCapacity) {
            new (m_pItems + m_nCount) T(element);
            return m_nCount++;
        }
        if (lum::PointsInto(&element, m_pItems, m_nCount)) {
            const T copy(element);
            return Add(copy);
        }
        if (m_nCount == INT32_MAX || !SetCapacity(m_nCount + 1))
            return -1;
        new (m_pItems + m_nCount) T(element);
        return m_nCount++;
    }

    // Opens a zero-filled slot at index (index at or past the end appends);
    // the index used, or -1 for a negative index or when memory runs out.
    [[nodiscard]] int InsertAt(int index)
    {
        if (index < 0 || m_nCount == INT32_MAX)
            return -1;
        if (index >= m_nCount) {
            const int32_t at = m_nCount;
            return SetSize(m_nCount + 1) ? at : -1;
        }
        if (!SetCapacity(m_nCount + 1))
            return -1;
        lum::RelocateSlots(m_pItems + index + 1, m_pItems + index, m_nCount - index);
        lum::ConstructSlots(m_pItems + index, 1);
        ++m_nCount;
        return index;
    }

    [[nodiscard]] int InsertAt(int index, const T& element)
    {
        if (lum::PointsInto(&element, m_pItems, m_nCount)) {
            const T copy(element);
            return InsertAt(index, copy);
        }
        const int at = InsertAt(index);
        if (at >= 0)
            m_pItems[at] = element;
        return at;
    }

    // Removes n elements from index (cut at the end); 1, or 0 when nothing
    // was removed.
    int RemoveAt(int index, int n = 1)
    {
        if (index < 0 || index >= m_nCount)
            return 0;
        if (n > m_nCount - index)
            n = m_nCount - index;
        if (n <= 0)
            return 0;
        lum::DestroySlots(m_pItems + index, n);
        lum::RelocateSlots(m_pItems + index, m_pItems + index + n, m_nCount - index - n);
        m_nCount -= n;
        return 1;
    }

    void RemoveAll()
    {
        T* items = m_pItems;
        const int32_t count = m_nCount;
        m_pItems = nullptr;
        m_nCount = m_nCapacity = 0;
        lum::DestroySlots(items, count);
        CyMemFree(items);
    }

    // This array becomes a copy of n elements of other from index (n negative:
    // to the end); the number copied, or -1 when memory runs out.
    [[nodiscard]] int Copy(const Cy_ArrayT& other, int index = 0, int n = -1)
    {
        if (index < 0 || index > other.m_nCount)
            n = 0;
        else if (n < 0 || n > other.m_nCount - index)
            n = other.m_nCount - index;
        if (n == 0) {
            RemoveAll();
            return 0;
        }
        if (&other == this) {
            // Moving down within one block: each source lies at or after its
            // target, so ascending assignment never reads an overwritten slot.
            for (int i = 0; i < n; ++i)
                if (i != index + i)
                    m_pItems[i] = m_pItems[index + i];
            (void)SetSize(n);  // never more than the count: a cut cannot fail
            return n;
        }
        if (!SetSize(n))
            return -1;
        for (int i = 0; i < n; ++i)
            m_pItems[i] = other.m_pItems[index + i];
        return n;
    }

    // The first index from start whose element equals value, or -1.
    int Find(const T& value, int start = 0) const
    {
        for (int i = start < 0 ? 0 : start; i < m_nCount; ++i)
            if (m_pItems[i] == value)
                return i;
        return -1;
    }

protected:
    int32_t m_nCapacity = 0;
    int32_t m_nCount = 0;
    T* m_pItems = nullptr;
};

// --- Cy_HashArrayT --------------------------------------------------------------

// Items in insertion order (their index) with chained buckets by name. KEY
// reads, stores, hashes and compares the name of an item.
//
// Items sit in slots, in index order. Removing one item leaves its slot
// empty instead of moving every later item down, so that taking children off
// a long list one by one costs the same at any length:
//   1. a node keeps its slot; while no slot is empty, slot and index agree;
//   2. once a slot is emptied, a counting tree over the slots (m_pLive, a
//      binary indexed tree of live items per range) turns an index into its
//      slot and back in O(log n); appends keep the tree up to date;
//   3. empty slots at the end are dropped at once; when more slots are empty
//      than hold items, or before an insertion in the middle or a removal of
//      several items, the items close up (slot = index again) and the tree
//      goes.
//
// Nodes never move while their item lives (callers keep pointers to items).
// They are carved from blocks the array keeps until RemoveAll, so that an
// array of up to 4 items costs one allocation in all instead of one for its
// slots, one for its buckets and one per item:
//   4. the first block holds 4 nodes, the first 4 slots and the first 5
//      buckets; each further block holds twice the nodes of the one before,
//      at most 64, and nothing else (more slots, or more buckets, move to an
//      allocation of their own, growing as before);
//   5. a removed item's node goes to the array's free list and is the next
//      one taken; blocks are freed only by RemoveAll (and so by the
//      destructor);
//   6. an owner may lend storage of FirstBlockBytes() for the first block
//      (UseFirstBlockStorage): an array whose items fit in it then needs no
//      allocation of its own at all. The storage is never freed here.
//
// A 64-bit summary of the names' hashes answers most searches for an absent
// name without a look at the buckets:
//   7. every linked node's hash has its bit (NameBitOf) set in m_nNameBits;
//      removals leave the bits, RemoveAll clears them, and appending many
//      names at once sets them all. A name whose bit is clear is absent; one
//      whose bit is set may be present and is searched as usual.
//
// An array asked to watch its names (WatchNames) moves lum::WatchedNamesEpoch
// on at every change of the names it holds, for good:
//   8. every call of a watching array that links a new node, unlinks one
//      (a removal or a rename) or empties it moves the count on.
template <class ITEM, class KEY = Cy_NameKeyT<ITEM>, class TRAIT = Cy_TraitT<ITEM>>
class Cy_HashArrayT {
public:
    using ItemType = ITEM;
    static constexpr int32_t kMinBuckets = 5;

    struct Node {
        // The item is made as a value-initialized one is; the header is
        // set by whoever links the node, so it is not cleared first.
        Node() : item() {}
        uint32_t hash;
        int32_t index;  // the slot (rule 1 above)
        Node* next;
        ITEM item;
    };

    Cy_HashArrayT() = default;
    // As for Cy_ArrayT: no result, so a copy that runs out of memory holds
    // the items made so far; callers that must know use Copy.
    Cy_HashArrayT(const Cy_HashArrayT& other) { (void)Append(other); }
    Cy_HashArrayT& operator=(const Cy_HashArrayT& other)
    {
        (void)Copy(other);
        return *this;
    }
    ~Cy_HashArrayT() { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    int GetBucketCount() const { return m_nBucketCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    bool IsValidIndex(int index) const { return index >= 0 && index < m_nCount; }

    const ITEM& GetAt(int index) const { return IsValidIndex(index) ? NodeAt(index)->item : TRAIT::Null(); }
    ITEM* GetPtrAt(int index) { return IsValidIndex(index) ? &NodeAt(index)->item : nullptr; }
    const ITEM* GetPtrAt(int index) const { return IsValidIndex(index) ? &NodeAt(index)->item : nullptr; }
    ITEM& ElementAt(int index) { return NodeAt(index)->item; }
    // GetPtrAt for an array whose slots are its indexes (nothing removed
    // since the slots were last closed up); null otherwise, whatever the
    // index, so a caller can take its own road then.
    ITEM* GetPtrAtClosed(int index) const
    {
        // One unsigned test covers both ends: a negative index wraps past
        // any count.
        return m_nSlots == m_nCount && static_cast<uint32_t>(index) < static_cast<uint32_t>(m_nCount)
                   ? &m_pItems[index]->item
                   : nullptr;
    }
    // The nodes in index order while the slots are the indexes (as for
    // GetPtrAtClosed); null otherwise. They stay valid while no item is added
    // or removed, so a loop that only writes items' values reads them once.
    Node* const* ClosedNodes() const { return m_nSlots == m_nCount ? m_pItems : nullptr; }
    // The name of the item at index; null outside the array.
    const char* GetKeyAt(int index) const { return IsValidIndex(index) ? KEY::GetKey(NodeAt(index)->item) : nullptr; }
    // The hash of that name (HashOf), kept with the item; 0 outside the array.
    uint32_t GetHashAt(int index) const { return IsValidIndex(index) ? NodeAt(index)->hash : 0; }

    int IndexOf(const char* name) const
    {
        const Node* node = FindNode(name, KEY::Hash(name));
        return node ? IndexOfSlot(node->index) : -1;
    }

    ITEM* Lookup(const char* name)
    {
        Node* node = FindNode(name, KEY::Hash(name));
        return node ? &node->item : nullptr;
    }
    const ITEM* Lookup(const char* name) const
    {
        const Node* node = FindNode(name, KEY::Hash(name));
        return node ? &node->item : nullptr;
    }
    // Lookup with the name's hash (HashOf) worked out once by a caller that
    // asks several arrays for one name.
    static uint32_t HashOf(const char* name) { return KEY::Hash(name); }
    ITEM* LookupHashed(const char* name, uint32_t hash) const
    {
        Node* node = FindNode(name, hash);
        return node ? &node->item : nullptr;
    }
    // Whether a name of that hash (HashOf) may be present (rule 7): false
    // only when it is surely absent. A caller that expects a miss asks this
    // before LookupHashed.
    bool MayHold(uint32_t hash) const { return (m_nNameBits >> NameBitOf(hash)) & 1u; }
    // Rule 8: from now on every change of the names held moves the epoch on.
    // Asked by readers of a finished array, on any thread.
    void WatchNames() const { m_bWatched.store(true, std::memory_order_relaxed); }
    bool WatchesNames() const { return m_bWatched.load(std::memory_order_relaxed); }

    // Appends a new item of that name: its index; -1 when the name is
    // present (nothing changes), -2 when memory runs out.
    [[nodiscard]] int AddKey(const char* name)
    {
        const uint32_t hash = KEY::Hash(name);
        if (FindNode(name, hash))
            return -1;
        return InsertNode(name, hash);
    }

    // AddKey for an item that takes its name some other way than the key
    // rule's copy (sharing a text): set(item) gives the new item a name
    // equal to name.
    template <class SET>
    [[nodiscard]] int AddKeyWith(const char* name, SET&& set)
    {
        const uint32_t hash = KEY::Hash(name);
        if (FindNode(name, hash))
            return -1;
        return InsertNodeWith(hash, set);
    }

    // FindOrAdd whose new item takes its name through set, as AddKeyWith.
    template <class SET>
    [[nodiscard]] int FindOrAddWith(const char* name, SET&& set)
    {
        const uint32_t hash = KEY::Hash(name);
        if (const Node* node = FindNode(name, hash))
            return IndexOfSlot(node->index);
        return InsertNodeWith(hash, set);
    }
    // The same with the name's hash (HashOf) already worked out.
    template <class SET>
    [[nodiscard]] int FindOrAddHashedWith(const char* name, uint32_t hash, SET&& set)
    {
        if (const Node* node = FindNode(name, hash))
            return IndexOfSlot(node->index);
        return InsertNodeWith(hash, set);
    }
    // The same handing back the item itself; null when memory runs out. A
    // list that has taken no block yet (nothing can be present) sets up its
    // lent first block and takes the first node of it at once.
    template <class SET>
    [[nodiscard]] ITEM* FindOrAddItemHashedWith(const char* name, uint32_t hash, SET&& set)
    {
        if (!m_pBlocks && m_pLentBlock && m_nCapacity == 0 && !m_pBuckets && m_nBucketCount == kMinBuckets)
            return &FirstNodeWith(hash, set)->item;
        if (Node* node = MayHold(hash) ? FindNode(name, hash) : nullptr)
            return &node->item;
        Node* node = InsertNewNodeWith(hash, set);
        return node ? &node->item : nullptr;
    }

    // The index of the name, appended when absent; -2 when memory runs out.
    [[nodiscard]] int FindOrAdd(const char* name)
    {
        const uint32_t hash = KEY::Hash(name);
        if (const Node* node = FindNode(name, hash))
            return IndexOfSlot(node->index);
        return InsertNode(name, hash);
    }

    // A new item of that name placed at index (at or past the end appends);
    // the index used, -1 when the name is present or index is negative, -2
    // when memory runs out.
    [[nodiscard]] int InsertKey(int index, const char* name)
    {
        if (index < 0)
            return -1;
        if (index < m_nCount)
            CloseUp();
        const int added = AddKey(name);
        if (added < 0 || index >= added)
            return added;
        Node* node = m_pItems[added];
        lum::RelocateSlots(m_pItems + index + 1, m_pItems + index, added - index);
        m_pItems[index] = node;
        Renumber(index, m_nSlots);
        return index;
    }

    // Gives the item at index a new name, keeping its place and its content;
    // 0 for an index outside the array or an empty name, else 1.
    int RenameAt(int index, const char* name)
    {
        if (!IsValidIndex(index) || !name || !*name)
            return 0;
        Node* node = NodeAt(index);
        if (cy_strcmp(KEY::GetKey(node->item), name) != 0) {
            NoteNamesChanged();
            Unlink(node);
            node->hash = KEY::Hash(name);
            KEY::SetKey(node->item, name);
            Link(node);
        }
        return 1;
    }

    // Removes n items from index (cut at the end); 1, or 0 when nothing was
    // removed.
    int RemoveAt(int index, int n = 1)
    {
        if (index < 0 || index >= m_nCount)
            return 0;
        if (n > m_nCount - index)
            n = m_nCount - index;
        if (n <= 0)
            return 0;
        NoteNamesChanged();
        if (n == 1) {
            RemoveSlot(SlotOf(index));
        } else {
            CloseUp();
            for (int i = index; i < index + n; ++i) {
                Unlink(m_pItems[i]);
                FreeNode(m_pItems[i]);
            }
            lum::RelocateSlots(m_pItems + index, m_pItems + index + n, m_nSlots - index - n);
            m_nCount -= n;
            m_nSlots -= n;
            Renumber(index, m_nSlots);
        }
        if (m_nCount < (m_nBucketCount >> 2))
            Rebuild(m_nCount);
        return 1;
    }

    // 1 when the name was present and its item removed, else 0.
    int Remove(const char* name)
    {
        const Node* node = FindNode(name, KEY::Hash(name));
        if (!node)
            return 0;
        RemoveSlot(node->index);
        if (m_nCount < (m_nBucketCount >> 2))
            Rebuild(m_nCount);
        return 1;
    }

    void RemoveAll()
    {
        NoteNamesChanged();
        for (int32_t i = 0; i < m_nSlots; ++i)
            if (m_pItems[i])
                m_pItems[i]->~Node();
        if (!m_bInlineSlots)
            CyMemFree(m_pItems);
        if (!m_bInlineBuckets)
            CyMemFree(m_pBuckets);
        for (NodeBlock* block = m_pBlocks; block;) {
            NodeBlock* const next = block->next;
            if (block != m_pLentBlock)
                CyMemFree(block);
            block = next;
        }
        if (m_pLive)
            CyMemFree(m_pLive);
        m_pItems = nullptr;
        m_pBuckets = nullptr;
        m_pLive = nullptr;
        m_pBlocks = nullptr;
        m_pFreeNodes = nullptr;
        m_nBlockUnused = 0;
        m_bInlineSlots = m_bInlineBuckets = false;
        m_nCount = m_nSlots = m_nCapacity = 0;
        m_nBucketCount = kMinBuckets;
        m_nNameBits = 0;
    }

    // Adds every item of other in its order under its name; names already
    // present keep their item. Returns the new count, or -2 when memory runs
    // out (the items added so far stay).
    [[nodiscard]] int Append(const Cy_HashArrayT& other)
    {
        if (&other == this)
            return m_nCount;
        for (int32_t i = 0; i < other.m_nSlots; ++i) {
            const Node* from = other.m_pItems[i];
            if (!from)
                continue;
            const uint32_t hash = KEY::Hash(KEY::GetKey(from->item));
            if (FindNode(KEY::GetKey(from->item), hash))
                continue;
            const int at = InsertNode(KEY::GetKey(from->item), hash);
            if (at < 0)
                return -2;
            m_pItems[m_nSlots - 1]->item = from->item;
        }
        return m_nCount;
    }

    // This array becomes a copy of other: as Append after RemoveAll.
    [[nodiscard]] int Copy(const Cy_HashArrayT& other)
    {
        if (&other == this)
            return m_nCount;
        RemoveAll();
        return Append(other);
    }

    // Room for n slots (empty ones included).
    [[nodiscard]] int SetCapacity(int n)
    {
        if (n <= m_nCapacity)
            return 1;
        const int32_t capacity = lum::GrowCapacity(m_nCapacity, n, sizeof(Node*));
        if (capacity < n)
            return 0;
        if (m_bInlineSlots) {
            // The first block's slots stay where they are, unused.
            void* block = CyMemAlloc(static_cast<size_t>(capacity) * sizeof(Node*));
            if (!block)
                return 0;
            std::memcpy(block, m_pItems, static_cast<size_t>(m_nSlots) * sizeof(Node*));
            m_pItems = static_cast<Node**>(block);
            m_bInlineSlots = false;
        } else {
            void* block = CyMemRealloc(m_pItems, static_cast<size_t>(capacity) * sizeof(Node*));
            if (!block)
                return 0;
            m_pItems = static_cast<Node**>(block);
        }
        if (m_pLive) {
            void* live = CyMemRealloc(m_pLive, static_cast<size_t>(capacity) * sizeof(int32_t));
            if (!live)
                return 0;
            m_pLive = static_cast<int32_t*>(live);
        }
        m_nCapacity = capacity;
        return 1;
    }

    // Buckets for at least n items at once, for a caller about to add many:
    // no rehash on the way there. Without memory the buckets stay as they are.
    void ReserveBuckets(int32_t n)
    {
        if (n > m_nBucketCount)
            Rebuild(n);
    }

    // Appends n new items under names the caller knows are neither present
    // nor repeated (a script array growing by its next indexes): no search,
    // and room for the slots and buckets made once. name(k) is the k-th
    // name; set(k, item) gives the new item a name equal to it. The count
    // appended, fewer when memory runs out (those made stay).
    template <class NAME, class SET>
    [[nodiscard]] int AppendAbsentWith(int32_t n, NAME&& name, SET&& set)
    {
        return AppendAbsentHashedWith(n, [&name](int32_t k) { return KEY::Hash(name(k)); }, set);
    }
    // The same with hash(k) the k-th name's hash, as KEY::Hash gives it.
    template <class HASH, class SET>
    [[nodiscard]] int AppendAbsentHashedWith(int32_t n, HASH&& hash, SET&& set)
    {
        if (n <= 0 || n > INT32_MAX - m_nSlots)
            return 0;
        NoteNamesChanged();
        // Slots equal indexes again, so the new ones need no counting tree.
        CloseUp();
        if (!m_pFreeNodes && m_nBlockUnused == 0 && !AddBlock())
            return 0;
        if (!SetCapacity(m_nSlots + n))
            return 0;
        if (m_nBucketCount < m_nCount + n)
            Rebuild(m_nCount + n);
        if (!m_pBuckets) {
            m_pBuckets = static_cast<Node**>(CyMemAlloc(static_cast<size_t>(m_nBucketCount) * sizeof(Node*)));
            if (!m_pBuckets)
                return 0;
            std::memset(m_pBuckets, 0, static_cast<size_t>(m_nBucketCount) * sizeof(Node*));
        }
        // So many names would set nearly every bit of the summary anyway.
        if (n >= 64) {
            m_nNameBits = ~uint64_t(0);
            return AppendNodes<false>(n, hash, set);
        }
        return AppendNodes<true>(n, hash, set);
    }

    // The size of the first block (rule 6).
    static constexpr size_t FirstBlockBytes()
    {
        return NodesAt(kFirstBlockNodes + size_t(kMinBuckets)) + kFirstBlockNodes * sizeof(Node);
    }

    // The bucket a name falls in under the current bucket count.
    int GetBucketOf(const char* name) const { return static_cast<int>(KEY::Hash(name) % static_cast<uint32_t>(m_nBucketCount)); }

protected:
    // Rule 6: storage of at least FirstBlockBytes(), aligned for any type,
    // that lives as long as the array. Called before the first item comes.
    void UseFirstBlockStorage(void* storage) { m_pLentBlock = storage; }

    Node* FindNode(const char* name, uint32_t hash) const
    {
        if (!m_pBuckets)
            return nullptr;
        for (Node* node = m_pBuckets[hash % static_cast<uint32_t>(m_nBucketCount)]; node; node = node->next)
            if (node->hash == hash && KEY::Equal(KEY::GetKey(node->item), name))
                return node;
        return nullptr;
    }

    int InsertNode(const char* name, uint32_t hash)
    {
        return InsertNodeWith(hash, [name](ITEM& item) { KEY::SetKey(item, name); });
    }

    template <class SET>
    int InsertNodeWith(uint32_t hash, SET&& setKey)
    {
        return InsertNewNodeWith(hash, setKey) ? m_nCount - 1 : -2;
    }

    // InsertNodeWith handing back the new node; null when memory runs out.
    template <class SET>
    Node* InsertNewNodeWith(uint32_t hash, SET&& setKey)
    {
        if (m_nSlots == INT32_MAX)
            return nullptr;
        if (!m_pFreeNodes && m_nBlockUnused == 0 && !AddBlock())
            return nullptr;
        if (!SetCapacity(m_nSlots + 1))
            return nullptr;
        if (!m_pBuckets) {
            m_pBuckets = static_cast<Node**>(CyMemAlloc(static_cast<size_t>(m_nBucketCount) * sizeof(Node*)));
            if (!m_pBuckets)
                return nullptr;
            std::memset(m_pBuckets, 0, static_cast<size_t>(m_nBucketCount) * sizeof(Node*));
        } else if (m_nBucketCount < m_nCount) {
            const int64_t size = static_cast<int64_t>(m_nCount) + m_nBucketCount;
            Rebuild(size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size));
        }
        NoteNamesChanged();
        Node* node = new (TakeNode()) Node();
        node->hash = hash;
        node->index = m_nSlots;
        setKey(node->item);
        Link(node);
        m_pItems[m_nSlots] = node;
        if (m_pLive) {
            // The tree entry of the new slot k counts the slots (k - low bit
            // of k, k]: the new item and the entries of the ranges below it.
            const int32_t k = m_nSlots + 1;
            int32_t live = 1;
            for (int32_t j = k - 1; j > k - (k & -k); j -= j & -j)
                live += m_pLive[j - 1];
            m_pLive[k - 1] = live;
        }
        ++m_nSlots;
        ++m_nCount;
        return node;
    }

    // The first node of a list that has no block, no slots and no buckets
    // yet and lends its first block (as AddBlock and InsertNewNodeWith would
    // leave it, without their tests): the block takes the first slots and
    // buckets.
    template <class SET>
    Node* FirstNodeWith(uint32_t hash, SET&& setKey)
    {
        constexpr size_t lead = kFirstBlockNodes + size_t(kMinBuckets);
        NodeBlock* block = static_cast<NodeBlock*>(m_pLentBlock);
        block->next = nullptr;
        block->nodes = static_cast<int32_t>(kFirstBlockNodes);
        Node** slots = reinterpret_cast<Node**>(reinterpret_cast<char*>(block) + kLeadAt);
        m_pItems = slots;
        m_nCapacity = static_cast<int32_t>(kFirstBlockNodes);
        m_pBuckets = slots + kFirstBlockNodes;
        for (size_t k = 0; k < size_t(kMinBuckets); ++k)
            m_pBuckets[k] = nullptr;
        m_bInlineSlots = m_bInlineBuckets = true;
        m_pBlocks = block;
        m_nBlockUnused = static_cast<int16_t>(kFirstBlockNodes - 1);
        m_nNewestLead = static_cast<int16_t>(lead);
        NoteNamesChanged();
        Node* node = new (NodesOf(block, lead)) Node();
        node->hash = hash;
        node->index = 0;
        setKey(node->item);
        Link(node);
        slots[0] = node;
        m_nSlots = m_nCount = 1;
        return node;
    }

    // New buckets of size n (at least 5) holding every node, pushed in item
    // order; on failure the old buckets stay (longer chains, same answers).
    void Rebuild(int32_t n)
    {
        if (n < kMinBuckets)
            n = kMinBuckets;
        if (n == m_nBucketCount)
            return;
        if (!m_pBuckets) {
            m_nBucketCount = n;
            return;
        }
        Node** buckets = static_cast<Node**>(CyMemAlloc(static_cast<size_t>(n) * sizeof(Node*)));
        if (!buckets)
            return;
        std::memset(buckets, 0, static_cast<size_t>(n) * sizeof(Node*));
        for (int32_t i = 0; i < m_nSlots; ++i) {
            Node* node = m_pItems[i];
            if (!node)
                continue;
            Node*& head = buckets[node->hash % static_cast<uint32_t>(n)];
            node->next = head;
            head = node;
        }
        if (!m_bInlineBuckets)
            CyMemFree(m_pBuckets);
        m_bInlineBuckets = false;
        m_pBuckets = buckets;
        m_nBucketCount = n;
    }

    // The bit of the name summary (rule 7) a hash sets: its low six bits.
    static uint32_t NameBitOf(uint32_t hash) { return hash & 63u; }

    // The loop of AppendAbsentHashedWith, with the room made; summarize:
    // whether each node sets its bit of the summary (rule 7).
    template <bool summarize, class HASH, class SET>
    int AppendNodes(int32_t n, HASH& hash, SET& set)
    {
        for (int32_t k = 0; k < n; ++k) {
            if (!m_pFreeNodes && m_nBlockUnused == 0 && !AddBlock())
                return k;
            Node* node = new (TakeNode()) Node();
            node->hash = hash(k);
            node->index = m_nSlots;
            set(k, node->item);
            if constexpr (summarize)
                Link(node);
            else
                LinkInBucket(node);
            m_pItems[m_nSlots++] = node;
            ++m_nCount;
        }
        return n;
    }

    void Link(Node* node)
    {
        m_nNameBits |= uint64_t(1) << NameBitOf(node->hash);
        LinkInBucket(node);
    }
    // Link for a node whose bit the summary holds already.
    void LinkInBucket(Node* node)
    {
        Node*& head = m_pBuckets[node->hash % static_cast<uint32_t>(m_nBucketCount)];
        node->next = head;
        head = node;
    }

    void Unlink(Node* node)
    {
        for (Node** link = &m_pBuckets[node->hash % static_cast<uint32_t>(m_nBucketCount)]; *link; link = &(*link)->next)
            if (*link == node) {
                *link = node->next;
                return;
            }
    }

    // Rule 8.
    void NoteNamesChanged() const
    {
        if (m_bWatched.load(std::memory_order_relaxed))
            lum::NoteWatchedNamesChanged();
    }

    void Renumber(int32_t from, int32_t to)
    {
        for (int32_t i = from; i < to; ++i)
            m_pItems[i]->index = i;
    }

    // --- node blocks (rules 4 and 5 above)

    struct NodeBlock {
        NodeBlock* next;
        int32_t nodes;
    };
    static constexpr size_t kFirstBlockNodes = 4;
    static constexpr size_t kMaxBlockNodes = 64;
    static constexpr size_t AlignUp(size_t n, size_t to) { return (n + to - 1) / to * to; }
    // A block holds its header, then `lead` slot and bucket words, then its
    // nodes.
    static constexpr size_t kLeadAt = AlignUp(sizeof(NodeBlock), alignof(Node*));
    static constexpr size_t NodesAt(size_t lead) { return AlignUp(kLeadAt + lead * sizeof(Node*), alignof(Node)); }
    static Node* NodesOf(NodeBlock* block, size_t lead)
    {
        return reinterpret_cast<Node*>(reinterpret_cast<char*>(block) + NodesAt(lead));
    }

    // A new newest block; the first one also takes the slots and the buckets
    // while the array has none of its own. False when memory runs out.
    bool AddBlock()
    {
        size_t nodes = kFirstBlockNodes;
        if (m_pBlocks)
            nodes = size_t(m_pBlocks->nodes) * 2 < kMaxBlockNodes ? size_t(m_pBlocks->nodes) * 2 : kMaxBlockNodes;
        const bool first = !m_pBlocks;
        const size_t slots = first && m_nCapacity == 0 ? nodes : 0;
        const size_t buckets = first && !m_pBuckets && m_nBucketCount == kMinBuckets ? size_t(kMinBuckets) : 0;
        void* memory = first && m_pLentBlock ? m_pLentBlock : CyMemAlloc(NodesAt(slots + buckets) + nodes * sizeof(Node));
        if (!memory)
            return false;
        NodeBlock* block = static_cast<NodeBlock*>(memory);
        block->next = m_pBlocks;
        block->nodes = static_cast<int32_t>(nodes);
        Node** lead = reinterpret_cast<Node**>(static_cast<char*>(memory) + kLeadAt);
        if (slots) {
            m_pItems = lead;
            m_nCapacity = static_cast<int32_t>(slots);
            m_bInlineSlots = true;
        }
        if (buckets) {
            m_pBuckets = lead + slots;
            std::memset(m_pBuckets, 0, buckets * sizeof(Node*));
            m_bInlineBuckets = true;
        }
        m_pBlocks = block;
        m_nBlockUnused = static_cast<int16_t>(block->nodes);
        m_nNewestLead = static_cast<int16_t>(slots + buckets);
        return true;
    }

    // Storage for one node: the last freed one, else the next unused one of
    // the newest block (there is one: the caller made sure).
    void* TakeNode()
    {
        if (Node* node = m_pFreeNodes) {
            m_pFreeNodes = *reinterpret_cast<Node**>(static_cast<void*>(node));
            return node;
        }
        Node* nodes = NodesOf(m_pBlocks, size_t(m_nNewestLead));
        return nodes + (m_pBlocks->nodes - m_nBlockUnused--);
    }

    void FreeNode(Node* node)
    {
        node->~Node();
        *reinterpret_cast<Node**>(static_cast<void*>(node)) = m_pFreeNodes;
        m_pFreeNodes = node;
    }

    // --- slots and indexes (rules 1 to 3 above)

    Node* NodeAt(int index) const { return m_pItems[SlotOf(index)]; }

    // The slot of the item at a valid index.
    int32_t SlotOf(int32_t index) const
    {
        if (m_nSlots == m_nCount)
            return index;
        // The last slot whose live items before it number index.
        int32_t slot = 0, left = index + 1, step = 1;
        while (step <= m_nSlots / 2)
            step <<= 1;
        for (; step > 0; step >>= 1)
            if (slot + step <= m_nSlots && m_pLive[slot + step - 1] < left) {
                slot += step;
                left -= m_pLive[slot - 1];
            }
        return slot;
    }

    // The index of the item in a live slot: the live slots before it.
    int32_t IndexOfSlot(int32_t slot) const
    {
        if (m_nSlots == m_nCount)
            return slot;
        int32_t index = 0;
        for (int32_t k = slot; k > 0; k -= k & -k)
            index += m_pLive[k - 1];
        return index;
    }

    // Frees the item of a live slot and empties the slot.
    void RemoveSlot(int32_t slot)
    {
        NoteNamesChanged();
        Node* node = m_pItems[slot];
        Unlink(node);
        FreeNode(node);
        m_pItems[slot] = nullptr;
        --m_nCount;
        if (slot == m_nSlots - 1) {
            // The tree entries of dropped slots are made again on append.
            while (m_nSlots > 0 && !m_pItems[m_nSlots - 1])
                --m_nSlots;
        } else if (m_pLive) {
            for (int32_t k = slot + 1; k <= m_nSlots; k += k & -k)
                --m_pLive[k - 1];
        } else if (!CountLive()) {
            // No room for the tree: close up at once, as a plain array would.
            CloseUp();
        }
        if (m_nSlots - m_nCount > m_nCount)
            CloseUp();
    }

    // Builds the counting tree over the slots; false when memory runs out.
    bool CountLive()
    {
        m_pLive = static_cast<int32_t*>(CyMemAlloc(static_cast<size_t>(m_nCapacity) * sizeof(int32_t)));
        if (!m_pLive)
            return false;
        for (int32_t k = 1; k <= m_nSlots; ++k)
            m_pLive[k - 1] = m_pItems[k - 1] ? 1 : 0;
        for (int32_t k = 1; k <= m_nSlots; ++k)
            if (const int32_t up = k + (k & -k); up <= m_nSlots)
                m_pLive[up - 1] += m_pLive[k - 1];
        return true;
    }

    // Moves the items down over the empty slots and drops the tree.
    void CloseUp()
    {
        if (m_nSlots != m_nCount) {
            int32_t kept = 0;
            for (int32_t i = 0; i < m_nSlots; ++i)
                if (Node* node = m_pItems[i]) {
                    node->index = kept;
                    m_pItems[kept++] = node;
                }
            m_nSlots = kept;
        }
        CyMemFree(m_pLive);
        m_pLive = nullptr;
    }

    Node** m_pBuckets = nullptr;
    Node** m_pItems = nullptr;
    int32_t* m_pLive = nullptr;
    NodeBlock* m_pBlocks = nullptr;  // newest first
    Node* m_pFreeNodes = nullptr;    // linked through their first word
    void* m_pLentBlock = nullptr;    // rule 6; not copied with the items
    int32_t m_nCount = 0;
    int32_t m_nSlots = 0;
    int32_t m_nBucketCount = kMinBuckets;
    int32_t m_nCapacity = 0;
    // Both at most kMaxBlockNodes, small enough to leave the summary room
    // in the array's 80 bytes.
    int16_t m_nBlockUnused = 0;  // nodes of the newest block never taken
    int16_t m_nNewestLead = 0;  // slot and bucket words the newest block holds
    bool m_bInlineSlots = false;    // m_pItems lies in the first block
    bool m_bInlineBuckets = false;  // so does m_pBuckets
    mutable std::atomic<bool> m_bWatched{false};  // rule 8; not copied
    uint64_t m_nNameBits = 0;       // rule 7
};
