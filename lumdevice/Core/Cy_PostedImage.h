// The image a mobile host hands a device object with a completion (the
// camera's capture, the picker's pick, a received contact's photo): a byte
// block value (never an address) and the number of its bytes to decode,
// turned into an image object for the event info.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// The image decoded from the first length bytes of bytes, a BLOB value;
// null when bytes is no BLOB, length is 0 or more than it holds, or the
// bytes do not decode. With pixelBudget, also null when the decoded
// frames' pixel bytes pass *pixelBudget, which a decoded image's pixels
// are taken from: one message's pictures share one budget.
Cy_ImagePtr CyDecodePostedImage(const Cy_Variant& bytes, int32_t length, int64_t* pixelBudget = nullptr);
