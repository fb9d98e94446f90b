// The present's opaque row copy: every build against a byte-wise model
// over rows of 1 to 67 pixels (each tail of the eight- and 32-pixel steps,
// and of the streaming build's aligned blocks), at each pixel offset of a
// 32-byte block, with strides that leave gaps between the rows, guard
// bytes around every row that must stay as they were, and sources whose
// alpha byte is anything; then the chosen copy below and above the
// streaming size, rows end to end and apart.
#include "window/PixelRows_p.h"

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using plat::win::OpaqueRowsFn;

constexpr uint8_t kGuard = 0xA5;

// Each pixel's three colour bytes copied, its fourth byte 255.
void Model(uint8_t* to, size_t toStride, const uint8_t* from, size_t fromStride, size_t pixels, size_t rows)
{
    for (size_t y = 0; y < rows; ++y)
        for (size_t i = 0; i < pixels; ++i) {
            uint8_t* d = to + y * toStride + i * 4;
            const uint8_t* s = from + y * fromStride + i * 4;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = 255;
        }
}

// Pseudo-random bytes from a seed, cheap enough for images of megabytes.
std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t n)
{
    std::vector<uint8_t> bytes(n);
    uint64_t state = rng() | 1;
    for (uint8_t& b : bytes) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        b = uint8_t(state >> 24);
    }
    return bytes;
}

// One copy by fn and by the model into twin targets that start as guard
// bytes, 32-byte aligned plus offset pixels, with 32 guard bytes before
// and after.
void CheckCopy(OpaqueRowsFn fn, std::mt19937& rng, size_t pixels, size_t rows, size_t offset, size_t toGap,
               size_t fromGap)
{
    const size_t toStride = pixels * 4 + toGap, fromStride = pixels * 4 + fromGap;
    const std::vector<uint8_t> source = RandomBytes(rng, rows * fromStride + 8);
    const size_t span = 32 + offset * 4 + rows * toStride + 32;
    std::vector<uint8_t> gotImage(span + 32, kGuard), wantImage(span + 32, kGuard);
    const auto window = [&](std::vector<uint8_t>& image) {
        uint8_t* base = image.data();
        return base + ((32 - (reinterpret_cast<uintptr_t>(base) & 31)) & 31);
    };
    uint8_t* got = window(gotImage);
    uint8_t* want = window(wantImage);
    fn(got + 32 + offset * 4, toStride, source.data() + 4, fromStride, pixels, rows);
    Model(want + 32 + offset * 4, toStride, source.data() + 4, fromStride, pixels, rows);
    ASSERT_EQ(std::vector<uint8_t>(got, got + span), std::vector<uint8_t>(want, want + span))
        << pixels << " pixels, " << rows << " rows at offset " << offset << ", gaps " << toGap << " and " << fromGap;
}

}  // namespace

TEST(OpaqueRows, EveryBuildMatchesTheModel)
{
    struct Build {
        const char* name;
        OpaqueRowsFn fn;
    };
    std::vector<Build> builds = {{"plain", plat::win::OpaqueRowsPortable()}};
    if (plat::win::OpaqueRowsSSE2())
        builds.push_back({"128-bit", plat::win::OpaqueRowsSSE2()});
    if (plat::win::OpaqueRowsAVX2()) {
        builds.push_back({"256-bit", plat::win::OpaqueRowsAVX2()});
        builds.push_back({"256-bit streaming", plat::win::OpaqueRowsAVX2Streaming()});
    }
#if defined(__x86_64__)
    EXPECT_NE(plat::win::OpaqueRowsSSE2(), nullptr);
#endif
    std::mt19937 rng(61);
    for (const Build& b : builds) {
        SCOPED_TRACE(b.name);
        for (size_t pixels = 1; pixels <= 67; ++pixels)
            for (size_t offset = 0; offset < 8; ++offset) {
                const size_t rows = 1 + (pixels + offset) % 3;
                CheckCopy(b.fn, rng, pixels, rows, offset, 4 * (offset % 3), 4 * ((pixels + offset) % 4));
            }
        // A gap of whole pixels keeps every row on a pixel boundary; the
        // layer allows any stride, and a target off that boundary still
        // gets every byte right.
        CheckCopy(b.fn, rng, 45, 3, 1, 2, 3);
    }
}

// The entry point: below and above the size where it streams, rows that
// lie end to end (copied as one) and rows with a gap between them.
TEST(OpaqueRows, TheChosenCopyMatchesTheModelAtEverySize)
{
    struct Case {
        size_t pixels, rows, gap;
    };
    const size_t large = plat::win::kStreamingRowBytes;
    const Case cases[] = {{3, 1, 0},    {3, 5, 0},     {3, 5, 12}, {40, 5, 0}, {40, 5, 12}, {1024, 1, 0},
                          {1024, 5, 12},
                          // streamed: rows end to end as one, and rows apart
                          {3, large / 12 + 2, 0}, {1024, large / 4096 + 2, 12}};
    std::mt19937 rng(73);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pixels << " x " << c.rows << ", gap " << c.gap);
        const size_t stride = c.pixels * 4 + c.gap;
        const std::vector<uint8_t> source = RandomBytes(rng, c.rows * stride);
        std::vector<uint8_t> got(c.rows * stride, kGuard), want(c.rows * stride, kGuard);
        plat::win::CopyOpaqueRows(got.data(), stride, source.data(), stride, c.pixels, c.rows);
        Model(want.data(), stride, source.data(), stride, c.pixels, c.rows);
        ASSERT_TRUE(got == want);
    }
    // Nothing to copy writes nothing.
    std::vector<uint8_t> untouched(16, kGuard);
    const std::vector<uint8_t> source(16, 0);
    plat::win::CopyOpaqueRows(untouched.data(), 16, source.data(), 16, 0, 4);
    plat::win::CopyOpaqueRows(untouched.data(), 16, source.data(), 16, 4, 0);
    EXPECT_EQ(untouched, std::vector<uint8_t>(16, kGuard));
}
