// The image loader's shared road: the codec lock, decoding through the
// platform's codecs into the engine's frames, freeing images, and the
// preparation of the first frame for the encoders (straight
// alpha, the 1-bit conversion).
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include "platform/image/ImageCodecs.h"
#include "lumbase/io/Cy_File.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>

namespace {

// The codec lock: re-entrant, and left only by the thread that holds it,
// so a stray Shutdown cannot release another thread's hold.
class CodecLock {
public:
    // A thread that already holds the lock only raises the depth. Startup followed by a load on
    // the same thread therefore goes 1, 2, back to 1, and Shutdown brings it to 0 instead of the
    // load waiting for itself.
    void Enter()
    {
        const std::thread::id self = std::this_thread::get_id();
        std::unique_lock<std::mutex> lock(mutex_);
        if (depth_ > 0 && owner_ == self) {
            ++depth_;
            return;
        }
        // The condition is tested again after each wake-up, so a spurious one does not let a
        // second thread in.
        free_.wait(lock, [this] { return depth_ == 0; });
        owner_ = self;
        depth_ = 1;
    }
    void Leave()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (depth_ == 0 || owner_ != std::this_thread::get_id())
            return;
        if (--depth_ == 0) {
            owner_ = std::thread::id();
            // Unlocked before the notice, so the woken thread does not run straight into a held
            // mutex. Waking one is enough, as only one waiter can take the lock.
            lock.unlock();
            free_.notify_one();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable free_;
    std::thread::id owner_;
    int depth_ = 0;
};

CodecLock& TheCodecLock()
{
    // Built on first use, which the language makes safe between threads and independent of the
    // order of static initialisation.
    static CodecLock lock;
    return lock;
}

struct CodecGuard {
    CodecGuard() { TheCodecLock().Enter(); }
    ~CodecGuard() { TheCodecLock().Leave(); }
    CodecGuard(const CodecGuard&) = delete;
    CodecGuard& operator=(const CodecGuard&) = delete;
};

// The byte limit for decoding. Relaxed access is enough because the number stands alone and
// announces no other data.
std::atomic<int64_t> g_maxImageBytes{Cy_RawImage::kMaxSize};

// The codecs' frames as the engine's raw images: each frame's pixels are
// those of a 32-bit raw image, which the list takes over after the decode.
class RawImageAllocator : public cy_image::FrameAllocator {
public:
    bool Allocate(cy_image::Frame& frame) override
    {
        auto* image = new (std::nothrow) Cy_ImageLoadInfo;
        if (!image)
            return false;
        image->Create(frame.width, frame.height, 4, 256);
        // The decoder works by frame.size, so a buffer of any other size is refused, as is one
        // whose pixels could not be allocated.
        if (!image->pixels || image->size != frame.size) {
            delete image;
            return false;
        }
        frame.pixels = image->pixels;
        frame.owner = image;
        return true;
    }
    void Release(cy_image::Frame& frame) override
    {
        delete static_cast<Cy_ImageLoadInfo*>(frame.owner);
        frame.owner = nullptr;
        frame.pixels = nullptr;
    }
};

// Runs decode into a sink of the given limit and appends its frames, with
// their display times, to list.
template <typename Decode>
void DecodeInto(Cy_ImageLoadInfoList& list, int64_t maxBytes, Decode decode)
{
    // Declared before the sink, so it is destroyed after the sink that refers to it.
    RawImageAllocator allocator;
    cy_image::FrameSink sink(allocator, maxBytes);
    decode(sink);
    for (int i = 0; i < sink.Count(); ++i) {
        cy_image::Frame* frame = sink.At(i);
        // The owner is the Cy_ImageLoadInfo that Allocate stored there; the two casts and Allocate
        // must agree on that type.
        auto* image = static_cast<Cy_ImageLoadInfo*>(frame->owner);
        image->delay = frame->delay;
        list.AddImageLoadInfo(image);
    }
}

// Answers an empty list, not null, when the bytes are missing or cannot be decoded; null means the
// list itself could not be allocated. decoded is written only when at least one frame came out and
// otherwise keeps the caller's value.
Cy_ImageLoadInfoList* DecodeToList(const uint8_t* data, size_t size, int& decoded)
{
    auto* list = new (std::nothrow) Cy_ImageLoadInfoList;
    if (!list)
        return nullptr;
    CodecGuard guard;
    if (data && size > 0)
        DecodeInto(*list, Cy_ImageLoader::MaxImageBytes(),
                   [&](cy_image::FrameSink& sink) { cy_image::DecodeAny(data, size, sink); });
    if (list->Count() > 0)
        decoded = 1;
    return list;
}

// Only frame 0 reaches the encoders, so an animated image is written as its first picture. An
// empty list or a frame without pixels or extent answers null.
Cy_ImageLoadInfo* FirstFrame(void* image)
{
    auto* list = static_cast<Cy_ImageLoadInfoList*>(image);
    if (!list || list->Count() == 0)
        return nullptr;
    Cy_ImageLoadInfo* frame = list->GetImageLoadInfo(0);
    return frame && frame->pixels && frame->width > 0 && frame->height > 0 ? frame : nullptr;
}

}  // namespace


// Takes the codec lock and keeps it until Shutdown on the same thread. Until then, decoding and
// encoding on other threads wait.
int Cy_ImageLoader::Startup()
{
    TheCodecLock().Enter();
    return 1;
}

int Cy_ImageLoader::Shutdown()
{
    TheCodecLock().Leave();
    return 1;
}

int64_t Cy_ImageLoader::MaxImageBytes()
{
    return g_maxImageBytes.load(std::memory_order_relaxed);
}

void Cy_ImageLoader::SetMaxImageBytes(int64_t bytes)
{
    // Zero, a negative or an oversized limit means the maximum, so the limit can be lowered but
    // not raised above kMaxSize.
    if (bytes <= 0 || bytes > Cy_RawImage::kMaxSize)
        bytes = Cy_RawImage::kMaxSize;
    g_maxImageBytes.store(bytes, std::memory_order_relaxed);
}

void* Cy_ImageLoader::LoadImageW(const Cy_XString& path, int& decoded)
{
    Cy_Buffer bytes;
    // A failed read becomes empty input, so the caller gets an empty list as for an unreadable
    // format.
    if (Cy_File::ReadFile(path.GetString(), bytes) < 0)
        bytes.Set(nullptr, 0);
    return DecodeToList(bytes.GetData(), size_t(bytes.GetLength()), decoded);
}

void* Cy_ImageLoader::LoadImageW(const Cy_Buffer& data, int& decoded, int)
{
    // Icons are recognised by their header and decoded here like any other
    // format, so no icon needs a detour through a file.
    return DecodeToList(data.GetData(), size_t(data.GetLength()), decoded);
}

// Unlike LoadImageW, this answers null when no frame was decoded, so a non-null result has at
// least one.
void* Cy_ImageLoader::LoadIconImage(const Cy_Buffer& data, int32_t side)
{
    auto* list = new (std::nothrow) Cy_ImageLoadInfoList;
    if (!list)
        return nullptr;
    {
        CodecGuard guard;
        if (data.GetData() && data.GetLength() > 0)
            DecodeInto(*list, Cy_ImageLoader::MaxImageBytes(), [&](cy_image::FrameSink& sink) {
                cy_image::DecodeIcoNearest(data.GetData(), size_t(data.GetLength()), side, sink);
            });
    }
    if (list->Count() == 0)
        return UnLoadImage(list);
    return list;
}

// Makes a one-frame list from raw pixels. No codec runs, so the codec lock is not taken, and the
// adjustable byte limit does not apply, only kMaxSize.
void* Cy_ImageLoader::LoadRawBitmapData(const unsigned char* pixels, int width, int height, int flag)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto* list = new (std::nothrow) Cy_ImageLoadInfoList;
    if (!list)
        return nullptr;
    Cy_ImageLoadInfo* frame = nullptr;
    DecodeInto(*list, Cy_RawImage::kMaxSize, [&](cy_image::FrameSink& sink) {
        if (cy_image::Frame* made = sink.NewFrame(width, height))
            sink.Add(made);
    });
    // The frame is fetched from the list because NewFrame may have failed, which leaves the list
    // empty.
    frame = list->GetImageLoadInfo(0);
    if (!frame) {
        delete list;
        return nullptr;
    }
    frame->premultiplied = flag != 0;
    // The copy takes frame->size bytes, so the caller's pixels must be that long and have the
    // frame's row layout. With null pixels the frame stays as it was allocated.
    if (pixels)
        std::memcpy(frame->pixels, pixels, size_t(frame->size));
    return list;
}

// Frees the list and those frames nobody else holds. The answer is always null, which lets
// LoadIconImage return it directly.
void* Cy_ImageLoader::UnLoadImage(void* image)
{
    auto* list = static_cast<Cy_ImageLoadInfoList*>(image);
    if (!list)
        return nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        Cy_ImageLoadInfo* frame = list->GetImageLoadInfo(i);
        if (!frame)
            continue;
        // Bits 0, 2 and 3 cleared and 1 set: a frame an image source still
        // holds (bits 4-7 not 2) now frees its pixels at its Unlock.
        const uint32_t state = frame->UpdateLockState(0x0D, Cy_RawImage::kLockReleaseRequested);
        // A state of 0x22 has 2 in bits 4-7 and the frame is deleted here; 0x12 has 1 and the
        // frame is left to its holder.
        if (((state >> 4) & 0x0F) == 2)
            delete frame;
    }
    list->Clear();
    delete list;
    return nullptr;
}

int32_t Cy_ImageLoader::GetImageSize(void* image, int* width, int* height, unsigned index)
{
    auto* list = static_cast<Cy_ImageLoadInfoList*>(image);
    // The unsigned comparison covers the whole index range. On -1 neither output is written, and
    // either pointer may be null.
    if (!list || index >= unsigned(list->Count()))
        return -1;
    const Cy_ImageLoadInfo* frame = list->GetImageLoadInfo(int(index));
    if (!frame)
        return -1;
    if (width)
        *width = frame->width;
    if (height)
        *height = frame->height;
    return 0;
}

int32_t Cy_ImageLoader::ConvertImageToBuffer(Cy_Buffer* out, void* image, _CY_IMAGETYPE type, int option, int xdpi,
                                          int ydpi, unsigned quality)
{
    using namespace cy_image;
    const Cy_ImageLoadInfo* frame = FirstFrame(image);
    if (!out || !frame || type < 0 || type > CY_IMAGETYPE_TIFF_MONO)
        return -1;
    CodecGuard guard;
    EncodeSource source;
    if (!MakeStraight(frame->pixels, frame->width, frame->height, frame->rowLength, frame->premultiplied, xdpi, ydpi, source))
        return -1;
    // Option 1 or 2 turns the two other TIFF types into 1-bit output as well; for the remaining
    // types the option has no influence here.
    const bool mono = type == CY_IMAGETYPE_BMP_MONO || type == CY_IMAGETYPE_TIFF_MONO ||
                      ((type == CY_IMAGETYPE_TIFF || type == CY_IMAGETYPE_TIFF_24) && (option == 1 || option == 2));
    MonoSource bits;
    if (mono && !MakeMono(source, bits))
        return -1;
    std::vector<uint8_t> bytes;
    bool ok = false;
    try {
        switch (type) {
        case CY_IMAGETYPE_BMP: ok = EncodeBmp(source, bytes); break;
        case CY_IMAGETYPE_PNG: ok = EncodePng(source, bytes); break;
        // Quality is capped before the conversion to int, so 250 becomes 100 and a huge unsigned
        // value cannot turn negative.
        case CY_IMAGETYPE_JPEG: ok = EncodeJpeg(source, int(std::min(quality, 100u)), bytes); break;
        case CY_IMAGETYPE_GIF: ok = EncodeGif(source, bytes); break;
        case CY_IMAGETYPE_BMP_MONO: ok = EncodeBmpMono(bits, source.xdpi, source.ydpi, bytes); break;
        case CY_IMAGETYPE_TIFF:
        case CY_IMAGETYPE_TIFF_24:
        case CY_IMAGETYPE_TIFF_MONO:
            if (mono)
                ok = EncodeTiffMono(bits, source.xdpi, source.ydpi, TiffCompressionCode(option, quality), bytes);
            else
                ok = EncodeTiff(source, type == CY_IMAGETYPE_TIFF, TiffCompressionCode(option, quality), bytes);
            break;
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory while encoding becomes the ordinary -1, and out is not touched.
        ok = false;
    }
    if (!ok || bytes.size() > size_t(INT32_MAX))
        return -1;
    out->Set(bytes.data(), int(bytes.size()));
    // The length is compared after the copy to detect a buffer that did not take all the bytes.
    return out->GetLength() == int(bytes.size()) ? 0 : -1;
}

int Cy_ImageLoader::GetMinTextureDimension(int n)
{
    // For n of 0 or more the quotient is 0 once 1 << k exceeds n, so the answer is the next power
    // of two strictly above n: 100 gives 128, 128 gives 256 and 0 gives 1. From 2048 upwards the
    // loop finds none and the answer stays 4096, even for 5000.
    for (int k = 0; k <= 11; ++k)
        if (n / (1 << k) == 0)
            return 1 << k;
    return 4096;
}
