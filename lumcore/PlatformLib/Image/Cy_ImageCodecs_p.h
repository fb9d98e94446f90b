// The image loader's codecs: one decoder and one encoder per file format,
// each in a file of its own, and the frame sink through which every decoder
// hands its frames over, so that the size limit is kept in one place.
#pragma once

#include "lumcore/PlatformLib/Raster/Cy_RawImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cy_image {

// Collects the frames of one decode. A decoder asks for a frame of a size
// before it decodes into it; the sink refuses sizes that would take the
// image past its byte limit, so nothing that large is ever allocated.
class FrameSink {
public:
    FrameSink(Cy_ImageLoadInfoList& list, int64_t maxBytes) : list_(list), left_(maxBytes) {}

    // Whether a frame of width × height would still fit.
    bool Fits(int64_t width, int64_t height) const;
    // A new frame with width × height × 4 pixel bytes (not cleared), or
    // null when it does not fit or memory runs out. The frame is not yet in
    // the list: Add or Discard it.
    Cy_ImageLoadInfo* NewFrame(int32_t width, int32_t height);
    void Add(Cy_ImageLoadInfo* frame);
    static void Discard(Cy_ImageLoadInfo* frame);
    int Count() const { return list_.Count(); }
    Cy_ImageLoadInfo* Frame(int index) const { return list_.GetImageLoadInfo(index); }

private:
    Cy_ImageLoadInfoList& list_;
    int64_t left_;
};

// Decoders: each appends what it could decode to the sink and stops at the
// first frame it cannot decode. They never read outside data[0, size).
void DecodePng(const uint8_t* data, size_t size, FrameSink& sink);
void DecodeJpeg(const uint8_t* data, size_t size, FrameSink& sink);
void DecodeGif(const uint8_t* data, size_t size, FrameSink& sink);
void DecodeTiff(const uint8_t* data, size_t size, FrameSink& sink);
void DecodeBmp(const uint8_t* data, size_t size, FrameSink& sink);
void DecodeIco(const uint8_t* data, size_t size, FrameSink& sink);
// The one entry of an icon file (reserved 0, type 1) that best fits a
// square of side: the entry whose larger side lies nearest, at the same
// distance the larger entry, then the deeper colours. Nothing when the
// bytes are no icon file or that entry does not decode: the other entries
// are not tried, as the system's icon loader does not try them.
void DecodeIcoNearest(const uint8_t* data, size_t size, int32_t side, FrameSink& sink);
// A DIB as stored in an icon or a BMP file after its file header: the
// info header, the colour table and the bits; an icon's height counts the
// mask too and its AND mask follows the bits.
bool DecodeDib(const uint8_t* data, size_t size, bool icon, FrameSink& sink);

// The pixels an encoder writes: the first frame with straight alpha.
struct EncodeSource {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bgra;  // width × height × 4, rows top down
    int32_t xdpi = 96;
    int32_t ydpi = 96;
};

// One bit a pixel, the most significant bit leftmost, rows top down and
// padded to whole bytes; 1 is white.
struct MonoSource {
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowBytes = 0;
    std::vector<uint8_t> bits;
};

// Encoders: false when the format's library refused.
bool EncodeBmp(const EncodeSource& source, std::vector<uint8_t>& out);
bool EncodeBmpMono(const MonoSource& mono, int32_t xdpi, int32_t ydpi, std::vector<uint8_t>& out);
bool EncodePng(const EncodeSource& source, std::vector<uint8_t>& out);
bool EncodeJpeg(const EncodeSource& source, int quality, std::vector<uint8_t>& out);
bool EncodeGif(const EncodeSource& source, std::vector<uint8_t>& out);
// TIFF in 32 bits (alpha declared straight) or 24 bits; compression is a
// code of the loader's option table (2 LZW, 3 CCITT group 3, 4 group 4,
// 5 CCITT RLE, 6 none).
bool EncodeTiff(const EncodeSource& source, bool withAlpha, int compression, std::vector<uint8_t>& out);
bool EncodeTiffMono(const MonoSource& mono, int32_t xdpi, int32_t ydpi, int compression, std::vector<uint8_t>& out);

// Little-endian readers over a span whose bounds the caller checked.
inline uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
inline void PutLe16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void PutLe32(std::vector<uint8_t>& out, uint32_t v)
{
    PutLe16(out, v);
    PutLe16(out, v >> 16);
}

}  // namespace cy_image
