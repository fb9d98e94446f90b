// Speed of the number helpers beside the standard library doing the same
// job in the same run: shortest digits against std::to_chars, scanning
// against strtod.
#include "lumbase/text/Cy_Dtoa.h"
#include "lumbase/text/Cy_NumberScan.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Times two ways of writing doubles as digits and two ways of reading them back, each over kCount
// prepared inputs. The inputs are built once, on first use, from fixed seeds and kept in
// function-local statics, so both sides of a comparison work on the same values. Each benchmark
// fetches its inputs before its timed loop, which keeps their construction out of the figures.
constexpr size_t kCount = 4096;

// Finite doubles from random bit patterns: every exponent equally likely.
const std::vector<double>& RandomBitDoubles()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(42);
        std::vector<double> out;
        while (out.size() < kCount) {
            const uint64_t bits = random();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            // Patterns with all exponent bits set are infinities or NaNs and are drawn again,
            // about 1 in 2048, so the loop runs until kCount finite values are kept.
            if (std::isfinite(value))
                out.push_back(value);
        }
        return out;
    }();
    return values;
}

// Values of the kind forms hold: a few significant digits, modest exponents.
const std::vector<double>& ShortDecimals()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(7);
        std::uniform_int_distribution<int> mantissa(1, 9999999);
        std::uniform_int_distribution<int> exponent(-6, 6);
        std::vector<double> out;
        for (size_t i = 0; i < kCount; ++i)
            out.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        return out;
    }();
    return values;
}

const std::vector<std::string>& RandomTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        char buffer[64];
        // to_chars writes no terminator, so it is given an end one short of the buffer to leave
        // room for the zero that strtod and c_str users rely on.
        for (double value : RandomBitDoubles()) {
            *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
            out.emplace_back(buffer);
        }
        return out;
    }();
    return texts;
}

// The input set is a template argument, so one body serves both sets and the choice costs nothing
// inside the loop.
template <const std::vector<double>& (*Values)()>
void CyDtoa(benchmark::State& state)
{
    const auto& values = Values();
    size_t i = 0;
    for (auto _ : state) {
        int decpt;
        int sign;
        // The index wraps: after 4095 comes 0 again, however many iterations the library asks for.
        char* digits = cy_dtoa(values[i++ % kCount], 0, &decpt, &sign);
        benchmark::DoNotOptimize(digits);
        // Each result is released in its own iteration, so the release is part of the measured
        // time; ToChars writes to a stack buffer and has no such step.
        cy_freedtoa(digits);
    }
}

template <const std::vector<double>& (*Values)()>
void ToChars(benchmark::State& state)
{
    const auto& values = Values();
    size_t i = 0;
    char buffer[64];
    for (auto _ : state) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, values[i++ % kCount],
                                    std::chars_format::scientific);
        // Both the end pointer and the buffer are marked as used, or the compiler could drop the
        // writes being timed.
        benchmark::DoNotOptimize(result.ptr);
        benchmark::DoNotOptimize(buffer);
    }
}

void CyScanDoubleBench(benchmark::State& state)
{
    const auto& texts = RandomTexts();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CyScanDouble(texts[i++ % kCount].c_str(), nullptr));
}

void Strtod(benchmark::State& state)
{
    const auto& texts = RandomTexts();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtod(texts[i++ % kCount].c_str(), nullptr));
}

}  // namespace

// The part after the slash names the input set, so rows with the same ending are the ones to
// compare.
BENCHMARK(CyDtoa<RandomBitDoubles>)->Name("cy_dtoa/random_bits");
BENCHMARK(ToChars<RandomBitDoubles>)->Name("to_chars/random_bits");
BENCHMARK(CyDtoa<ShortDecimals>)->Name("cy_dtoa/short_decimals");
BENCHMARK(ToChars<ShortDecimals>)->Name("to_chars/short_decimals");
BENCHMARK(CyScanDoubleBench)->Name("CyScanDouble/random_bits");
BENCHMARK(Strtod)->Name("strtod/random_bits");
