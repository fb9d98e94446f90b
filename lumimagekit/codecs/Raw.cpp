// Camera raw files through libraw: identification, unpacking and the
// development a camera's own viewer would show (the camera's white
// balance, sRGB, 8 bits a sample, turned as the camera was held), handed
// to the sink as one opaque frame.
//
// libraw keeps the raw samples (up to 8 bytes a pixel for four-colour
// sensors) and the developed picture besides; both are checked against
// the image limit through the sink before unpacking, so a header that
// claims a huge sensor allocates nothing.
//
// libraw (with its colour management and OpenMP runtime) is opened by
// dlopen at the first raw file rather than linked: most programs that use
// this kit never meet one. Its C interface is the one called; without the
// library no file names a camera.
#include "codecs/Readers.h"

#include <libraw/libraw.h>

#include <dlfcn.h>

#include <memory>

namespace lumimagekit {

namespace raw_codec {

#define LUM_RAW_STR2(x) #x
#define LUM_RAW_STR(x) LUM_RAW_STR2(x)

struct RawLibrary {
    libraw_data_t* (*init)(unsigned int) = nullptr;
    void (*close)(libraw_data_t*) = nullptr;
    void (*setDataErrorHandler)(libraw_data_t*, data_callback, void*) = nullptr;
    int (*openBuffer)(libraw_data_t*, void*, size_t) = nullptr;
    int (*unpack)(libraw_data_t*) = nullptr;
    int (*process)(libraw_data_t*) = nullptr;
    libraw_processed_image_t* (*makeMemImage)(libraw_data_t*, int*) = nullptr;
    void (*clearMem)(libraw_processed_image_t*) = nullptr;
};

template <typename F>
bool Bind(void* handle, const char* name, F& to)
{
    to = reinterpret_cast<F>(dlsym(handle, name));
    return to != nullptr;
}

// Opened once, on the first call from any thread, and kept for the
// process's life; null when libraw or one of its calls is missing.
const RawLibrary* Raw()
{
    static const RawLibrary* library = []() -> const RawLibrary* {
        void* handle = dlopen("libraw_r.so." LUM_RAW_STR(LIBRAW_SHLIB_CURRENT), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static RawLibrary found;
        const bool whole = Bind(handle, "libraw_init", found.init) && Bind(handle, "libraw_close", found.close) &&
                           Bind(handle, "libraw_set_dataerror_handler", found.setDataErrorHandler) &&
                           Bind(handle, "libraw_open_buffer", found.openBuffer) &&
                           Bind(handle, "libraw_unpack", found.unpack) &&
                           Bind(handle, "libraw_dcraw_process", found.process) &&
                           Bind(handle, "libraw_dcraw_make_mem_image", found.makeMemImage) &&
                           Bind(handle, "libraw_dcraw_clear_mem", found.clearMem);
        return whole ? &found : nullptr;
    }();
    return library;
}

// libraw reports data errors on stderr by default; a preview stays quiet.
void IgnoreDataError(void*, const char*, const int) {}

struct CloseRaw {
    void operator()(libraw_data_t* raw) const { Raw()->close(raw); }
};
using RawHandle = std::unique_ptr<libraw_data_t, CloseRaw>;

RawHandle OpenRaw(const uint8_t* data, size_t size)
{
    const RawLibrary* lib = Raw();
    if (!data || size == 0 || !lib)
        return nullptr;
    RawHandle raw(lib->init(LIBRAW_OPTIONS_NONE));
    if (!raw)
        return nullptr;
    lib->setDataErrorHandler(raw.get(), &IgnoreDataError, nullptr);
    // libraw reads the buffer only; its interface is not const.
    if (lib->openBuffer(raw.get(), const_cast<uint8_t*>(data), size) != LIBRAW_SUCCESS)
        return nullptr;
    const libraw_iparams_t& identity = raw->idata;
    if (identity.make[0] == 0 || identity.raw_count == 0)
        return nullptr;
    return raw;
}

}  // namespace raw_codec

bool RawNamesCamera(const uint8_t* data, size_t size)
{
    try {
        return raw_codec::OpenRaw(data, size) != nullptr;
    } catch (...) {
        return false;
    }
}

void DecodeRaw(const uint8_t* data, size_t size, cy_image::FrameSink& sink)
{
    try {
        raw_codec::RawHandle raw = raw_codec::OpenRaw(data, size);
        if (!raw)
            return;
        const raw_codec::RawLibrary& lib = *raw_codec::Raw();
        const libraw_image_sizes_t& sizes = raw->sizes;
        // The raw samples take up to 8 bytes a pixel, twice a frame's.
        if (!sink.Fits(sizes.raw_width, int64_t(sizes.raw_height) * 2) || !sink.Fits(sizes.width, sizes.height))
            return;
        libraw_output_params_t& params = raw->params;
        params.use_camera_wb = 1;
        params.output_bps = 8;
        params.output_color = 1;  // sRGB
        if (lib.unpack(raw.get()) != LIBRAW_SUCCESS || lib.process(raw.get()) != LIBRAW_SUCCESS)
            return;
        int error = 0;
        libraw_processed_image_t* image = lib.makeMemImage(raw.get(), &error);
        if (!image)
            return;
        std::unique_ptr<libraw_processed_image_t, void (*)(libraw_processed_image_t*)> held(image, lib.clearMem);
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
