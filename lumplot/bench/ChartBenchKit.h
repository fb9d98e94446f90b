// What the chart's benches share: the benches' common kit (a failed check
// that ends the run, the milliseconds a step takes, the samples of one side
// with their min and median) under the chart benches' own names.
#pragma once

#include "Cy_BenchKit.h"

namespace chart_bench {

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

}  // namespace chart_bench
