// Speed of the engine's counted strings beside std::string doing the same
// work in the same run: building by appends, copying, searching, character
// walks and number text.
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

namespace {

const char* const kWord = "field";

void XStringAppend(benchmark::State& state)
{
    for (auto _ : state) {
        Cy_XString s;
        for (int i = 0; i < state.range(0); ++i)
            s += kWord;
        benchmark::DoNotOptimize(s.GetString());
    }
}

void StdStringAppend(benchmark::State& state)
{
    for (auto _ : state) {
        std::string s;
        for (int i = 0; i < state.range(0); ++i)
            s += kWord;
        benchmark::DoNotOptimize(s.data());
    }
}

// Copies of a long text: one locked increment against a byte copy.
void XStringCopy(benchmark::State& state)
{
    Cy_XString source(std::string(size_t(state.range(0)), 'x').c_str());
    for (auto _ : state) {
        Cy_XString copy = source;
        benchmark::DoNotOptimize(copy.GetString());
    }
}

void StdStringCopy(benchmark::State& state)
{
    std::string source(size_t(state.range(0)), 'x');
    for (auto _ : state) {
        std::string copy = source;
        benchmark::DoNotOptimize(copy.data());
    }
}

void XStringFind(benchmark::State& state)
{
    Cy_XString s((std::string(4000, 'a') + "needle").c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(s.Find("needle", 0));
}

void StdStringFind(benchmark::State& state)
{
    std::string s = std::string(4000, 'a') + "needle";
    for (auto _ : state)
        benchmark::DoNotOptimize(s.find("needle"));
}

// Character access on Hangul text, the walk every W member makes.
void XStringCharacterWalk(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "\xEA\xB0\x80";
    Cy_XString s(text.c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(s.MidW(100, 50).GetLength());
}

// Every position of a 40,000-character text read forwards, then backwards
// (range 0: ASCII, 1: with two- and three-byte characters), beside the
// same loops over its UTF-16 form. Each lookup starts where the last ended.
std::string PositionText(bool mixed)
{
    std::string text;
    for (int i = 0; i < 4000; ++i)
        text += mixed ? "abc\xC3\xA9" "fghi\xE2\x82\xAC," : "abcdefghi,";
    return text;
}

void XStringPositionLoop(benchmark::State& state)
{
    const Cy_XString s(PositionText(state.range(0) != 0).c_str());
    for (auto _ : state) {
        int64_t sum = 0;
        for (int j = 0; j < s.GetLengthW(); ++j)
            sum += s.GetAtW(j);
        for (int j = s.GetLengthW() - 1; j >= 0; --j)
            sum += s.GetAtW(j);
        benchmark::DoNotOptimize(sum);
    }
}

void U16StringPositionLoop(benchmark::State& state)
{
    const std::string text = PositionText(state.range(0) != 0);
    std::u16string s(text.size(), u'\0');
    s.resize(size_t(CyToWChars(s.data(), text.data(), int(text.size()))));
    for (auto _ : state) {
        int64_t sum = 0;
        for (size_t j = 0; j < s.size(); ++j)
            sum += s[j];
        for (size_t j = s.size(); j-- > 0;)
            sum += s[j];
        benchmark::DoNotOptimize(sum);
    }
}

void XStringDoubleText(benchmark::State& state)
{
    double v = 1234.5678;
    for (auto _ : state) {
        Cy_XString s;
        s.Set(v, nullptr);
        benchmark::DoNotOptimize(s.GetString());
        v += 0.001;
    }
}

void SnprintfDoubleText(benchmark::State& state)
{
    double v = 1234.5678;
    for (auto _ : state) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", v);
        std::string s(text);
        benchmark::DoNotOptimize(s.data());
        v += 0.001;
    }
}

}  // namespace

BENCHMARK(XStringAppend)->Arg(16)->Arg(1024);
BENCHMARK(StdStringAppend)->Arg(16)->Arg(1024);
BENCHMARK(XStringCopy)->Arg(16)->Arg(4096);
BENCHMARK(StdStringCopy)->Arg(16)->Arg(4096);
BENCHMARK(XStringFind);
BENCHMARK(StdStringFind);
BENCHMARK(XStringCharacterWalk);
BENCHMARK(XStringPositionLoop)->Arg(0)->Arg(1);
BENCHMARK(U16StringPositionLoop)->Arg(0)->Arg(1);
BENCHMARK(XStringDoubleText);
BENCHMARK(SnprintfDoubleText);
