// The CVS adaptor's pictures as PNG bytes (made by make_pictures.py).
#pragma once

#include <cstddef>

namespace lumcvs {

extern const unsigned char kStatusIconsPng[];
extern const size_t kStatusIconsPngSize;
extern const unsigned char kToolBarIconsPng[];
extern const size_t kToolBarIconsPngSize;

}  // namespace lumcvs
