// Cy_CellHolders: the property holders of one format cell. A format holds
// thousands of cells, and each sets a handful of its properties, so a
// holder is made only when its property is written or its value object is
// made; a property without one reads as unset. A made holder keeps its
// address while the cell lives: the grid registers holders by address for
// their bindings and expressions.
#pragma once

#include "lumsheet/Format/Cy_CellProps.h"

#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include <cstdint>
#include <memory>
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
        return m_slot[prop] ? m_made[m_slot[prop] - 1].holder.get() : nullptr;
    }
    // For readers whose calls take a writable holder: the made one, or a
    // scratch holder of the thread emptied for this use, which keeps
    // nothing and must not be written to.
    Cy_BindExprProperty& Use(int prop);

    template <class Visit>
    void ForEachMade(Visit&& visit)
    {
        for (Made& made : m_made)
            visit(*made.holder);
    }
    int MadeCount() const { return static_cast<int>(m_made.size()); }
    // The property of the index-th holder made.
    int MadeProp(int index) const { return m_made[index].prop; }

private:
    static_assert(kCellPropCount < 255, "a slot is one byte");
    uint8_t m_slot[kCellPropCount] = {};  // 1 + index into m_made, 0 for none
    struct Made {
        int prop;
        std::unique_ptr<Cy_BindExprProperty> holder;
    };
    std::vector<Made> m_made;
};
