// Suppression of repeated values: the record of how the cell being
// painted takes part in a run of equal display texts.
#include "lumsheet/Core/Cy_Grid.h"

Cy_GridSuppInfo& Cy_Grid::BuildSuppInfo(Cy_RawCell* cell, const Cy_XString&, const Cy_Rect& content, int32_t,
                                        int32_t)
{
    Cy_GridSuppInfo& supp = m_drawCaches.supp;
    supp = Cy_GridSuppInfo();
    supp.rect = content;
    if (!cell)
        return supp;
    supp.value = cell->GetScalarValue(kSuppress);
    const int32_t align = cell->GetEnumValue(kSuppressalign);
    supp.align = align > 0 ? align : 33;
    return supp;
}
