// libtiff loaded the first time a TIFF is read or written, not when the
// platform library is: the libtiff functions the TIFF codec calls, defined
// here as forwarders to libtiff.so.6 opened by dlopen on the first call, so
// a program that never meets a TIFF maps none of libtiff's libraries
// (WebP, zstd, LZMA, LERC, JBIG, libdeflate) at its start.
//
// Hidden inside the platform library: nothing outside it binds to these,
// and a toolkit's own use of libtiff keeps the real functions. Without
// libtiff a file does not open (null), which the codec reports as a TIFF
// it cannot read.
#pragma GCC visibility push(hidden)
#include <tiffio.h>
#pragma GCC visibility pop

#include <dlfcn.h>

#include <cstdarg>

namespace cy_tiff_on_demand {

// Each function as libtiff declares it: its result, name, parameters,
// arguments and what it answers without libtiff.
#define CY_TIFF_CALLS(X)                                                                                        \
    X(TIFFOpenOptions*, TIFFOpenOptionsAlloc, (void), (), nullptr)                                             \
    X(TIFF*, TIFFClientOpenExt,                                                                                \
      (const char* name, const char* mode, thandle_t handle, TIFFReadWriteProc read, TIFFReadWriteProc write,  \
       TIFFSeekProc seek, TIFFCloseProc close, TIFFSizeProc size, TIFFMapFileProc map, TIFFUnmapFileProc unmap, \
       TIFFOpenOptions* options),                                                                              \
      (name, mode, handle, read, write, seek, close, size, map, unmap, options), nullptr)                      \
    X(int, TIFFWriteDirectory, (TIFF * tif), (tif), 0)                                                         \
    X(int, TIFFReadDirectory, (TIFF * tif), (tif), 0)                                                          \
    X(int, TIFFRGBAImageOK, (TIFF * tif, char message[1024]), (tif, message), 0)                               \
    X(int, TIFFReadRGBAImageOriented, (TIFF * tif, uint32_t w, uint32_t h, uint32_t* raster, int orientation,  \
                                       int stop), (tif, w, h, raster, orientation, stop), 0)                   \
    X(uint32_t, TIFFDefaultStripSize, (TIFF * tif, uint32_t request), (tif, request), request)                 \
    X(int, TIFFWriteScanline, (TIFF * tif, void* buf, uint32_t row, uint16_t sample), (tif, buf, row, sample), \
      -1)                                                                                                      \
    X(int, TIFFReadScanline, (TIFF * tif, void* buf, uint32_t row, uint16_t sample), (tif, buf, row, sample),  \
      -1)                                                                                                      \
    X(int, TIFFIsTiled, (TIFF * tif), (tif), 0)                                                                \
    X(uint64_t, TIFFScanlineSize64, (TIFF * tif), (tif), 0)                                                    \
    X(int, TIFFVSetField, (TIFF * tif, uint32_t tag, va_list ap), (tif, tag, ap), 0)                           \
    X(int, TIFFVGetField, (TIFF * tif, uint32_t tag, va_list ap), (tif, tag, ap), 0)                           \
    X(int, TIFFVGetFieldDefaulted, (TIFF * tif, uint32_t tag, va_list ap), (tif, tag, ap), 0)

#define CY_TIFF_VOID_CALLS(X)                                                                                   \
    X(TIFFOpenOptionsFree, (TIFFOpenOptions * options), (options))                                             \
    X(TIFFOpenOptionsSetMaxSingleMemAlloc, (TIFFOpenOptions * options, tmsize_t most), (options, most))        \
    X(TIFFOpenOptionsSetErrorHandlerExtR, (TIFFOpenOptions * options, TIFFErrorHandlerExtR handler, void* data), \
      (options, handler, data))                                                                                \
    X(TIFFOpenOptionsSetWarningHandlerExtR,                                                                    \
      (TIFFOpenOptions * options, TIFFErrorHandlerExtR handler, void* data), (options, handler, data))         \
    X(TIFFClose, (TIFF * tif), (tif))

struct Library {
#define CY_TIFF_POINTER(result, name, params, args, missing) result(*name) params = nullptr;
#define CY_TIFF_VOID_POINTER(name, params, args) void(*name) params = nullptr;
    CY_TIFF_CALLS(CY_TIFF_POINTER)
    CY_TIFF_VOID_CALLS(CY_TIFF_VOID_POINTER)
};

template <typename F>
void Bind(void* handle, const char* name, F& to)
{
    to = reinterpret_cast<F>(dlsym(handle, name));
}

// Opened once, on the first call from any thread, and kept for the
// process's life. A libtiff that lacks one of the calls counts as absent.
const Library& Tiff()
{
    static const Library library = [] {
        Library found;
        void* handle = dlopen("libtiff.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return found;
        bool whole = true;
#define CY_TIFF_BIND(result, name, params, args, missing) \
    Bind(handle, #name, found.name);                      \
    whole = whole && found.name;
#define CY_TIFF_VOID_BIND(name, params, args) \
    Bind(handle, #name, found.name);          \
    whole = whole && found.name;
        CY_TIFF_CALLS(CY_TIFF_BIND)
        CY_TIFF_VOID_CALLS(CY_TIFF_VOID_BIND)
        return whole ? found : Library{};
    }();
    return library;
}

// A field's arguments, handed on as the va_list libtiff's own variadic
// functions read.
template <int (*Library::*Call)(TIFF*, uint32_t, va_list)>
int Field(TIFF* tif, uint32_t tag, va_list ap)
{
    const auto call = Tiff().*Call;
    return call ? call(tif, tag, ap) : 0;
}

}  // namespace cy_tiff_on_demand

#pragma GCC visibility push(hidden)
extern "C" {

#define CY_TIFF_DEFINE(result, name, params, args, missing) \
    result name params                                      \
    {                                                       \
        const auto call = cy_tiff_on_demand::Tiff().name;   \
        return call ? call args : missing;                  \
    }
#define CY_TIFF_VOID_DEFINE(name, params, args)                \
    void name params                                           \
    {                                                          \
        if (const auto call = cy_tiff_on_demand::Tiff().name)  \
            call args;                                         \
    }
CY_TIFF_CALLS(CY_TIFF_DEFINE)
CY_TIFF_VOID_CALLS(CY_TIFF_VOID_DEFINE)

int TIFFSetField(TIFF* tif, uint32_t tag, ...)
{
    va_list ap;
    va_start(ap, tag);
    const int done = cy_tiff_on_demand::Field<&cy_tiff_on_demand::Library::TIFFVSetField>(tif, tag, ap);
    va_end(ap);
    return done;
}

int TIFFGetField(TIFF* tif, uint32_t tag, ...)
{
    va_list ap;
    va_start(ap, tag);
    const int done = cy_tiff_on_demand::Field<&cy_tiff_on_demand::Library::TIFFVGetField>(tif, tag, ap);
    va_end(ap);
    return done;
}

int TIFFGetFieldDefaulted(TIFF* tif, uint32_t tag, ...)
{
    va_list ap;
    va_start(ap, tag);
    const int done = cy_tiff_on_demand::Field<&cy_tiff_on_demand::Library::TIFFVGetFieldDefaulted>(tif, tag, ap);
    va_end(ap);
    return done;
}

}  // extern "C"
#pragma GCC visibility pop
