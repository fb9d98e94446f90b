// The binding's info view.
#include "lumcore/PlatformLib/Style/Cy_InfoFilterDataset.h"

#include <algorithm>

CY_IMPLEMENT_CLASS_OBJECT(Cy_InfoFilterDataset, Cy_FilteredDataset, 0)

Cy_InfoFilterDataset::Cy_InfoFilterDataset() = default;

Cy_InfoFilterDataset::~Cy_InfoFilterDataset() = default;

const char* Cy_InfoFilterDataset::GetTypeName() const
{
    return _TypeName();
}

void Cy_InfoFilterDataset::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObjectInfo = const_cast<Cy_ClassObjectBase*>(classObject);
}

void Cy_InfoFilterDataset::MakeIndex()
{
    if (!m_indexed) {
        CreateIndex();
        m_info.assign(size_t(m_index.GetCount()), 0);
    }
    // Index changes made elsewhere (filters, sorts) leave the codes short
    // or long; entries without a code read as 0.
    m_info.resize(size_t(m_index.GetCount()), 0);
}

int Cy_InfoFilterDataset::GetRawIndex(int row, int) const
{
    if (row < 0 || row >= GetRowCount())
        return -1;
    if (!m_indexed)
        return row;
    return m_index.GetAt(row).value;
}

int Cy_InfoFilterDataset::SetRawIndex(int row, int raw)
{
    MakeIndex();
    return Cy_FilteredDataset::SetRawIndex(row, raw);
}

int Cy_InfoFilterDataset::GetIndexFromRaw(int raw, int*) const
{
    return raw >= 0 && raw < GetRawCount() ? raw : -1;
}

int Cy_InfoFilterDataset::GetRowInfo(int row) const
{
    if (!m_indexed || row < 0 || row >= m_index.GetCount() || size_t(row) >= m_info.size())
        return 0;
    return m_info[size_t(row)];
}

int Cy_InfoFilterDataset::SetRowInfo(int row, int code)
{
    MakeIndex();
    if (!m_index.IsValidIndex(row))
        return 0;
    const int previous = m_info[size_t(row)];
    m_info[size_t(row)] = uint8_t(code & 0x1F);
    return previous;
}

void Cy_InfoFilterDataset::RebuildIndex()
{
    DropIndex();
    m_info.clear();
    MakeIndex();
}

void Cy_InfoFilterDataset::Renumber(Cy_IndexArray& index, int from)
{
    const int count = index.GetCount();
    for (int i = std::max(from, 0); i < count; ++i)
        index.ElementAt(i).value = i;
}

int Cy_InfoFilterDataset::InsertIndexRows(int at, int count, int total)
{
    if (!m_indexed) {
        MakeIndex();
        return 0;
    }
    MakeIndex();
    const int entries = m_index.GetCount();
    if (entries >= total)
        return total;
    at = std::clamp(at, 0, entries);
    count = std::clamp(count, 0, total - entries);
    Cy_IndexArray& index = GetIndex();
    for (int i = 0; i < count; ++i)
        if (index.InsertAt(at, Cy_IndexInfo()) < 0)
            break;
    m_info.insert(m_info.begin() + at, size_t(index.GetCount() - entries), 0);
    Renumber(index, at);
    return index.GetCount();
}

int Cy_InfoFilterDataset::RemoveIndexRows(int at, int count, int total)
{
    if (!m_indexed) {
        MakeIndex();
        return 0;
    }
    MakeIndex();
    const int entries = m_index.GetCount();
    if (total >= entries)
        return total;
    if (at < 0 || at >= entries || count <= 0)
        return entries;
    count = std::min(count, entries - at);
    Cy_IndexArray& index = GetIndex();
    index.RemoveAt(at, count);
    m_info.erase(m_info.begin() + at, m_info.begin() + at + count);
    Renumber(index, at);
    return index.GetCount();
}
