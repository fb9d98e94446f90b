// What the script benches measure with: the process's processor time, the
// minimum and median of a row of times, a result code as text, and the
// instructions of one counted run taken from callgrind. Shared by the
// interpreter bench and the form-script bench, so both count the same way.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

inline double BenchCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct BenchFigures {
    bool valid = false;
    double min = 0;
    double median = 0;
};

inline BenchFigures BenchSummarise(std::vector<double> values)
{
    BenchFigures figures;
    if (values.empty())
        return figures;
    std::sort(values.begin(), values.end());
    figures.valid = true;
    figures.min = values.front();
    const size_t half = values.size() / 2;
    figures.median = values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
    return figures;
}

inline std::string BenchHexCode(int32_t code)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", uint32_t(code));
    return buffer;
}

// A `--count=RUNNER:PROGRAM:PLACE` request taken apart; ok is false when it
// does not have the three parts.
struct BenchCountRequest {
    bool ok = false;
    std::string runner;
    std::string program;
    bool inFunction = false;
};

inline BenchCountRequest BenchParseCountRequest(const std::string& request)
{
    BenchCountRequest parts;
    const size_t first = request.find(':');
    const size_t second = first == std::string::npos ? first : request.find(':', first + 1);
    if (second == std::string::npos)
        return parts;
    parts.ok = true;
    parts.runner = request.substr(0, first);
    parts.program = request.substr(first + 1, second - first - 1);
    parts.inFunction = request.substr(second + 1) == "function";
    return parts;
}

// Runs `self --count=request` under callgrind (instrumentation switched on
// by the counted run itself) and reads the total from callgrind's output.
inline bool BenchCountInstructions(const char* self, const std::string& request, double& instructions)
{
    char pattern[] = "/tmp/lumbench-cg-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0)
        return false;
    close(fd);
    const std::string command = std::string("valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=") +
                                pattern + " " + self + " --count=" + request + " >/dev/null 2>&1";
    const bool ran = std::system(command.c_str()) == 0;
    std::ifstream in(pattern);
    bool ok = false;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
            instructions = std::strtod(line.c_str() + line.find(':') + 1, nullptr);
            ok = true;
        }
    unlink(pattern);
    return ran && ok;
}
