// The position the mouse and drag infos find on their first read, the
// click info's click item, and what the three keep when a handler holds
// them past their firing (the rest of the infos is Cy_GridEventInfos).
#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

namespace {

// One hit test for all the fields of the info.
template <class Info>
bool ResolveInto(Info& info, Cy_Grid* grid)
{
    cy_grid_info::Hit hit;
    if (!cy_grid_info::HitOf(grid, info.GetMessageArgument(), hit))
        return false;
    using F = typename Info::Field;
    const std::pair<F, int32_t> values[] = {
        {Info::kRow, hit.row},           {Info::kCell, hit.cell},         {Info::kCol, hit.col},
        {Info::kPivotindex, hit.pivot},  {Info::kSubrow, hit.subRow},     {Info::kMergerow, hit.mergeRow},
        {Info::kMergecol, hit.mergeCol}, {Info::kMergecell, hit.mergeCell},
    };
    for (const auto& [field, value] : values)
        info.SetField(field, Cy_Variant(value));
    return true;
}

}  // namespace

void Cy_GridMouseEventInfo::Resolve() const
{
    // Without a grid or a mouse record the fields keep what they hold.
    if (!m_bResolved && ResolveInto(const_cast<Cy_GridMouseEventInfo&>(*this), GetGrid()))
        m_bResolved = true;
}

void Cy_GridDragEventInfo::Resolve() const
{
    // Without a grid or a mouse record the fields keep what they hold.
    if (!m_bResolved && ResolveInto(const_cast<Cy_GridDragEventInfo&>(*this), GetGrid()))
        m_bResolved = true;
}

// The position is found before the record goes: afterwards there is no
// point to look under, and a later look would see the grid as it is then.
void Cy_GridMouseEventInfo::KeepMessageRecord()
{
    Resolve();
    KeepPosition({kRow}, {kPivotindex});
    Cy_MouseEventInfo::KeepMessageRecord();
}

void Cy_GridDragEventInfo::KeepMessageRecord()
{
    Resolve();
    KeepPosition({kRow}, {kPivotindex});
    Cy_DragEventInfo::KeepMessageRecord();
}

void Cy_GridClickEventInfo::KeepMessageRecord()
{
    KeepPosition({kRow, kOldrow}, {kPivotindex, kOldpivotindex});
    Cy_MouseEventInfo::KeepMessageRecord();
}

int32_t Cy_GridClickEventInfo::GetClickItem(Cy_Variant& out) const
{
    out = Cy_Variant(cy_grid_info::ClickItem(GetGrid()));
    return 0;
}
