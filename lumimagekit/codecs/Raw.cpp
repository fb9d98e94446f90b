// Camera raw files through libraw: identification, unpacking and the
// development a camera's own viewer would show (the camera's white
// balance, sRGB, 8 bits a sample, turned as the camera was held), handed
// to the sink as one opaque frame.
//
// libraw keeps the raw samples (up to 8 bytes a pixel for four-colour
// sensors) and the developed picture besides; both are checked against
// the image limit through the sink before unpacking, so a header that
// claims a huge sensor allocates nothing.
#include "codecs/Readers.h"

#include <libraw/libraw.h>

#include <memory>
#include <new>

namespace lumimagekit {

namespace {

// libraw reports data errors on stderr by default; a preview stays quiet.
void IgnoreDataError(void*, const char*, const int) {}

std::unique_ptr<LibRaw> OpenRaw(const uint8_t* data, size_t size)
{
    if (!data || size == 0)
        return nullptr;
    std::unique_ptr<LibRaw> raw(new (std::nothrow) LibRaw(LIBRAW_OPTIONS_NONE));
    if (!raw)
        return nullptr;
    raw->set_dataerror_handler(&IgnoreDataError, nullptr);
    // libraw reads the buffer only; its interface is not const.
    if (raw->open_buffer(const_cast<uint8_t*>(data), size) != LIBRAW_SUCCESS)
        return nullptr;
    const libraw_iparams_t& identity = raw->imgdata.idata;
    if (identity.make[0] == 0 || identity.raw_count == 0)
        return nullptr;
    return raw;
}

}  // namespace

bool RawNamesCamera(const uint8_t* data, size_t size)
{
    try {
        return OpenRaw(data, size) != nullptr;
    } catch (...) {
        return false;
    }
}

void DecodeRaw(const uint8_t* data, size_t size, cy_image::FrameSink& sink)
{
    try {
        std::unique_ptr<LibRaw> raw = OpenRaw(data, size);
        if (!raw)
            return;
        const libraw_image_sizes_t& sizes = raw->imgdata.sizes;
        // The raw samples take up to 8 bytes a pixel, twice a frame's.
        if (!sink.Fits(sizes.raw_width, int64_t(sizes.raw_height) * 2) || !sink.Fits(sizes.width, sizes.height))
            return;
        libraw_output_params_t& params = raw->imgdata.params;
        params.use_camera_wb = 1;
        params.output_bps = 8;
        params.output_color = 1;  // sRGB
        if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS)
            return;
        int error = 0;
        libraw_processed_image_t* image = raw->dcraw_make_mem_image(&error);
        if (!image)
            return;
        std::unique_ptr<libraw_processed_image_t, void (*)(libraw_processed_image_t*)> held(
            image, [](libraw_processed_image_t* p) { LibRaw::dcraw_clear_mem(p); });
        if (image->type != LIBRAW_IMAGE_BITMAP || image->bits != 8 || (image->colors != 3 && image->colors != 1))
            return;
        const size_t samples = size_t(image->width) * image->height * image->colors;
        if (samples > image->data_size)
            return;
        cy_image::Frame* frame = sink.NewFrame(image->width, image->height);
        if (!frame)
            return;
        const uint8_t* in = image->data;
        uint8_t* out = frame->pixels;
        const size_t pixels = size_t(image->width) * image->height;
        for (size_t i = 0; i < pixels; ++i, in += image->colors, out += 4) {
            const uint8_t* rgb = in;
            out[0] = rgb[image->colors == 3 ? 2 : 0];
            out[1] = rgb[image->colors == 3 ? 1 : 0];
            out[2] = rgb[0];
            out[3] = 255;
        }
        sink.Add(frame);
    } catch (...) {
        // libraw throws on memory exhaustion and on some damaged files;
        // nothing is decoded then.
    }
}

}  // namespace lumimagekit
