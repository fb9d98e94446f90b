// The image codecs both engines decode and encode pictures with: one
// decoder and one encoder per file format, each in a file of its own, and
// the frame sink through which every decoder hands its frames over, so
// that the size limit is kept in one place. The codec libraries keep no
// shared state here, so two pictures may decode at once on two threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cy_image {

// One decoded frame: width × height pixels of 4 bytes (B, G, R, A, rows
// top down, no padding) and, for an animation frame, its display time.
// The pixels belong to the record the allocator made for them (owner).
struct Frame {
    int32_t width = 0;
    int32_t height = 0;
    int64_t size = 0;  // width × height × 4
    uint8_t* pixels = nullptr;
    uint32_t delay = 0;  // milliseconds
    void* owner = nullptr;
    class FrameAllocator* allocator = nullptr;
};

// Where the pixels of a frame live: each engine keeps frames in its own
// image record, so the codecs ask it for the memory instead of copying.
class FrameAllocator {
public:
    virtual ~FrameAllocator() = default;
    // Gives frame (width, height and size set) size bytes of pixels, not
    // cleared, and the record that holds them; false when memory runs out.
    virtual bool Allocate(Frame& frame) = 0;
    // Frees what Allocate made for a frame that is not kept.
    virtual void Release(Frame& frame) = 0;
};

// Collects the frames of one decode. A decoder asks for a frame of a size
// before it decodes into it; the sink refuses sizes that would take the
// image past its byte limit, so nothing that large is ever allocated.
// The frames added stay the caller's: it takes each one's owner after the
// decode; the sink frees only its own frame records.
class FrameSink {
public:
    // Frames are never larger than this, whatever the limit.
    static constexpr int64_t kMaxFrameBytes = int64_t(1) << 30;

    FrameSink(FrameAllocator& allocator, int64_t maxBytes) : allocator_(allocator), left_(maxBytes) {}
    ~FrameSink();
    FrameSink(const FrameSink&) = delete;
    FrameSink& operator=(const FrameSink&) = delete;

    // Whether a frame of width × height would still fit.
    bool Fits(int64_t width, int64_t height) const;
    // A new frame with width × height × 4 pixel bytes (not cleared), or
    // null when it does not fit or memory runs out. The frame is not yet in
    // the list: Add or Discard it.
    Frame* NewFrame(int32_t width, int32_t height);
    void Add(Frame* frame);
    // Frees a frame NewFrame gave that is not kept; null is allowed.
    static void Discard(Frame* frame);
    int Count() const { return int(frames_.size()); }
    // Null past the end.
    Frame* At(int index) const
    {
        return index >= 0 && size_t(index) < frames_.size() ? frames_[size_t(index)] : nullptr;
    }

private:
    FrameAllocator& allocator_;
    int64_t left_;
    std::vector<Frame*> frames_;
};

// The decoder the bytes' signature names (PNG, JPEG, GIF, TIFF, BMP, ICO);
// nothing is decoded for any other bytes.
void DecodeAny(const uint8_t* data, size_t size, FrameSink& sink);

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

// A frame's pixels (rows stride bytes apart) as an encoder's source with
// straight alpha: premultiplied pixels are divided out, the others copied.
// A resolution of 0 or less becomes 96. False for no pixels or when memory
// runs out.
bool MakeStraight(const uint8_t* pixels, int32_t width, int32_t height, int64_t stride, bool premultiplied, int xdpi,
                  int ydpi, EncodeSource& out);
// One bit a pixel from the premultiplied colour: luminance
// 0.587 G + 0.299 R + 0.114 B, truncated, above 128 is white. So a fully
// transparent pixel comes out black whatever colour it carries.
bool MakeMono(const EncodeSource& source, MonoSource& mono);
// The loaders' TIFF compression option as a compression code: 0 LZW,
// 1 CCITT group 3, 2 group 4, 3 none; any other option passes quality on
// (-1 when it does not fit an int).
int TiffCompressionCode(int option, unsigned quality);

}  // namespace cy_image
