// What a property-map row's value table is, for the rows that read one.
// The table pointer of a row is untyped; every keyword and unit table of
// the engine registers its kind as it is built (CyValueTableKindOf), and
// the grid reads a table only as that kind, so a table of one kind is
// never read as another and an unknown pointer gives nothing.
#pragma once

#include "lumstrings/strings/CString.h"

#include <cstdint>
#include <vector>

enum class TiValueTableKind : uint8_t {
    None,          // null or unknown
    Keyword,       // the object model's keywords (Cy_EnumInfo)
    Unit,          // units (Cy_UnitInfo)
    StyleKeyword,  // the style system's keywords (Cy_StyleEnumInfo)
};

// The flag of a keyword no list offers.
inline constexpr uint32_t kTiKeywordHidden = 1;

struct TiKeyword {
    CString name;
    int value = 0;
    uint32_t flag = 0;
};

TiValueTableKind TiValueTableKindOf(const void* table);
// The keywords of a keyword table of either kind in table order; nothing
// for any other table.
void TiReadKeywords(const void* table, std::vector<TiKeyword>& keywords);
