// The handle table of the cell-info records lent to the design grid.
#include "lumsheetdesign/handles/Cy_CellInfoHandles.h"

#include <algorithm>

int32_t Cy_CellInfoHandles::Register(Cy_DesignCellInfo* record)
{
    if (!record)
        return 0;
    if (const auto in = std::find(m_records.begin(), m_records.end(), record); in != m_records.end())
        return static_cast<int32_t>(in - m_records.begin()) + 1;
    if (const auto free = std::find(m_records.begin(), m_records.end(), nullptr); free != m_records.end()) {
        *free = record;
        return static_cast<int32_t>(free - m_records.begin()) + 1;
    }
    m_records.push_back(record);
    return static_cast<int32_t>(m_records.size());
}

int Cy_CellInfoHandles::Unregister(int64_t handle)
{
    if (!Find(handle))
        return 0;
    m_records[static_cast<size_t>(handle - 1)] = nullptr;
    return 1;
}

Cy_DesignCellInfo* Cy_CellInfoHandles::Find(int64_t handle) const
{
    if (handle <= 0 || handle > static_cast<int64_t>(m_records.size()))
        return nullptr;
    return m_records[static_cast<size_t>(handle - 1)];
}
