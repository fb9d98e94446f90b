// Debugger output of the runtime: a formatted text to the platform's
// debug sink (standard error unless a sink is installed).
#pragma once

#include "lumv8base/LumV8BaseExport.h"

namespace lumrt {

// Formats as Cy_XString::Format does and sends the text, in UTF-8, to the
// debug sink as one message (no line break is added).
LUMV8BASE_API void CyDebugMsg(const char16_t* format, ...);

}  // namespace lumrt
