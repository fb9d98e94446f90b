// Cache levels: how long a loaded resource may be kept and served again,
// as a service or a request names it in words ("static", "session", ...).
// The resource managers share items by URL at the levels static and
// session; the cache database decides per level what it stores and serves.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

enum CY_CACHELEVEL : int32_t {
    CY_CACHELEVEL_NONE = 0,
    CY_CACHELEVEL_STATIC = 2,
    CY_CACHELEVEL_SESSION = 3,
    CY_CACHELEVEL_DYNAMIC = 4,
};

// "static" 2, "session" 3, "dynamic" 4, "none" 0, in any case. The empty
// text is dynamic (nothing said: always load anew); any other word is
// session, the level an application gets when it names none it knows.
CY_CACHELEVEL GetCacheLevel(const Cy_XString& text);
// "static", "session", "dynamic"; 0 and every other number "none".
Cy_XString GetCacheLevel(CY_CACHELEVEL level);
