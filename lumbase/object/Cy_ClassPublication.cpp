// Ordering a published inner-class table by place, and reading it.
#include "lumbase/object/Cy_ClassPublication.h"

#include "lumbase/core/Cy_CString.h"

#include <new>

Cy_ClassObjectBase* CyNoClassObject()
{
    return nullptr;
}

void Cy_ClassPublication::Publish(Cy_PublishedRow& entry)
{
    entry.next = m_head;
    m_head = &entry;
}

// The rows go into an array indexed by place. Places are checked before
// anything is kept: a table with a gap, a place taken twice or a negative
// place keeps no row.
void Cy_ClassPublication::Order() const
{
    int32_t entries = 0;
    int32_t highest = -1;
    for (const Cy_PublishedRow* entry = m_head; entry; entry = entry->next) {
        ++entries;
        if (entry->place < 0) {
            m_fault = "a class is published at a negative place";
            return;
        }
        if (entry->place > highest)
            highest = entry->place;
    }
    if (entries == 0)
        return;
    if (highest + 1 != entries) {
        m_fault = highest + 1 > entries ? "a place of the table is not taken" : "a place of the table is taken twice";
        return;
    }
    std::unique_ptr<const Cy_InnerClassRow*[]> rows(new (std::nothrow) const Cy_InnerClassRow*[entries]());
    if (!rows) {
        m_fault = "out of memory";
        return;
    }
    for (const Cy_PublishedRow* entry = m_head; entry; entry = entry->next) {
        if (rows[entry->place]) {
            m_fault = "a place of the table is taken twice";
            return;
        }
        rows[entry->place] = &entry->row;
    }
    m_rows = std::move(rows);
    m_count = entries;
}

int32_t Cy_ClassPublication::GetCount() const
{
    std::call_once(m_ordered, [this] { Order(); });
    return m_count;
}

const Cy_InnerClassRow* Cy_ClassPublication::RowAt(int32_t index) const
{
    const int32_t count = GetCount();
    return static_cast<uint32_t>(index) < static_cast<uint32_t>(count) ? m_rows[index] : nullptr;
}

const char* Cy_ClassPublication::GetName(int32_t index) const
{
    const Cy_InnerClassRow* row = RowAt(index);
    return row ? row->name : nullptr;
}

Cy_ClassObjectBase* Cy_ClassPublication::Create(int32_t index) const
{
    const Cy_InnerClassRow* row = RowAt(index);
    return row ? row->classObject() : nullptr;
}

int32_t Cy_ClassPublication::GetStatus(int32_t index) const
{
    const Cy_InnerClassRow* row = RowAt(index);
    return row ? row->status : -1;
}

int32_t Cy_ClassPublication::GetGroup(int32_t index) const
{
    const Cy_InnerClassRow* row = RowAt(index);
    return row ? row->group : -1;
}

int32_t Cy_ClassPublication::IndexOf(const char* name) const
{
    const int32_t count = GetCount();
    for (int32_t i = 0; i < count; ++i)
        if (cy_strcmp(m_rows[i]->name, name) == 0)
            return i;
    return -1;
}

const char* Cy_ClassPublication::Fault() const
{
    GetCount();
    return m_fault;
}
