// What a property-map row's value table is. The table pointer of a row is
// untyped; the grid reads a table only when its kind is known, so a table
// of the wrong kind is never read as another. Tables become known by
// registration (TiRegisterValueTable); an unknown table gives no keywords
// and no units.
#pragma once

#include "lummfc/strings/CString.h"

#include <cstdint>
#include <vector>

enum class TiValueTableKind : uint8_t {
    None,     // null or unknown
    Keyword,  // a Cy_EnumInfo
    Unit,     // a Cy_UnitInfo
};

struct TiKeyword {
    CString name;
    int value = 0;
    uint32_t flag = 0;
};

// Makes a table known (null is ignored); a table registers once.
void TiRegisterValueTable(const void* table, TiValueTableKind kind);
void TiUnregisterValueTable(const void* table);
TiValueTableKind TiValueTableKindOf(const void* table);
// The keywords of a known keyword table in table order; nothing otherwise.
void TiReadKeywords(const void* table, std::vector<TiKeyword>& keywords);
