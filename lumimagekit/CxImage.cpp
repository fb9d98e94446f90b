// The image object: reading the file, decoding through the detection's
// reader into pixels the object owns, and drawing into the caller's target
// from a premultiplied copy kept until the next load.
#include "lumimagekit/CxImage.h"

#include "codecs/Readers.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumstrings/strings/Utf8.h"
#include "platform/file/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <string>

namespace {

// Files larger than this are not read: even uncompressed 16-bit pictures
// within the image limit stay below it.
constexpr int64_t kMaxFileBytes = int64_t(2) << 30;

// The frames' pixels as the plain arrays CxImage keeps.
class ArrayAllocator : public cy_image::FrameAllocator {
public:
    bool Allocate(cy_image::Frame& frame) override
    {
        frame.pixels = new (std::nothrow) uint8_t[size_t(frame.size)];
        frame.owner = frame.pixels;
        return frame.pixels != nullptr;
    }
    void Release(cy_image::Frame& frame) override
    {
        delete[] frame.pixels;
        frame.pixels = nullptr;
        frame.owner = nullptr;
    }
};

// The whole file, or nothing when it cannot be read or is too large.
bool ReadWholeFile(const std::string& path, std::unique_ptr<uint8_t[]>& data, size_t& size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxFileBytes;
    if (ok) {
        size = size_t(info.st_size);
        data.reset(new (std::nothrow) uint8_t[size ? size : 1]);
        ok = data != nullptr;
    }
    size_t done = 0;
    while (ok && done < size) {
        const ssize_t got = ::read(fd, data.get() + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;  // the file shrank: decode what was there
        done += size_t(got);
    }
    ::close(fd);
    size = done;
    return ok;
}

}  // namespace

CxImage::CxImage() = default;
CxImage::~CxImage() = default;

void CxImage::Destroy()
{
    premultiplied_.reset();
    pixels_.reset();
    width_ = height_ = 0;
}

bool CxImage::Load(const wchar_t* path)
{
    if (!path)
        return LoadUtf8(nullptr);
    // 32-bit code points to UTF-16, for the framework's one converter.
    std::u16string utf16;
    for (const wchar_t* p = path; *p; ++p) {
        auto c = char32_t(*p);
        if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            c = U'\uFFFD';
        if (c < 0x10000) {
            utf16 += char16_t(c);
        } else {
            utf16 += char16_t(0xD800 + ((c - 0x10000) >> 10));
            utf16 += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return Load(utf16.c_str());
}

bool CxImage::Load(const char16_t* path)
{
    return LoadUtf8(path ? lummfc::Utf16ToUtf8(path).c_str() : nullptr);
}

bool CxImage::LoadUtf8(const char* path)
{
    Destroy();
    if (!path || !*path)
        return false;
    std::unique_ptr<uint8_t[]> data;
    size_t size = 0;
    try {
        if (!ReadWholeFile(plat::SystemPath(path), data, size))
            return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return Decode(data.get(), size);
}

bool CxImage::Decode(const uint8_t* data, size_t size)
{
    Destroy();
    if (!data || size == 0)
        return false;
    ArrayAllocator allocator;
    try {
        cy_image::FrameSink sink(allocator, Cy_ImageLoader::MaxImageBytes());
        lumimagekit::DecodeImage(data, size, sink);
        for (int i = 0; i < sink.Count(); ++i) {
            cy_image::Frame* frame = sink.At(i);
            if (i == 0 && frame->pixels && frame->width > 0 && frame->height > 0) {
                pixels_.reset(frame->pixels);
                width_ = frame->width;
                height_ = frame->height;
                frame->pixels = nullptr;
            }
            allocator.Release(*frame);
        }
    } catch (const std::bad_alloc&) {
        Destroy();
    }
    return IsValid();
}

bool CxImage::Draw(ImageTarget& target, const RECT& dest) const
{
    const int width = dest.right - dest.left, height = dest.bottom - dest.top;
    if (!IsValid() || width <= 0 || height <= 0)
        return false;
    if (int64_t(width_) * height_ > target.MaxBlockPixels())
        return DrawSampled(target, dest);
    // A block is blended only by a target of the class that made it.
    if (!premultiplied_ || *premultipliedFor_ != typeid(target)) {
        premultiplied_.reset();
        std::unique_ptr<ImageTarget::Block> block = target.MakeBlock(width_, height_, pixels_.get());
        if (!block)
            return false;
        block->Premultiply();
        premultiplied_ = std::move(block);
        premultipliedFor_ = &typeid(target);
    }
    return target.Blend(*premultiplied_, width_, height_, dest);
}

// An image larger than a bitmap may be (a camera's 24 million pixels) is
// drawn in tiles over the part of dest the DC shows. Each tile holds, for
// each of its pixels, the source pixel the framework's nearest-pixel rule
// picks (source index (2i + 1) * S / 2D along each axis), premultiplied,
// and is blended one to one: the picture is the one stretch of the whole
// image would give, and no copy larger than a tile is made.
bool CxImage::DrawSampled(ImageTarget& target, const RECT& dest) const
{
    RECT clip{};
    if (!target.GetClipBox(clip))
        return false;
    const RECT visible{std::max(dest.left, clip.left), std::max(dest.top, clip.top), std::min(dest.right, clip.right),
                       std::min(dest.bottom, clip.bottom)};
    if (visible.left >= visible.right || visible.top >= visible.bottom)
        return true;
    const int64_t destWidth = int64_t(dest.right) - dest.left, destHeight = int64_t(dest.bottom) - dest.top;
    constexpr int kTile = 512;
    std::unique_ptr<ImageTarget::Block> tile = target.MakeBlock(kTile, kTile, nullptr);
    if (!tile)
        return false;
    const auto* source = reinterpret_cast<const uint32_t*>(pixels_.get());
    bool drawn = true;
    for (int y0 = visible.top; y0 < visible.bottom && drawn; y0 += kTile) {
        const int rows = std::min(kTile, int(visible.bottom - y0));
        for (int x0 = visible.left; x0 < visible.right && drawn; x0 += kTile) {
            const int columns = std::min(kTile, int(visible.right - x0));
            auto* out = reinterpret_cast<uint32_t*>(tile->Pixels());
            for (int r = 0; r < rows; ++r) {
                const int64_t sy = (2 * (int64_t(y0 + r) - dest.top) + 1) * height_ / (2 * destHeight);
                const uint32_t* row = source + sy * width_;
                for (int c = 0; c < columns; ++c) {
                    const int64_t sx = (2 * (int64_t(x0 + c) - dest.left) + 1) * width_ / (2 * destWidth);
                    out[size_t(r) * kTile + size_t(c)] = row[sx];
                }
            }
            tile->Premultiply();
            drawn = target.Blend(*tile, columns, rows, RECT{x0, y0, x0 + columns, y0 + rows});
        }
    }
    return drawn;
}
