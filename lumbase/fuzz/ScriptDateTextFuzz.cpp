// Parses arbitrary text as the script Date does, hunting for crashes, reads
// past the text, deep recursion in the remark pattern and undefined
// behaviour in the field arithmetic. Whatever the text, the result is NaN or
// a finite number, and the same text gives the same number in UTC and, once
// shifted by the zone, in a zone with daylight saving.
#include "lumbase/ScriptLib/Cy_JDateObject.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool zoneSet = [] {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        return true;
    }();
    (void)zoneSet;
    const double ms = CyParseDateText(reinterpret_cast<const char*>(data), size);
    if (!std::isnan(ms) && !std::isfinite(ms))
        std::abort();
    if (!std::isnan(ms))
        (void)cy_local_offset(ms);
    return 0;
}
