// Cy_DeviceMessageMap: a class's message rows in an integer hash table.
#include "lumdevice/Core/Cy_DeviceRows.h"

void Cy_DeviceMessageMap::Build(std::span<const _MAP_OBJMESSAGE_INFO> rows)
{
    std::call_once(m_built, [&] {
        for (const _MAP_OBJMESSAGE_INFO& row : rows)
            (void)m_table.Insert(row.messageId, const_cast<_MAP_OBJMESSAGE_INFO*>(&row));
    });
}

_MAP_OBJMESSAGE_INFO* Cy_DeviceMessageMap::Find(std::span<const _MAP_OBJMESSAGE_INFO> rows, int32_t number)
{
    Build(rows);
    return static_cast<_MAP_OBJMESSAGE_INFO*>(m_table.Find(number));
}

const Cy_IntHashTable& Cy_DeviceMessageMap::Table(std::span<const _MAP_OBJMESSAGE_INFO> rows)
{
    Build(rows);
    return m_table;
}
