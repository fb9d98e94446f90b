// The cache-level words and their numbers.
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

CY_CACHELEVEL GetCacheLevel(const Cy_XString& text)
{
    if (text.IsEmpty())
        return CY_CACHELEVEL_DYNAMIC;
    if (text.CompareNoCase("static") == 0)
        return CY_CACHELEVEL_STATIC;
    if (text.CompareNoCase("session") == 0)
        return CY_CACHELEVEL_SESSION;
    if (text.CompareNoCase("dynamic") == 0)
        return CY_CACHELEVEL_DYNAMIC;
    if (text.CompareNoCase("none") == 0)
        return CY_CACHELEVEL_NONE;
    return CY_CACHELEVEL_SESSION;
}

Cy_XString GetCacheLevel(CY_CACHELEVEL level)
{
    switch (level) {
    case CY_CACHELEVEL_STATIC:
        return Cy_XString("static");
    case CY_CACHELEVEL_SESSION:
        return Cy_XString("session");
    case CY_CACHELEVEL_DYNAMIC:
        return Cy_XString("dynamic");
    default:
        return Cy_XString("none");
    }
}
