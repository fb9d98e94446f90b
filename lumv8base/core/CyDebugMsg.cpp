// Debugger output through the platform's debug sink.
#include "lumv8base/core/CyDebugMsg.h"

#include "lumv8base/text/Cy_XString.h"
#include "platform/debug/DebugOutput.h"

#include <cstdarg>

namespace lumrt {

void CyDebugMsg(const char16_t* format, ...)
{
    Cy_XString text;
    va_list args;
    va_start(args, format);
    const int formatted = text.FormatV(format, args);
    va_end(args);
    if (formatted > 0)
        plat::OutputDebugStringW(text.GetString());
}

}  // namespace lumrt
