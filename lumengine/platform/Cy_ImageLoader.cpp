// The runtime image loader over the platform's codecs: decoded frames live
// in the runtime's raw images, so the painter draws them without a copy;
// encoding prepares the first frame as the native engine's loader does.
#include "lumengine/platform/Cy_ImageLoader.h"

#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lummem/CyMem.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/io/Cy_File.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/image/ImageCodecs.h"
#include "platform/window/WinDib.h"

#include <climits>
#include <cstring>
#include <new>
#include <vector>

namespace lumrt {

namespace {

// The codecs' frames as raw images: each frame's pixels are those of a
// 32-bit raw image, which the list takes over after the decode.
class RawImageAllocator : public cy_image::FrameAllocator {
public:
    bool Allocate(cy_image::Frame& frame) override
    {
        auto* image = new (std::nothrow) Cy_RawImage;
        if (!image)
            return false;
        if (!image->Create(frame.width, frame.height, 4, 256) || image->length != frame.size) {
            delete image;
            return false;
        }
        frame.pixels = image->pixels;
        frame.owner = image;
        return true;
    }
    void Release(cy_image::Frame& frame) override
    {
        delete static_cast<Cy_RawImage*>(frame.owner);
        frame.owner = nullptr;
        frame.pixels = nullptr;
    }
};

Cy_ImageFrameList* NewList()
{
    void* block = CyMemAlloc(sizeof(Cy_ImageFrameList));
    return block ? new (block) Cy_ImageFrameList : nullptr;
}

// Decodes into a sink and moves its frames, with their display times, to
// the list; true when a frame was decoded.
template <typename Decode>
bool DecodeInto(Cy_ImageFrameList& list, Decode decode)
{
    RawImageAllocator allocator;
    cy_image::FrameSink sink(allocator, Cy_RawImage::kMaxLength);
    decode(sink);
    for (int i = 0; i < sink.Count(); ++i) {
        cy_image::Frame* frame = sink.At(i);
        auto* image = static_cast<Cy_RawImage*>(frame->owner);
        image->frameDelay = frame->delay;
        if (!list.AddImageLoadInfo(image))
            delete image;
    }
    return list.Count() > 0;
}

void* DecodeBytes(const uint8_t* data, size_t size, int& loaded)
{
    Cy_ImageFrameList* list = NewList();
    if (!list)
        return nullptr;
    if (data && size > 0 &&
        DecodeInto(*list, [&](cy_image::FrameSink& sink) { cy_image::DecodeAny(data, size, sink); }))
        loaded = 1;
    return list;
}

const Cy_RawImage* FirstFrame(void* image)
{
    const auto* list = static_cast<const Cy_ImageFrameList*>(image);
    const Cy_RawImage* frame = list ? list->GetImageLoadInfo(0) : nullptr;
    return frame && frame->pixels && frame->width > 0 && frame->height > 0 ? frame : nullptr;
}

bool Encode(const Cy_RawImage& frame, _CY_IMAGETYPE type, int kind, int xdpi, int ydpi, unsigned quality,
            std::vector<uint8_t>& bytes)
{
    using namespace cy_image;
    EncodeSource source;
    if (!MakeStraight(frame.pixels, frame.width, frame.height, frame.stride, frame.premultiplied != 0, xdpi, ydpi,
                      source))
        return false;
    const bool mono = type == CY_IMAGETYPE_BMP_MONO || type == CY_IMAGETYPE_TIFF_MONO ||
                      ((type == CY_IMAGETYPE_TIFF || type == CY_IMAGETYPE_TIFF_RGB) && (kind == 1 || kind == 2));
    MonoSource bits;
    if (mono && !MakeMono(source, bits))
        return false;
    const int compression = TiffCompressionCode(kind, quality);
    switch (type) {
    case CY_IMAGETYPE_BMP: return EncodeBmp(source, bytes);
    case CY_IMAGETYPE_PNG: return EncodePng(source, bytes);
    case CY_IMAGETYPE_JPEG: return EncodeJpeg(source, int(quality > 100u ? 100u : quality), bytes);
    case CY_IMAGETYPE_GIF: return EncodeGif(source, bytes);
    case CY_IMAGETYPE_BMP_MONO: return EncodeBmpMono(bits, source.xdpi, source.ydpi, bytes);
    case CY_IMAGETYPE_TIFF:
    case CY_IMAGETYPE_TIFF_RGB:
    case CY_IMAGETYPE_TIFF_MONO:
        if (mono)
            return EncodeTiffMono(bits, source.xdpi, source.ydpi, compression, bytes);
        return EncodeTiff(source, type == CY_IMAGETYPE_TIFF, compression, bytes);
    }
    return false;
}

}  // namespace

int Cy_ImageLoader::Startup() { return 1; }

int Cy_ImageLoader::Shutdown() { return 1; }

void* Cy_ImageLoader::LoadImageW(const Cy_XString& path, int& loaded)
{
    Cy_Buffer bytes;
    if (Cy_File::ReadFile(path, bytes) <= 0) {
        int ignored = 0;
        return DecodeBytes(nullptr, 0, ignored);
    }
    return DecodeBytes(bytes.GetData(), size_t(bytes.GetLength()), loaded);
}

void* Cy_ImageLoader::LoadImageW(const Cy_Buffer& bytes, int& loaded, int)
{
    return DecodeBytes(bytes.GetData(), size_t(bytes.GetLength()), loaded);
}

void* Cy_ImageLoader::LoadRawBitmapData(const unsigned char* pixels, int width, int height, int flag)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    Cy_ImageFrameList* list = NewList();
    if (!list)
        return nullptr;
    DecodeInto(*list, [&](cy_image::FrameSink& sink) {
        if (cy_image::Frame* frame = sink.NewFrame(width, height))
            sink.Add(frame);
    });
    Cy_RawImage* frame = list->GetImageLoadInfo(0);
    if (!frame)
        return UnLoadImage(list);
    frame->premultiplied = flag != 0 ? 1 : 0;
    if (pixels)
        std::memcpy(frame->pixels, pixels, size_t(frame->length));
    return list;
}

void* Cy_ImageLoader::UnLoadImage(void* image)
{
    auto* list = static_cast<Cy_ImageFrameList*>(image);
    if (!list)
        return nullptr;
    for (int32_t i = 0; i < list->Count(); ++i) {
        Cy_RawImage* frame = list->frames[i];
        if (!frame)
            continue;
        // Marked to be cleared when idle; a frame a colour source holds is
        // left to it, which clears its pixels when it lets go.
        frame->SetState(Cy_RawImage::kLowBits, Cy_RawImage::kClearWhenIdle);
        if (!(frame->State() & Cy_RawImage::kInUse))
            delete frame;
    }
    list->DeleteAll();
    CyMemFree(list->frames);
    list->~Cy_ImageFrameList();
    CyMemFree(list);
    return nullptr;
}

int Cy_ImageLoader::GetImageSize(void* image, int* width, int* height, unsigned index)
{
    const auto* list = static_cast<const Cy_ImageFrameList*>(image);
    const Cy_RawImage* frame = list ? list->GetImageLoadInfo(index) : nullptr;
    if (!frame)
        return -1;
    if (width)
        *width = frame->width;
    if (height)
        *height = frame->height;
    return 0;
}

int Cy_ImageLoader::ConvertImageToBuffer(Cy_Buffer* out, void* image, _CY_IMAGETYPE type, int kind, int xdpi,
                                         int ydpi, unsigned quality)
{
    const Cy_RawImage* frame = FirstFrame(image);
    if (!out || !frame || type < CY_IMAGETYPE_BMP || type > CY_IMAGETYPE_TIFF_MONO)
        return -1;
    std::vector<uint8_t> bytes;
    bool ok = false;
    try {
        ok = Encode(*frame, type, kind, xdpi, ydpi, quality, bytes);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok || bytes.empty() || bytes.size() > size_t(INT32_MAX))
        return -1;
    out->Set(bytes.data(), int32_t(bytes.size()));
    return out->GetLength() == int32_t(bytes.size()) ? 0 : -1;
}

int Cy_ImageLoader::ConvertImageToHBITMAP(HBITMAP* out, void* image)
{
    if (!out)
        return 0;
    *out = nullptr;
    const Cy_RawImage* frame = FirstFrame(image);
    if (!frame)
        return 0;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = frame->width;
    info.bmiHeader.biHeight = -frame->height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits)
        return 0;
    const size_t row = size_t(frame->width) * 4;
    for (int32_t y = 0; y < frame->height; ++y)
        std::memcpy(static_cast<uint8_t*>(bits) + row * size_t(y), frame->pixels + size_t(frame->stride) * size_t(y),
                    row);
    *out = bitmap;
    return 0;
}

}  // namespace lumrt
