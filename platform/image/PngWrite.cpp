// The PNG encoder: rows with filter byte 0, deflated with zlib, in the
// three chunks a minimal file needs.
#include "platform/image/PngWrite.h"

#include <zlib.h>

namespace plat {

namespace {

// Turns a pixel buffer into a complete PNG held in a string: the rows are repacked into RGB or
// RGBA behind their filter bytes, compressed in one go, and framed as chunks that each carry a
// length and a checksum. The side limit keeps the unpacked image at 1,073,758,208 bytes or less,
// which fits the 32-bit lengths used on the way.
constexpr int kMaxSide = 16384;

// PNG stores numbers with the high byte first: 300 becomes 00 00 01 2C.
void PutBig32(std::string& out, uint32_t v)
{
    out += static_cast<char>((v >> 24) & 255);
    out += static_cast<char>((v >> 16) & 255);
    out += static_cast<char>((v >> 8) & 255);
    out += static_cast<char>(v & 255);
}

// The length counts the data alone, while the checksum covers type and data, so start is taken
// after the length is written. The type must have four characters.
void PutChunk(std::string& out, const char* type, const std::string& data)
{
    PutBig32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
    PutBig32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::string EncodePng(const void* pixels, int width, int height, int stride, PixelOrder order, bool keepAlpha)
{
    // The side tests come first, so width * 4 cannot overflow; a negative stride fails the last
    // test.
    if (pixels == nullptr || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        stride < width * 4) {
        return {};
    }
    const size_t channels = keepAlpha ? 4 : 3;
    // The extra byte is the row's filter type: 100 RGB pixels take 301 bytes. The zero fill below
    // sets it, and the pixel loop starts one byte further on.
    const size_t rowBytes = 1 + static_cast<size_t>(width) * channels;
    std::string raw(rowBytes * static_cast<size_t>(height), '\0');
    const int red = order == PixelOrder::BGRA ? 2 : 0;
    const int blue = order == PixelOrder::BGRA ? 0 : 2;
    for (int y = 0; y < height; ++y) {
        const auto* src = static_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * static_cast<size_t>(stride);
        char* row = raw.data() + static_cast<size_t>(y) * rowBytes + 1;
        for (int x = 0; x < width; ++x) {
            const uint8_t* px = src + static_cast<size_t>(x) * 4;
            char* out = row + static_cast<size_t>(x) * channels;
            out[0] = static_cast<char>(px[red]);
            out[1] = static_cast<char>(px[1]);
            out[2] = static_cast<char>(px[blue]);
            if (keepAlpha) {
                out[3] = static_cast<char>(px[3]);
            }
        }
    }
    // Holds the buffer's capacity going in and the real length coming out, hence the resize
    // afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
        return {};
    }
    packed.resize(packedSize);

    // Comes to 13 bytes; the explicit 5 is needed because the literal contains zero bytes.
    std::string header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    // 8 bits a channel, RGB (2) or RGBA (6), deflate, no filter set, no interlace.
    header += keepAlpha ? std::string("\x08\x06\x00\x00\x00", 5) : std::string("\x08\x02\x00\x00\x00", 5);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    // The header has to come first and the empty IEND last.
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace plat
