// The root names of the IDE's clipboard documents and the longest
// clipboard text read, shared by the form designer (which writes and
// pastes both) and the global dataset view (which writes dataset
// documents and pastes datasets from either).
#pragma once

#include <cstddef>

namespace lumide::clipboard {

inline constexpr const char* kFormClipboardRoot = "QdFormClipBoard";
inline constexpr const char* kDatasetClipboardRoot = "QdDatasetClipBoard";
// The longest clipboard text read, in UTF-16 units.
inline constexpr size_t kMaxClipboardUnits = size_t(32) << 20;

}  // namespace lumide::clipboard
