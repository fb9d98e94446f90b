// The interval question's rules (SetDistribute.h).
#include "lumide/dialogs/small/model/SetDistribute.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace lumide::dialogs {

int SetDistribute::StartValue(const double* interval)
{
    if (interval == nullptr || !std::isfinite(*interval))
        return 0;
    // Cut towards zero; a value past the int range would not convert.
    const double cut = std::trunc(*interval);
    return cut >= double(INT_MAX) ? INT_MAX : cut <= double(INT_MIN) ? INT_MIN : int(cut);
}

int SetDistribute::ReadInterval(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin)
        return 0;
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
}

}  // namespace lumide::dialogs
