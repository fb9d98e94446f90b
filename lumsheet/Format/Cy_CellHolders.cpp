// The property holders of a format cell, made on first write
// (Cy_CellHolders.h).
#include "lumsheet/Format/Cy_CellHolders.h"

namespace {

// Finds a property's holder through its slot byte. When the slot is 0, writers get a new holder
// that the cell keeps, and readers get a shared one that the cell never records.
const Cy_BindExprProperty& Unset()
{
    static const Cy_BindExprProperty unset;
    return unset;
}

}  // namespace

const Cy_BindExprProperty& Cy_CellHolders::operator[](int prop) const
{
    const Cy_BindExprProperty* made = Find(prop);
    return made ? *made : Unset();
}

Cy_BindExprProperty& Cy_CellHolders::Make(int prop)
{
    if (Cy_BindExprProperty* made = Find(prop))
        return *made;
    if (!m_first) {
        m_first.emplace();
        m_firstProp = prop;
        m_slot[prop] = 1;
        return *m_first;
    }
    m_more.push_back({prop, std::make_unique<Cy_BindExprProperty>()});
    // Read after the push: the second holder made gets slot 2, which Find resolves to m_more[0].
    m_slot[prop] = static_cast<uint8_t>(m_more.size() + 1);
    return *m_more.back().holder;
}

Cy_BindExprProperty& Cy_CellHolders::Use(int prop)
{
    if (Cy_BindExprProperty* made = Find(prop))
        return *made;
    // One per thread, so the next Use of an unmade property empties what an earlier call returned.
    thread_local Cy_BindExprProperty scratch;
    scratch.Destroy();
    scratch.SetBindColIdx(Cy_BindExprProperty::kNone);
    scratch.SetExprColIdx(Cy_BindExprProperty::kNone);
    return scratch;
}
