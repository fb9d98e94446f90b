// Placeholder until the bench lands.
#include <benchmark/benchmark.h>
