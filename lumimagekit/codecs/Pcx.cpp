// PCX pictures: a 128-byte header, then run-length coded scan lines, each
// the planes of one row one after another (bytesPerLine bytes a plane).
// Read here: 1 bit with 1 plane (black and white), 1 bit with 3 or 4
// planes and 4 bits with 1 plane (the header's 16 colours), 8 bits with 1
// plane (the 256 colours after the 0C marker at the end, grey without
// them), 8 bits with 3 planes (RGB) or 4 (RGBA).
//
// A byte with its two top bits set is a run of (byte & 3F) copies of the
// next byte; any other byte is itself. Runs never carry over into the next
// scan line here: one that would is cut at the line's end.
#include "codecs/ByteSpan_p.h"
#include "codecs/Readers.h"

#include <cstring>
#include <new>
#include <vector>

namespace lumimagekit {

namespace {

constexpr size_t kHeaderBytes = 128;
constexpr size_t kPaletteBytes = 769;  // the 0C marker and 256 R, G, B

struct PcxHeader {
    uint32_t bits = 0, planes = 0, bytesPerLine = 0;
    int32_t width = 0, height = 0;
    const uint8_t* palette16 = nullptr;
};

bool ReadHeader(const uint8_t* data, size_t size, PcxHeader& header)
{
    if (size < kHeaderBytes || data[0] != 0x0A || data[1] > 5 || data[2] != 1)
        return false;
    header.bits = data[3];
    const int32_t xmin = Le16At(data + 4), ymin = Le16At(data + 6);
    const int32_t xmax = Le16At(data + 8), ymax = Le16At(data + 10);
    header.width = xmax - xmin + 1;
    header.height = ymax - ymin + 1;
    header.palette16 = data + 16;
    header.planes = data[65];
    header.bytesPerLine = Le16At(data + 66);
    if (header.width <= 0 || header.height <= 0)
        return false;
    const bool known = (header.bits == 1 && (header.planes == 1 || header.planes == 3 || header.planes == 4)) ||
                       (header.bits == 4 && header.planes == 1) ||
                       (header.bits == 8 && (header.planes == 1 || header.planes == 3 || header.planes == 4));
    // Every plane's line must hold the row's samples.
    return known && uint64_t(header.bytesPerLine) * 8 >= uint64_t(header.width) * header.bits;
}

// Decodes one scan line (planes × bytesPerLine bytes) into line; false
// when the bytes end before it is whole.
bool UnpackLine(ByteCursor& in, uint8_t* line, size_t lineBytes)
{
    size_t written = 0;
    while (written < lineBytes) {
        if (in.Left() == 0)
            return false;
        const uint8_t code = *in.Here();
        in.Skip(1);
        if ((code & 0xC0) != 0xC0) {
            line[written++] = code;
            continue;
        }
        if (in.Left() == 0)
            return false;
        const uint8_t value = *in.Here();
        in.Skip(1);
        size_t count = code & 0x3F;
        if (count > lineBytes - written)
            count = lineBytes - written;
        std::memset(line + written, value, count);
        written += count;
    }
    return true;
}

void PutColour(uint8_t* pixel, const uint8_t* rgb)
{
    pixel[0] = rgb[2];
    pixel[1] = rgb[1];
    pixel[2] = rgb[0];
    pixel[3] = 255;
}

// One decoded scan line into a row of B, G, R, A pixels.
void PlaceLine(const PcxHeader& header, const uint8_t* line, const uint8_t* palette256, uint8_t* row)
{
    const size_t plane = header.bytesPerLine;
    for (int32_t x = 0; x < header.width; ++x) {
        uint8_t* pixel = row + size_t(x) * 4;
        if (header.bits == 8 && header.planes >= 3) {
            pixel[2] = line[x];
            pixel[1] = line[plane + size_t(x)];
            pixel[0] = line[2 * plane + size_t(x)];
            pixel[3] = header.planes == 4 ? line[3 * plane + size_t(x)] : 255;
        } else if (header.bits == 8) {
            const uint8_t index = line[x];
            if (palette256) {
                PutColour(pixel, palette256 + size_t(index) * 3);
            } else {
                const uint8_t grey[3] = {index, index, index};
                PutColour(pixel, grey);
            }
        } else if (header.bits == 4) {
            const uint8_t index = uint8_t((line[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F);
            PutColour(pixel, header.palette16 + size_t(index) * 3);
        } else if (header.planes == 1) {
            const uint8_t on = uint8_t(((line[x / 8] >> (7 - x % 8)) & 1) * 255);
            const uint8_t mono[3] = {on, on, on};
            PutColour(pixel, mono);
        } else {
            uint32_t index = 0;
            for (uint32_t p = 0; p < header.planes; ++p)
                index |= uint32_t((line[p * plane + size_t(x / 8)] >> (7 - x % 8)) & 1) << p;
            PutColour(pixel, header.palette16 + size_t(index) * 3);
        }
    }
}

}  // namespace

void DecodePcx(const uint8_t* data, size_t size, cy_image::FrameSink& sink)
{
    if (!data)
        return;
    PcxHeader header;
    if (!ReadHeader(data, size, header))
        return;
    const uint8_t* palette256 = nullptr;
    if (header.bits == 8 && header.planes == 1 && size >= kHeaderBytes + kPaletteBytes &&
        data[size - kPaletteBytes] == 0x0C)
        palette256 = data + size - kPaletteBytes + 1;
    cy_image::Frame* frame = sink.NewFrame(header.width, header.height);
    if (!frame)
        return;
    FillFrame(*frame, 0, 0, 0, 0);
    std::vector<uint8_t> line;
    try {
        line.assign(size_t(header.planes) * header.bytesPerLine, 0);
    } catch (const std::bad_alloc&) {
        cy_image::FrameSink::Discard(frame);
        return;
    }
    // The palette at the end is no picture data.
    ByteCursor in(data + kHeaderBytes, (palette256 ? size - kPaletteBytes : size) - kHeaderBytes);
    for (int32_t y = 0; y < header.height; ++y) {
        const bool whole = UnpackLine(in, line.data(), line.size());
        if (!whole && y == 0) {
            cy_image::FrameSink::Discard(frame);
            return;
        }
        if (!whole)
            break;
        PlaceLine(header, line.data(), palette256, frame->pixels + size_t(y) * size_t(header.width) * 4);
    }
    sink.Add(frame);
}

}  // namespace lumimagekit
