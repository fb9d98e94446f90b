// JPEG through libjpeg: grey, YCbCr and RGB images come out as opaque blue,
// green, red, alpha; CMYK and YCCK ones are converted from CMYK (inverted
// when an Adobe marker says so). The encoder writes baseline YCbCr at the
// quality asked for, with the resolution in the JFIF header. libjpeg
// reports errors by longjmp, so nothing with a destructor lives across its
// calls.
#include "image/ImageCodecs_p.h"

#include <cstdio>
#include <csetjmp>
#include <cstdlib>
#include <tuple>
#include <type_traits>

#include <jpeglib.h>

namespace cy_image {

namespace {

// Progressive images can carry any number of scans, each a pass over the
// whole image; real ones have a dozen.
constexpr int kMaxScans = 256;

// libjpeg counts the bytes of its memory source and destination in a type
// of its own choosing: each is taken from the function's declaration.
template <typename>
struct LastParameter;
template <typename Result, typename... Parameters>
struct LastParameter<Result (*)(Parameters...)> {
    using Type = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
};
using SourceLength = LastParameter<decltype(&jpeg_mem_src)>::Type;
using DestinationLength = std::remove_pointer_t<LastParameter<decltype(&jpeg_mem_dest)>::Type>;

struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr info)
{
    longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr, int) {}

void OnProgress(j_common_ptr info)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->is_decompressor && decompress->input_scan_number > kMaxScans)
        OnError(info);
}

void ToBgra(const JSAMPLE* cmyk, uint8_t* out, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, out += 4) {
        uint32_t c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[0] = uint8_t(y * k / 255);
        out[1] = uint8_t(m * k / 255);
        out[2] = uint8_t(c * k / 255);
        out[3] = 255;
    }
}

bool ReadJpeg(jpeg_decompress_struct& info, ErrorManager& error, const uint8_t* data, size_t size, FrameSink& sink,
              Frame** frame, JSAMPLE** cmykRow)
{
    if (setjmp(error.jump))
        return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = 256L << 20;
    jpeg_mem_src(&info, data, static_cast<SourceLength>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (!sink.Fits(info.image_width, info.image_height))
        return false;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    if (info.output_width != info.image_width || info.output_height != info.image_height)
        return false;
    *frame = sink.NewFrame(int32_t(info.output_width), int32_t(info.output_height));
    if (!*frame)
        return false;
    if (cmyk) {
        *cmykRow = static_cast<JSAMPLE*>(std::malloc(size_t(info.output_width) * 4));
        if (!*cmykRow)
            return false;
    }
    while (info.output_scanline < info.output_height) {
        uint8_t* row = (*frame)->pixels + size_t(info.output_scanline) * info.output_width * 4;
        JSAMPROW target = cmyk ? *cmykRow : row;
        if (jpeg_read_scanlines(&info, &target, 1) != 1)
            return false;
        if (cmyk)
            ToBgra(*cmykRow, row, info.output_width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool WriteJpeg(jpeg_compress_struct& info, ErrorManager& error, const EncodeSource& source, int quality,
               unsigned char** buffer, DestinationLength* length)
{
    if (setjmp(error.jump))
        return false;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, length);
    info.image_width = JDIMENSION(source.width);
    info.image_height = JDIMENSION(source.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.write_JFIF_header = TRUE;
    info.density_unit = 1;
    info.X_density = UINT16(source.xdpi > 65535 ? 65535 : source.xdpi);
    info.Y_density = UINT16(source.ydpi > 65535 ? 65535 : source.ydpi);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(source.bgra.data() + size_t(info.next_scanline) * size_t(source.width) * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

}  // namespace

void DecodeJpeg(const uint8_t* data, size_t size, FrameSink& sink)
{
    jpeg_decompress_struct info{};
    ErrorManager error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = OnError;
    error.base.emit_message = OnMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = OnProgress;
    info.progress = &progress;
    Frame* frame = nullptr;
    JSAMPLE* cmykRow = nullptr;
    if (ReadJpeg(info, error, data, size, sink, &frame, &cmykRow))
        sink.Add(frame);
    else
        FrameSink::Discard(frame);
    std::free(cmykRow);
    jpeg_destroy_decompress(&info);
}

bool EncodeJpeg(const EncodeSource& source, int quality, std::vector<uint8_t>& out)
{
    jpeg_compress_struct info{};
    ErrorManager error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = OnError;
    error.base.emit_message = OnMessage;
    unsigned char* buffer = nullptr;
    DestinationLength length = 0;
    const bool ok = WriteJpeg(info, error, source, quality, &buffer, &length);
    jpeg_destroy_compress(&info);
    bool copied = false;
    if (ok) {
        try {
            out.assign(buffer, buffer + length);
            copied = true;
        } catch (...) {
        }
    }
    std::free(buffer);
    return copied;
}

}  // namespace cy_image
