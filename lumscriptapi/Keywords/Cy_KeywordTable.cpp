// The case-sensitive keyword tables and the three the natives read.
#include "lumscriptapi/Keywords/Cy_KeywordTable.h"

#include "lummem/CyMem.h"

#include <new>
#include <utility>

namespace lumrt {

Cy_KeywordTable g_MessageIconTable;
Cy_KeywordTable g_CacheTypeTable;
Cy_KeywordTable g_ClipboardFormatTable;

uint32_t Cy_KeywordTable::Hash(const char16_t* text, int32_t length)
{
    uint32_t hash = 5381;
    for (int32_t i = 0; i < length; ++i)
        hash = hash * 33u + static_cast<uint16_t>(text[i]);
    return hash;
}

int32_t Cy_KeywordTable::Find(const char16_t* name, int32_t length, uint32_t hash) const
{
    if (!m_buckets)
        return -1;
    for (int32_t i = m_buckets[hash % static_cast<uint32_t>(m_bucketCount)]; i >= 0; i = m_entries[i].next) {
        const Entry& entry = m_entries[i];
        if (entry.hash != hash || entry.name.GetLength() != length)
            continue;
        const char16_t* units = entry.name.GetString();
        int32_t k = 0;
        while (k < length && units[k] == name[k])
            ++k;
        if (k == length)
            return i;
    }
    return -1;
}

bool Cy_KeywordTable::Reserve(int32_t needed)
{
    if (needed <= m_capacity)
        return true;
    int32_t capacity = m_capacity * 2;
    if (capacity < needed)
        capacity = (needed + 3) / 4 * 4;
    auto* grown = static_cast<Entry*>(CyMemAlloc(sizeof(Entry) * static_cast<size_t>(capacity)));
    if (!grown)
        return false;
    for (int32_t i = 0; i < m_count; ++i) {
        new (&grown[i]) Entry(std::move(m_entries[i]));
        m_entries[i].~Entry();
    }
    CyMemFree(m_entries);
    m_entries = grown;
    m_capacity = capacity;
    return true;
}

bool Cy_KeywordTable::Rebuild(int32_t wanted)
{
    if (wanted < kMinBuckets)
        wanted = kMinBuckets;
    auto* buckets = static_cast<int32_t*>(CyMemAlloc(sizeof(int32_t) * static_cast<size_t>(wanted)));
    if (!buckets)
        return false;
    for (int32_t b = 0; b < wanted; ++b)
        buckets[b] = -1;
    for (int32_t i = 0; i < m_count; ++i) {
        const uint32_t slot = m_entries[i].hash % static_cast<uint32_t>(wanted);
        m_entries[i].next = buckets[slot];
        buckets[slot] = i;
    }
    CyMemFree(m_buckets);
    m_buckets = buckets;
    m_bucketCount = wanted;
    return true;
}

int Cy_KeywordTable::Insert(const char16_t* name, int32_t code)
{
    if (!name)
        name = u"";
    int32_t length = 0;
    while (name[length])
        ++length;
    const uint32_t hash = Hash(name, length);
    if (Find(name, length, hash) >= 0)
        return 0;
    if (!m_buckets && !Rebuild(m_bucketCount))
        return 0;
    // A failed rebuild keeps the old buckets: the table is only slower.
    if (m_count > 2 * m_bucketCount)
        Rebuild(m_bucketCount + m_count);
    if (!Reserve(m_count + 1))
        return 0;
    Cy_XString text;
    if (text.Set(name, length) != 0)
        return 0;
    const uint32_t slot = hash % static_cast<uint32_t>(m_bucketCount);
    new (&m_entries[m_count]) Entry{hash, m_count, m_buckets[slot], std::move(text), code};
    m_buckets[slot] = m_count++;
    return 1;
}

int32_t Cy_KeywordTable::Lookup(const Cy_XString& name) const
{
    const int32_t i = Find(name.GetString(), name.GetLength(), Hash(name.GetString(), name.GetLength()));
    return i >= 0 ? m_entries[i].code : -1;
}

int32_t Cy_KeywordTable::Lookup(const char16_t* name) const
{
    return Lookup(Cy_XString(name ? name : u""));
}

void Cy_KeywordTable::Clear()
{
    for (int32_t i = 0; i < m_count; ++i)
        m_entries[i].~Entry();
    CyMemFree(m_entries);
    CyMemFree(m_buckets);
    m_entries = nullptr;
    m_buckets = nullptr;
    m_count = m_capacity = 0;
    m_bucketCount = kMinBuckets;
}

void CyFillKeywordTables()
{
    struct Row {
        const char16_t* name;
        int32_t code;
    };
    const auto fill = [](Cy_KeywordTable& table, const Row* rows, int count) {
        if (!table.IsEmpty())
            return;
        for (int i = 0; i < count; ++i)
            table.Insert(rows[i].name, rows[i].code);
    };
    // The icon flags of the message box.
    static const Row kIcons[] = {
        {u"default", 0}, {u"error", 16}, {u"question", 32}, {u"warning", 48}, {u"information", 64}};
    static const Row kCache[] = {{u"none", 0},    {u"default", 1}, {u"static", 2},
                                 {u"session", 3}, {u"dynamic", 4}, {u"reload", 5}};
    static const Row kClipboard[] = {{u"CF_TEXT", 0}, {u"CF_UNICODETEXT", 1}, {u"CF_CSV", 2}};
    fill(g_MessageIconTable, kIcons, 5);
    fill(g_CacheTypeTable, kCache, 6);
    fill(g_ClipboardFormatTable, kClipboard, 3);
}

}  // namespace lumrt
