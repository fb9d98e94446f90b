// The row values of TiModelRow.h.
#include "lumdesignkit/propgrid/TiModelRow.h"

#include "lumdesignkit/propgrid/CTiPropGridItem.h"

// Reads the id and value text once, at construction; for a null row m_shown stays false.
TiModelRow::TiModelRow(const CTiPropGridItem* row)
{
    if (!row)
        return;
    m_values.id = Cy_XString(row->GetPropID(1).GetString());
    m_values.value = Cy_XString(row->GetValue().GetString());
    m_shown = true;
}
