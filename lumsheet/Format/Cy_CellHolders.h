// Cy_CellHolders: the property holders of one format cell. A format holds
// thousands of cells, and each sets a handful of its properties, so a
// holder is made only when its property is written or its value object is
// made; a property without one reads as unset. A made holder keeps its
// address while the cell lives: the grid registers holders by address for
// their bindings and expressions. The first holder made sits in the
// object itself (most cells make one, their text's), the others each in a
// block of their own.
#pragma once

#include "lumsheet/Format/Cy_CellProps.h"

#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Cy_CellHolders {
public:
    // The holder of prop, made when the cell has none: for writers.
    Cy_BindExprProperty& operator[](int prop) { return Make(prop); }
    // The made holder, or one that reads as unset.
    const Cy_BindExprProperty& operator[](int prop) const;
    Cy_BindExprProperty& Make(int prop);
    Cy_BindExprProperty* Find(int prop) const
    {
        const int slot = m_slot[prop];
        if (slot == 0)
            return nullptr;
        return slot == 1 ? &*m_first : m_more[slot - 2].holder.get();
    }
    // For readers whose calls take a writable holder: the made one, or a
    // scratch holder of the thread emptied for this use, which keeps
    // nothing and must not be written to.
    Cy_BindExprProperty& Use(int prop);

    template <class Visit>
    void ForEachMade(Visit&& visit)
    {
        if (m_first)
            visit(*m_first);
        for (Made& made : m_more)
            visit(*made.holder);
    }
    int MadeCount() const { return m_first ? 1 + static_cast<int>(m_more.size()) : 0; }
    // The property of the index-th holder made.
    int MadeProp(int index) const { return index == 0 ? m_firstProp : m_more[index - 1].prop; }

private:
    static_assert(kCellPropCount < 255, "a slot is one byte");
    // 0 for none, 1 for m_first, 2 + index into m_more for the others.
    uint8_t m_slot[kCellPropCount] = {};
    struct Made {
        int prop;
        std::unique_ptr<Cy_BindExprProperty> holder;
    };
    int m_firstProp = -1;
    // Mutable as the holders behind m_more's pointers are: Find hands out
    // a writable holder from a const list.
    mutable std::optional<Cy_BindExprProperty> m_first;
    std::vector<Made> m_more;
};
