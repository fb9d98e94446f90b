// The engine's own trace line: level-4 texts go to the debugger output
// (the platform's debug sink) in chunks of at most 512 UTF-16 units, each
// ended by a line feed; other levels write nothing here.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

constexpr int kTraceDebugLevel = 4;
constexpr int kTraceChunkLength = 512;

LUMRT_API void TraceDebug(const Cy_XString& text, int level);

}  // namespace lumrt
