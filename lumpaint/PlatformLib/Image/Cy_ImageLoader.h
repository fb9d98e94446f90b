// Cy_ImageLoader: the bridge between image files and the engine's image
// form. It decodes PNG, JPEG, GIF (every frame, with its display time),
// TIFF (every page), BMP and ICO bytes into a Cy_ImageLoadInfoList of
// 32-bit frames, wraps raw pixels in that form, and encodes the first frame
// of an image as BMP, PNG, JPEG, GIF or TIFF bytes.
//
// Frames made here hold width × height × 4 bytes, rows top down, each pixel
// blue, green, red, alpha with straight (not premultiplied) alpha, and
// start in lock state 0x22, which marks them as frames UnLoadImage frees.
//
// Codec work is serialised process-wide: callers bracket it with Startup
// and Shutdown (one re-entrant lock, held from a thread's Startup to its
// Shutdown); each codec operation also takes the lock itself, so a caller
// that forgets the bracket is still safe.
//
// No image larger than MaxImageBytes() (all frames together) is decoded: a
// decoder refuses it before it allocates, and the frames made so far stay.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_RawImage.h"

#include <cstdint>

class Cy_Buffer;
class Cy_XString;

// The encoded form ConvertImageToBuffer writes.
enum _CY_IMAGETYPE : int32_t {
    CY_IMAGETYPE_BMP = 0,
    CY_IMAGETYPE_PNG = 1,
    CY_IMAGETYPE_JPEG = 2,
    CY_IMAGETYPE_GIF = 3,
    CY_IMAGETYPE_TIFF = 4,       // 32-bit; 1-bit with option 1 or 2
    CY_IMAGETYPE_BMP_MONO = 5,   // 1-bit
    CY_IMAGETYPE_TIFF_24 = 6,    // 24-bit; 1-bit with option 1 or 2
    CY_IMAGETYPE_TIFF_MONO = 7,  // 1-bit
};

class Cy_ImageLoader {
public:
    Cy_ImageLoader() = delete;

    // Enter and leave the codec lock; both answer 1. A Shutdown on a thread
    // that holds no Startup does nothing.
    static int Startup();
    static int Shutdown();

    // Decodes a file. A file that cannot be read or decoded gives an empty
    // list; decoded becomes 1 once a frame was decoded and is otherwise left
    // as it was.
    [[nodiscard]] static void* LoadImageW(const Cy_XString& path, int& decoded);
    // Decodes bytes in memory, as the file form. Icons are decoded in
    // memory whatever iconFallback says. Null only when memory runs out
    // for the list.
    [[nodiscard]] static void* LoadImageW(const Cy_Buffer& data, int& decoded, int iconFallback);
    // Decodes the entry of icon-file bytes that best fits a square of side
    // (the icon codec's choice; the image keeps that entry's own size).
    // Null when the bytes are no icon file, the entry does not decode or
    // memory runs out.
    [[nodiscard]] static void* LoadIconImage(const Cy_Buffer& data, int32_t side);
    // One frame of width × height holding a copy of pixels (when given);
    // flag non-zero marks the pixels premultiplied. Null when width or
    // height is 0 or less, the frame is too large or memory runs out.
    [[nodiscard]] static void* LoadRawBitmapData(const unsigned char* pixels, int width, int height, int flag);
    // Frees the image; frames an image source still draws are marked for
    // release and lose their pixels when it lets them go. Always null, so
    // callers write image = UnLoadImage(image).
    static void* UnLoadImage(void* image);
    // The size of frame index; -1, writing nothing, for a null image, an
    // index past the last frame or a missing frame.
    [[nodiscard]] static int32_t GetImageSize(void* image, int* width, int* height, unsigned index);
    // Encodes the first frame; 0, or -1 when there is no frame with pixels,
    // the type is unknown or the encoder fails. xdpi and ydpi of 0 or less
    // mean 96. option chooses TIFF compression (0 LZW, 1 CCITT group 3,
    // 2 group 4, 3 none, any other: quality is the compression code) and,
    // for types 4 and 6, 1 and 2 also make the image 1-bit. quality is the
    // JPEG quality, 0 to 100.
    [[nodiscard]] static int32_t ConvertImageToBuffer(Cy_Buffer* out, void* image, _CY_IMAGETYPE type, int option,
                                                      int xdpi, int ydpi, unsigned quality);
    // The smallest power of two 2^k, k from 0 to 11, above n; 4096 when
    // there is none.
    static int GetMinTextureDimension(int n);

    // The most bytes of pixels one decoded image may hold (all frames).
    static int64_t MaxImageBytes();
    // Lowers (or restores) that limit, for hosts and harnesses that must
    // stay in less memory; values of 0 or less restore the default, values
    // above the frame record's own limit are cut to it.
    static void SetMaxImageBytes(int64_t bytes);
};
