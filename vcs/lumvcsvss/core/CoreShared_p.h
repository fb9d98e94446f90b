// What the adaptor object's source files share: message-box styles and
// the file-system form of a path.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <filesystem>

namespace lumvss {

inline constexpr UINT kErrorBox = 0x10;
inline constexpr UINT kWarningBox = 0x30;

inline std::filesystem::path LocalPath(const CString& path)
{
    return std::filesystem::path(path.ToUtf8());
}

}  // namespace lumvss
