// The name-to-code tables whose names match case-sensitively (message-box
// icons, cache kinds, clipboard formats), and the three module-wide tables
// the system binder fills.
//
// A table keeps its entries in insertion order in one array; each entry
// holds its name's hash (djb2 over the UTF-16 units: 5381, then
// hash * 33 + unit, wrapping at 32 bits), its position, the next entry of
// its bucket, the name and the code. A name's bucket is its hash, unsigned,
// modulo the bucket count. The rules:
//   1. A new table has 5 buckets.
//   2. Before an insertion, when the entries exceed twice the buckets, the
//      buckets become buckets + entries (never fewer than 5).
//   3. The entry array doubles, or grows to the needed size rounded up to
//      a multiple of 4 when doubling is not enough.
//   4. Inserting a name already present changes nothing.
//   5. A look-up matches hash, length and every unit; a missing name
//      gives -1.
// Memory comes from CyMemAlloc; an insertion that gets none changes
// nothing.
#pragma once

#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

class Cy_KeywordTable {
public:
    static constexpr int32_t kMinBuckets = 5;

    Cy_KeywordTable() = default;
    ~Cy_KeywordTable() { Clear(); }
    Cy_KeywordTable(const Cy_KeywordTable&) = delete;
    Cy_KeywordTable& operator=(const Cy_KeywordTable&) = delete;

    // 1 inserted, 0 present already or no memory.
    int Insert(const char16_t* name, int32_t code);
    int32_t Lookup(const Cy_XString& name) const;
    int32_t Lookup(const char16_t* name) const;
    void Clear();

    int32_t Count() const { return m_count; }
    int32_t BucketCount() const { return m_bucketCount; }
    int32_t Capacity() const { return m_capacity; }
    bool IsEmpty() const { return m_count == 0; }

    static uint32_t Hash(const char16_t* text, int32_t length);

private:
    struct Entry {
        uint32_t hash;
        int32_t index;
        int32_t next;  // the next entry of the bucket, or -1
        Cy_XString name;
        int32_t code;
    };

    int32_t Find(const char16_t* name, int32_t length, uint32_t hash) const;
    bool Reserve(int32_t needed);
    bool Rebuild(int32_t wanted);

    Entry* m_entries = nullptr;
    int32_t* m_buckets = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
    int32_t m_bucketCount = kMinBuckets;
};

extern Cy_KeywordTable g_MessageIconTable;       // "default" 0, "error" 16, ...
extern Cy_KeywordTable g_CacheTypeTable;         // "none" 0 ... "reload" 5
extern Cy_KeywordTable g_ClipboardFormatTable;   // "CF_TEXT" 0, "CF_UNICODETEXT" 1, "CF_CSV" 2

// Fills each of the three tables that is still empty, in its row order.
void CyFillKeywordTables();

}  // namespace lumrt
