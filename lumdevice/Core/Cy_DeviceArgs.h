// The argument checks the device classes' request methods share: a script
// argument that must be a 32-bit integer within bounds (intervals, option
// numbers, positions) and one that must be a single word once its outer
// blanks are trimmed (file names, host names).
//
// Only a value the script holds as an integer counts as one: a double
// (2.0 among them), a text or a boolean does not. References are followed.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// The bounds of a request's repeat or report interval, in milliseconds.
enum : int32_t {
    CY_DEVICE_MIN_INTERVAL = 200,
    CY_DEVICE_MAX_INTERVAL = 86400000,
};

namespace cy_device_args {

// Whether args[index] (of argc) is an integer from low to high inclusive;
// its value into out when it is.
bool IntIn(const Cy_Variant* args, int argc, int index, int32_t low, int32_t high, int32_t& out);

// The same for an interval from CY_DEVICE_MIN_INTERVAL to
// CY_DEVICE_MAX_INTERVAL.
inline bool Interval(const Cy_Variant* args, int argc, int index, int32_t& out)
{
    return IntIn(args, argc, index, CY_DEVICE_MIN_INTERVAL, CY_DEVICE_MAX_INTERVAL, out);
}

// Whether args[index] (of argc) is a text that, without its leading and
// trailing blanks (spaces, tabs, line breaks), is not empty and holds no
// blank; the trimmed word into word when it is.
bool Word(const Cy_Variant* args, int argc, int index, Cy_XString& word);

}  // namespace cy_device_args
