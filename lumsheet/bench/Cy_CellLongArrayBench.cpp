// The cost of the run-time size tables at 10^4, 10^5 and 10^6 records, one
// size per record (a grid's body rows), beside the floor: the same sizes
// as a std::vector<int32_t> prefix sum searched with std::upper_bound.
//
//   find     FindFromStart from record 0 to a random distance, and the
//            floor's upper_bound on the prefix sums
//   back     FindFromEnd from the last record
//   sum      SumSizes between two random records, and the floor's two
//            prefix reads
//   set      SetSize of a random record (no floor: the prefix vector would
//            rewrite everything after the record)
//
// Before any time counts the table and the floor are checked to give the
// same record for 1,000 distances. Shared mode over 10^6 records keeps one
// set: its stored values are printed as a counter.
#include "lumsheet/Format/Cy_CellLongArray.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

struct Fixture {
    Cy_CellLongArray table;
    std::vector<int64_t> prefix;  // prefix[i]: the sizes of records 0..i
    std::vector<int64_t> distances;

    explicit Fixture(int32_t records)
    {
        std::mt19937 random(11);
        std::uniform_int_distribution<int32_t> size(1, 40);
        table.InitFixedPerRecord(1, records, records, 0, 0);
        int64_t sum = 0;
        prefix.reserve(size_t(records));
        for (int32_t r = 0; r < records; ++r) {
            const int32_t s = size(random);
            table.SetSize(r, 0, s, false);
            prefix.push_back(sum += s);
        }
        std::uniform_int_distribution<int64_t> distance(1, sum);
        for (int i = 0; i < 4096; ++i)
            distances.push_back(distance(random));
        for (int i = 0; i < 1000; ++i) {
            const int64_t d = distances[size_t(i)];
            const int64_t floor = std::lower_bound(prefix.begin(), prefix.end(), d) - prefix.begin();
            if (table.FindFromStart(d, nullptr, nullptr, 0, -1, -1, -1, false) != floor) {
                std::fprintf(stderr, "table and floor disagree at %lld\n", static_cast<long long>(d));
                std::abort();
            }
        }
    }
};

Fixture& FixtureFor(int64_t records)
{
    static Fixture small(10000), medium(100000), large(1000000);
    return records <= 10000 ? small : records <= 100000 ? medium : large;
}

void BM_FindTable(benchmark::State& state)
{
    Fixture& f = FixtureFor(state.range(0));
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            f.table.FindFromStart(f.distances[i++ & 4095], nullptr, nullptr, 0, -1, -1, -1, false));
}

void BM_FindFloor(benchmark::State& state)
{
    Fixture& f = FixtureFor(state.range(0));
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::lower_bound(f.prefix.begin(), f.prefix.end(), f.distances[i++ & 4095]));
}

void BM_BackTable(benchmark::State& state)
{
    Fixture& f = FixtureFor(state.range(0));
    size_t i = 0;
    int32_t record = 0, entry = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.table.FindFromEnd(f.distances[i++ & 4095], &record, &entry, -1, 0, -1, -1, false));
}

void BM_SumTable(benchmark::State& state)
{
    Fixture& f = FixtureFor(state.range(0));
    const int32_t records = int32_t(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        const int32_t a = int32_t(f.distances[i & 4095] % records), b = int32_t(f.distances[(i + 1) & 4095] % records);
        ++i;
        benchmark::DoNotOptimize(f.table.SumSizes(std::min(a, b), std::max(a, b), 0, 0, false));
    }
}

void BM_SumFloor(benchmark::State& state)
{
    Fixture& f = FixtureFor(state.range(0));
    const int32_t records = int32_t(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        const int32_t a = int32_t(f.distances[i & 4095] % records), b = int32_t(f.distances[(i + 1) & 4095] % records);
        ++i;
        const int32_t lo = std::min(a, b), hi = std::max(a, b);
        benchmark::DoNotOptimize(f.prefix[size_t(hi)] - (lo ? f.prefix[size_t(lo - 1)] : 0));
    }
}

void BM_SetTable(benchmark::State& state)
{
    Fixture& f = FixtureFor(state.range(0));
    const int32_t records = int32_t(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        const int32_t r = int32_t(f.distances[i++ & 4095] % records);
        benchmark::DoNotOptimize(f.table.SetSize(r, 0, f.table.GetSize(r, 0, false), false));
    }
}

void BM_SharedMillion(benchmark::State& state)
{
    Cy_CellLongArray table;
    table.InitFixedShared(2, 1000000, 1000000, 24, 0);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(table.FindFromStart(int64_t(i++ % 48000000) + 1, nullptr, nullptr, 0, -1, -1, -1, false));
    state.counters["stored"] = double(table.GetValues().size());
}

}  // namespace

BENCHMARK(BM_FindTable)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_FindFloor)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_BackTable)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_SumTable)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_SumFloor)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_SetTable)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_SharedMillion);
