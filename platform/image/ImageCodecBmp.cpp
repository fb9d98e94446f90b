// Our own BMP and ICO code. The DIB reader takes every header form (core,
// info and its longer versions), 1, 4, 8, 16, 24 and 32 bits a pixel,
// uncompressed, bit-field and RLE data, bottom-up and top-down rows; an
// icon's DIB adds its AND mask. An icon file is decoded in memory from its
// best image (the largest, then the deepest), whether stored as a DIB or as
// PNG. The encoders write 32-bit BMP (straight alpha) and 1-bit BMP.
//
// Every offset and length comes from the file, so each is checked against
// the bytes really there before it is used.
#include "image/ImageCodecs_p.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace cy_image {

namespace {

// Turns BMP and icon bytes into frames of blue, green, red, alpha pixels, and writes BMP files
// back out. The readers share one path: ParseHeader fills a Dib and finds the end of the colour
// table, then DecodeDibBits takes a frame from the sink and fills it through ReadRows or ReadRle.
// ParseHeader has to succeed first, because the pixel loops index the palette and divide by the
// height without checking them again. The icon readers pick a directory entry and hand its bytes
// to DecodePng or back to DecodeDib. The encoders share the two header writers and append rows
// from the bottom up.
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;

struct Dib {
    int64_t width = 0;
    int64_t height = 0;  // rows of the colour image (an icon's mask excluded)
    bool topDown = false;
    uint32_t bits = 0;
    uint32_t compression = kRgb;
    uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
    std::vector<uint32_t> palette;     // 0x00RRGGBB
};

// A channel of a bit-field pixel scaled to 8 bits.
uint8_t Channel(uint32_t value, uint32_t mask)
{
    // A missing mask gives 0, and leaving here also keeps the loop below from searching for a set
    // bit that does not exist.
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const uint32_t field = mask >> shift;
    const uint64_t part = (value & mask) >> shift;
    // Adding half the divisor rounds to nearest. With mask 0x7C00 the field is 31, so a part of 16
    // gives (4080 + 15) / 31 = 132, and 31 gives 255. The product needs 64 bits because a mask may
    // be as wide as the whole pixel.
    return uint8_t((part * 255 + field / 2) / field);
}

// Parses the header and colour table at data; tableEnd becomes the
// offset just past the colour table.
bool ParseHeader(const uint8_t* data, size_t size, bool icon, Dib& dib, size_t& tableEnd)
{
    if (size < 12)
        return false;
    const uint32_t headerSize = Le32(data);
    size_t entrySize = 4;
    size_t offset = 0;
    uint32_t colours = 0;
    if (headerSize == 12) {
        // The 12-byte core header holds 16-bit sizes and three-byte colour entries. It has no
        // colour count, so colours stays 0 and the full table is assumed further down.
        dib.width = Le16(data + 4);
        dib.height = int16_t(Le16(data + 6));
        dib.bits = Le16(data + 10);
        entrySize = 3;
        offset = 12;
    } else {
        if (headerSize < 40 || headerSize > size)
            return false;
        dib.width = int32_t(Le32(data + 4));
        dib.height = int32_t(Le32(data + 8));
        dib.bits = Le16(data + 14);
        dib.compression = Le32(data + 16);
        colours = Le32(data + 32);
        offset = headerSize;
        if (dib.compression == kBitFields || dib.compression == kAlphaBitFields) {
            const size_t count = dib.compression == kAlphaBitFields ? 4 : 3;
            const uint8_t* masks = data + 40;
            // A 40-byte header is followed by the masks, which push the colour table back by 12 or
            // 16 bytes. Longer headers hold them inside, at the same offset 40, so there only the
            // header's own length needs checking.
            if (headerSize == 40) {
                if (size < 40 + count * 4)
                    return false;
                offset += count * 4;
            } else if (headerSize < 40 + count * 4) {
                return false;
            }
            for (size_t i = 0; i < count; ++i)
                dib.masks[i] = Le32(masks + i * 4);
            // Offset 52 is the fourth mask, 40 + 3 * 4, which a header of 56 bytes or more
            // contains even when only three masks were counted.
            if (headerSize >= 56)
                dib.masks[3] = Le32(data + 52);
        }
    }
    if (dib.height < 0) {
        // INT32_MIN has no positive counterpart in 32 bits, and the height is later cast to
        // int32_t for the new frame.
        if (icon || dib.height == INT32_MIN)
            return false;
        dib.topDown = true;
        dib.height = -dib.height;
    }
    // An icon's header counts the colour rows and the mask rows together, so 64 means a picture 32
    // rows high. A height of 1 becomes 0 and is refused next.
    if (icon)
        dib.height /= 2;
    if (dib.width <= 0 || dib.height <= 0)
        return false;
    switch (dib.bits) {
    case 1:
    case 4:
    case 8:
        // Zero stands for a full table, and a larger count is cut to what the depth can index: 16
        // entries at 4 bits.
        if (colours == 0 || colours > (1u << dib.bits))
            colours = 1u << dib.bits;
        break;
    case 16:
    case 24:
    case 32:
        // A colour table beside true colour only advises; it is skipped.
        if (colours > 256)
            return false;
        break;
    default:
        return false;
    }
    const bool rle = dib.compression == kRle8 || dib.compression == kRle4;
    if ((dib.compression == kRle8 && dib.bits != 8) || (dib.compression == kRle4 && dib.bits != 4))
        return false;
    if (!rle && dib.compression != kRgb &&
        !((dib.compression == kBitFields || dib.compression == kAlphaBitFields) && (dib.bits == 16 || dib.bits == 32)))
        return false;
    // Plain 16-bit pixels carry five bits a channel. Setting the masks here lets ReadRows treat
    // them like bit-field pixels; the alpha mask stays 0, which makes them opaque.
    if (dib.compression == kRgb && dib.bits == 16) {
        dib.masks[0] = 0x7C00;
        dib.masks[1] = 0x03E0;
        dib.masks[2] = 0x001F;
    }
    // The offset has already been held to size on each path, so the subtraction cannot wrap.
    // Dividing avoids multiplying an unchecked count.
    if (colours > (size - offset) / entrySize)
        return false;
    if (dib.bits <= 8) {
        // The palette gets an entry for each index the depth can express, whatever the file
        // supplies. With 16 colours at 8 bits, indices 16 to 255 are black, and the pixel loops
        // need no range check.
        dib.palette.resize(1u << dib.bits, 0);
        for (uint32_t i = 0; i < colours; ++i) {
            const uint8_t* entry = data + offset + i * entrySize;
            dib.palette[i] = uint32_t(entry[0]) | (uint32_t(entry[1]) << 8) | (uint32_t(entry[2]) << 16);
        }
    }
    tableEnd = offset + colours * entrySize;
    return true;
}

// The low byte of a palette colour is blue, so shifting upwards yields the frame's byte order.
// Palette pixels are written opaque; an icon's mask may clear them later.
void PutPaletted(uint8_t* out, uint32_t colour)
{
    out[0] = uint8_t(colour);
    out[1] = uint8_t(colour >> 8);
    out[2] = uint8_t(colour >> 16);
    out[3] = 255;
}

// Row y of the file (in file order) as the frame's row index.
int64_t TargetRow(const Dib& dib, int64_t fileRow)
{
    // In a bottom-up image of 10 rows, file row 0 lands in frame row 9 and file row 9 in frame row
    // 0.
    return dib.topDown ? fileRow : dib.height - 1 - fileRow;
}

// Uncompressed and bit-field rows; false when the bits are short.
bool ReadRows(const Dib& dib, const uint8_t* bits, size_t size, Frame& frame, bool& anyAlpha)
{
    // Rows are padded to four bytes: 5 pixels at 24 bits take 120 bits, which becomes 16 bytes.
    // Comparing the stride with size / height proves that all the rows fit without forming a
    // product that could overflow.
    const int64_t stride = ((dib.width * dib.bits + 31) / 32) * 4;
    if (stride > int64_t(size) / dib.height)
        return false;
    const bool fields = dib.compression == kBitFields || dib.compression == kAlphaBitFields || dib.bits == 16;
    for (int64_t y = 0; y < dib.height; ++y) {
        const uint8_t* row = bits + y * stride;
        uint8_t* out = frame.pixels + TargetRow(dib, y) * dib.width * 4;
        for (int64_t x = 0; x < dib.width; ++x, out += 4) {
            switch (dib.bits) {
            // The leftmost pixel sits in the highest bit, and at 4 bits a pixel in the high half
            // of the byte.
            case 1: PutPaletted(out, dib.palette[(row[x / 8] >> (7 - x % 8)) & 1]); break;
            case 4: PutPaletted(out, dib.palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F]); break;
            case 8: PutPaletted(out, dib.palette[row[x]]); break;
            case 24:
                std::memcpy(out, row + x * 3, 3);
                out[3] = 255;
                break;
            default: {
                const uint32_t value = dib.bits == 16 ? Le16(row + x * 2) : Le32(row + x * 4);
                if (fields) {
                    out[0] = Channel(value, dib.masks[2]);
                    out[1] = Channel(value, dib.masks[1]);
                    out[2] = Channel(value, dib.masks[0]);
                    out[3] = dib.masks[3] ? Channel(value, dib.masks[3]) : 255;
                } else {
                    // Without masks the four bytes are already in frame order. The fourth is
                    // copied as it stands, and DecodeDibBits decides from anyAlpha whether it
                    // really holds alpha.
                    std::memcpy(out, row + x * 4, 4);
                }
                anyAlpha = anyAlpha || out[3] != 0;
                break;
            }
            }
        }
    }
    return true;
}

// RLE8 and RLE4: runs and absolute runs, end of line, end of bitmap and
// deltas. Pixels the data never reaches stay transparent black.
void ReadRle(const Dib& dib, const uint8_t* bits, size_t size, Frame& frame)
{
    // The data may skip pixels or end early, so the frame has to be cleared before anything is
    // drawn.
    std::memset(frame.pixels, 0, size_t(frame.size));
    const bool four = dib.compression == kRle4;
    int64_t x = 0;
    int64_t y = 0;
    size_t pos = 0;
    auto put = [&](uint32_t index) {
        // Pixels past the right edge are dropped while x still advances, so an overlong run is
        // clipped and does not wrap onto the next row.
        if (x < dib.width && y < dib.height)
            PutPaletted(frame.pixels + (TargetRow(dib, y) * dib.width + x) * 4, dib.palette[index]);
        ++x;
    };
    while (pos + 2 <= size && y < dib.height) {
        const uint32_t count = bits[pos];
        const uint32_t value = bits[pos + 1];
        pos += 2;
        // A non-zero count repeats the value. In RLE4 the value holds two colours that alternate,
        // high half first: count 3 with 0x12 draws 1, 2, 1.
        if (count > 0) {
            for (uint32_t i = 0; i < count; ++i)
                put(four ? (i % 2 ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            // A delta moves right and onwards in file order by two unsigned bytes, so the position
            // cannot go backwards. If those bytes are absent, decoding stops and keeps what was
            // drawn.
            if (pos + 2 > size)
                break;
            x += bits[pos];
            y += bits[pos + 1];
            pos += 2;
        } else {
            // Five RLE4 pixels take three bytes. The bounds check covers only those, and pos then
            // moves by four because absolute runs are padded to an even length. If the padding
            // byte is past the end, the loop condition ends the decoding.
            const size_t bytes = four ? (value + 1) / 2 : value;
            if (pos + bytes > size)
                break;
            for (uint32_t i = 0; i < value; ++i)
                put(four ? (i % 2 ? bits[pos + i / 2] & 0x0F : bits[pos + i / 2] >> 4) : bits[pos + i]);
            pos += (bytes + 1) & ~size_t(1);
        }
    }
}

// Once NewFrame has returned a frame, each way out must either add it to the sink or discard it.
// Row data that is too short fails the whole image, whereas RLE data that ends early still yields
// a frame.
bool DecodeDibBits(const uint8_t* bits, size_t bitsSize, bool icon, const Dib& dib, FrameSink& sink)
{
    if (!sink.Fits(dib.width, dib.height))
        return false;
    Frame* frame = sink.NewFrame(int32_t(dib.width), int32_t(dib.height));
    if (!frame)
        return false;
    bool anyAlpha = false;
    if (dib.compression == kRle8 || dib.compression == kRle4) {
        ReadRle(dib, bits, bitsSize, *frame);
        sink.Add(frame);
        return true;
    }
    if (!ReadRows(dib, bits, bitsSize, *frame, anyAlpha)) {
        FrameSink::Discard(frame);
        return false;
    }
    // A 32-bit image whose alpha bytes are all zero is taken as having no alpha. It is made
    // opaque, since it would otherwise be entirely invisible.
    const bool alphaUsed = dib.bits == 32 && anyAlpha;
    if (dib.bits == 32 && !alphaUsed)
        for (int64_t i = 3; i < frame->size; i += 4)
            frame->pixels[i] = 255;
    if (icon && !alphaUsed) {
        // The AND mask after the colour bits: a set bit is a transparent
        // pixel. An icon without a whole mask stays opaque.
        const int64_t colourBytes = ((dib.width * dib.bits + 31) / 32) * 4 * dib.height;
        // The mask has one bit a pixel in rows padded to four bytes, so 48 pixels take 8 bytes.
        // ReadRows has already shown that the colour rows fit, so the subtraction below cannot go
        // negative.
        const int64_t maskStride = ((dib.width + 31) / 32) * 4;
        if (int64_t(bitsSize) - colourBytes >= maskStride * dib.height) {
            const uint8_t* mask = bits + colourBytes;
            for (int64_t y = 0; y < dib.height; ++y) {
                const uint8_t* row = mask + y * maskStride;
                uint8_t* out = frame->pixels + TargetRow(dib, y) * dib.width * 4;
                for (int64_t x = 0; x < dib.width; ++x)
                    if ((row[x / 8] >> (7 - x % 8)) & 1)
                        std::memset(out + x * 4, 0, 4);
            }
        }
    }
    sink.Add(frame);
    return true;
}

// Writes 14 bytes: the signature, the size of the whole file, a reserved zero and the offset of
// the pixels.
void PutFileHeader(std::vector<uint8_t>& out, uint32_t bitsOffset, uint32_t total)
{
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, total);
    PutLe32(out, 0);
    PutLe32(out, bitsOffset);
}

// Writes 40 bytes. The positive height declares bottom-up rows, so callers must append the last
// row first. Resolution is converted to pixels per metre: 96 dpi becomes 3780.
void PutInfoHeader(std::vector<uint8_t>& out, int32_t width, int32_t height, uint16_t bits, uint32_t imageSize,
                   int32_t xdpi, int32_t ydpi, uint32_t colours)
{
    PutLe32(out, 40);
    PutLe32(out, uint32_t(width));
    PutLe32(out, uint32_t(height));
    PutLe16(out, 1);
    PutLe16(out, bits);
    PutLe32(out, kRgb);
    PutLe32(out, imageSize);
    PutLe32(out, uint32_t(std::lround(xdpi / 0.0254)));
    PutLe32(out, uint32_t(std::lround(ydpi / 0.0254)));
    PutLe32(out, colours);
    PutLe32(out, colours);
}

}  // namespace

// Reads a DIB that has no file header, so the pixels are taken to start right after the colour
// table. ParseHeader keeps tableEnd within size, so the remaining length cannot wrap.
bool DecodeDib(const uint8_t* data, size_t size, bool icon, FrameSink& sink)
{
    Dib dib;
    size_t tableEnd = 0;
    if (!ParseHeader(data, size, icon, dib, tableEnd))
        return false;
    return DecodeDibBits(data + tableEnd, size - tableEnd, icon, dib, sink);
}

void DecodeBmp(const uint8_t* data, size_t size, FrameSink& sink)
{
    if (size < 14 + 12)
        return;
    const uint8_t* dibStart = data + 14;
    const size_t dibSize = size - 14;
    Dib dib;
    size_t tableEnd = 0;
    if (!ParseHeader(dibStart, dibSize, false, dib, tableEnd))
        return;
    // The bits start where the file header says; an offset that points
    // nowhere sensible falls back to right after the colour table.
    size_t bitsOffset = Le32(data + 10);
    // The table's end is counted from the DIB header, hence the added 14. With a 40-byte header
    // and 256 colours, the earliest offset accepted is 14 + 40 + 1024 = 1078.
    if (bitsOffset < 14 + tableEnd || bitsOffset >= size)
        bitsOffset = 14 + tableEnd;
    DecodeDibBits(data + bitsOffset, size - bitsOffset, false, dib, sink);
}

namespace {

// The sizes and depth are the directory's claims and serve only to choose an entry; the decoded
// size comes from the image itself. ReadIcoEntries keeps offset + length within the file, which
// DecodeIcoEntry relies on.
struct IcoEntry {
    int64_t width;
    int64_t height;
    uint32_t bits;
    size_t offset;
    size_t length;
};

// The directory entries whose image starts inside the file, each cut to
// the bytes there are.
std::vector<IcoEntry> ReadIcoEntries(const uint8_t* data, size_t size)
{
    std::vector<IcoEntry> entries;
    if (size < 6)
        return entries;
    const size_t count = Le16(data + 4);
    for (size_t i = 0; i < count && 6 + (i + 1) * 16 <= size; ++i) {
        const uint8_t* entry = data + 6 + i * 16;
        // The directory has one byte for each side, so 0 stands for 256.
        const int64_t width = entry[0] ? entry[0] : 256;
        const int64_t height = entry[1] ? entry[1] : 256;
        const size_t length = Le32(entry + 8);
        const size_t offset = Le32(entry + 12);
        if (offset >= size)
            continue;
        // With 1000 bytes in the file, an entry at 900 that claims 300 bytes is cut to 100.
        entries.push_back({width, height, Le16(entry + 6), offset, std::min(length, size - offset)});
    }
    return entries;
}

// An entry's image is a PNG file or a DIB with its mask.
void DecodeIcoEntry(const uint8_t* data, const IcoEntry& entry, FrameSink& sink)
{
    const uint8_t* image = data + entry.offset;
    if (entry.length >= 8 && std::memcmp(image, "\x89PNG\r\n\x1a\n", 8) == 0)
        DecodePng(image, entry.length, sink);
    else
        DecodeDib(image, entry.length, true, sink);
}

}  // namespace

// Tries the entries from best to worst until one adds a frame, so a damaged large image falls back
// to the next. Success is read from the sink's count, as DecodeIcoEntry returns nothing. Entries
// equal in area and depth keep their directory order.
void DecodeIco(const uint8_t* data, size_t size, FrameSink& sink)
{
    std::vector<IcoEntry> entries = ReadIcoEntries(data, size);
    std::stable_sort(entries.begin(), entries.end(), [](const IcoEntry& a, const IcoEntry& b) {
        const int64_t areaA = a.width * a.height;
        const int64_t areaB = b.width * b.height;
        return areaA != areaB ? areaA > areaB : a.bits > b.bits;
    });
    for (const IcoEntry& entry : entries) {
        const int before = sink.Count();
        DecodeIcoEntry(data, entry, sink);
        if (sink.Count() > before)
            return;
    }
}

// Decodes the one entry whose longer side is closest to side, with no second try if it fails. On
// equal distance the larger wins, then the deeper: for side 40, entries of 32 and 48 are both 8
// away and 48 is taken.
void DecodeIcoNearest(const uint8_t* data, size_t size, int32_t side, FrameSink& sink)
{
    if (size < 6 || Le16(data) != 0 || Le16(data + 2) != 1)
        return;
    const std::vector<IcoEntry> entries = ReadIcoEntries(data, size);
    const IcoEntry* best = nullptr;
    int64_t bestDistance = 0;
    for (const IcoEntry& entry : entries) {
        const int64_t larger = std::max(entry.width, entry.height);
        const int64_t distance = larger >= side ? larger - side : side - larger;
        const bool better = !best || distance < bestDistance ||
                            (distance == bestDistance && (larger > std::max(best->width, best->height) ||
                                                          (larger == std::max(best->width, best->height) &&
                                                           entry.bits > best->bits)));
        if (better) {
            best = &entry;
            bestDistance = distance;
        }
    }
    if (best)
        DecodeIcoEntry(data, *best, sink);
}

// The 54 bytes are the two headers, 14 + 40. The size is worked out in 64 bits and refused if the
// file's total would not fit its 32-bit field. Rows of four-byte pixels need no padding.
bool EncodeBmp(const EncodeSource& source, std::vector<uint8_t>& out)
{
    const uint64_t imageSize = uint64_t(source.width) * uint64_t(source.height) * 4;
    if (imageSize > UINT32_MAX - 54)
        return false;
    out.clear();
    out.reserve(size_t(imageSize) + 54);
    PutFileHeader(out, 54, uint32_t(imageSize + 54));
    PutInfoHeader(out, source.width, source.height, 32, uint32_t(imageSize), source.xdpi, source.ydpi, 0);
    const size_t row = size_t(source.width) * 4;
    for (int32_t y = source.height - 1; y >= 0; --y) {
        const uint8_t* p = source.bgra.data() + size_t(y) * row;
        out.insert(out.end(), p, p + row);
    }
    return true;
}

// The 62 bytes are both headers plus two palette entries of four bytes. The source rows are copied
// unchanged, so a set bit means white.
bool EncodeBmpMono(const MonoSource& mono, int32_t xdpi, int32_t ydpi, std::vector<uint8_t>& out)
{
    const uint64_t stride = ((uint64_t(mono.width) + 31) / 32) * 4;
    const uint64_t imageSize = stride * uint64_t(mono.height);
    if (imageSize > UINT32_MAX - 62)
        return false;
    out.clear();
    out.reserve(size_t(imageSize) + 62);
    PutFileHeader(out, 62, uint32_t(imageSize + 62));
    PutInfoHeader(out, mono.width, mono.height, 1, uint32_t(imageSize), xdpi, ydpi, 2);
    PutLe32(out, 0x00000000);  // index 0 black
    PutLe32(out, 0x00FFFFFF);  // index 1 white
    for (int32_t y = mono.height - 1; y >= 0; --y) {
        const uint8_t* p = mono.bits.data() + size_t(y) * size_t(mono.rowBytes);
        out.insert(out.end(), p, p + mono.rowBytes);
        // Pads each row to the stride: 10 pixels held in 2 bytes get 2 zero bytes more. rowBytes
        // must not exceed the stride, or this unsigned subtraction would wrap.
        out.insert(out.end(), size_t(stride) - size_t(mono.rowBytes), 0);
    }
    return true;
}

}  // namespace cy_image
