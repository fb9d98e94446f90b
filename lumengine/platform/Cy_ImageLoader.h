// The runtime's image loader: static functions that decode an image file or
// bytes into a frame list (every frame of an animation with its display
// time), wrap raw pixels as such a list, encode a list's first frame into a
// file format in memory, and make a 32-bit DIB section from it. The codecs
// are the platform's (platform/image/ImageCodecs.h); the list is the image
// handle the painter draws (Cy_ImageFrameList).
#pragma once

#include "lumengine/LumEngineExport.h"
#include "platform/window/WinDef.h"

#include <cstdint>

namespace lumrt {

class Cy_Buffer;
class Cy_XString;

// The encoders of ConvertImageToBuffer.
enum _CY_IMAGETYPE : int {
    CY_IMAGETYPE_BMP = 0,
    CY_IMAGETYPE_PNG = 1,
    CY_IMAGETYPE_JPEG = 2,
    CY_IMAGETYPE_GIF = 3,
    CY_IMAGETYPE_TIFF = 4,
    CY_IMAGETYPE_BMP_MONO = 5,
    CY_IMAGETYPE_TIFF_RGB = 6,
    CY_IMAGETYPE_TIFF_MONO = 7,
};

class LUMRT_API Cy_ImageLoader {
public:
    // The bracket every caller puts round its image work: 1 each. The codec
    // libraries share no state, so the bracket holds no lock and two
    // threads may decode at once.
    static int Startup();
    static int Shutdown();

    // A new frame list, empty when the file does not decode; loaded is set
    // to 1 when a frame was decoded and left alone otherwise.
    static void* LoadImageW(const Cy_XString& path, int& loaded);
    // As above from bytes; null when memory runs out. The last argument is
    // not used.
    static void* LoadImageW(const Cy_Buffer& bytes, int& loaded, int unused);
    // One frame of width × height 32-bit pixels (rows top down) copied from
    // pixels (left uncleared when null), marked premultiplied when flag is
    // not 0; null for a side of 0 or less or a frame past the size limit.
    static void* LoadRawBitmapData(const unsigned char* pixels, int width, int height, int flag);
    // Frees the list and its frames (a frame a painter draws right now frees
    // its pixels when that drawing ends); null always.
    static void* UnLoadImage(void* list);
    // 0 and the frame's size, or -1 for no list or an index not below the
    // frame count.
    static int GetImageSize(void* list, int* width, int* height, unsigned index);
    // 0 and the first frame encoded as type says into out, or -1 (no
    // frame, an unknown type, an encoder that refused). kind is the TIFF
    // compression: 0 LZW, 1 CCITT group 3, 2 group 4, 3 none, any other
    // passes quality on; JPEG takes its quality from quality. A resolution
    // of 0 or less is 96.
    static int ConvertImageToBuffer(Cy_Buffer* out, void* list, _CY_IMAGETYPE type, int kind, int xdpi, int ydpi,
                                    unsigned quality);
    // 0 always; out receives a new 32-bit top-down DIB section holding the
    // first frame's pixels, or null when there is no frame with pixels.
    static int ConvertImageToHBITMAP(HBITMAP* out, void* list);
};

}  // namespace lumrt
