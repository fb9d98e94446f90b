// PNG through libpng: every colour type and depth is expanded to 8-bit
// blue, green, red, alpha; the encoder writes 8-bit RGBA with straight
// alpha and the resolution in a pHYs chunk. libpng reports errors by
// longjmp, so nothing with a destructor lives across its calls.
#include "image/ImageCodecs_p.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstring>

namespace cy_image {

namespace {

struct PngReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->pos)
        png_error(png, "truncated");
    std::memcpy(out, reader->data + reader->pos, length);
    reader->pos += length;
}

void Quiet(png_structp, png_const_charp) {}

// An error handler that returns makes libpng print the message before it
// jumps; jumping here keeps bad files off the error stream.
[[noreturn]] void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void WriteBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bool grown = true;
    try {
        out->insert(out->end(), data, data + length);
    } catch (...) {
        grown = false;
    }
    if (!grown)
        png_error(png, "out of memory");
}

void Flush(png_structp) {}

// Decodes into frame, which DecodePng allocated once the header was read;
// separated so that setjmp's frame holds no objects with destructors.
bool ReadPng(png_structp png, png_infop info, FrameSink& sink, Frame** frame, png_bytep** rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colour = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    if (!sink.Fits(width, height))
        return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        return false;
    *frame = sink.NewFrame(int32_t(width), int32_t(height));
    if (!*frame)
        return false;
    // Freed by the caller: a longjmp out of png_read_image skips this frame.
    *rows = static_cast<png_bytep*>(png_malloc(png, sizeof(png_bytep) * height));
    for (png_uint_32 y = 0; y < height; ++y)
        (*rows)[y] = (*frame)->pixels + size_t(y) * width * 4;
    png_read_image(png, *rows);
    return true;
}

bool WritePng(png_structp png, png_infop info, const EncodeSource& source)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, png_uint_32(source.width), png_uint_32(source.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, png_uint_32(std::lround(source.xdpi / 0.0254)),
                 png_uint_32(std::lround(source.ydpi / 0.0254)), PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_set_bgr(png);
    for (int32_t y = 0; y < source.height; ++y)
        png_write_row(png, source.bgra.data() + size_t(y) * size_t(source.width) * 4);
    png_write_end(png, info);
    return true;
}

}  // namespace

void DecodePng(const uint8_t* data, size_t size, FrameSink& sink)
{
    PngReader reader{data, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, Quiet);
    if (!png)
        return;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return;
    }
    png_set_read_fn(png, &reader, ReadBytes);
    Frame* frame = nullptr;
    png_bytep* rows = nullptr;
    if (ReadPng(png, info, sink, &frame, &rows))
        sink.Add(frame);
    else
        FrameSink::Discard(frame);
    png_free(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
}

bool EncodePng(const EncodeSource& source, std::vector<uint8_t>& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, Quiet);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    out.clear();
    png_set_write_fn(png, &out, WriteBytes, Flush);
    const bool ok = WritePng(png, info, source);
    png_destroy_write_struct(&png, &info);
    return ok;
}

}  // namespace cy_image
