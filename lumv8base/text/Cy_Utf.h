// UTF-8 and UTF-16 conversion of the runtime's texts.
//
// Both directions replace what is malformed (a lone surrogate, a broken or
// overlong UTF-8 sequence) by U+FFFD rather than failing: text reaches the
// runtime from files and the network and is shown, never rejected.
#pragma once

#include "lumv8base/LumV8BaseExport.h"

#include <cstdint>

namespace lumrt {

// Converts length bytes of UTF-8 into out, which has room for at least
// length units; returns the units written (no zero is added).
LUMV8BASE_API int32_t CyUtf8ToUtf16(const char* text, int32_t length, char16_t* out);

// Converts length units of UTF-16 into out (capacity bytes, a zero byte
// written when room is left); returns the bytes the whole text needs, so a
// result at or past capacity means the output was cut.
LUMV8BASE_API int32_t CyUtf16ToUtf8(const char16_t* text, int32_t length, char* out, int32_t capacity);

}  // namespace lumrt
