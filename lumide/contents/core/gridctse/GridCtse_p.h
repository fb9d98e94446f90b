// What the grid contents editor core's sources share: the undo area and
// actions it records, the text of an engine string, and the cell-info
// records lent to the grid.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/contents/core/gridctse/GridCtseModel.h"
#include "lumstrings/collections/CArray.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The records are lent to the grid for as long as their group is in the
// undo list; the group holds the list of their handles.
namespace lumide::contents {

struct CGridCtseCore::CellInfoRecord {
    const CTiUndoItem* group = nullptr;
    CPtrArray list;
    std::vector<std::unique_ptr<Cy_DesignCellInfo>> infos;
    std::vector<int32_t> handles;
};

}  // namespace lumide::contents

namespace lumide::contents::gridctse {

constexpr int kAreaGridCtse = 27;
constexpr int kActFormatAdded = 1;
constexpr int kActFormatDeleted = 2;
constexpr int kActFormatRenamed = 3;
constexpr int kActAppended = 4;
constexpr int kActInserted = 5;
constexpr int kActDeleted = 6;
constexpr int kActProperty = 7;
constexpr int kActMerged = 8;
constexpr int kActSplit = 9;
constexpr int kActAllColumnsDeleted = 10;

inline std::string Utf8(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

}  // namespace lumide::contents::gridctse
