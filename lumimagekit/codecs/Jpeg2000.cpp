// JPEG 2000 pictures through OpenJPEG: the JP2 file form and the bare
// codestream, the full resolution of the first image, handed to the sink
// as one frame.
//
// 1. Before OpenJPEG sees the bytes, the codestream's SIZ marker (in a JP2
//    file, inside its jp2c box) is read here: OpenJPEG allocates its
//    records for every tile while reading the header, so a grid of
//    millions of tiny tiles, more than four components or a picture past
//    the sink's limit is refused first.
// 2. The header is read then; the picture is the first component's grid
//    (as OpenJPEG's own decoder tool writes it), checked against the sink
//    with the component count (one to four, none larger than the first)
//    before anything is decoded, so a header claiming a huge picture
//    allocates nothing.
// 3. The decoded components become B, G, R, A: one is grey, two grey and
//    alpha, three colour, four colour and alpha (or CMYK, converted plain,
//    as the PSD reader does). Components whose samples cover several
//    pixels (subsampled chroma) take the nearest sample.
// 4. Colour in YCbCr (see IsYcc) goes to RGB with the same sums as that
//    tool; samples of more than 8 bits keep their high byte,
//    signed samples are moved up by half their range.
//
// OpenJPEG's messages are dropped: a preview stays quiet.
#include "codecs/ByteSpan_p.h"
#include "codecs/Readers.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace lumimagekit {

namespace {

// The bytes as an OpenJPEG stream; the codec reads, skips and seeks.
struct MemoryStream {
    const uint8_t* data;
    size_t size;
    size_t offset;
};

OPJ_SIZE_T ReadBytes(void* buffer, OPJ_SIZE_T count, void* user)
{
    auto* in = static_cast<MemoryStream*>(user);
    const size_t left = in->size - in->offset;
    if (left == 0)
        return OPJ_SIZE_T(-1);
    const size_t n = std::min<size_t>(left, count);
    std::memcpy(buffer, in->data + in->offset, n);
    in->offset += n;
    return n;
}

OPJ_OFF_T SkipBytes(OPJ_OFF_T count, void* user)
{
    auto* in = static_cast<MemoryStream*>(user);
    if (count < 0) {
        const size_t back = std::min<size_t>(in->offset, size_t(-count));
        in->offset -= back;
        return -OPJ_OFF_T(back);
    }
    const size_t ahead = std::min<size_t>(in->size - in->offset, size_t(count));
    in->offset += ahead;
    return OPJ_OFF_T(ahead);
}

OPJ_BOOL SeekBytes(OPJ_OFF_T to, void* user)
{
    auto* in = static_cast<MemoryStream*>(user);
    if (to < 0 || uint64_t(to) > in->size)
        return OPJ_FALSE;
    in->offset = size_t(to);
    return OPJ_TRUE;
}

void Quiet(const char*, void*) {}

// Tiles a picture may be cut into: enough for a picture within the image
// limit in tiles of 64 x 64 pixels and more.
constexpr uint64_t kMaxTiles = 4096;


// The codestream of a JP2 file: the contents of its first top-level jp2c
// box; null when there is none.
const uint8_t* FindCodestream(const uint8_t* data, size_t size, size_t& length)
{
    for (size_t at = 0; at + 8 <= size;) {
        uint64_t box = Be32At(data + at);
        size_t header = 8;
        if (box == 1) {
            if (size - at < 16)
                return nullptr;
            box = uint64_t(Be32At(data + at + 8)) << 32 | Be32At(data + at + 12);
            header = 16;
        } else if (box == 0) {
            box = size - at;
        }
        if (box < header || box > size - at)
            box = size - at;  // a box cut short: what is there
        if (std::memcmp(data + at + 4, "jp2c", 4) == 0) {
            length = size_t(box) - header;
            return data + at + header;
        }
        at += size_t(box);
    }
    return nullptr;
}

// Step 1 above: the SIZ marker segment right after the codestream's start.
bool SizeWithinBounds(const uint8_t* data, size_t size, bool fileForm, const cy_image::FrameSink& sink)
{
    size_t length = size;
    const uint8_t* stream = fileForm ? FindCodestream(data, size, length) : data;
    if (!stream || length < 4 + 38 || Be16At(stream) != 0xFF4F || Be16At(stream + 2) != 0xFF51)
        return false;
    const uint8_t* siz = stream + 6;  // past SOC, the SIZ marker and its length
    const uint64_t x1 = Be32At(siz + 2), y1 = Be32At(siz + 6), x0 = Be32At(siz + 10), y0 = Be32At(siz + 14);
    const uint64_t tileWidth = Be32At(siz + 18), tileHeight = Be32At(siz + 22);
    const uint64_t tileX0 = Be32At(siz + 26), tileY0 = Be32At(siz + 30);
    const uint32_t components = Be16At(siz + 34);
    if (x1 <= x0 || y1 <= y0 || tileWidth == 0 || tileHeight == 0 || tileX0 > x0 || tileY0 > y0 ||
        components < 1 || components > 4)
        return false;
    const uint64_t across = (x1 - tileX0 + tileWidth - 1) / tileWidth;
    const uint64_t down = (y1 - tileY0 + tileHeight - 1) / tileHeight;
    return across * down <= kMaxTiles && sink.Fits(int64_t(x1 - x0), int64_t(y1 - y0));
}

struct CloseStream {
    void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};
struct CloseCodec {
    void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct CloseImage {
    void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};

// One component's sample for a pixel of the first component's grid (the
// picture's pixels), as an 8-bit value or at the component's precision.
class Sampler {
public:
    Sampler(const opj_image_comp_t& grid, const opj_image_comp_t& comp) : grid_(grid), comp_(comp)
    {
        prec_ = std::clamp<uint32_t>(comp.prec, 1, 31);
        shift_ = comp.sgnd ? int64_t(1) << (prec_ - 1) : 0;
    }
    int32_t Raw(int32_t x, int32_t y) const
    {
        const int64_t cx = (int64_t(grid_.x0) + x) * grid_.dx / comp_.dx - comp_.x0;
        const int64_t cy = (int64_t(grid_.y0) + y) * grid_.dy / comp_.dy - comp_.y0;
        const int64_t px = std::clamp<int64_t>(cx, 0, int64_t(comp_.w) - 1);
        const int64_t py = std::clamp<int64_t>(cy, 0, int64_t(comp_.h) - 1);
        return comp_.data[py * comp_.w + px];
    }
    // The unsigned sample at the component's precision.
    int64_t Unsigned(int32_t x, int32_t y) const { return int64_t(Raw(x, y)) + shift_; }
    uint8_t Byte(int32_t x, int32_t y) const { return ToByte(Unsigned(x, y)); }
    uint8_t ToByte(int64_t value) const
    {
        const int64_t top = (int64_t(1) << prec_) - 1;
        value = std::clamp<int64_t>(value, 0, top);
        if (prec_ >= 8)
            return uint8_t(value >> (prec_ - 8));
        return uint8_t((value * 255 + top / 2) / top);
    }
    uint32_t Precision() const { return prec_; }

private:
    const opj_image_comp_t& grid_;
    const opj_image_comp_t& comp_;
    uint32_t prec_ = 8;
    int64_t shift_ = 0;
};

// YCbCr that becomes RGB: sYCC, or three components with subsampled
// chroma in a codestream that names no colour space; in both only with
// full-resolution luma and chroma of one of the three usual samplings
// (4:4:4, 4:2:2, 4:2:0), as OpenJPEG's own decoder tool converts.
bool IsYcc(const opj_image_t& image)
{
    if (image.numcomps != 3)
        return false;
    const opj_image_comp_t* c = image.comps;
    const bool named = image.color_space == OPJ_CLRSPC_SYCC ||
                       (image.color_space != OPJ_CLRSPC_SRGB && image.color_space != OPJ_CLRSPC_CMYK &&
                        c[0].dx == c[0].dy && c[1].dx != 1);
    const bool sampled = c[0].dx == 1 && c[0].dy == 1 && c[1].dx == c[2].dx && c[1].dy == c[2].dy &&
                         ((c[1].dx == 1 && c[1].dy == 1) || (c[1].dx == 2 && c[1].dy <= 2));
    return named && sampled;
}

// The picture is the first component's grid; every other component must
// cover it with samples no finer than its own.
bool ComponentsFit(const opj_image_t& image)
{
    if (image.numcomps < 1 || image.numcomps > 4 || !image.comps)
        return false;
    const opj_image_comp_t& grid = image.comps[0];
    for (uint32_t c = 0; c < image.numcomps; ++c) {
        const opj_image_comp_t& comp = image.comps[c];
        if (comp.dx == 0 || comp.dy == 0 || comp.w == 0 || comp.h == 0 || comp.w > grid.w || comp.h > grid.h ||
            comp.dx < grid.dx || comp.dy < grid.dy)
            return false;
    }
    return grid.w <= INT32_MAX && grid.h <= INT32_MAX;
}

void PutPixels(const opj_image_t& image, cy_image::Frame& frame)
{
    const uint32_t count = image.numcomps;
    const bool cmyk = image.color_space == OPJ_CLRSPC_CMYK && count == 4;
    const bool ycc = IsYcc(image);
    const opj_image_comp_t& grid = image.comps[0];
    const Sampler first(grid, grid);
    const Sampler second(grid, image.comps[std::min<uint32_t>(1, count - 1)]);
    const Sampler third(grid, image.comps[std::min<uint32_t>(2, count - 1)]);
    const Sampler fourth(grid, image.comps[count - 1]);
    const bool colour = count >= 3;
    const bool alpha = count == 2 || (count == 4 && !cmyk);
    uint8_t* out = frame.pixels;
    for (int32_t y = 0; y < frame.height; ++y) {
        for (int32_t x = 0; x < frame.width; ++x, out += 4) {
            uint8_t r, g, b;
            if (ycc) {
                // As OpenJPEG's tool: the middle of the luma's range, the
                // sums in double, each cut to int.
                const int64_t middle = int64_t(1) << (first.Precision() - 1);
                const int64_t luma = first.Unsigned(x, y);
                const double cb = double(second.Unsigned(x, y) - middle);
                const double cr = double(third.Unsigned(x, y) - middle);
                r = first.ToByte(luma + int64_t(1.402 * cr));
                g = first.ToByte(luma - int64_t(0.344 * cb + 0.714 * cr));
                b = first.ToByte(luma + int64_t(1.772 * cb));
            } else if (cmyk) {
                const int k = 255 - fourth.Byte(x, y);
                r = uint8_t((255 - first.Byte(x, y)) * k / 255);
                g = uint8_t((255 - second.Byte(x, y)) * k / 255);
                b = uint8_t((255 - third.Byte(x, y)) * k / 255);
            } else if (colour) {
                r = first.Byte(x, y);
                g = second.Byte(x, y);
                b = third.Byte(x, y);
            } else {
                r = g = b = first.Byte(x, y);
            }
            out[0] = b;
            out[1] = g;
            out[2] = r;
            out[3] = alpha ? fourth.Byte(x, y) : 255;
        }
    }
}

}  // namespace

void DecodeJpeg2000(const uint8_t* data, size_t size, cy_image::FrameSink& sink)
{
    const ImageFormat format = DetectFormat(data, size);
    if ((format != ImageFormat::Jp2 && format != ImageFormat::J2kCodestream) ||
        !SizeWithinBounds(data, size, format == ImageFormat::Jp2, sink))
        return;
    MemoryStream memory{data, size, 0};
    std::unique_ptr<opj_stream_t, CloseStream> stream(opj_stream_default_create(OPJ_TRUE));
    std::unique_ptr<opj_codec_t, CloseCodec> codec(
        opj_create_decompress(format == ImageFormat::Jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K));
    if (!stream || !codec)
        return;
    opj_stream_set_user_data(stream.get(), &memory, nullptr);
    opj_stream_set_user_data_length(stream.get(), size);
    opj_stream_set_read_function(stream.get(), ReadBytes);
    opj_stream_set_skip_function(stream.get(), SkipBytes);
    opj_stream_set_seek_function(stream.get(), SeekBytes);
    opj_set_info_handler(codec.get(), Quiet, nullptr);
    opj_set_warning_handler(codec.get(), Quiet, nullptr);
    opj_set_error_handler(codec.get(), Quiet, nullptr);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(codec.get(), &parameters))
        return;

    opj_image_t* header = nullptr;
    if (!opj_read_header(stream.get(), codec.get(), &header))
        return;
    std::unique_ptr<opj_image_t, CloseImage> image(header);
    // Each component's samples are 4 bytes, and none is larger than the
    // first: four of them take no more than four frames' worth, which the
    // frame limit bounds.
    if (!ComponentsFit(*image) || !sink.Fits(image->comps[0].w, image->comps[0].h))
        return;
    if (!opj_decode(codec.get(), stream.get(), image.get()) || !opj_end_decompress(codec.get(), stream.get()))
        return;
    if (!ComponentsFit(*image))
        return;
    for (uint32_t c = 0; c < image->numcomps; ++c)
        if (!image->comps[c].data)
            return;
    cy_image::Frame* frame = sink.NewFrame(int32_t(image->comps[0].w), int32_t(image->comps[0].h));
    if (!frame)
        return;
    PutPixels(*image, *frame);
    sink.Add(frame);
}

}  // namespace lumimagekit
