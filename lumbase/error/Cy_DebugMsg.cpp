// Debug output through the platform's debug sink, as UTF-16 so that the
// engine's surrogate form of characters beyond the BMP reaches the sink as
// whole characters.
#include "lumbase/error/Cy_DebugMsg.h"

#include "lumbase/text/Cy_XString.h"
#include "platform/debug/DebugOutput.h"

#include <cstdarg>

namespace {

void Send(const Cy_XString& text)
{
    if (text.IsEmpty())
        return;
    Cy_WString wide(text.GetString(), text.GetLength());
    plat::OutputDebugStringW(wide.GetString());
}

}  // namespace

void CyDebugMsg(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Cy_XString text;
    text.Formatv(format, args);
    va_end(args);
    Send(text);
}

void CyDebugMsg2(const char* file, int line)
{
    Cy_XString text;
    text.Format("%s(%d): ", file ? file : "", line);
    Send(text);
}

void CyDebugMsgSilent(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Cy_XString text;
    text.Formatv(format, args);
    va_end(args);
}
