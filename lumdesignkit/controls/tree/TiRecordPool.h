// TiRecordPool: the item records of a record tree, kept in chunks of a
// thousand side by side rather than one allocation each. Every read of an
// item's type, index or object first checks that the item's data is a
// live record of this tree (the data of a window item is any word its
// writer chose); in the pool that check is a search among the few chunk
// starts and a flag beside the record, and the records of neighbouring
// items lie together, so a walk over a large tree stays in the cache.
// A released record's slot is reused; chunks go with the pool. Record is
// the tree's item record (TiTreeItemData), default-constructible.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace CTiTreeCtrlParts {

template <typename Record>
class TiRecordPool {
public:
    // A fresh record (default values), or null when memory ran out.
    Record* Allocate()
    {
        if (!m_free && !AddChunk())
            return nullptr;
        Slot* slot = m_free;
        m_free = slot->nextFree;
        slot->data = Record{};
        slot->nextFree = nullptr;
        slot->live = true;
        ++m_count;
        return &slot->data;
    }

    void Release(Record* record)
    {
        Slot* slot = SlotOf(record);
        if (!slot)
            return;
        slot->live = false;
        slot->nextFree = m_free;
        m_free = slot;
        --m_count;
    }

    // Whether the pointer is a live record of this pool.
    bool Owns(const Record* record) const { return SlotOf(record) != nullptr; }
    size_t Size() const { return m_count; }

    // Calls fn(record) for every live record; fn must not allocate or
    // release.
    template <typename Fn>
    void ForEachLive(Fn&& fn)
    {
        for (auto& chunk : m_chunks)
            for (size_t i = 0; i < kChunkRecords; ++i)
                if (chunk[i].live)
                    fn(&chunk[i].data);
    }

private:
    static constexpr size_t kChunkRecords = 1024;
    struct Slot {
        Record data;  // first: a record's address is its slot's
        Slot* nextFree = nullptr;
        bool live = false;
    };

    Slot* SlotOf(const Record* record) const
    {
        if (!record)
            return nullptr;
        auto* at = reinterpret_cast<const Slot*>(record);
        auto after = std::upper_bound(m_chunkStarts.begin(), m_chunkStarts.end(), at, std::less<>());
        if (after == m_chunkStarts.begin())
            return nullptr;
        const Slot* start = *(after - 1);
        auto offset = reinterpret_cast<uintptr_t>(at) - reinterpret_cast<uintptr_t>(start);
        if (offset >= kChunkRecords * sizeof(Slot) || offset % sizeof(Slot) != 0)
            return nullptr;
        Slot* slot = const_cast<Slot*>(at);
        return slot->live ? slot : nullptr;
    }

    bool AddChunk()
    {
        std::unique_ptr<Slot[]> chunk(new (std::nothrow) Slot[kChunkRecords]);
        if (!chunk)
            return false;
        // Handed out in address order: neighbouring inserts, neighbouring records.
        for (size_t i = kChunkRecords; i-- > 0;) {
            chunk[i].nextFree = m_free;
            m_free = &chunk[i];
        }
        const Slot* start = chunk.get();
        m_chunkStarts.insert(std::upper_bound(m_chunkStarts.begin(), m_chunkStarts.end(), start, std::less<>()), start);
        m_chunks.push_back(std::move(chunk));
        return true;
    }

    std::vector<std::unique_ptr<Slot[]>> m_chunks;
    std::vector<const Slot*> m_chunkStarts;  // sorted
    Slot* m_free = nullptr;
    size_t m_count = 0;
};

} // namespace CTiTreeCtrlParts
