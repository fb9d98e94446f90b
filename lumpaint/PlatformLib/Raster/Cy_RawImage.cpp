// The bitmap record shared by image frames and canvas bitmaps: sizing for a
// pixel format, allocation recorded in the lock state, and the in-use
// protocol of image sources.
#include "lumpaint/PlatformLib/Raster/Cy_RawImage.h"

#include <cstring>
#include <new>

Cy_RawImage::~Cy_RawImage()
{
    Free();
}

int64_t Cy_RawImage::RowLength(int32_t w, int32_t f)
{
    const int64_t width64 = w;
    switch (f) {
    case 1: return (width64 + 3) & ~int64_t(3);
    case 2: return 2 * width64 + ((width64 & 1) ? 2 : 0);
    case 3: return (3 * width64 + 3) & ~int64_t(3);
    default: return 4 * width64;
    }
}

void Cy_RawImage::Free()
{
    if (ownsPixels)
        delete[] pixels;
    pixels = nullptr;
    ownsPixels = false;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    lockState_ &= ~kLockAllocated;
}

bool Cy_RawImage::SetFormat(int32_t newWidth, int32_t newHeight, int32_t newFormat)
{
    if (newWidth == width && newHeight == height && newFormat == format)
        return false;
    Free();
    width = newWidth > 0 ? newWidth : 1;
    height = newHeight > 0 ? newHeight : 1;
    format = newFormat;
    const int64_t row = RowLength(width, format);
    // Row length and size are kept in 64 bits; a bitmap too large to
    // allocate is still sized, and AllocPixels leaves it without pixels.
    // Past the allocation limit the size only says "too large".
    rowLength = row > INT32_MAX ? INT32_MAX : int32_t(row);
    size = row > kMaxSize / height ? kMaxSize + 1 : row * height;
    return true;
}

void Cy_RawImage::AllocPixels()
{
    if (pixels)
        return;
    if (size > 0 && size <= kMaxSize)
        pixels = new (std::nothrow) uint8_t[size_t(size)];
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        lockState_ = (lockState_ & ~kLockClearedOnAlloc) | kLockAllocated;
    }
    ownsPixels = true;
}

bool Cy_RawImage::Create(int32_t newWidth, int32_t newHeight, int32_t newFormat, uint32_t fill)
{
    if (!SetFormat(newWidth, newHeight, newFormat))
        return false;
    AllocPixels();
    if (fill < 256 && pixels)
        std::memset(pixels, int(fill), size_t(size));
    return true;
}

uint32_t Cy_RawImage::LockState() const
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return lockState_;
}

void Cy_RawImage::MarkInUse()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    lockState_ = (lockState_ & ~kLockClearedOnUse) | kLockImageSource;
}

bool Cy_RawImage::Unlock()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    lockState_ = (lockState_ & ~uint32_t(kLockImageSource | 0x40 | 0x80)) | kLockIdle;
    if ((lockState_ & 0x0F) != kLockReleaseRequested)
        return false;
    Free();
    return true;
}

uint32_t Cy_RawImage::UpdateLockState(uint32_t clear, uint32_t set)
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    lockState_ = (lockState_ & ~clear) | set;
    return lockState_;
}

Cy_Rect Cy_RawImage::FrameRect() const
{
    return clipRect ? *clipRect : Cy_Rect(0, 0, width, height);
}
