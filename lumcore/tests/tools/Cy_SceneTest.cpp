// The scene tool: a small scene drawn and encoded, then the PNG read back
// chunk by chunk (lengths, CRCs, header) and inflated to check pixels; and
// the refusals of bad lines.
#include "tools/Cy_Scene.h"

#include <zlib.h>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

// Runs the scene reader and the PNG encoder end to end. Decode takes the encoded string apart with
// zlib and plain string handling, using Big32 for the big-endian lengths and CRCs. The first test
// draws shapes whose pixels are easy to predict and compares samples of the inflated rows; the
// second feeds short texts that must be refused and compares the whole error message. The checks
// in Decode are non-fatal, so the walk goes on after a mismatch.
uint32_t Big32(const std::string& s, size_t at)
{
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
           uint32_t(uint8_t(s[at + 3]));
}

struct Decoded {
    std::string header;  // IHDR data
    std::string raw;     // inflated rows
};

// Walks the chunks, checking each CRC, and inflates the image data.
Decoded Decode(const std::string& png, size_t rawSize)
{
    Decoded d;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::string idat, order;
    // A chunk has 12 bytes besides its data: 4 of length, 4 of type and 4 of CRC. An empty IEND is
    // exactly 12 bytes long, so the bound must be <=.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = Big32(png, at);
        const std::string type = png.substr(at + 4, 4);
        EXPECT_LE(at + 12 + length, png.size());
        const std::string data = png.substr(at + 8, length);
        // The CRC covers the type and the data but not the length field.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), uInt(4 + length));
        EXPECT_EQ(Big32(png, at + 8 + length), uint32_t(crc)) << type;
        order += type + " ";
        if (type == "IHDR")
            d.header = data;
        else if (type == "IDAT")
            idat += data;
        at += 12 + length;
    }
    // Pins a single IDAT as well: image data split over several chunks would fail here.
    EXPECT_EQ(order, "IHDR IDAT IEND ");
    d.raw.resize(rawSize);
    // Goes in as the room in d.raw and comes out as the bytes written. Data longer than rawSize
    // makes uncompress fail; shorter data shows in the size check.
    uLongf size = uLongf(rawSize);
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(d.raw.data()), &size,
                         reinterpret_cast<const Bytef*>(idat.data()), uLong(idat.size())),
              Z_OK);
    EXPECT_EQ(size, rawSize);
    return d;
}

TEST(Scene, DrawsAndEncodes)
{
    const char* text =
        "# red block, grey ramp under it, a blue polygon and a white ellipse\n"
        "surface 16 8 000000\n"
        "fill ff0000\n"
        "rect 0 0 4 2\n"
        "gradient horizontal 0 0 4 0 000000 ffffff 0 2 4 4\n"
        "\n"
        "fill 0000ff\n"
        "move 4 2\nline 8 2\nline 8 4\nline 4 4\nclose\nfillpath\n"
        "fill ffffff\n"
        "ellipse 12 4 3 3\n";
    Cy_Scene scene;
    std::string error;
    ASSERT_TRUE(Cy_DrawScene(text, scene, error)) << error;

    const std::string png = Cy_EncodeScenePNG(scene);
    // One filter byte and 16 pixels of 3 bytes make 49 bytes a row, so the 8 rows inflate to 392.
    const size_t rowBytes = 1 + 16 * 3;
    const Decoded d = Decode(png, rowBytes * 8);
    EXPECT_EQ(d.header, std::string("\0\0\0\x10\0\0\0\x08\x08\x02\0\0\0", 13));

    auto pixel = [&](int x, int y) {
        const size_t at = size_t(y) * rowBytes + 1 + size_t(x) * 3;
        return uint32_t(uint8_t(d.raw[at])) << 16 | uint32_t(uint8_t(d.raw[at + 1])) << 8 | uint8_t(d.raw[at + 2]);
    };
    // Filter 0 means the row is stored as it is; pixel() reads the bytes directly and would be
    // wrong for any other filter.
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(d.raw[size_t(y) * rowBytes], 0) << "filter of row " << y;
    struct Row {
        int x, y;
        uint32_t rgb;
    };
    // The ramp's greys are 255 * x / 4 cut to whole numbers: 63.75 gives 3F, 127.5 gives 7F. The
    // polygon spans x 4 to 8 and y 2 to 4 with its far edges excluded, so (7,3) is blue while
    // (8,3) and (5,4) stay background.
    const Row rows[] = {
        {0, 0, 0xFF0000}, {3, 1, 0xFF0000}, {4, 0, 0x000000},                      // rectangle, background
        {0, 2, 0x000000}, {1, 3, 0x3F3F3F}, {2, 2, 0x7F7F7F}, {3, 3, 0xBFBFBF},    // ramp of 4
        {4, 2, 0x0000FF}, {7, 3, 0x0000FF}, {8, 3, 0x000000}, {5, 4, 0x000000},    // polygon
        {12, 4, 0xFFFFFF}, {11, 3, 0xFFFFFF}, {15, 0, 0x000000}, {12, 0, 0x000000},  // ellipse
    };
    for (const Row& r : rows)
        EXPECT_EQ(pixel(r.x, r.y), r.rgb) << r.x << "," << r.y;
    // The ellipse's rim is anti-aliased: a grey between black and white.
    const uint32_t rim = pixel(14, 2) & 255;
    // The pixel's nearest corner lies 2.83 from the centre (12,4) and its farthest 3.61, on either
    // side of the radius 3, so it is only partly covered.
    EXPECT_GT(rim, 0u);
    EXPECT_LT(rim, 255u);
}

TEST(Scene, RefusesBadLines)
{
    struct Row {
        const char* text;
        const char* error;
    };
    // Each text must pass the checks that come before the one it aims at: 99999 parses as a number
    // and fails only on the side limit, and the conic line has all 12 words so that it reaches the
    // kind check.
    const Row rows[] = {
        {"fill ff0000\n", "line 1: the surface must come first"},
        {"# nothing\n", "the scene has no surface"},
        {"surface 0 4\n", "line 1: surface sides must lie between 1 and 16384"},
        {"surface 4 99999\n", "line 1: surface sides must lie between 1 and 16384"},
        {"surface 4 4\nsurface 4 4\n", "line 2: the surface is already set"},
        {"surface 4 4\n\nbogus 1\n", "line 3: unknown command 'bogus'"},
        {"surface 4 4\nfill 12345\n", "line 2: expected: fill RRGGBB or AARRGGBB"},
        {"surface 4 4\nrect 0 0 2.5 4\n", "line 2: expected: rect L T R B (whole numbers)"},
        {"surface 4 4\nline 1 nan\n", "line 2: expected: line X Y"},
        {"surface 4 4\nmove 1 1e300\n", "line 2: expected: move X Y"},
        {"surface 4 4\nfillpath\n", "line 2: no path to fill"},
        {"surface 4 4\nellipse 2 2 0 1\n", "line 2: expected: ellipse CX CY RX RY (radii above 0)"},
        {"surface 4 4\ngradient conic 0 0 4 0 000000 ffffff 0 0 4 4\n", "line 2: unknown gradient kind 'conic'"},
        {"surface 4 4\ngradient diagonal 5 0 5 9 000000 ffffff 0 0 4 4\n", "line 2: the gradient has no extent"},
    };
    for (const Row& r : rows) {
        Cy_Scene scene;
        std::string error;
        EXPECT_FALSE(Cy_DrawScene(r.text, scene, error)) << r.text;
        EXPECT_EQ(error, r.error);
    }
    EXPECT_TRUE(Cy_EncodeScenePNG(Cy_Scene()).empty());
}

}  // namespace
