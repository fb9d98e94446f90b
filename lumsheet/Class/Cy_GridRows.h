// The row builder the grid library writes its member tables with: every
// field a grid row carries (flags, editor, style value type, keyword or
// unit table, default text, description, group, level, marker word), on
// top of the component library's row builder.
#pragma once

#include "lumwidgets/Framework/Cy_WidgetRows.h"

// A property row of callKind 1. Getter and Setter are members of the class
// (Setter may be nullptr); marker is -1 on the rows that carry it.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO CyGridPropRow(const char* name, uint32_t flags, int32_t editType, const char* styleType,
                                          CyRowValueTable table, const char* defaultText, const char* help,
                                          int32_t group, int32_t level, int32_t marker = 0)
{
    _MAP_OBJPROP_INFO row = CyImportedPropRow<Getter, Setter>(name, table,
                                                              {.help = help,
                                                               .defaultText = defaultText,
                                                               .flags = flags,
                                                               .category = group,
                                                               .support = level,
                                                               .typeCode = editType,
                                                               .editor = styleType});
    row.info.propertyId = marker;
    return row;
}
