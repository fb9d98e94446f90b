// The token record list of the converter (see Cy_ScriptTokenList.h).
#include "lumscripttool/Compile/Cy_ScriptTokenList.h"

#include <new>
#include <utility>

Cy_ScriptTokenList::~Cy_ScriptTokenList()
{
    Clear();
}

bool Cy_ScriptTokenList::Reserve(int32_t needed)
{
    if (needed <= m_capacity)
        return true;
    int64_t capacity = int64_t(m_capacity) * 2;
    // From empty, the first append needs 1: doubling gives 0, so (1 + 3) / 4 * 4 makes 4, and
    // later appends grow it to 8, then 16.
    if (capacity < needed)
        capacity = (int64_t(needed) + 3) / 4 * 4;
    if (capacity > INT32_MAX / 2)
        return false;
    Cy_ScriptTokenRecord* grown = new (std::nothrow) Cy_ScriptTokenRecord[size_t(capacity)];
    if (!grown)
        return false;
    // Nothing in the list has changed before this point, so a failed allocation leaves the old
    // records usable.
    for (int32_t i = 0; i < m_count; ++i)
        grown[i] = std::move(m_records[i]);
    delete[] m_records;
    m_records = grown;
    m_capacity = int32_t(capacity);
    return true;
}

bool Cy_ScriptTokenList::Append(Cy_ScriptTokenRecord record)
{
    // The count test comes first because m_count + 1 would overflow at INT32_MAX.
    if (m_count == INT32_MAX || !Reserve(m_count + 1))
        return false;
    m_records[m_count++] = std::move(record);
    return true;
}

void Cy_ScriptTokenList::Truncate(int32_t count)
{
    if (count < 0)
        count = 0;
    // Dropped slots stay allocated, so each is overwritten with an empty record to let go of its
    // value now. A count at or above m_count drops nothing.
    while (m_count > count)
        m_records[--m_count] = Cy_ScriptTokenRecord();
}

void Cy_ScriptTokenList::Clear()
{
    delete[] m_records;
    // Resetting the pointer lets Clear run twice, as when the owner clears before the list's
    // destructor does.
    m_records = nullptr;
    m_count = 0;
    m_capacity = 0;
}
