// The IDE's strings the process reports and the runtime's start show,
// registered in the application's string table once.
#pragma once

#include "platform/window/WinDef.h"

namespace lumide {

inline constexpr UINT kIdsGeneratePathEmpty = 16621;  // "Generate Path is empty! Please set up in Options Menu."

void RegisterReportStrings();

}  // namespace lumide
