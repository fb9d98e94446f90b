// The image loader's shared road: the codec lock, the choice of decoder by
// the bytes' signature, the frame sink that keeps the size limit, freeing
// images, and the preparation of the first frame for the encoders (straight
// alpha, the 1-bit conversion).
#include "lumcore/PlatformLib/Image/Cy_ImageLoader.h"

#include "PlatformLib/Image/Cy_ImageCodecs_p.h"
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
    // A holder that enters again only deepens its hold; another thread sleeps until depth_ is back
    // at 0. mutex_ guards just depth_ and owner_ and is let go on return, so the long codec work
    // runs without it. Each Enter needs its own Leave on the same thread.
    void Enter()
    {
        const std::thread::id self = std::this_thread::get_id();
        std::unique_lock<std::mutex> lock(mutex_);
        if (depth_ > 0 && owner_ == self) {
            ++depth_;
            return;
        }
        // The condition is tested again after every wake: a wake may be spurious, or a third
        // thread may have entered first.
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
            // Unlocked before the notice, so the woken thread need not wait again for mutex_. One
            // waiter is enough, as only one can take the lock.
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
    // Made at the first call, which the language keeps to one thread, so it is ready whenever that
    // call comes.
    static CodecLock lock;
    return lock;
}

// Holds the codec lock for a scope, so early returns and exceptions give it back too. A thread
// already inside Startup may make one, since the lock nests.
struct CodecGuard {
    CodecGuard() { TheCodecLock().Enter(); }
    ~CodecGuard() { TheCodecLock().Leave(); }
    CodecGuard(const CodecGuard&) = delete;
    CodecGuard& operator=(const CodecGuard&) = delete;
};

std::atomic<int64_t> g_maxImageBytes{Cy_RawImage::kMaxSize};

// The length is passed in because some signatures contain zero bytes, where strlen would stop
// short. The size is tested first, so short data is not read past its end.
bool StartsWith(const uint8_t* data, size_t size, const char* magic, size_t length)
{
    return size >= length && std::memcmp(data, magic, length) == 0;
}

// Only the leading bytes decide, not a file name. Data that matches no signature leaves the sink
// empty, which callers see as a list without frames.
void DecodeAny(const uint8_t* data, size_t size, cy_image::FrameSink& sink)
{
    using namespace cy_image;
    if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8))
        DecodePng(data, size, sink);
    else if (StartsWith(data, size, "\xff\xd8\xff", 3))
        DecodeJpeg(data, size, sink);
    else if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6))
        DecodeGif(data, size, sink);
    else if (StartsWith(data, size, "II*\0", 4) || StartsWith(data, size, "MM\0*", 4))
        DecodeTiff(data, size, sink);
    else if (StartsWith(data, size, "BM", 2))
        DecodeBmp(data, size, sink);
    else if (StartsWith(data, size, "\0\0\1\0", 4) || StartsWith(data, size, "\0\0\2\0", 4))
        DecodeIco(data, size, sink);
}

// Null comes back only when the list itself cannot be allocated; undecodable data gives an empty
// list. decoded is set to 1 when there is a frame and otherwise left as it was, so the caller sets
// it beforehand. The list is released with UnLoadImage.
Cy_ImageLoadInfoList* DecodeToList(const uint8_t* data, size_t size, int& decoded)
{
    auto* list = new (std::nothrow) Cy_ImageLoadInfoList;
    if (!list)
        return nullptr;
    CodecGuard guard;
    // The limit is read once here, so a SetMaxImageBytes during the decode counts from the next
    // one on.
    cy_image::FrameSink sink(*list, Cy_ImageLoader::MaxImageBytes());
    if (data && size > 0)
        DecodeAny(data, size, sink);
    if (list->Count() > 0)
        decoded = 1;
    return list;
}

Cy_ImageLoadInfo* FirstFrame(void* image)
{
    auto* list = static_cast<Cy_ImageLoadInfoList*>(image);
    if (!list || list->Count() == 0)
        return nullptr;
    Cy_ImageLoadInfo* frame = list->GetImageLoadInfo(0);
    return frame && frame->pixels && frame->width > 0 && frame->height > 0 ? frame : nullptr;
}

// The first frame with straight alpha, whatever the frame holds.
bool MakeStraight(const Cy_ImageLoadInfo& frame, int xdpi, int ydpi, cy_image::EncodeSource& out)
{
    out.width = frame.width;
    out.height = frame.height;
    out.xdpi = xdpi > 0 ? xdpi : 96;
    out.ydpi = ydpi > 0 ? ydpi : 96;
    // The copy is packed, while the frame's rows are rowLength bytes apart, hence the copying row
    // by row. The widening to size_t comes before the multiplication, which could overflow in 32
    // bits.
    const size_t row = size_t(frame.width) * 4;
    try {
        out.bgra.resize(row * size_t(frame.height));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int32_t y = 0; y < frame.height; ++y)
        std::memcpy(out.bgra.data() + row * size_t(y), frame.pixels + size_t(frame.rowLength) * size_t(y), row);
    if (frame.premultiplied) {
        for (size_t i = 0; i < out.bgra.size(); i += 4) {
            const uint32_t a = out.bgra[i + 3];
            // Alpha 255 needs no change, and alpha 0 would divide by zero; such a pixel keeps its
            // stored colour.
            if (a == 0 || a == 255)
                continue;
            // Adding a / 2 rounds to nearest: stored 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. A colour above its alpha, such as 200 at alpha 100, would give 510 and is held
            // at 255.
            for (int c = 0; c < 3; ++c)
                out.bgra[i + size_t(c)] = uint8_t(std::min<uint32_t>(255, (out.bgra[i + size_t(c)] * 255 + a / 2) / a));
        }
    }
    return true;
}

// One bit a pixel from the premultiplied colour: luminance
// 0.587 G + 0.299 R + 0.114 B, truncated, above 128 is white. So a fully
// transparent pixel comes out black whatever colour it carries.
bool MakeMono(const cy_image::EncodeSource& source, cy_image::MonoSource& mono)
{
    mono.width = source.width;
    mono.height = source.height;
    mono.rowBytes = (source.width + 7) / 8;
    try {
        // Every pixel starts black, so the loop below only has to set the white ones.
        mono.bits.assign(size_t(mono.rowBytes) * size_t(source.height), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int32_t y = 0; y < source.height; ++y) {
        const uint8_t* p = source.bgra.data() + size_t(y) * size_t(source.width) * 4;
        uint8_t* row = mono.bits.data() + size_t(y) * size_t(mono.rowBytes);
        for (int32_t x = 0; x < source.width; ++x, p += 4) {
            const uint32_t a = p[3];
            // The 127 rounds to nearest. White at alpha 128 comes to 128 in each colour, which is
            // not above the threshold and stays black; at alpha 130 it turns white.
            const uint32_t b = (p[0] * a + 127) / 255;
            const uint32_t g = (p[1] * a + 127) / 255;
            const uint32_t r = (p[2] * a + 127) / 255;
            const int luminance = int(0.587 * g + 0.299 * r + 0.114 * b);
            // Pixel 10, for example, is bit 0x20 of byte 1.
            if (luminance > 128)
                row[x / 8] |= uint8_t(0x80 >> (x % 8));
        }
    }
    return true;
}

// The loader's compression option as a compression code: 0 LZW, 1 CCITT
// group 3, 2 group 4, 3 none; any other option passes quality on.
int TiffCompression(int option, unsigned quality)
{
    switch (option) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 4;
    case 3: return 6;
    // A quality beyond int becomes -1 instead of depending on the conversion. Option 4 with
    // quality 5, for instance, yields code 5.
    default: return quality > INT_MAX ? -1 : int(quality);
    }
}

}  // namespace

namespace cy_image {

bool FrameSink::Fits(int64_t width, int64_t height) const
{
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX)
        return false;
    // Compared by division: two sizes below 2^31 at four bytes a pixel can
    // pass 2^63, so the byte count itself is never formed.
    const int64_t limit = std::min<int64_t>(left_, Cy_RawImage::kMaxSize);
    // With a limit of 1000 bytes and a height of 10, 250 / 10 allows a width of 25, exactly 1000
    // bytes, and refuses 26. Once less than one pixel's four bytes is left, nothing fits.
    return limit >= 4 && width <= limit / 4 / height;
}

// The bytes are not charged here but in Add, so two frames requested before either is added are
// both measured against the same remainder. The caller owns the frame until it calls Add or
// Discard.
Cy_ImageLoadInfo* FrameSink::NewFrame(int32_t width, int32_t height)
{
    if (!Fits(width, height))
        return nullptr;
    auto* frame = new (std::nothrow) Cy_ImageLoadInfo;
    if (!frame)
        return nullptr;
    frame->Create(width, height, 4, 256);
    // Create's outcome is judged by what it left in the frame: decoders write width × height × 4
    // bytes, so any other size is treated as a failure.
    if (!frame->pixels || frame->size != int64_t(width) * height * 4) {
        delete frame;
        return nullptr;
    }
    return frame;
}

void FrameSink::Add(Cy_ImageLoadInfo* frame)
{
    left_ -= frame->size;
    list_.AddImageLoadInfo(frame);
}

// Only for a frame that was not added: the list would keep a dangling pointer to an added one. No
// bytes go back to left_, as none were taken.
void FrameSink::Discard(Cy_ImageLoadInfo* frame)
{
    delete frame;
}

}  // namespace cy_image

// Keeps the codec lock until the same thread calls Shutdown; meanwhile decodes and encodes on
// other threads wait, while this thread's own go through.
int Cy_ImageLoader::Startup()
{
    TheCodecLock().Enter();
    return 1;
}

// Gives back one level of the hold. From a thread that has none it does nothing and still returns
// 1.
int Cy_ImageLoader::Shutdown()
{
    TheCodecLock().Leave();
    return 1;
}

int64_t Cy_ImageLoader::MaxImageBytes()
{
    // Relaxed order is enough: the limit is a lone number, and no other data is published through
    // it.
    return g_maxImageBytes.load(std::memory_order_relaxed);
}

void Cy_ImageLoader::SetMaxImageBytes(int64_t bytes)
{
    // Zero, negative and too large values all mean the greatest size, so the stored limit stays
    // between 1 and kMaxSize.
    if (bytes <= 0 || bytes > Cy_RawImage::kMaxSize)
        bytes = Cy_RawImage::kMaxSize;
    g_maxImageBytes.store(bytes, std::memory_order_relaxed);
}

void* Cy_ImageLoader::LoadImageW(const Cy_XString& path, int& decoded)
{
    Cy_Buffer bytes;
    // A file that cannot be read is treated as empty data: the caller gets a list without frames,
    // not null.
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

// Unlike LoadImageW, gives null when nothing was decoded, so a list returned from here has a
// frame.
void* Cy_ImageLoader::LoadIconImage(const Cy_Buffer& data, int32_t side)
{
    auto* list = new (std::nothrow) Cy_ImageLoadInfoList;
    if (!list)
        return nullptr;
    {
        // The inner scope ends the hold on the codec lock before the list is checked and perhaps
        // freed.
        CodecGuard guard;
        cy_image::FrameSink sink(*list, Cy_ImageLoader::MaxImageBytes());
        if (data.GetData() && data.GetLength() > 0)
            cy_image::DecodeIcoNearest(data.GetData(), size_t(data.GetLength()), side, sink);
    }
    if (list->Count() == 0)
        return UnLoadImage(list);
    return list;
}

// pixels must hold width × height × 4 bytes without row padding; when null, the frame's bytes stay
// uncleared. A non-zero flag marks the colours as premultiplied, which makes MakeStraight divide
// them later. No decoder runs, so the codec lock is not taken, and the bound is kMaxSize, not the
// adjustable limit.
void* Cy_ImageLoader::LoadRawBitmapData(const unsigned char* pixels, int width, int height, int flag)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto* list = new (std::nothrow) Cy_ImageLoadInfoList;
    if (!list)
        return nullptr;
    cy_image::FrameSink sink(*list, Cy_RawImage::kMaxSize);
    Cy_ImageLoadInfo* frame = sink.NewFrame(width, height);
    if (!frame) {
        delete list;
        return nullptr;
    }
    frame->premultiplied = flag != 0;
    if (pixels)
        std::memcpy(frame->pixels, pixels, size_t(frame->size));
    sink.Add(frame);
    return list;
}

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
        // 2 in bits 4-7 means no image source holds the frame, so it goes now. Any other frame
        // must outlive the list, since its holder still uses the pixels.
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
    // A negative index passed by a caller arrives as a huge unsigned value and is refused here. On
    // -1 neither width nor height is written.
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
    if (!MakeStraight(*frame, xdpi, ydpi, source))
        return -1;
    // The CCITT codings, options 1 and 2, store one bit a pixel, so they send even the colour TIFF
    // types through MakeMono.
    const bool mono = type == CY_IMAGETYPE_BMP_MONO || type == CY_IMAGETYPE_TIFF_MONO ||
                      ((type == CY_IMAGETYPE_TIFF || type == CY_IMAGETYPE_TIFF_24) && (option == 1 || option == 2));
    MonoSource bits;
    if (mono && !MakeMono(source, bits))
        return -1;
    std::vector<uint8_t> bytes;
    bool ok = false;
    // The encoders grow a vector, which throws when memory runs out; that becomes the same -1 as a
    // refusal by the encoder.
    try {
        switch (type) {
        case CY_IMAGETYPE_BMP: ok = EncodeBmp(source, bytes); break;
        case CY_IMAGETYPE_PNG: ok = EncodePng(source, bytes); break;
        // Capped while still unsigned: a huge quality becomes 100 and cannot turn negative in the
        // cast.
        case CY_IMAGETYPE_JPEG: ok = EncodeJpeg(source, int(std::min(quality, 100u)), bytes); break;
        case CY_IMAGETYPE_GIF: ok = EncodeGif(source, bytes); break;
        case CY_IMAGETYPE_BMP_MONO: ok = EncodeBmpMono(bits, source.xdpi, source.ydpi, bytes); break;
        case CY_IMAGETYPE_TIFF:
        case CY_IMAGETYPE_TIFF_24:
        case CY_IMAGETYPE_TIFF_MONO:
            if (mono)
                ok = EncodeTiffMono(bits, source.xdpi, source.ydpi, TiffCompression(option, quality), bytes);
            else
                ok = EncodeTiff(source, type == CY_IMAGETYPE_TIFF, TiffCompression(option, quality), bytes);
            break;
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    // Cy_Buffer counts its length in int, so a larger result cannot be handed over. out is
    // untouched up to here, and a failed encode leaves its old content.
    if (!ok || bytes.size() > size_t(INT32_MAX))
        return -1;
    out->Set(bytes.data(), int(bytes.size()));
    // The length is read back to learn whether the buffer took all the bytes.
    return out->GetLength() == int(bytes.size()) ? 0 : -1;
}

// The first power of two above n, found by the quotient reaching zero: 100 / 64 is 1 and 100 / 128
// is 0, so 100 gives 128. An exact power moves on to the next, 64 to 128; 0 gives 1, and from 2048
// up the answer is 4096.
int Cy_ImageLoader::GetMinTextureDimension(int n)
{
    for (int k = 0; k <= 11; ++k)
        if (n / (1 << k) == 0)
            return 1 << k;
    return 4096;
}
