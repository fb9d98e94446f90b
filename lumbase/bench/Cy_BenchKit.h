// What the component libraries' benches share: a failed check that ends
// the run (naming the item it was about, when there is one), the
// milliseconds a step takes, and the samples of one side with their min
// and median. Every bench sees this folder (lum_bench).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace cy_bench {

[[noreturn]] inline void Fail(const char* what, int index = -1)
{
    if (index >= 0)
        std::fprintf(stderr, "check failed: %s (item %d)\n", what, index);
    else
        std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

template <class F>
double Millis(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Samples {
    std::vector<double> values;
    double Min() const { return *std::min_element(values.begin(), values.end()); }
    double Median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

}  // namespace cy_bench
