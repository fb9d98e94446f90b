// The image a mobile host hands the camera or the image picker with a
// completion: a byte block value (never an address) and the number of its
// bytes to decode, turned into an image object for the event info.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// The image decoded from the first length bytes of bytes, a BLOB value;
// null when bytes is no BLOB, length is 0 or more than it holds, or the
// bytes do not decode.
Cy_ImagePtr CyDecodePostedImage(const Cy_Variant& bytes, int32_t length);
