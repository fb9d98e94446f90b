// The image colour source: attaching an image, choosing the span
// generator, and the generators themselves (in place, nearest pixel and
// bilinear, affine and projective, portable and SSE2).
//
// Every pixel read is inside the source box, and the box is cut to the
// image on attaching, so no mapping, however wild, reads outside the
// pixels. Source positions out of a double are clamped before they become
// integers.
#include "lumengine/graphics/source/Cy_VGImageColorSource.h"

#include "lumengine/graphics/source/Cy_VGQuadraticWalk.h"
#include "lumengine/graphics/span/CyCPUFeature.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumrt {

namespace {

// Source coordinates past this are outside every image (2^30 pixels).
constexpr double kSourceCoordLimit = 1073741824.0;

// Turns a source coordinate into 16.16, so 1.5 becomes 98304. NaN becomes 0, because casting it to
// an integer is undefined; the clamp does the same duty for infinities and huge values, keeping
// the product within 2^46, far inside int64_t.
int64_t Round16(double v)
{
    if (!(v == v))
        return 0;
    return int64_t(std::round(std::clamp(v, -kSourceCoordLimit, kSourceCoordLimit) * 65536.0));
}

// Drops the fraction towards zero, unlike Round16: 7.9 gives 7 and -0.5 gives 0. DirectSpan uses
// it for translations, which it applies in whole pixels.
int64_t WholeCoord(double v)
{
    if (!(v == v))
        return 0;
    return int64_t(std::clamp(v, -kSourceCoordLimit, kSourceCoordLimit));
}

// Division rounding down for a positive b. FloorDiv(-3, 16) is -1, where plain division gives 0;
// ProjectiveSpan needs this to find the block that starts at or before a pixel left of the box.
int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Formats 1, 2 and 3 are turned away and every other value is taken as four bytes per pixel, which
// is how Row reads the memory. A new format of another pixel size has to be added here.
bool HasFourBytePixels(const Cy_RawImage& image)
{
    return image.pixels && image.format != 1 && image.format != 2 && image.format != 3;
}

// Bilinear weights of one axis: the fraction of the second pixel, 0..255.
uint32_t Mix2(uint32_t p0, uint32_t p1, uint32_t f)
{
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        const uint32_t a = CyPixelByte(p0, c), b = CyPixelByte(p1, c);
        // The weights add up to 256, so a channel peaks at 255 * 256 >> 8 = 255 and cannot spill
        // into the next byte. With a = 100, b = 200 and f = 64 the result is (19200 + 12800) >> 8
        // = 125.
        out |= ((a * (256 - f) + b * f) >> 8) << (8 * c);
    }
    return out;
}

uint32_t Mix4(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx, uint32_t fy)
{
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        const uint32_t top = CyPixelByte(p00, c) * (256 - fx) + CyPixelByte(p01, c) * fx;
        const uint32_t bottom = CyPixelByte(p10, c) * (256 - fx) + CyPixelByte(p11, c) * fx;
        // The row blends keep all their bits and the shift by 16 comes once at the end. Shifting
        // each row first would lose precision and no longer match Mix4Sse2. The largest sum, 255 *
        // 65536, still fits 32 bits.
        out |= ((top * (256 - fy) + bottom * fy) >> 16) << (8 * c);
    }
    return out;
}

#if defined(__SSE2__)
// Mix4 on the two pixel pairs at top and bottom, the same bytes: the
// horizontal blends are exact 16-bit multiply-adds; the vertical one splits
// each row sum into its high and low byte so that it stays in 16 bits too.
uint32_t Mix4Sse2(const uint32_t* top, const uint32_t* bottom, uint32_t fx, uint32_t fy)
{
    const __m128i zero = _mm_setzero_si128();
    // Each 32-bit lane holds 256 - fx in its low half and fx in its high half, matching the order
    // in which pairs puts the left and right pixel's channel side by side for the multiply-add.
    const __m128i wx = _mm_set1_epi32(int((fx << 16) | (256 - fx)));
    const __m128i wy = _mm_set1_epi32(int((fy << 16) | (256 - fy)));
    auto pairs = [&](__m128i v) { return _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8)); };
    const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    const __m128i h0 = _mm_madd_epi16(pairs(t), wx);
    const __m128i h1 = _mm_madd_epi16(pairs(b), wx);
    const __m128i low = _mm_set1_epi32(255);
    // A row sum reaches 65280, too much for a signed 16-bit lane, so the packs would saturate it.
    // Its high byte (255) and low byte (0) each fit; the two are blended apart and rejoined below
    // as (a << 8) + c before the final shift.
    const __m128i high = _mm_packs_epi32(_mm_srli_epi32(h0, 8), _mm_srli_epi32(h1, 8));
    const __m128i lows = _mm_packs_epi32(_mm_and_si128(h0, low), _mm_and_si128(h1, low));
    const __m128i a = _mm_madd_epi16(pairs(high), wy);
    const __m128i c = _mm_madd_epi16(pairs(lows), wy);
    __m128i sum = _mm_srli_epi32(_mm_add_epi32(_mm_slli_epi32(a, 8), c), 16);
    sum = _mm_packs_epi32(sum, sum);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}
#endif

// The walk of an affine span: a 16.16 position moved by fixed steps.
struct LinearWalk {
    int64_t x, y, dx, dy;
    // Hands out the position before stepping, so the first pixel of a span gets the start position
    // itself.
    void Next(int64_t& px, int64_t& py)
    {
        px = x, py = y;
        x += dx, y += dy;
    }
};

}  // namespace

Cy_VGImageColorSource::Cy_VGImageColorSource() = default;

Cy_VGImageColorSource::~Cy_VGImageColorSource()
{
    Release();
}

void Cy_VGImageColorSource::Release()
{
    if (image)
        image->EndUse();
    image = nullptr;
    // Without an image the other generators would follow a null pointer; EmptySpan touches no
    // image, so spans may still be asked for after a release.
    sampler = &Cy_VGImageColorSource::EmptySpan;
}

void Cy_VGImageColorSource::Attach(const Cy_VGTransform& transform, Cy_RawImage* newImage, const Cy_Rect& source,
                                   const Cy_Rect& dest, bool isPremultiplied, int32_t newSampling, bool flipV,
                                   bool flipH)
{
    // Attaching the same image again skips the release, so its in-use bit is never dropped in
    // between, when its owner could free the pixels.
    if (image != newImage)
        Release();
    image = newImage;
    if (image)
        image->SetState(0xF0, Cy_RawImage::kInUse);

    premultiplied = isPremultiplied;
    sampling = newSampling;
    flipVertical = flipV;
    flipHorizontal = flipH;
    // The mapping takes the source box as given, before it is cut to the image below. The cut
    // therefore limits which pixels may be read without changing the scale.
    SetMapping(transform, source, dest);
    // Stands for the early return below and for a sampling value the switch does not know.
    sampler = &Cy_VGImageColorSource::EmptySpan;
    if (!image || !HasFourBytePixels(*image))
        return;

    sourceBox.left = std::max(sourceBox.left, 0);
    sourceBox.top = std::max(sourceBox.top, 0);
    sourceBox.right = std::min(sourceBox.right, image->width);
    sourceBox.bottom = std::min(sourceBox.bottom, image->height);

    // A translation overrides the sampling asked for, even an unknown one, and Sampling() then
    // reports kDirect.
    if (inverse.kind <= 1) {
        sampling = kDirect;
    } else if (inverse.kind != 7 && sourceBox.right - sourceBox.left > 0) {
        // The step per device pixel is the same everywhere under an affine map, so any two points
        // on one row will do: here they lie the box's width apart. If the inverse halves x and the
        // box is 100 wide, the difference is 50, or 3276800 in 16.16, and the step 32768; a
        // horizontal flip makes it -32768. An empty width is kept out, as it would divide by zero.
        double ax = sourceBox.left, ay = sourceBox.top, bx = sourceBox.right, by = sourceBox.top;
        Unmap(ax, ay);
        Unmap(bx, by);
        const int64_t width = int64_t(sourceBox.right) - sourceBox.left;
        xStep = int32_t(std::clamp<int64_t>(Round16(bx - ax) / width, INT32_MIN, INT32_MAX));
        yStep = int32_t(std::clamp<int64_t>(Round16(by - ay) / width, INT32_MIN, INT32_MAX));
    }

    // Outside an empty box every sample is the constant colour; the
    // bilinear edge rules would otherwise reach past it.
    const bool emptyBox = sourceBox.right <= sourceBox.left || sourceBox.bottom <= sourceBox.top;
    // The choice affects speed only, since both bilinear blends give the same bytes.
    const bool simd = CyGetCPUFeatureLevel() >= 2;
    const bool projective = inverse.kind == 7;
    switch (sampling) {
    case kDirect:
        sampler = &Cy_VGImageColorSource::DirectSpan;
        break;
    case kNearest:
        // Projective boxes wider than 16 device pixels get an exact position every 16 pixels,
        // narrower ones, 16 itself included, every 4. The bilinear case below uses 4 at any width.
        if (emptyBox)
            sampler = &Cy_VGImageColorSource::OutsideSpan;
        else if (!projective)
            sampler = &Cy_VGImageColorSource::NearestSpan;
        else if (int64_t(deviceBox.right) - deviceBox.left > 16)
            sampler = &Cy_VGImageColorSource::NearestProjective16;
        else
            sampler = &Cy_VGImageColorSource::NearestProjective4;
        break;
    case kBilinear:
        if (emptyBox)
            sampler = &Cy_VGImageColorSource::OutsideSpan;
        else if (projective)
            sampler = simd ? &Cy_VGImageColorSource::BilinearProjective4Simd
                           : &Cy_VGImageColorSource::BilinearProjective4;
        else
            sampler = simd ? &Cy_VGImageColorSource::BilinearSpanSimd : &Cy_VGImageColorSource::BilinearSpan;
        break;
    default:
        break;
    }
}

bool Cy_VGImageColorSource::GenerateSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    result.x0 = x0;
    result.x1 = x1;
    // Empty requests stop here, so FillSpan can count on at least one pixel. result.x0 is already
    // set, as Empty needs it.
    if (x1 <= x0 || yEnd <= y)
        return Empty(y, yEnd, result);
    return (this->*sampler)(y, yEnd, x0, x1, result);
}

bool Cy_VGImageColorSource::IsPremultiplied() const
{
    return premultiplied != 0;
}

// Makes a span of no width by copying x0 into x1, so x0 has to be set before the call. The answer
// holds for rows y up to yEnd, which lets one call cover many blank rows. Returns false so that
// callers can return it directly.
bool Cy_VGImageColorSource::Empty(int32_t y, int32_t yEnd, Cy_VGSourceSpan& result) const
{
    result.y = y;
    result.yEnd = yEnd;
    result.x1 = result.x0;
    result.colour = Cy_Colorref{};
    result.colours = nullptr;
    return false;
}

bool Cy_VGImageColorSource::EmptySpan(int32_t y, int32_t yEnd, int32_t x0, int32_t, Cy_VGSourceSpan& result)
{
    result.x0 = x0;
    return Empty(y, yEnd, result);
}

// Names the base class's generator explicitly. A plain virtual call would land in this class's
// GenerateSpan, which calls the sampler again, without end.
bool Cy_VGImageColorSource::OutsideSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    return Cy_VGColorSource::GenerateSpan(y, yEnd, x0, x1, result);
}

// The flips come after the inverse because they mirror source coordinates, and they mirror about
// the whole image, not the source box: at width 100, x = 10 becomes 90. Needs an attached image
// when a flip is set.
void Cy_VGImageColorSource::Unmap(double& x, double& y) const
{
    inverse.TransformPoint(x, y);
    if (flipHorizontal)
        x = image->width - x;
    if (flipVertical)
        y = image->height - y;
}

void Cy_VGImageColorSource::SourcePosition(double x, double y, bool bilinear, int64_t& px, int64_t& py) const
{
    Unmap(x, y);
    px = Round16(x);
    py = Round16(y);
    // Pixel n has its centre at n + 0.5, while the bilinear samplers take whole positions as
    // centres. A point at 3.5 becomes 3.0, which is pixel 3 with no share of pixel 4.
    if (bilinear) {
        px -= 32768;
        py -= 32768;
    }
}

// The in-place reader. Columns are those of the image (right of the box
// the span is cut only at the image's width); a span that starts left of
// the box starts at the box instead, never before the request.
bool Cy_VGImageColorSource::DirectSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    const int64_t tx = WholeCoord(inverse.tx), ty = WholeCoord(inverse.ty);
    const int64_t r = y + ty;
    int64_t c0 = x0 + tx;
    const int64_t c1 = std::min<int64_t>(x1 + tx, image->width);
    // Rows above the box are answered together, up to the first that reaches it: with top = 0, ty
    // = -20 and y = 5 the blank answer ends at row 20, or at yEnd if that is sooner.
    if (r < sourceBox.top)
        return Empty(y, int32_t(std::min<int64_t>(yEnd, sourceBox.top - ty)), result);
    if (r >= sourceBox.bottom || c0 > sourceBox.right)
        return Empty(y, yEnd, result);
    if (c0 < sourceBox.left)
        c0 = sourceBox.left;
    const int64_t count = c1 - c0;
    if (count <= 0)
        return Empty(y, yEnd, result);

    // With a flip, source row 0 of a 100-row image is stored row 99.
    const int32_t row = int32_t(flipVertical ? image->height - r - 1 : r);
    const uint32_t* pixels = Row(row);
    result.y = y;
    result.yEnd = y + 1;
    result.x0 = int32_t(c0 - tx);
    result.x1 = int32_t(c0 - tx + count);
    if (!flipHorizontal) {
        // The span points straight into the image's memory, with no copy, so it is good only while
        // the image's pixels stay alive and unchanged.
        result.colours = pixels + c0;
        return true;
    }
    uint32_t* colours = SpanBuffer(int32_t(count));
    if (!colours)
        return Empty(y, y + 1, result);
    // Mirrored pixels run backwards in memory and so have to be copied. At width 100 and c0 = 10
    // the copy starts at column 89 and goes down; since c1 is at most the width, the last index,
    // width - c1, is never below 0.
    const int64_t mirror = int64_t(image->width) - 1 - c0;
    for (int64_t i = 0; i < count; ++i)
        colours[i] = pixels[mirror - i];
    result.colours = colours;
    return true;
}

uint32_t Cy_VGImageColorSource::NearestPixel(int64_t x, int64_t y) const
{
    // The shift rounds down, so a position just left of column 0 gives -1 and counts as outside; a
    // division would pull it into column 0.
    const int64_t ix = x >> 16, iy = y >> 16;
    if (iy < sourceBox.top || iy >= sourceBox.bottom || ix < sourceBox.left || ix >= sourceBox.right)
        return constantColour.Pixel();
    return Row(int32_t(iy))[ix];
}

// Half a pixel outside the box the edge pixels are repeated rather than
// faded; a whole pixel out the constant colour starts.
template <bool Simd>
uint32_t Cy_VGImageColorSource::BilinearPixel(int64_t x, int64_t y) const
{
    const int64_t ix = x >> 16, iy = y >> 16;
    if (iy < sourceBox.top - 1 || iy > sourceBox.bottom - 1 || ix < sourceBox.left - 1 || ix > sourceBox.right - 1)
        return constantColour.Pixel();
    // The top eight fraction bits are the weights. For x = -16384, a quarter pixel left of column
    // 0, ix is -1 and fx is 192.
    const auto fx = uint32_t((x >> 8) & 255), fy = uint32_t((y >> 8) & 255);
    // On these rows and columns one of the two neighbours lies outside the box. With a box from 0
    // to 10, both ix = -1 and ix = 9 have a single column to read, 0 and 9.
    const bool oneRow = iy == sourceBox.top - 1 || iy == sourceBox.bottom - 1;
    const bool oneColumn = ix == sourceBox.left - 1 || ix == sourceBox.right - 1;
    const int32_t row = int32_t(iy == sourceBox.top - 1 ? sourceBox.top : iy);
    const int64_t column = ix == sourceBox.left - 1 ? sourceBox.left : ix;
    const uint32_t* p0 = Row(row) + column;
    if (oneRow && oneColumn)
        return *p0;
    if (oneRow)
        return Mix2(p0[0], p0[1], fx);
    // Reached only when the row below is inside the box; the early returns above keep the second
    // row and column from being read at the edges.
    const uint32_t* p1 = Row(row + 1) + column;
    if (oneColumn)
        return Mix2(p0[0], p1[0], fy);
#if defined(__SSE2__)
    // In builds without SSE2 the Simd variant falls through to Mix4.
    if constexpr (Simd)
        return Mix4Sse2(p0, p1, fx, fy);
#endif
    return Mix4(p0[0], p0[1], p1[0], p1[1], fx, fy);
}

template <typename Walk, typename Sample>
bool Cy_VGImageColorSource::FillSpan(int32_t y, int32_t x0, int32_t x1, Walk walk, Sample sample,
                                     Cy_VGSourceSpan& result)
{
    const int32_t n = x1 - x0;
    uint32_t* colours = SpanBuffer(n);
    // Set ahead of the buffer check, because Empty copies it into x1 on failure.
    result.x0 = x0;
    if (!colours)
        return Empty(y, y + 1, result);
    for (int32_t i = 0; i < n; ++i) {
        int64_t px, py;
        walk.Next(px, py);
        colours[i] = (this->*sample)(px, py);
    }
    result.y = y;
    result.yEnd = y + 1;
    result.x1 = x1;
    result.colour = constantColour;
    result.colours = colours;
    return true;
}

// The start is mapped afresh for each row, so the rounding of the steps builds up only along one
// span: about 1/65536 pixel per step, or some 0.015 pixel after 1,000.
bool Cy_VGImageColorSource::NearestSpan(int32_t y, int32_t, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    LinearWalk walk{0, 0, xStep, yStep};
    SourcePosition(x0 + 0.5, y + 0.5, false, walk.x, walk.y);
    return FillSpan(y, x0, x1, walk, &Cy_VGImageColorSource::NearestPixel, result);
}

template <bool Simd>
bool Cy_VGImageColorSource::AffineBilinear(int32_t y, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    LinearWalk walk{0, 0, xStep, yStep};
    SourcePosition(x0 + 0.5, y + 0.5, true, walk.x, walk.y);
    return FillSpan(y, x0, x1, walk, &Cy_VGImageColorSource::BilinearPixel<Simd>, result);
}

bool Cy_VGImageColorSource::BilinearSpan(int32_t y, int32_t, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    return AffineBilinear<false>(y, x0, x1, result);
}

bool Cy_VGImageColorSource::BilinearSpanSimd(int32_t y, int32_t, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    return AffineBilinear<true>(y, x0, x1, result);
}

// Exact positions every block of pixels, counted from the mapped box's
// left edge so that every span of a row meets the same samples, and the
// quadratic walk between them.
template <int BlockShift, bool Bilinear, bool Simd>
bool Cy_VGImageColorSource::ProjectiveSpan(int32_t y, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    constexpr int64_t kBlock = int64_t(1) << BlockShift;
    struct Walk {
        const Cy_VGImageColorSource* self;
        int32_t y;
        int64_t block, i;
        int64_t sx[3], sy[3];
        Cy_VGQuadraticWalk wx, wy;
        int64_t left = 0;  // pixels still in this block

        // Position k is the mapped centre of the pixel k blocks after the current block's first
        // one.
        void Exact(int k)
        {
            self->SourcePosition(double(block + k * kBlock) + 0.5, y + 0.5, Bilinear, sx[k], sy[k]);
        }
        void Start()
        {
            for (int k = 0; k < 3; ++k)
                Exact(k);
            Seed();
        }
        // Restarts both walks at pixel i of the block. Only a span's first block can start at i
        // above 0; later ones start at 0.
        void Seed()
        {
            wx.Seed(sx[0], sx[1], sx[2], i, BlockShift);
            wy.Seed(sy[0], sy[1], sy[2], i, BlockShift);
            left = kBlock - i;
        }
        void Next(int64_t& px, int64_t& py)
        {
            // Moving on happens when a pixel of the next block is asked for, so a span ending on a
            // block's edge maps nothing extra. Two of the three positions are reused, and block
            // has to advance first for Exact(2) to land two blocks past the new start.
            if (left == 0) {
                block += kBlock;
                sx[0] = sx[1], sx[1] = sx[2], sy[0] = sy[1], sy[1] = sy[2];
                Exact(2);
                i = 0;
                Seed();
            }
            px = wx.Next();
            py = wy.Next();
            --left;
        }
    };
    // With the box's left at 10 and blocks of 16, x0 = 23 gives block 10 and i = 13, leaving 3
    // pixels before the next block. x0 = 7 gives block -6 and again i = 13; rounding down keeps i
    // from going negative.
    const int64_t block = deviceBox.left + FloorDiv(int64_t(x0) - deviceBox.left, kBlock) * kBlock;
    Walk walk{this, y, block, x0 - block, {}, {}, {}, {}};
    walk.Start();
    if constexpr (Bilinear)
        return FillSpan(y, x0, x1, walk, &Cy_VGImageColorSource::BilinearPixel<Simd>, result);
    else
        return FillSpan(y, x0, x1, walk, &Cy_VGImageColorSource::NearestPixel, result);
}

// The shift trades accuracy for inverse mappings. A 64-pixel span starting on a block needs 3 + 3
// = 6 exact positions in blocks of 16, and 3 + 15 = 18 in the blocks of 4 used by the generators
// below.
bool Cy_VGImageColorSource::NearestProjective16(int32_t y, int32_t, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    return ProjectiveSpan<4, false, false>(y, x0, x1, result);
}

bool Cy_VGImageColorSource::NearestProjective4(int32_t y, int32_t, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    return ProjectiveSpan<2, false, false>(y, x0, x1, result);
}

bool Cy_VGImageColorSource::BilinearProjective4(int32_t y, int32_t, int32_t x0, int32_t x1, Cy_VGSourceSpan& result)
{
    return ProjectiveSpan<2, true, false>(y, x0, x1, result);
}

// Simd changes only the blend of four pixels; the walk is the same as in BilinearProjective4.
bool Cy_VGImageColorSource::BilinearProjective4Simd(int32_t y, int32_t, int32_t x0, int32_t x1,
                                                    Cy_VGSourceSpan& result)
{
    return ProjectiveSpan<2, true, true>(y, x0, x1, result);
}

}  // namespace lumrt
