// The checks the fuzz targets of the HTTP client state their laws with: a
// broken law aborts, so the fuzzer keeps the input that broke it.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdlib>

namespace lumfuzz {

inline void Check(bool law)
{
    if (!law)
        std::abort();
}

// Whether a header text holds none of CR, LF and NUL.
inline bool Clean(const Cy_XString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetString()[i];
        if (c == '\r' || c == '\n' || c == '\0')
            return false;
    }
    return true;
}

}  // namespace lumfuzz
