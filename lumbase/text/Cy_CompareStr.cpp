// The null-equals-empty comparisons of Cy_CompareStr.h.
#include "lumbase/text/Cy_CompareStr.h"

#include <cstring>
#include <strings.h>

namespace {

// 0 when both are empty, the sign of the order when only one is; 2 when
// both hold text and the caller must compare them.
int CompareEmptiness(const char* a, const char* b)
{
    bool aEmpty = !a || !*a;
    bool bEmpty = !b || !*b;
    if (aEmpty && bEmpty)
        return 0;
    if (aEmpty)
        return -1;
    if (bEmpty)
        return 1;
    return 2;
}

} // namespace

int CompareStr(const char* a, const char* b)
{
    int order = CompareEmptiness(a, b);
    return order != 2 ? order : std::strcmp(a, b);
}

int CompareStrNoCase(const char* a, const char* b)
{
    int order = CompareEmptiness(a, b);
    return order != 2 ? order : strcasecmp(a, b);
}
