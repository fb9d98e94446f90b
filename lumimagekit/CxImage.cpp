// The image object: reading the file, decoding through the detection's
// reader into pixels the object owns, and drawing through the framework's
// AlphaBlend from a premultiplied copy kept until the next load.
#include "lumimagekit/CxImage.h"

#include "codecs/Readers.h"
#include "lumcore/PlatformLib/Image/Cy_ImageLoader.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/strings/Utf8.h"
#include "platform/file/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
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
    std::string utf8;
    for (const wchar_t* p = path; *p; ++p) {
        const auto c = char32_t(*p);
        AppendUtf8(utf8, c > 0x10FFFF || (c >= 0xD800 && c < 0xE000) ? U'\uFFFD' : c);
    }
    return LoadUtf8(utf8.c_str());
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

bool CxImage::Draw(HDC dc, const RECT& dest) const
{
    const int width = dest.right - dest.left, height = dest.bottom - dest.top;
    if (!IsValid() || !dc || width <= 0 || height <= 0)
        return false;
    CDC* target = CDC::FromHandle(dc);
    if (!target)
        return false;
    if (!premultiplied_) {
        auto bitmap = std::unique_ptr<CBitmap>(new (std::nothrow) CBitmap);
        if (!bitmap || !bitmap->CreateBitmap(width_, height_, 1, 32, pixels_.get()))
            return false;
        bitmap->PremultiplyAlpha();
        premultiplied_ = std::move(bitmap);
    }
    CDC memory;
    if (!memory.CreateCompatibleDC(target))
        return false;
    CBitmap* old = memory.SelectObject(premultiplied_.get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const BOOL drawn = target->AlphaBlend(dest.left, dest.top, width, height, &memory, 0, 0, width_, height_, blend);
    memory.SelectObject(old);
    return drawn != FALSE;
}
