// Cuts a trace text into debugger lines. A chunk never ends between the
// two halves of a surrogate pair, so no line carries half a character.
#include "lumengine/comm/Cy_TraceLine.h"

#include "platform/debug/DebugOutput.h"

#include <string>

namespace lumrt {

void TraceDebug(const Cy_XString& text, int level)
{
    if (level != kTraceDebugLevel)
        return;
    const char16_t* units = text.GetString();
    const int32_t length = text.GetLength();
    int32_t at = 0;
    do {
        int32_t chunk = length - at < kTraceChunkLength ? length - at : kTraceChunkLength;
        if (chunk == kTraceChunkLength && units[at + chunk - 1] >= 0xD800 && units[at + chunk - 1] <= 0xDBFF)
            --chunk;
        std::u16string line(units + at, size_t(chunk));
        line += u'\n';
        plat::OutputDebugStringW(line.c_str());
        at += chunk;
    } while (at < length);
}

}  // namespace lumrt
