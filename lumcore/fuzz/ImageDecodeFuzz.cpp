// Fuzzes every image decoder (PNG, JPEG, GIF, TIFF, BMP, ICO; the bytes'
// signature chooses one) through the loader, hunting for crashes, reads and
// writes out of bounds, leaks, undefined behaviour and allocations past the
// size limit. The first byte, when it is not a signature's, picks a
// format whose signature is put before the rest, so that every decoder
// also sees raw bodies. It aborts when a law breaks:
//   - every frame is 32-bit, at least 1 × 1, with width × 4 bytes a row and
//     pixels, and all frames together stay within the limit;
//   - a frame's delay is 0 unless the image has more than one frame.
// The first frame of a small image is then encoded in every form and the
// PNG form decoded again, which must give the same size. Icon files also
// go through the window-icon road (one entry, chosen by size), under the
// same laws and with one frame at most.
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include "lumbase/text/Cy_Buffer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int64_t kLimit = int64_t(16) << 20;

const struct {
    const char* bytes;
    size_t length;
} kSignatures[] = {
    {"\x89PNG\r\n\x1a\n", 8}, {"\xff\xd8\xff", 3}, {"GIF89a", 6},    {"II*\0", 4},
    {"MM\0*", 4},             {"BM", 2},           {"\0\0\1\0", 4},
};

void Check(void* image)
{
    auto* list = static_cast<Cy_ImageLoadInfoList*>(image);
    if (!list)
        return;
    int64_t total = 0;
    for (int i = 0; i < list->Count(); ++i) {
        const Cy_ImageLoadInfo* frame = list->GetImageLoadInfo(i);
        if (!frame || !frame->pixels || frame->format != 4 || frame->width < 1 || frame->height < 1 ||
            frame->rowLength != frame->width * 4 || frame->size != int64_t(frame->rowLength) * frame->height)
            std::abort();
        if (list->Count() == 1 && frame->delay != 0)
            std::abort();
        total += frame->size;
    }
    if (total > kLimit)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1 << 20))
        return 0;
    Cy_ImageLoader::SetMaxImageBytes(kLimit);
    std::vector<uint8_t> bytes;
    const uint8_t selector = data[0];
    bool known = false;
    for (const auto& signature : kSignatures)
        known = known || (size >= signature.length && std::memcmp(data, signature.bytes, signature.length) == 0);
    if (known) {
        bytes.assign(data, data + size);
    } else {
        const auto& signature = kSignatures[selector % (sizeof kSignatures / sizeof kSignatures[0])];
        bytes.assign(signature.bytes, signature.bytes + signature.length);
        bytes.insert(bytes.end(), data + 1, data + size);
    }

    int decoded = 0;
    Cy_ImageLoader::Startup();
    void* image = Cy_ImageLoader::LoadImageW(Cy_Buffer(bytes.data(), int(bytes.size())), decoded, 1);
    Check(image);
    auto* list = static_cast<Cy_ImageLoadInfoList*>(image);
    if ((decoded != 0) != (list && list->Count() > 0))
        std::abort();
    const Cy_ImageLoadInfo* first = list && list->Count() > 0 ? list->GetImageLoadInfo(0) : nullptr;
    if (first && first->size <= (64 << 10)) {
        for (int type = 0; type <= 8; ++type) {
            Cy_Buffer out;
            const int32_t result = Cy_ImageLoader::ConvertImageToBuffer(&out, image, _CY_IMAGETYPE(type), selector % 5,
                                                                     selector, 0, selector);
            if (type == 8 && result != -1)
                std::abort();
            if (type == CY_IMAGETYPE_PNG) {
                if (result != 0)
                    std::abort();
                int again = 0;
                void* back = Cy_ImageLoader::LoadImageW(out, again, 0);
                auto* backList = static_cast<Cy_ImageLoadInfoList*>(back);
                if (!backList || backList->Count() != 1 || backList->GetImageLoadInfo(0)->width != first->width ||
                    backList->GetImageLoadInfo(0)->height != first->height)
                    std::abort();
                Cy_ImageLoader::UnLoadImage(back);
            }
        }
    }
    Cy_ImageLoader::UnLoadImage(image);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "\0\0\1\0", 4) == 0) {
        for (const int32_t side : {16, 32}) {
            void* icon = Cy_ImageLoader::LoadIconImage(Cy_Buffer(bytes.data(), int(bytes.size())), side);
            Check(icon);
            auto* iconList = static_cast<Cy_ImageLoadInfoList*>(icon);
            if (iconList && iconList->Count() != 1)
                std::abort();
            Cy_ImageLoader::UnLoadImage(icon);
        }
    }
    Cy_ImageLoader::Shutdown();
    return 0;
}
