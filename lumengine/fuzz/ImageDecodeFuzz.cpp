// Hunts for crashes, out-of-bounds reads and writes, leaks and allocations
// past the size limit in every image decoder (PNG, JPEG, GIF, TIFF, BMP,
// ICO and the icon road that picks one entry by size) as the runtime's
// loader drives them, through a frame sink with a 16 MiB limit. The first
// byte, when it is not a signature's, picks a format whose signature is put
// before the rest, so every decoder also sees raw bodies. It aborts when a
// law breaks: every frame has pixels and a size of at least 1 × 1, all
// together stay within the limit, and a still image has no delay. A small
// first frame then goes through the runtime's encoders in every form, and
// the PNG form must decode again to the same size.
#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/platform/Cy_ImageLoader.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "platform/image/ImageCodecs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace lumrt;

namespace {

constexpr int64_t kLimit = int64_t(16) << 20;

const struct {
    const char* bytes;
    size_t length;
} kSignatures[] = {
    {"\x89PNG\r\n\x1a\n", 8}, {"\xff\xd8\xff", 3}, {"GIF89a", 6}, {"II*\0", 4},
    {"MM\0*", 4},             {"BM", 2},           {"\0\0\1\0", 4},
};

class CountingAllocator : public cy_image::FrameAllocator {
public:
    bool Allocate(cy_image::Frame& frame) override
    {
        frame.pixels = static_cast<uint8_t*>(std::malloc(size_t(frame.size)));
        if (frame.pixels)
            live += frame.size;
        return frame.pixels != nullptr;
    }
    void Release(cy_image::Frame& frame) override
    {
        std::free(frame.pixels);
        live -= frame.size;
        frame.pixels = nullptr;
    }
    int64_t live = 0;
};

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// Decodes and checks the laws; the first frame's pixels and size when it
// is small enough to encode.
void DecodeAndCheck(const uint8_t* data, size_t size, bool iconRoad, std::vector<uint8_t>& first, int& w, int& h)
{
    CountingAllocator allocator;
    {
        cy_image::FrameSink sink(allocator, kLimit);
        if (iconRoad)
            cy_image::DecodeIcoNearest(data, size, int32_t(size % 64) + 1, sink);
        else
            cy_image::DecodeAny(data, size, sink);
        int64_t total = 0;
        for (int i = 0; i < sink.Count(); ++i) {
            cy_image::Frame* frame = sink.At(i);
            Check(frame && frame->pixels && frame->width >= 1 && frame->height >= 1 &&
                  frame->size == int64_t(frame->width) * frame->height * 4);
            Check(sink.Count() > 1 || frame->delay == 0);
            total += frame->size;
        }
        Check(total <= kLimit);
        Check(!iconRoad || sink.Count() <= 1);
        if (sink.Count() > 0 && sink.At(0)->size <= 64 * 64 * 4) {
            first.assign(sink.At(0)->pixels, sink.At(0)->pixels + sink.At(0)->size);
            w = sink.At(0)->width;
            h = sink.At(0)->height;
        }
        for (int i = 0; i < sink.Count(); ++i)
            allocator.Release(*sink.At(i));
    }
    Check(allocator.live == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1 << 20))
        return 0;
    std::vector<uint8_t> bytes(data, data + size);
    bool known = false;
    for (const auto& s : kSignatures)
        known = known || (size >= s.length && std::memcmp(data, s.bytes, s.length) == 0);
    if (!known) {
        const auto& s = kSignatures[data[0] % (sizeof kSignatures / sizeof kSignatures[0])];
        bytes.erase(bytes.begin());
        bytes.insert(bytes.begin(), s.bytes, s.bytes + s.length);
    }
    std::vector<uint8_t> first;
    int width = 0, height = 0;
    DecodeAndCheck(bytes.data(), bytes.size(), false, first, width, height);
    if (bytes.size() >= 4 && bytes[2] == 1) {
        std::vector<uint8_t> unused;
        int w = 0, h = 0;
        DecodeAndCheck(bytes.data(), bytes.size(), true, unused, w, h);
    }
    if (first.empty())
        return 0;
    void* image = Cy_ImageLoader::LoadRawBitmapData(first.data(), width, height, data[size - 1] & 1);
    Check(image != nullptr);
    for (int type = CY_IMAGETYPE_BMP; type <= CY_IMAGETYPE_TIFF_MONO; ++type) {
        Cy_Buffer out;
        const int result =
            Cy_ImageLoader::ConvertImageToBuffer(&out, image, _CY_IMAGETYPE(type), int(size % 5), 0, 0, 75);
        if (type == CY_IMAGETYPE_PNG) {
            Check(result == 0);
            int loaded = 0;
            void* back = Cy_ImageLoader::LoadImageW(out, loaded, 0);
            int w = 0, h = 0;
            Check(Cy_ImageLoader::GetImageSize(back, &w, &h, 0) == 0 && w == width && h == height);
            Cy_ImageLoader::UnLoadImage(back);
        }
    }
    Cy_ImageLoader::UnLoadImage(image);
    return 0;
}
