// The theme packer as the tests and the benchmark name it: the library's own
// (CJThemeWriter.h), entries from files or from bytes in memory.
#pragma once

#include "lumcore/PlatformLib/Style/Theme/CJThemeWriter.h"

#include <string>
#include <utility>
#include <vector>

namespace themetest {

using Entry = CJThemePackEntry;

// The package bytes; an entry that cannot be written (an empty path) leaves
// the result empty, as the packer then saves nothing.
inline CJThemeFile Pack(std::vector<Entry> entries) { return CJThemePack(std::move(entries)); }

inline std::string Bytes(const CJThemeFile& file)
{
    return std::string(reinterpret_cast<const char*>(file.GetData().GetData()), size_t(file.GetLength()));
}

} // namespace themetest
