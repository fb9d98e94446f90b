// The merged picture of a Photoshop document (version 1): the composite
// Photoshop stores after the layers, which is what a preview shows. Grey,
// indexed, RGB and CMYK at 8 or 16 bits a sample, stored raw or as
// PackBits rows; 16-bit samples keep their high byte, CMYK becomes RGB
// without a profile, and the channel after the colour channels (the
// fourth of RGB, the second of grey) is the alpha.
//
// The file, as read here:
//   header (26 bytes): "8BPS", version 1, 6 reserved, channels (1-56),
//     height, width (1-30000), depth, colour mode;
//   colour mode data: length, then the palette of indexed pictures
//     (256 reds, 256 greens, 256 blues);
//   image resources: length, skipped;
//   layer and mask information: length, skipped;
//   image data: compression (0 raw, 1 PackBits); for PackBits one 16-bit
//     byte count per row of every channel, then the rows; the channels one
//     after another, each row by row.
#include "codecs/ByteSpan_p.h"
#include "codecs/Readers.h"

#include <cstring>
#include <new>
#include <vector>

namespace lumimagekit {

namespace {

enum PsdMode : uint32_t { kBitmap = 0, kGrey = 1, kIndexed = 2, kRgb = 3, kCmyk = 4 };

struct PsdHeader {
    uint32_t channels = 0, height = 0, width = 0, depth = 0, mode = 0;
};

bool ReadHeader(ByteCursor& in, PsdHeader& header)
{
    uint32_t signature = 0, version = 0;
    if (!in.Be32(signature) || signature != 0x38425053u || !in.Be16(version) || version != 1 || !in.Skip(6))
        return false;
    if (!in.Be16(header.channels) || !in.Be32(header.height) || !in.Be32(header.width) || !in.Be16(header.depth) ||
        !in.Be16(header.mode))
        return false;
    if (header.channels < 1 || header.channels > 56 || header.width < 1 || header.width > 30000 ||
        header.height < 1 || header.height > 30000)
        return false;
    return header.depth == 8 || header.depth == 16;
}

// How many stored channels the colour takes; the next one is the alpha.
uint32_t ColourChannels(uint32_t mode)
{
    switch (mode) {
    case kGrey:
    case kIndexed:
        return 1;
    case kRgb:
        return 3;
    case kCmyk:
        return 4;
    default:
        return 0;
    }
}

// Unpacks one PackBits row into out (rowBytes long). A run that would pass
// the row's end is cut there; bytes the row does not fill stay as they
// were. False when the stored bytes end inside a run's header or literal.
bool UnpackBitsRow(const uint8_t* in, size_t inSize, uint8_t* out, size_t rowBytes)
{
    size_t at = 0, written = 0;
    while (at < inSize && written < rowBytes) {
        const int8_t code = int8_t(in[at++]);
        if (code >= 0) {
            size_t count = size_t(code) + 1;
            if (count > inSize - at)
                return false;
            const size_t kept = count < rowBytes - written ? count : rowBytes - written;
            std::memcpy(out + written, in + at, kept);
            written += kept;
            at += count;
        } else if (code != -128) {
            if (at >= inSize)
                return false;
            size_t count = size_t(1 - code);
            if (count > rowBytes - written)
                count = rowBytes - written;
            std::memset(out + written, in[at++], count);
            written += count;
        }
    }
    return true;
}

// One row of one channel, 8 bits a sample, into the frame's byte at
// offset within each pixel (0 B, 1 G, 2 R, 3 A).
void PlaceRow(const uint8_t* samples, uint32_t depth, uint32_t width, uint8_t* pixelRow, int offset)
{
    const size_t step = depth / 8;  // high byte first in 16-bit samples
    for (uint32_t x = 0; x < width; ++x)
        pixelRow[size_t(x) * 4 + size_t(offset)] = samples[size_t(x) * step];
}

// The stored channel's place in a B, G, R, A pixel while it is read. CMYK
// and indexed samples are gathered in B, G, R, A order first and turned
// into colours once all rows are in (ConvertCmyk, ConvertIndexed).
int ChannelPlace(uint32_t mode, uint32_t channel)
{
    static const int kRgbPlaces[4] = {2, 1, 0, 3};
    switch (mode) {
    case kGrey:
    case kIndexed:
        return channel == 0 ? 0 : 3;
    case kRgb:
        return kRgbPlaces[channel];
    case kCmyk:
        return int(channel);  // C, M, Y, K in B, G, R, A for now
    default:
        return -1;
    }
}

// Photoshop stores CMYK inverted (255 is no ink). Plain conversion:
// R = (1 - C)(1 - K), formed as 8-bit image libraries form it
// (R = W - C * W / 255 with W = 255 - K, the division rounded).
void ConvertCmyk(cy_image::Frame& frame)
{
    for (int64_t i = 0; i < frame.size; i += 4) {
        uint8_t* p = frame.pixels + i;
        const uint32_t white = p[3];
        auto mix = [white](uint32_t stored) {
            const uint32_t t = (255 - stored) * white + 128;
            return uint8_t(white - (((t >> 8) + t) >> 8));
        };
        const uint8_t c = p[0], m = p[1], y = p[2];
        p[0] = mix(y);
        p[1] = mix(m);
        p[2] = mix(c);
        p[3] = 255;
    }
}

void ConvertGrey(cy_image::Frame& frame, const uint8_t* palette)
{
    for (int64_t i = 0; i < frame.size; i += 4) {
        uint8_t* p = frame.pixels + i;
        const uint8_t index = p[0];
        if (palette) {
            p[0] = palette[512 + index];
            p[1] = palette[256 + index];
            p[2] = palette[index];
        } else {
            p[1] = p[2] = index;
        }
    }
}

// Reads every row of the channels kept, raw or unpacked, into the frame.
// Rows past the end of a cut file stay as the frame was filled.
void ReadChannels(ByteCursor& in, const PsdHeader& header, uint32_t kept, cy_image::Frame& frame)
{
    uint32_t compression = 0;
    if (!in.Be16(compression) || compression > 1)
        return;
    const size_t rowBytes = size_t(header.width) * (header.depth / 8);
    const uint8_t* counts = nullptr;
    if (compression == 1) {
        // The byte counts of every row of every stored channel come first.
        const uint64_t table = uint64_t(header.channels) * header.height * 2;
        if (table > in.Left())
            return;
        counts = in.Here();
        in.Skip(table);
    }
    std::vector<uint8_t> row;
    if (compression == 1) {
        try {
            row.assign(rowBytes, 0);
        } catch (const std::bad_alloc&) {
            return;
        }
    }
    for (uint32_t channel = 0; channel < kept; ++channel) {
        const int place = ChannelPlace(header.mode, channel);
        for (uint32_t y = 0; y < header.height; ++y) {
            uint8_t* pixelRow = frame.pixels + size_t(y) * header.width * 4;
            if (compression == 0) {
                if (rowBytes > in.Left())
                    return;
                PlaceRow(in.Here(), header.depth, header.width, pixelRow, place);
                in.Skip(rowBytes);
                continue;
            }
            const size_t index = size_t(channel) * header.height + y;
            const uint32_t stored = uint32_t(counts[index * 2] << 8 | counts[index * 2 + 1]);
            const size_t available = stored < in.Left() ? stored : in.Left();
            const bool whole = UnpackBitsRow(in.Here(), available, row.data(), rowBytes);
            PlaceRow(row.data(), header.depth, header.width, pixelRow, place);
            if (!whole || available < stored)
                return;
            in.Skip(stored);
        }
    }
}

}  // namespace

void DecodePsd(const uint8_t* data, size_t size, cy_image::FrameSink& sink)
{
    if (!data)
        return;
    ByteCursor in(data, size);
    PsdHeader header;
    if (!ReadHeader(in, header))
        return;
    const uint32_t colours = ColourChannels(header.mode);
    if (colours == 0 || header.channels < colours)
        return;
    uint32_t modeLength = 0;
    if (!in.Be32(modeLength))
        return;
    const uint8_t* palette = nullptr;
    if (header.mode == kIndexed) {
        if (modeLength < 768 || in.Left() < 768)
            return;
        palette = in.Here();
    }
    uint32_t resourcesLength = 0, layersLength = 0;
    if (!in.Skip(modeLength) || !in.Be32(resourcesLength) || !in.Skip(resourcesLength) || !in.Be32(layersLength) ||
        !in.Skip(layersLength))
        return;
    // Grey and RGB take the next channel as alpha; CMYK and indexed
    // pictures show opaque.
    const bool alpha = (header.mode == kGrey || header.mode == kRgb) && header.channels > colours;
    cy_image::Frame* frame = sink.NewFrame(int32_t(header.width), int32_t(header.height));
    if (!frame)
        return;
    FillFrame(*frame, 0, 0, 0, 255);
    if (header.mode == kCmyk)
        FillFrame(*frame, 255, 255, 255, 255);  // no ink
    ReadChannels(in, header, colours + (alpha ? 1 : 0), *frame);
    if (header.mode == kCmyk)
        ConvertCmyk(*frame);
    else if (header.mode == kGrey || header.mode == kIndexed)
        ConvertGrey(*frame, palette);
    sink.Add(frame);
}

}  // namespace lumimagekit
