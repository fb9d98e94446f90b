// Reading a dataset cell as text for the decoding's comparisons. A text
// cell is compared where its bytes lie, without making a text of it: the
// decoding compares every field of every record it applies, so the copy
// would cost more than the write it decides. An empty cell reads as the
// empty text.
#pragma once

#include "lumbase/text/Cy_SharedBuffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"

#include <cstring>
#include <string_view>

// The cell's text in out (valid while cell lives); false when the cell
// cannot be read.
inline bool ReadCellText(const Cy_Dataset& dataset, int32_t row, int32_t col, Cy_Variant& cell, Cy_XString& spare,
                         std::string_view& out)
{
    cell = Cy_Variant();
    if (col < 0 || !dataset.GetColumn(row, col, cell))
        return false;
    const Cy_Variant& value = cell.Deref();
    if (value.IsEmptyOrNull()) {
        out = {};
    } else if (value.GetTag() == CY_VT_STRING) {
        const char* bytes = value.GetBlockRaw();
        out = bytes ? std::string_view(bytes, size_t(Cy_SharedBuffer::FromData(bytes)->length)) : std::string_view();
    } else {
        spare = value.ToString();
        out = std::string_view(spare.GetString(), size_t(spare.GetLength()));
    }
    return true;
}

inline bool SameText(std::string_view a, std::string_view b, bool ignoreCase)
{
    if (a.size() != b.size())
        return ignoreCase && Cy_XString(a.data(), int(a.size())).CompareNoCase(Cy_XString(b.data(), int(b.size()))) == 0;
    // An empty view may have no bytes at all, which memcmp must not see.
    if (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0)
        return true;
    return ignoreCase && Cy_XString(a.data(), int(a.size())).CompareNoCase(Cy_XString(b.data(), int(b.size()))) == 0;
}

inline std::string_view View(const Cy_XString& text)
{
    return std::string_view(text.GetString(), size_t(text.GetLength()));
}

// Whether the cell can be read and its text equals text.
inline bool CellHolds(const Cy_Dataset& dataset, int32_t row, int32_t col, const Cy_XString& text, bool ignoreCase)
{
    Cy_Variant cell;
    Cy_XString spare;
    std::string_view held;
    return ReadCellText(dataset, row, col, cell, spare, held) && SameText(held, View(text), ignoreCase);
}
