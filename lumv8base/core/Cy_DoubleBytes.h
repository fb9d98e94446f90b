// A double as the 8 bytes other programs of the system exchange: the low
// 32-bit half of its IEEE pattern first, each half big-endian.
#pragma once

#include "lumv8base/LumV8BaseExport.h"

#include <cstdint>

namespace lumrt {

LUMV8BASE_API void cy_dtobyte(double value, uint8_t out[8]);
LUMV8BASE_API double cy_bytetod(const uint8_t in[8]);

}  // namespace lumrt
