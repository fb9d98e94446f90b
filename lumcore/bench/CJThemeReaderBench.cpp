// Theme package extraction on a 50 MB package (310 files of mixed text and
// noise, about half compressible), beside the floor for the same work:
// zlib's inflate alone over every item's stored bytes into memory, with no
// lookups and no files. Rounds interleave floor and engine; the best time of
// each counts. Printed: package MB, load time, extraction and floor MB/s of
// uncompressed output, and the ratio extraction / floor.
//
//   lumcore_theme_bench [rounds] [folder for the package and its extraction]
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include "../tests/PlatformLib/Style/Theme/ThemePackTestSupport_p.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFiles = 310;
constexpr size_t kFileSize = 256 * 1024;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "theme bench: %s\n", what);
    std::exit(1);
}

std::vector<themetest::Entry> MakeFiles(uint64_t& total)
{
    std::mt19937_64 random(11);
    std::vector<themetest::Entry> entries;
    total = 0;
    for (int i = 0; i < kFiles; ++i) {
        std::string bytes;
        bytes.reserve(kFileSize);
        while (bytes.size() < kFileSize) {
            // Lines of text, each followed by as many bytes of noise.
            std::string line = "selector-" + std::to_string(random() % 5000) + " { color: #" +
                               std::to_string(random() % 1000000) + "; border: 1px solid; }\n";
            bytes += line;
            for (size_t k = 0; k < line.size(); ++k)
                bytes += char(random());
        }
        bytes.resize(kFileSize);
        total += bytes.size();
        entries.push_back({"skin" + std::to_string(i % 8) + "\\images\\file" + std::to_string(i) + ".bin",
                           std::move(bytes), ""});
    }
    return entries;
}

// Inflates every stored item with zlib alone; the bytes produced.
uint64_t InflateFloor(const std::vector<CJThemeItem>& items, std::vector<unsigned char>& scratch)
{
    uint64_t produced = 0;
    for (const CJThemeItem& item : items) {
        uLongf length = uLongf(item.size);
        if (uncompress(scratch.data(), &length, item.data.GetData(), uLong(item.GetLength())) != Z_OK)
            Fail("floor inflate");
        produced += length;
    }
    return produced;
}

void Collect(const CJThemeItemGroup& group, std::vector<CJThemeItem>& items)
{
    for (int i = 0; i < group.GetGroupCount(); ++i)
        Collect(*group.GetGroup(i), items);
    for (int i = 0; i < group.GetItemCount(); ++i)
        items.push_back(*group.GetItem(i));
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string folder = argc > 2 ? argv[2] : "";
    if (folder.empty()) {
        char tmpl[] = "/tmp/themebench.XXXXXX";
        if (!mkdtemp(tmpl))
            Fail("no temporary folder");
        folder = tmpl;
    }
    const std::string package = folder + "/bench.jtheme";
    const std::string out = folder + "/out";

    uint64_t total = 0;
    std::vector<themetest::Entry> files = MakeFiles(total);
    CJThemeFile packed = themetest::Pack(files);
    if (packed.GetLength() == 0 || !packed.SaveFile(package.c_str()))
        Fail("cannot write the package");

    CJThemeReader reader;
    double loadBest = 1e9, extractBest = 1e9, floorBest = 1e9;
    std::vector<unsigned char> scratch(kFileSize);
    for (int round = 0; round < rounds; ++round) {
        double start = Now();
        if (!reader.Load(package.c_str()))
            Fail("load");
        loadBest = std::min(loadBest, Now() - start);

        std::vector<CJThemeItem> items;
        Collect(reader.GetRoot(), items);
        start = Now();
        if (InflateFloor(items, scratch) != total)
            Fail("floor output");
        floorBest = std::min(floorBest, Now() - start);

        CJThemeReader::DeleteDirectory(out.c_str());
        start = Now();
        if (!reader.ExtractFiles(out.c_str(), 0))
            Fail("extract");
        extractBest = std::min(extractBest, Now() - start);
    }
    CJThemeReader::DeleteDirectory(out.c_str());
    if (argc <= 2)
        CJThemeReader::DeleteDirectory(folder.c_str());

    const double mb = double(total) / 1e6;
    std::printf("package %.1f MB, %d files, %.1f MB uncompressed, best of %d rounds\n", packed.GetLength() / 1e6, kFiles,
                mb, rounds);
    std::printf("%-10s %10s %12s %12s %8s\n", "", "load s", "extract MB/s", "inflate MB/s", "ratio");
    std::printf("%-10s %10.3f %12.1f %12.1f %8.2f\n", "extract", loadBest, mb / extractBest, mb / floorBest,
                extractBest / floorBest);
    return 0;
}
