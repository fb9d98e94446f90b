// Hunts for crashes, leaks, overlapping output and wrong covers in the
// union of coverage regions, and for sizes that make a raw image allocate
// what it must not. Each input builds two regions of bands on a small
// grid, their union, and the union's mask, which must equal the covers the
// two regions' masks give pixel by pixel; the rest of the input sizes a
// raw image. Nothing is written to disk.
#include "lumengine/graphics/bands/Cy_VGRegion.h"
#include "lumengine/graphics/image/Cy_RawImage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using lumrt::Cy_RawImage;
using lumrt::Cy_VGMaskView;
using lumrt::Cy_VGRegion;
using lumrt::Cy_VGScanlineBand;

namespace {

constexpr int kWidth = 300, kHeight = 80;

struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t Byte() { return size ? (--size, *data++) : 0; }
    int32_t Int32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | Byte();
        return int32_t(v);
    }
};

// Bands in increasing rows, spans in increasing columns, each span added
// one of the band's ways; columns may run past the grid's right edge.
Cy_VGRegion* Build(Reader& in)
{
    Cy_VGRegion* region = Cy_VGRegion::Create();
    int y = in.Byte() % 8;
    const int bands = in.Byte() % 12;
    for (int b = 0; b < bands && y < kHeight; ++b) {
        Cy_VGScanlineBand* band = Cy_VGScanlineBand::Allocate();
        band->top = y;
        band->bottom = y + 1 + in.Byte() % 10;
        y = band->bottom + in.Byte() % 4;
        int x = in.Byte() % 16;
        const int spans = in.Byte() % 10;
        for (int s = 0; s < spans; ++s) {
            const int width = 1 + in.Byte() % 150;
            uint8_t covers[150];
            for (int i = 0; i < width; ++i)
                covers[i] = in.size ? in.Byte() : uint8_t(i);
            switch (in.Byte() % 4) {
            case 0: band->AddSpan(x, x + width, covers[0]); break;
            case 1: band->AddCovers(x, x + width, covers); break;
            case 2: band->AddCoversReversed(x, x + width, covers + width - 1); break;
            default:
                for (int i = 0; i < width; ++i)
                    band->AddCell(x + i, covers[i]);
                break;
            }
            x += width + in.Byte() % 5;
        }
        region->AddBand(band);
    }
    return region;
}

std::vector<uint8_t> Mask(const Cy_VGRegion& region)
{
    std::vector<uint8_t> bytes(size_t(kWidth * kHeight), 0xEE);
    const Cy_VGMaskView view{1, kWidth, kHeight, kWidth, bytes.data()};
    if (!region.ToMask(&view))
        abort();
    return bytes;
}

// Whether each cover of the union is what the two regions' covers give.
// The law is the target's own, checked at every pixel of the grid; its
// compares are kept out of the coverage feedback, which they would only
// slow (most of a run went to tracing them) and never guide.
#if defined(__clang__)
__attribute__((no_sanitize("coverage")))
#endif
bool CoversAgree(const uint8_t* a, const uint8_t* b, const uint8_t* both, size_t count)
{
    bool agree = true;
    for (size_t i = 0; i < count; ++i) {
        const int ca = a[i], cb = b[i];
        agree &= both[i] == uint8_t(ca + cb - ((ca * cb + 255) >> 8));
    }
    return agree;
}

void CheckOrder(const Cy_VGRegion& region)
{
    for (int i = 0; i < region.count; ++i) {
        const Cy_VGScanlineBand& band = *region.bands[i];
        if (band.top >= band.bottom || (i > 0 && region.bands[i - 1]->bottom > band.top) || band.count == 0)
            abort();
        for (int s = 0; s < band.count; ++s) {
            const lumrt::Cy_VGSpan& span = *band.spans[s];
            if (span.left >= span.right || (s > 0 && band.spans[s - 1]->right > span.left))
                abort();
            if (span.cover == 0 && span.Width() > lumrt::Cy_VGSpan::kMaxCovers)
                abort();
        }
    }
}

void SizeImage(Reader& in)
{
    Cy_RawImage image;
    for (int round = 0; round < 4 && in.size; ++round) {
        const int32_t width = in.Int32(), height = in.Int32(), format = in.Byte() % 6;
        const int32_t before = image.length;
        if (image.SetFormat(width, height, format)) {
            if (image.length < 0 || image.length > Cy_RawImage::kMaxLength ||
                int64_t(image.stride) * image.height != image.length || image.stride < image.width)
                abort();
        } else if (image.length != before) {
            abort();
        }
        // Allocating is kept to small images, so a run stays quick.
        if (image.length <= (1 << 16) && image.Create(width, height, format, in.Byte()))
            image.pixels[image.length - 1] = 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    Cy_VGRegion* a = Build(in);
    Cy_VGRegion* b = Build(in);
    Cy_VGRegion* both = Cy_VGRegion::Union(*a, *b);
    CheckOrder(*a);
    CheckOrder(*b);
    CheckOrder(*both);

    const std::vector<uint8_t> ma = Mask(*a), mb = Mask(*b), mu = Mask(*both);
    if (!CoversAgree(ma.data(), mb.data(), mu.data(), mu.size()))
        abort();
    Cy_VGRegion::Destroy(a);
    Cy_VGRegion::Destroy(b);
    Cy_VGRegion::Destroy(both);

    SizeImage(in);
    return 0;
}
