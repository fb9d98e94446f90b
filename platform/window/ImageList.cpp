// Image lists and bitmaps over the image codecs.
#include "platform/window/ImageList.h"

#include "platform/image/ImageCodecs.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Each frame's pixels live in a heap vector whose address is kept in frame.owner, so
// LoadFromMemory can move the whole buffer into the bitmap instead of copying it.
class VectorAllocator : public cy_image::FrameAllocator {
public:
    bool Allocate(cy_image::Frame& frame) override
    {
        auto* pixels = new (std::nothrow) std::vector<uint8_t>();
        if (!pixels)
            return false;
        try {
            pixels->resize(static_cast<size_t>(frame.size));
        } catch (...) {
            // The vector has no owner in the frame yet, so it must be deleted here; the exception
            // goes no further than this method.
            delete pixels;
            return false;
        }
        frame.pixels = pixels->data();
        frame.owner = pixels;
        return true;
    }
    void Release(cy_image::Frame& frame) override
    {
        // Deleting a null owner does nothing, so frames that never got pixels, or were already
        // released, can pass through here.
        delete static_cast<std::vector<uint8_t>*>(frame.owner);
        frame.owner = nullptr;
        frame.pixels = nullptr;
    }
};

}  // namespace

bool CBitmap::LoadFromMemory(const void* data, size_t size)
{
    *this = CBitmap();
    if (!data || size == 0)
        return false;
    VectorAllocator allocator;
    cy_image::FrameSink sink(allocator, kMaxPixels * 4);
    cy_image::DecodeAny(static_cast<const uint8_t*>(data), size, sink);
    bool loaded = false;
    for (int i = 0; i < sink.Count(); ++i) {
        cy_image::Frame* frame = sink.At(i);
        auto* pixels = static_cast<std::vector<uint8_t>*>(frame->owner);
        // Only the first frame becomes the bitmap. Release still runs for it afterwards and
        // deletes the vector object that the move left behind.
        if (i == 0 && pixels) {
            m_width = frame->width;
            m_height = frame->height;
            m_pixels = std::move(*pixels);
            loaded = m_width > 0 && m_height > 0;
        }
        allocator.Release(*frame);
    }
    if (!loaded) {
        *this = CBitmap();
        return false;
    }
    // Alpha is the fourth byte of each pixel, so the scan reads bytes 3, 7, 11 and so on, and
    // stops at the first that is not 0xFF.
    for (size_t p = 3; p < m_pixels.size(); p += 4)
        if (m_pixels[p] != 0xFF) {
            m_alpha = true;
            break;
        }
    return true;
}

void CBitmap::Attach(CBitmap&& other)
{
    *this = std::move(other);
    // Moving copies the plain width, height and alpha flag, so without this reset the source would
    // still claim a size while holding no pixels.
    other = CBitmap();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int)
{
    // The product is taken in 64 bits, since two large int sides could overflow before the
    // comparison.
    if (cx <= 0 || cy <= 0 || int64_t(cx) * cy > CBitmap::kMaxPixels)
        return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_flags = flags;
    // Calling Create again empties the list, because stored images have the old size.
    m_images.clear();
    return TRUE;
}

int CImageList::Add(const CBitmap& bitmap, COLORREF mask)
{
    if (!IsCreated() || bitmap.IsEmpty())
        return -1;
    const int first = GetImageCount();
    // With 16-pixel images, a 50-pixel-wide bitmap gives 3 images and its last 2 columns are
    // dropped; a 10-pixel one gives 1 image whose missing columns stay zero, that is transparent.
    const int count = std::max(1, bitmap.GetWidth() / m_cx);
    const bool masked = (m_flags & ILC_MASK) && mask != CLR_NONE;
    const uint8_t maskB = (mask >> 16) & 0xFF, maskG = (mask >> 8) & 0xFF, maskR = mask & 0xFF;
    const std::vector<uint8_t>& source = bitmap.GetPixels();
    for (int n = 0; n < count; ++n) {
        std::vector<uint8_t> image(size_t(m_cx) * m_cy * 4, 0);
        for (int y = 0; y < std::min(m_cy, bitmap.GetHeight()); ++y)
            for (int x = 0; x < m_cx && n * m_cx + x < bitmap.GetWidth(); ++x) {
                const uint8_t* from = &source[(size_t(y) * bitmap.GetWidth() + n * m_cx + x) * 4];
                uint8_t* to = &image[(size_t(y) * m_cx + x) * 4];
                std::memcpy(to, from, 4);
                // Alpha survives only in a 32-bit list fed by a bitmap that has some. This runs
                // before the mask test, which would otherwise have its cleared pixels made opaque
                // again.
                if (!(m_flags & ILC_COLOR32) || !bitmap.HasAlpha())
                    to[3] = 0xFF;
                if (masked && from[0] == maskB && from[1] == maskG && from[2] == maskR)
                    std::memset(to, 0, 4);
            }
        m_images.push_back(std::move(image));
    }
    return first;
}

const uint8_t* CImageList::GetImagePixels(int index) const
{
    // The pointer outlives later calls to Add, which may move the inner vectors but not their
    // buffers; Create ends its life.
    return index >= 0 && index < GetImageCount() ? m_images[index].data() : nullptr;
}
