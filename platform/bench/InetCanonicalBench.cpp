// What canonicalising URLs costs, beside Python's urllib.parse.quote over
// the same list: 100,000 URLs made from a fixed seed (mixed-case schemes
// and hosts, ports, paths with blanks, letters beyond ASCII, escapes
// already there, "." and ".." segments, queries and fragments with
// blanks), written to a file both sides read.
//
//   inet       InternetCanonicalizeUrlW over every URL, the way the
//              components call it: a buffer one unit longer than the URL,
//              and once more with the size asked for when that is short
//   quote      urllib.parse.quote over every URL, in a child
//              /usr/bin/python3 (bench/url_quote_side.py), timed inside it
//
// quote escapes and nothing more, so it does less than the canonicaliser;
// it is the yardstick of "escaping a URL list" in a common tool. The
// sides alternate, round by round. After the first round the
// canonicaliser's output is checked URL by URL against the tests' oracle
// (urllib.parse, bench/url_quote_side.py check) before anything is
// printed. Printed are the min and median milliseconds per side and the
// URLs per second at the median.
//
//   platform_inet_bench [rounds]      (5 by default)
#include "Cy_BenchKit.h"
#include "platform/codepage/CodePage.h"
#include "platform/inet/Inet.h"
#include "platform/inet/InetText.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

constexpr int kUrls = 100000;
constexpr const char* kPython = "/usr/bin/python3";

// --- the list ----------------------------------------------------------------

// A small fixed-seed generator, so every run times the same list.
struct Random {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    uint32_t Next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    template <class T, size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[Next() % N];
    }
};

// One URL in UTF-8, inside what the oracle judges: a scheme and a host, no
// empty segment, no lone "%", no blank at either end.
std::string MakeUrl(Random& random)
{
    static const char* const kSchemes[] = {"http", "HTTP", "https", "Https"};
    static const char* const kHosts[] = {"www.Example.com", "APP.example.org", "127.0.0.1", "intranet", "Help.Local"};
    static const char* const kSegments[] = {"index.html", "a b", "caf\xC3\xA9", "\xE4\xB8\xAD\xE6\x96\x87", ".",
                                            "..", "docs", "x%20y", "q\"<>", "v1.2", "Training Clip.ogg", "{id}"};
    static const char* const kQueries[] = {"", "", "?q=a b", "?x=1&y=/./z", "?s=caf\xC3\xA9"};
    static const char* const kFragments[] = {"", "", "#top", "#part two"};
    std::string url = random.Pick(kSchemes);
    url += "://";
    url += random.Pick(kHosts);
    if (random.Next() % 4 == 0) {
        url += ':';
        url += std::to_string(8000 + random.Next() % 1000);
    }
    const int segments = 1 + random.Next() % 6;
    for (int s = 0; s < segments; ++s) {
        url += '/';
        url += random.Pick(kSegments);
    }
    url += random.Pick(kQueries);
    url += random.Pick(kFragments);
    return url;
}

std::u16string Utf16(const std::string& utf8)
{
    const int size = static_cast<int>(utf8.size());
    std::u16string out(plat::MultiByteToWideChar(plat::CP_UTF8, utf8.data(), size, nullptr, 0), u'\0');
    plat::MultiByteToWideChar(plat::CP_UTF8, utf8.data(), size, out.data(), static_cast<int>(out.size()));
    return out;
}

// --- the two sides -----------------------------------------------------------

// Canonicalises every URL as the components do; the results, in order.
std::vector<std::u16string> CanonicaliseAll(const std::vector<std::u16string>& urls)
{
    std::vector<std::u16string> results(urls.size());
    std::u16string buffer;
    for (size_t i = 0; i < urls.size(); ++i) {
        buffer.resize(urls[i].size() + 1);
        uint32_t length = static_cast<uint32_t>(buffer.size());
        if (!InternetCanonicalizeUrlW(urls[i].c_str(), buffer.data(), &length, ICU_BROWSER_MODE)) {
            buffer.resize(length + 1);
            length = static_cast<uint32_t>(buffer.size());
            if (!InternetCanonicalizeUrlW(urls[i].c_str(), buffer.data(), &length, ICU_BROWSER_MODE))
                Fail("canonicalising", static_cast<int>(i));
        }
        results[i].assign(buffer.data(), length);
    }
    return results;
}

// Runs the system Python on the bench's script; its stdout, or Fail.
std::string RunPython(const std::vector<std::string>& args)
{
    std::vector<std::string> argv = {kPython, LUM_INET_BENCH_SCRIPT};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& arg : argv)
        raw.push_back(arg.data());
    raw.push_back(nullptr);
    char name[] = "/tmp/luminetbenchXXXXXX";
    const int out = mkstemp(name);
    if (out < 0)
        Fail("a temporary file");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    pid_t pid = -1;
    int status = -1;
    const bool ran = posix_spawn(&pid, kPython, &actions, nullptr, raw.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out);
    std::ifstream in(name);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(name);
    if (!ran) {
        std::fprintf(stderr, "%s %s: %s\n", kPython, args.empty() ? "" : args[0].c_str(), text.c_str());
        Fail("the Python side (urllib.parse in /usr/bin/python3)");
    }
    return text;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines)
        out << line << '\n';
    if (!out)
        Fail("writing the URL list");
}

void Print(const char* side, const Samples& samples)
{
    std::printf("%-8s min %9.2f ms  median %9.2f ms  %12.0f URLs/s\n", side, samples.Min(), samples.Median(),
                kUrls / (samples.Median() / 1000.0));
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const fs::path folder = fs::temp_directory_path() / ("luminetbench-" + std::to_string(::getpid()));
    fs::create_directories(folder);

    Random random;
    std::vector<std::string> lines;
    std::vector<std::u16string> urls;
    for (int i = 0; i < kUrls; ++i) {
        lines.push_back(MakeUrl(random));
        urls.push_back(Utf16(lines.back()));
    }
    const fs::path list = folder / "urls";
    WriteLines(list, lines);

    Samples inet, quote;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::u16string> results;
        inet.values.push_back(Millis([&] { results = CanonicaliseAll(urls); }));
        if (round == 0) {
            std::vector<std::string> written;
            for (const std::u16string& result : results)
                written.push_back(plat::Utf8FromUtf16(result));
            WriteLines(folder / "canonical", written);
            const std::string verdict = RunPython({"check", list.string(), (folder / "canonical").string()});
            if (verdict != "ok\n") {
                std::fprintf(stderr, "%s", verdict.c_str());
                Fail("the canonical forms against urllib.parse");
            }
        }
        std::istringstream seconds(RunPython({"time", list.string(), "1"}));
        double value = 0;
        if (!(seconds >> value))
            Fail("the Python side's time");
        quote.values.push_back(value * 1000.0);
    }
    fs::remove_all(folder);

    std::printf("%d URLs, %d rounds; canonical forms checked against urllib.parse\n", kUrls, rounds);
    Print("inet", inet);
    Print("quote", quote);
    std::printf("inet / quote at the median: %.2f\n", inet.Median() / quote.Median());
    return 0;
}
