// The cells of one grid row that are selected, as the layout and screen
// table models keep them for Delete: one bit a column.
#pragma once

#include <cstdint>

namespace lumide::wizards {

class CellSelection {
public:
    // Columns outside 0 to 31 are no grid's and are ignored.
    void Set(int column, bool selected)
    {
        if (column < 0 || column > 31)
            return;
        const uint32_t bit = 1u << column;
        m_bits = selected ? m_bits | bit : m_bits & ~bit;
    }
    bool Has(int column) const { return column >= 0 && column <= 31 && (m_bits & (1u << column)) != 0; }
    bool Any() const { return m_bits != 0; }
    void Clear() { m_bits = 0; }

private:
    uint32_t m_bits = 0;
};

}  // namespace lumide::wizards
