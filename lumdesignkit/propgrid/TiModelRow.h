// TiModelRow: a grid row's values as the design model reads them. The
// model's property writes (CTiObject::SetProperty, SetStylePropValue) take
// the row's property id and text, not the row: a call passes
// TiModelRow(row), which stands for no row when row is null.
#pragma once

#include "lumdesignmodel/project/CTiObject.h"

class CTiPropGridItem;

class TiModelRow {
public:
    explicit TiModelRow(const CTiPropGridItem* row);
    operator const TiPropRow*() const { return m_shown ? &m_values : nullptr; }

private:
    TiPropRow m_values;
    bool m_shown = false;
};
