// CBitmap over the window layer's top-down DIB sections, with decoding by
// the image codecs.
#include "lummfc/gdi/CBitmap.h"

#include "gdi/GdiMaps_p.h"
#include "platform/image/ImageCodecs.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Keeps a picture as a 32-bit DIB section and fills it with zeros, a caller's pixels or a decoded
// image. Blank and copied pictures both come from MakeSection, which bounds their size, and pass
// to Replace. When decoding, the codec's frames get their memory from VectorAllocator; the first
// frame is copied into a section and all frames are released. The pixel methods look the section
// up from the handle on each call through ViewOf, whose answer for a missing bitmap is an empty
// view, so they hold no pointer between calls.
class VectorAllocator : public cy_image::FrameAllocator {
public:
    bool Allocate(cy_image::Frame& frame) override
    {
        auto* pixels = new (std::nothrow) std::vector<uint8_t>();
        if (!pixels)
            return false;
        try {
            // Running out of memory is answered with false, so no exception passes through the
            // decoder that called.
            pixels->resize(static_cast<size_t>(frame.size));
        } catch (...) {
            delete pixels;
            return false;
        }
        frame.pixels = pixels->data();
        // The frame carries the vector itself as owner, because pixels points into its storage and
        // cannot be freed alone.
        frame.owner = pixels;
        return true;
    }
    void Release(cy_image::Frame& frame) override
    {
        delete static_cast<std::vector<uint8_t>*>(frame.owner);
        // Cleared so that releasing the same frame twice deletes null, which does nothing.
        frame.owner = nullptr;
        frame.pixels = nullptr;
    }
};

// A new top-down section, its pixels zero (black, alpha 0).
HBITMAP MakeSection(int width, int height, void** bits)
{
    // The product is formed in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass. The
    // limit itself is allowed, so 4096 x 4096 still fits.
    if (width <= 0 || height <= 0 || int64_t(width) * height > CBitmap::kMaxPixels)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height asks for a section whose first row in memory is the top one.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

DibView ViewOf(HGDIOBJ bitmap)
{
    DibView view;
    if (!bitmap || !GetDibView(static_cast<HBITMAP>(bitmap), &view))
        return DibView{};
    return view;
}

}  // namespace

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    return static_cast<CBitmap*>(lummfc::gdi::FindWrapper(bitmap, [] { return static_cast<CGdiObject*>(new CBitmap); }));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    void* bits = nullptr;
    return Replace(MakeSection(width, height, &bits));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1 || bitsPerPixel != 32)
        return FALSE;
    void* pixels = nullptr;
    HBITMAP section = MakeSection(width, height, &pixels);
    if (!section)
        return FALSE;
    // One copy does for all rows, since 32-bit rows need no padding. The caller's buffer must hold
    // width * height * 4 bytes.
    if (bits)
        std::memcpy(pixels, bits, size_t(width) * size_t(height) * 4);
    return Replace(section);
}

BOOL CBitmap::CreateBitmapIndirect(const BITMAP* record)
{
    // Rows with padding are refused because CreateBitmap copies the pixels as one unbroken block.
    if (!record || record->bmWidthBytes != record->bmWidth * 4)
        return FALSE;
    return CreateBitmap(record->bmWidth, record->bmHeight, record->bmPlanes, record->bmBitsPixel, record->bmBits);
}

namespace {

// The first frame the decoder gives becomes the bitmap.
template <class Decode>
bool LoadFirstFrame(CBitmap& bitmap, const void* data, size_t size, Decode decode)
{
    // The old picture goes first, so any failure below leaves the bitmap empty.
    bitmap.DeleteObject();
    if (!data || size == 0)
        return false;
    VectorAllocator allocator;
    cy_image::FrameSink sink(allocator, CBitmap::kMaxPixels * 4);
    decode(static_cast<const uint8_t*>(data), size, sink);
    bool loaded = false;
    // The loop runs on past the first frame because each frame owns a vector that has to be
    // released.
    for (int i = 0; i < sink.Count(); ++i) {
        cy_image::Frame* frame = sink.At(i);
        auto* pixels = static_cast<std::vector<uint8_t>*>(frame->owner);
        if (i == 0 && pixels && frame->width > 0 && frame->height > 0)
            loaded = bitmap.CreateBitmap(frame->width, frame->height, 1, 32, pixels->data()) != FALSE;
        allocator.Release(*frame);
    }
    return loaded;
}

}  // namespace

bool CBitmap::LoadFromMemory(const void* data, size_t size)
{
    return LoadFirstFrame(*this, data, size, [](const uint8_t* bytes, size_t length, cy_image::FrameSink& sink) {
        cy_image::DecodeAny(bytes, length, sink);
    });
}

bool CBitmap::LoadIconEntry(const void* data, size_t size, int side)
{
    return LoadFirstFrame(*this, data, size, [side](const uint8_t* bytes, size_t length, cy_image::FrameSink& sink) {
        cy_image::DecodeIcoNearest(bytes, length, side, sink);
    });
}

void CBitmap::Attach(CBitmap&& other)
{
    // Without this test, attaching a bitmap to itself would delete the picture it is about to
    // take.
    if (&other == this)
        return;
    DeleteObject();
    CGdiObject::Attach(other.Detach());
}

int CBitmap::GetBitmap(BITMAP* record) const { return GetObject(sizeof(BITMAP), record); }

DWORD CBitmap::GetBitmapBits(DWORD count, LPVOID bits) const
{
    const DibView view = ViewOf(m_hObject);
    const DWORD size = DWORD(view.width) * DWORD(view.height) * 4;
    if (!view.pixels || !bits)
        return 0;
    // A count past the end is cut down: a 2 x 2 bitmap holds 16 bytes, so asking for 100 copies 16
    // and answers 16.
    const DWORD n = std::min(count, size);
    std::memcpy(bits, view.pixels, n);
    return n;
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits)
{
    const DibView view = ViewOf(m_hObject);
    const DWORD size = DWORD(view.width) * DWORD(view.height) * 4;
    if (!view.pixels || !bits)
        return 0;
    const DWORD n = std::min(count, size);
    std::memcpy(view.pixels, bits, n);
    return n;
}

int CBitmap::GetWidth() const { return ViewOf(m_hObject).width; }

int CBitmap::GetHeight() const { return ViewOf(m_hObject).height; }

bool CBitmap::HasAlpha() const
{
    const DibView view = ViewOf(m_hObject);
    const size_t count = size_t(view.width) * size_t(view.height);
    // A blank picture has alpha 0 throughout and so answers true; an empty one answers false.
    return view.pixels && std::any_of(view.pixels, view.pixels + count, [](uint32_t p) { return (p >> 24) != 0xFF; });
}

const uint8_t* CBitmap::GetPixels() const { return reinterpret_cast<const uint8_t*>(ViewOf(m_hObject).pixels); }

uint8_t* CBitmap::GetPixels() { return reinterpret_cast<uint8_t*>(ViewOf(m_hObject).pixels); }

void CBitmap::PremultiplyAlpha()
{
    const DibView view = ViewOf(m_hObject);
    const size_t count = size_t(view.width) * size_t(view.height);
    for (size_t i = 0; view.pixels && i < count; ++i) {
        const uint32_t p = view.pixels[i], a = p >> 24;
        // Adding 127 rounds to the nearest value: colour 3 at alpha 128 gives (384 + 127) / 255 =
        // 2, where plain division gives 1. The result replaces the colour, so a second call would
        // darken it again.
        auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
        view.pixels[i] = (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) | scale(p & 0xFF);
    }
}
