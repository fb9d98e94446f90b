// TIFF through libtiff, over memory: every page is a frame, read through
// libtiff's RGBA road (which hands alpha back premultiplied, so it is made
// straight again), except 8-bit RGBA with straight alpha, read as stored. The encoder writes one page of 8-bit RGBA, whose alpha is
// declared unassociated (straight, as the pixels are), of 8-bit RGB, or of
// 1-bit black and white, with the compression asked for.
#include "image/ImageCodecs_p.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace cy_image {

namespace {

// Lets libtiff work on byte arrays through a TiffMemory cursor that the read, write, seek and size
// callbacks share and Open hands over, so that record must outlive the TIFF handle. Decoding walks
// the directories, tries the stored rows first and falls back to the RGBA conversion in the same
// frame. Encoding sets the tags, writes row by row, and leaves the directory, the close and the
// final size to Finish. The limit here stops a file with very many directories from filling the
// sink.
constexpr int kMaxPages = 4096;

// One of data and out is set, and the null one tells the callbacks which direction is closed.
struct TiffMemory {
    const uint8_t* data = nullptr;      // reading
    std::vector<uint8_t>* out = nullptr;  // writing
    // The input's length when reading; when writing, the furthest end written so far, which a seek
    // back does not lower.
    size_t size = 0;
    // May lie beyond size after a seek; ReadProc and WriteProc both allow for that.
    size_t pos = 0;
};

tmsize_t ReadProc(thandle_t handle, void* buffer, tmsize_t length)
{
    auto* memory = static_cast<TiffMemory*>(handle);
    // The position test also keeps the subtraction below from wrapping, since a seek may have gone
    // past the end.
    if (!memory->data || length <= 0 || memory->pos >= memory->size)
        return 0;
    // A short read is answered with what is left: at position 90 of 100, a request for 20 gives
    // 10.
    const size_t count = std::min(size_t(length), memory->size - memory->pos);
    std::memcpy(buffer, memory->data + memory->pos, count);
    memory->pos += count;
    return tmsize_t(count);
}

tmsize_t WriteProc(thandle_t handle, void* buffer, tmsize_t length)
{
    auto* memory = static_cast<TiffMemory*>(handle);
    if (!memory->out || length < 0)
        return -1;
    // An exception must not travel through libtiff's C frames, so failed growth becomes the error
    // result -1.
    try {
        // Writing after a seek past the end fills the gap with zeros: with 8 bytes held and the
        // position at 12, writing 4 grows the array to 16. Writing inside the array overwrites, as
        // libtiff does when it patches offsets.
        const size_t end = memory->pos + size_t(length);
        if (end > memory->out->size())
            memory->out->resize(end);
        std::memcpy(memory->out->data() + memory->pos, buffer, size_t(length));
        memory->pos = end;
        memory->size = std::max(memory->size, end);
    } catch (...) {
        return -1;
    }
    return length;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence)
{
    auto* memory = static_cast<TiffMemory*>(handle);
    uint64_t base = 0;
    if (whence == SEEK_CUR)
        base = memory->pos;
    else if (whence == SEEK_END)
        base = memory->size;
    // The offset is unsigned, so a backward seek arrives as a wrapped value and the sum wraps
    // back: 100 plus the wrapped -20 is 80. A seek to before the start stays huge and is refused
    // by the limit below.
    const uint64_t target = base + offset;
    // Reads past the end find nothing; writes past it grow the file.
    if (target > (uint64_t(1) << 31))
        return toff_t(-1);
    memory->pos = size_t(target);
    return target;
}

// The bytes belong to the caller, so closing the handle releases nothing here.
int CloseProc(thandle_t) { return 0; }

toff_t SizeProc(thandle_t handle) { return static_cast<TiffMemory*>(handle)->size; }

// Zero says that no mapping is to be had, so libtiff goes through ReadProc.
int MapProc(thandle_t, void**, toff_t*) { return 0; }

void UnmapProc(thandle_t, void*, toff_t) {}

// 8-bit RGBA in strips whose alpha is unassociated is read row by row as
// it is stored: the RGBA road would premultiply it and lose precision.
bool ReadStraightRows(TIFF* tiff, uint32_t width, uint32_t height, Frame& frame)
{
    // libtiff stores through these variadic pointers without a type check, so the widths must be
    // the ones it uses for each tag. The extra array stays libtiff's and is not freed here.
    uint16_t bits = 0, samples = 0, photometric = 0, planar = 0, extraCount = 0;
    uint16_t* extra = nullptr;
    // The defaulted getters fill in the standard's value for an absent tag, which the next test
    // then judges; photometric is asked for plainly, so its absence ends this road.
    if (TIFFIsTiled(tiff) || !TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples) ||
        !TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar) ||
        !TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra))
        return false;
    // Rows are decoded straight into the frame, so a scanline has to be exactly one frame row
    // long; a longer one would run over the next row or the end of the pixels.
    if (bits != 8 || samples != 4 || photometric != PHOTOMETRIC_RGB || planar != PLANARCONFIG_CONTIG ||
        extraCount != 1 || !extra || extra[0] != EXTRASAMPLE_UNASSALPHA || TIFFScanlineSize64(tiff) != uint64_t(width) * 4)
        return false;
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = frame.pixels + size_t(y) * width * 4;
        // A failure here may leave the upper rows filled; DecodeTiff then runs the RGBA road over
        // the whole frame.
        if (TIFFReadScanline(tiff, row, y, 0) != 1)
            return false;
        for (uint32_t x = 0; x < width; ++x)
            std::swap(row[x * 4], row[x * 4 + 2]);
    }
    return true;
}

// A nonzero result tells libtiff the message is dealt with, so its global handlers do not print
// it.
int QuietHandler(TIFF*, void*, const char*, const char*, va_list) { return 1; }

TIFF* Open(TiffMemory& memory, const char* mode)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options)
        return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options, QuietHandler, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, QuietHandler, nullptr);
    // 256 MiB for any single allocation by libtiff, so a damaged tag cannot ask for an enormous
    // buffer.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, 256 << 20);
    TIFF* tiff = TIFFClientOpenExt("image", mode, &memory, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc,
                                   MapProc, UnmapProc, options);
    // libtiff has taken over the settings during the open, so the options go whether or not it
    // succeeded.
    TIFFOpenOptionsFree(options);
    return tiff;
}

void SetResolution(TIFF* tiff, int32_t xdpi, int32_t ydpi)
{
    // These tags are read from the argument list as floating point; an integer passed without the
    // cast would be misread.
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(xdpi));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(ydpi));
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
}

// The compression codes of the loader's table as libtiff's.
bool LibCompression(int code, uint16_t& out)
{
    // Codes outside the table, -1 among them, are refused, and both encoders ask before they clear
    // out, so the caller's bytes then stay untouched.
    switch (code) {
    case 2: out = COMPRESSION_LZW; return true;
    case 3: out = COMPRESSION_CCITTFAX3; return true;
    case 4: out = COMPRESSION_CCITTFAX4; return true;
    case 5: out = COMPRESSION_CCITTRLE; return true;
    case 6: out = COMPRESSION_NONE; return true;
    default: return false;
    }
}

bool Finish(TIFF* tiff, bool ok, TiffMemory& memory, std::vector<uint8_t>& out)
{
    if (ok && !TIFFWriteDirectory(tiff))
        ok = false;
    // Closing may still flush through WriteProc, so memory.size is final only afterwards. After a
    // failure out can hold part of a file; the result decides whether it is usable.
    TIFFClose(tiff);
    out.resize(memory.size);
    return ok;
}

}  // namespace

void DecodeTiff(const uint8_t* data, size_t size, FrameSink& sink)
{
    TiffMemory memory;
    memory.data = data;
    memory.size = size;
    // The m asks libtiff not to map the file.
    TIFF* tiff = Open(memory, "rm");
    if (!tiff)
        return;
    do {
        uint32_t width = 0;
        uint32_t height = 0;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
        char message[1024];
        // The size is checked before any pixel memory is requested. A break keeps the pages
        // already added.
        if (!sink.Fits(width, height) || !TIFFRGBAImageOK(tiff, message))
            break;
        Frame* frame = sink.NewFrame(int32_t(width), int32_t(height));
        if (!frame)
            break;
        // The continue goes to the loop's condition, so the next directory is still read.
        if (ReadStraightRows(tiff, width, height, *frame)) {
            sink.Add(frame);
            continue;
        }
        // Top-left orientation gives the top-down rows a Frame needs, and the final 0 lets libtiff
        // carry on past damaged data instead of failing the page.
        if (!TIFFReadRGBAImageOriented(tiff, width, height, reinterpret_cast<uint32_t*>(frame->pixels),
                                       ORIENTATION_TOPLEFT, 0)) {
            FrameSink::Discard(frame);
            break;
        }
        // Red, green, blue, alpha premultiplied, to blue, green, red and
        // straight alpha.
        for (int64_t i = 0; i < frame->size; i += 4) {
            uint8_t* p = frame->pixels + i;
            std::swap(p[0], p[2]);
            // Alpha 0 cannot be divided by and 255 changes nothing. Otherwise the division rounds:
            // colour 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap catches a colour
            // above its alpha, such as 200 at 100, which would give 510.
            const uint32_t a = p[3];
            if (a != 255 && a != 0)
                for (int c = 0; c < 3; ++c)
                    p[c] = uint8_t(std::min<uint32_t>(255, (p[c] * 255u + a / 2) / a));
        }
        sink.Add(frame);
    } while (sink.Count() < kMaxPages && TIFFReadDirectory(tiff));
    TIFFClose(tiff);
}

bool EncodeTiff(const EncodeSource& source, bool withAlpha, int compression, std::vector<uint8_t>& out)
{
    uint16_t scheme = 0;
    if (!LibCompression(compression, scheme))
        return false;
    out.clear();
    TiffMemory memory;
    memory.out = &out;
    TIFF* tiff = Open(memory, "w");
    if (!tiff)
        return false;
    const uint16_t samples = withAlpha ? 4 : 3;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(source.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(source.height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    if (withAlpha) {
        // Without this tag a reader could not tell whether the fourth sample is alpha, or whether
        // it is premultiplied.
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    // The one tag whose result is checked: a libtiff built without that codec refuses it, and then
    // no row is written.
    bool ok = TIFFSetField(tiff, TIFFTAG_COMPRESSION, scheme) == 1;
    // Comes after the size, sample and compression tags because the default is worked out from
    // them.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    SetResolution(tiff, source.xdpi, source.ydpi);
    std::vector<uint8_t> row(size_t(source.width) * samples);
    for (int32_t y = 0; ok && y < source.height; ++y) {
        const uint8_t* p = source.bgra.data() + size_t(y) * size_t(source.width) * 4;
        uint8_t* q = row.data();
        for (int32_t x = 0; x < source.width; ++x, p += 4, q += samples) {
            if (withAlpha) {
                q[0] = p[2];
                q[1] = p[1];
                q[2] = p[0];
                q[3] = p[3];
            } else {
                // Without alpha the colour is shown over black.
                q[0] = uint8_t((p[2] * p[3] + 127) / 255);
                q[1] = uint8_t((p[1] * p[3] + 127) / 255);
                q[2] = uint8_t((p[0] * p[3] + 127) / 255);
            }
        }
        ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
    }
    return Finish(tiff, ok, memory, out);
}

bool EncodeTiffMono(const MonoSource& mono, int32_t xdpi, int32_t ydpi, int compression, std::vector<uint8_t>& out)
{
    uint16_t scheme = 0;
    if (!LibCompression(compression, scheme))
        return false;
    out.clear();
    TiffMemory memory;
    memory.out = &out;
    TIFF* tiff = Open(memory, "w");
    if (!tiff)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(mono.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(mono.height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    // Zero is black, which matches MonoSource, so the bits go out without inversion.
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    bool ok = TIFFSetField(tiff, TIFFTAG_COMPRESSION, scheme) == 1;
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    SetResolution(tiff, xdpi, ydpi);
    std::vector<uint8_t> row(size_t(mono.rowBytes));
    for (int32_t y = 0; ok && y < mono.height; ++y) {
        // TIFFWriteScanline takes a buffer it may write to, so each row is copied out of the const
        // source. The row must be as long as libtiff's scanline, the width rounded up to whole
        // bytes: 10 pixels take 2.
        std::memcpy(row.data(), mono.bits.data() + size_t(y) * size_t(mono.rowBytes), row.size());
        ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
    }
    return Finish(tiff, ok, memory, out);
}

}  // namespace cy_image
