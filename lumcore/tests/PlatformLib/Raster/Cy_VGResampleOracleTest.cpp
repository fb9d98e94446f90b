// The box resampler's reductions beside Pillow's Image.reduce. The vectors
// (sources and reduced images) were written once by
// tests/tools/gen_resample_reduce_vectors.py and are read from the data
// folder; Pillow rounds its averages where the resampler truncates, so each
// byte may be one below, never further off.
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Reads reduction cases from a text file, runs each source through Cy_VGResampleBitmap and
// compares the result byte by byte with the stored image. ReadCases fills one ReduceCase per
// "case" line, and AppendHex decodes the pixel lines that follow into it.
struct ReduceCase {
    std::string name;
    int32_t sourceWidth = 0, sourceHeight = 0, width = 0, height = 0;
    std::vector<uint8_t> source, expected;
};

bool AppendHex(const std::string& hex, std::vector<uint8_t>& out)
{
    if (hex.size() % 2)
        return false;
    // Two digits make one byte, so "0aff" appends 10 and 255. Bytes are added to what is there, so
    // an image may span several lines.
    for (size_t i = 0; i < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return true;
}

std::vector<ReduceCase> ReadCases(const std::string& path)
{
    std::vector<ReduceCase> cases;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        if (tag == "case") {
            ReduceCase c;
            fields >> c.name >> c.sourceWidth >> c.sourceHeight >> c.width >> c.height;
            cases.push_back(c);
            continue;
        }
        std::string hex;
        fields >> hex;
        // Tag "s" feeds the source and other tags the expected image. Pixel data before the first
        // case, or an odd digit count, discards the whole list.
        if (cases.empty() || !AppendHex(hex, tag == "s" ? cases.back().source : cases.back().expected))
            return {};
    }
    return cases;
}

}  // namespace

TEST(ResampleOracle, ReductionsMatchPillowWithinOne)
{
    const std::vector<ReduceCase> cases = ReadCases(std::string(LUM_RESAMPLE_TEST_DATA));
    // An unopened file yields an empty list, and without this count the loop would pass having
    // compared nothing.
    ASSERT_EQ(cases.size(), 9u) << "vectors missing or unreadable: " << LUM_RESAMPLE_TEST_DATA;
    for (const ReduceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The sizes are checked first because the resampler gets a bare pointer and the loops
        // below index without bounds checks.
        ASSERT_EQ(c.source.size(), size_t(c.sourceWidth) * c.sourceHeight * 4);
        ASSERT_EQ(c.expected.size(), size_t(c.width) * c.height * 4);
        auto reduced = Cy_VGResampleBitmap(c.source.data(), c.sourceWidth, c.sourceHeight, c.sourceWidth * 4,
                                           c.width, c.height);
        ASSERT_NE(reduced, nullptr);
        ASSERT_EQ(reduced->width, c.width);
        ASSERT_EQ(reduced->height, c.height);
        int mismatches = 0;
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width * 4; ++x) {
                // Our rows are stepped by rowLength, which may include padding, while the expected
                // rows are packed at width * 4.
                const int ours = reduced->pixels[y * reduced->rowLength + x];
                const int theirs = c.expected[size_t(y) * c.width * 4 + x];
                // For an expected 128, both 128 and 127 pass, but 129 and 126 do not. Every
                // mismatch is counted, though only the first five are printed.
                if ((ours != theirs && ours != theirs - 1) && ++mismatches <= 5)
                    ADD_FAILURE() << "pixel " << x / 4 << "," << y << " byte " << x % 4 << ": " << ours
                                  << ", Pillow " << theirs;
            }
        EXPECT_EQ(mismatches, 0);
    }
}
