// SetDistribute: the interval question of a distribution without its
// window: the caption by direction, the starting text (the caller's
// interval cut to an integer, 0 without one) and the typed text read back
// (a text that is no decimal integer reads as 0).
#pragma once

#include <string>

namespace lumide::dialogs {

class SetDistribute {
public:
    static constexpr int kLowest = -1000;
    static constexpr int kHighest = 1000;

    static std::string Caption(bool horizontal) { return horizontal ? "Horizontal" : "Vertical"; }
    static int StartValue(const double* interval);
    static std::string StartText(const double* interval) { return std::to_string(StartValue(interval)); }
    static int ReadInterval(const std::string& text);
};

}  // namespace lumide::dialogs
