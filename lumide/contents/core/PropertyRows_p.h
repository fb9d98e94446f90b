// The property-row numbers the contents models read: the design editor's
// row types and the flag bits of a row.
#pragma once

#include <cstdint>

namespace lumide::contents::rows {

inline constexpr int kColumnType = 38;         // names a column of the bound dataset
inline constexpr int kInnerDatasetType = 107;  // the component's embedded dataset
inline constexpr int kNotInNormalView = 37;
inline constexpr uint32_t kStyleFlag = 0x08;
inline constexpr uint32_t kReadOnlyFlag = 0x40;
inline constexpr uint32_t kHiddenFlags = 0x20 | 0x80 | 0x1000 | 0x10000000;

}  // namespace lumide::contents::rows
