// CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>: the hash map of the IDE's code,
// walked by POSITION, and the named maps made of it (CMapStringToPtr,
// CMapStringToString, CMapStringToOb, CMapPtrToPtr, CMapPtrToWord,
// CMapWordToPtr, CMapWordToOb).
//
// Keys are hashed by HashKey (overloads for numbers, pointers and texts;
// a caller may add its own for its key type) and compared with ==. The
// table starts with InitHashTable's size (17 unless told) and doubles when
// it holds twice as many entries as buckets, so a walk's order is the
// table's, not the order of insertion. During a walk the entry just
// handed out may be removed (RemoveKey); adding entries during a walk may
// reorder what is left of it.
#pragma once

#include "lumstrings/collections/Position.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

class CObject;

template <class ARG_KEY>
    requires(std::is_integral_v<ARG_KEY> || std::is_enum_v<ARG_KEY> || std::is_pointer_v<ARG_KEY>)
inline UINT HashKey(ARG_KEY key)
{
    uint64_t value;
    if constexpr (std::is_pointer_v<ARG_KEY>)
        value = reinterpret_cast<uintptr_t>(key);
    else
        value = static_cast<uint64_t>(key);
    // Fibonacci hashing: neighbouring keys and aligned addresses spread out.
    return static_cast<UINT>((value * UINT64_C(0x9E3779B97F4A7C15)) >> 32);
}

inline UINT HashKey(std::u16string_view key)
{
    UINT hash = 2166136261u;  // FNV-1a over the units
    for (char16_t unit : key)
        hash = (hash ^ unit) * 16777619u;
    return hash;
}
inline UINT HashKey(const char16_t* key) { return HashKey(key ? std::u16string_view(key) : std::u16string_view()); }
inline UINT HashKey(const CString& key) { return HashKey(key.view()); }

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap {
public:
    // What PLookup answers: the stored key and its value.
    struct CPair {
        const KEY key;
        VALUE value;
    };

private:
    struct Node : CPair {
        Node* next;
        UINT hash;
    };

public:
    explicit CMap(INT_PTR blockSize = 10) { (void)blockSize; }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    ~CMap() { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }
    UINT GetHashTableSize() const { return static_cast<UINT>(m_buckets.empty() ? m_initialSize : m_buckets.size()); }
    // Sets the table's size while the map is empty; later calls do nothing.
    void InitHashTable(UINT size, BOOL allocateNow = TRUE)
    {
        if (m_count != 0 || size == 0)
            return;
        m_initialSize = size;
        m_buckets.assign(allocateNow ? size : 0, nullptr);
    }

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        const Node* node = FindNode(key);
        if (!node)
            return FALSE;
        value = node->value;
        return TRUE;
    }
    const CPair* PLookup(ARG_KEY key) const { return FindNode(key); }
    CPair* PLookup(ARG_KEY key) { return FindNode(key); }
    // The value of `key`, added with its default value when missing.
    VALUE& operator[](ARG_KEY key)
    {
        if (Node* node = FindNode(key))
            return node->value;
        return AddNode(key)->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_buckets.empty())
            return FALSE;
        UINT hash = HashKey(key);
        for (Node** link = &m_buckets[hash % m_buckets.size()]; *link; link = &(*link)->next) {
            if ((*link)->hash == hash && (*link)->key == key) {
                Node* gone = *link;
                *link = gone->next;
                delete gone;
                --m_count;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        for (Node*& head : m_buckets) {
            while (head) {
                Node* gone = head;
                head = gone->next;
                delete gone;
            }
        }
        m_count = 0;
    }

    POSITION GetStartPosition() const { return ToPosition(FirstFrom(0)); }
    // Hands out the entry at `position` and moves it on (null at the end).
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const
    {
        const Node* node = reinterpret_cast<const Node*>(position);
        if (!node) {
            key = KEY();
            value = VALUE();
            return;
        }
        key = node->key;
        value = node->value;
        position = ToPosition(node->next ? node->next : FirstFrom(node->hash % m_buckets.size() + 1));
    }

private:
    static POSITION ToPosition(const Node* node) { return reinterpret_cast<POSITION>(const_cast<Node*>(node)); }

    Node* FirstFrom(size_t bucket) const
    {
        for (; bucket < m_buckets.size(); ++bucket)
            if (m_buckets[bucket])
                return m_buckets[bucket];
        return nullptr;
    }

    Node* FindNode(ARG_KEY key) const
    {
        if (m_buckets.empty())
            return nullptr;
        UINT hash = HashKey(key);
        for (Node* node = m_buckets[hash % m_buckets.size()]; node; node = node->next)
            if (node->hash == hash && node->key == key)
                return node;
        return nullptr;
    }

    Node* AddNode(ARG_KEY key)
    {
        if (m_buckets.empty())
            m_buckets.assign(m_initialSize, nullptr);
        else if (static_cast<size_t>(m_count) >= 2 * m_buckets.size())
            Rehash(2 * m_buckets.size() + 1);
        UINT hash = HashKey(key);
        Node*& head = m_buckets[hash % m_buckets.size()];
        head = new Node{{KEY(key), VALUE()}, head, hash};
        ++m_count;
        return head;
    }

    void Rehash(size_t size)
    {
        std::vector<Node*> buckets(size, nullptr);
        for (Node* head : m_buckets) {
            while (head) {
                Node* node = head;
                head = node->next;
                Node*& into = buckets[node->hash % size];
                node->next = into;
                into = node;
            }
        }
        m_buckets.swap(buckets);
    }

    std::vector<Node*> m_buckets;
    UINT m_initialSize = 17;
    INT_PTR m_count = 0;
};

class CMapStringToPtr : public CMap<CString, const char16_t*, void*, void*> {};
class CMapStringToString : public CMap<CString, const char16_t*, CString, const char16_t*> {};
class CMapStringToOb : public CMap<CString, const char16_t*, CObject*, CObject*> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {};
