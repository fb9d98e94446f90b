// CBitmap::LoadIconEntry: of an icon file with a 16 and a 32 pixel entry,
// the one nearest the asked side; bytes that are no icon file load nothing.
#include "lummfc/gdi/CBitmap.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cbitmap_icon_test {

// A square of one colour (B, G, R, A) as PNG bytes.
std::string Square(int side, uint8_t blue)
{
    // side is widened to size_t before the multiplication. The vector starts zeroed, so green and
    // red stay 0 and only blue and alpha are set.
    std::vector<uint8_t> pixels(size_t(side) * side * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = blue;
        pixels[i + 3] = 0xFF;
    }
    return plat::EncodePng(pixels.data(), side, side, side * 4, plat::PixelOrder::BGRA, true);
}

// Appends the low bytes of value, lowest first: 32 in two bytes becomes 20 00.
void PutLE(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char(value >> (8 * i)));
}

// Builds a 6-byte header, one 16-byte directory entry for each image, then the PNG data.
std::string IconFile(const std::vector<std::pair<int, std::string>>& entries)
{
    std::string out;
    PutLE(out, 0, 2);
    PutLE(out, 1, 2);
    PutLE(out, uint32_t(entries.size()), 2);
    // Offsets count from the start of the file. With two entries the first image lies at 6 + 32 =
    // 38, and the second follows directly after it.
    uint32_t offset = uint32_t(6 + 16 * entries.size());
    for (const auto& [side, png] : entries) {
        // Width and height get one byte each, so a side of 256 would be stored as 0.
        out.push_back(char(side));
        out.push_back(char(side));
        PutLE(out, 0, 2);
        PutLE(out, 1, 2);
        PutLE(out, 32, 2);
        PutLE(out, uint32_t(png.size()), 4);
        PutLE(out, offset, 4);
        offset += uint32_t(png.size());
    }
    // The images must follow in the order of the directory, or the offsets written above point at
    // the wrong data.
    for (const auto& entry : entries)
        out += entry.second;
    return out;
}

TEST(CBitmapIconEntry, TakesTheEntryNearestTheSide)
{
    const std::string file = IconFile({{16, Square(16, 0x10)}, {32, Square(32, 0x20)}});
    // Side 20 is 4 away from 16 and 12 away from 32, so the 16 entry wins; 48 lies beyond both and
    // takes 32. The blue value proves which image was decoded.
    const struct {
        int side;
        int width;
        uint8_t blue;
    } rows[] = {{16, 16, 0x10}, {32, 32, 0x20}, {20, 16, 0x10}, {48, 32, 0x20}};
    for (const auto& row : rows) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadIconEntry(file.data(), file.size(), row.side)) << row.side;
        EXPECT_EQ(row.width, bitmap.GetWidth()) << row.side;
        EXPECT_EQ(row.blue, bitmap.GetPixels()[0]) << row.side;
    }
    CBitmap bitmap;
    const std::string png = Square(16, 0x10);
    // A valid PNG without the icon header is refused, and the bitmap stays empty.
    EXPECT_FALSE(bitmap.LoadIconEntry(png.data(), png.size(), 16));
    EXPECT_TRUE(bitmap.IsEmpty());
    // Ten bytes hold the whole header but only 4 of the 16 bytes of the first directory entry.
    EXPECT_FALSE(bitmap.LoadIconEntry(file.data(), 10, 16));
}

}  // namespace cbitmap_icon_test
