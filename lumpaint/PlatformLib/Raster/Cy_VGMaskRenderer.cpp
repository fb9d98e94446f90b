// The coverage mask renderer: copy mode for whole-pixel placements and the
// two sampling modes (affine: linear steps along a row; perspective: exact
// positions every 4 or 16 pixels with forward differencing between them).
#include "lumpaint/PlatformLib/Raster/Cy_VGMaskRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace {

// Turns a placed block of coverage bytes into one scanline per call. SetMask fixes the mode, the
// inverse mapping and the outline, and hands that outline to the rectangle or path renderer;
// Rewind then prepares that renderer and the private row. Sweep pulls bands from it into row_ and
// passes each row to CopyRow or SampleRow, which combine the outline's coverage with the mask
// bytes. The mode is taken from the matrix in SetMask, so a changed matrix needs a new SetMask
// before the next Rewind.
constexpr int64_t kFar = int64_t(1) << 40;  // beyond every mask, still exact in doubles

int32_t Clamp32(int64_t v)
{
    // Narrowing without the clamp would wrap a far coordinate round to the opposite side of the
    // target.
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A whole-pixel translation (endless ones too) held to kFar, beyond every
// mask and target.
int64_t WholeOffset(double v)
{
    // NaN is caught first because its conversion to an integer is undefined; a finite offset loses
    // any fraction towards zero.
    return std::isnan(v) ? 0 : int64_t(std::clamp(v, -double(kFar), double(kFar)));
}

// 16.16 position of a mask coordinate, texel centres on whole numbers:
// rounded half away from zero; undefined or far values land outside.
int64_t ToPosition(double v)
{
    // NaN fails both comparisons and gives -kFar, whose whole part of -2^24 Sample rejects as left
    // of the mask.
    if (!(v > -double(kFar) && v < double(kFar)))
        return v > 0 ? kFar : -kFar;
    // Taking off half a texel puts the first texel's centre, mask coordinate 0.5, at 32768 - 32768
    // = 0.
    return int64_t(std::llround(v * 65536.0)) - 32768;
}

}  // namespace

Cy_VGMaskRenderer::Cy_VGMaskRenderer(const Cy_VGTransform* matrix, Cy_VGRectRenderer* rectRenderer,
                                     Cy_VGPathRenderer* pathRenderer)
    : matrix(matrix), rectRenderer(rectRenderer), pathRenderer(pathRenderer)
{
}

void Cy_VGMaskRenderer::SetMask(int32_t x, int32_t y, int32_t width, int32_t height, const Cy_VGRect* excluded,
                                const uint8_t* bytes)
{
    mask = bytes;
    // A null mask or a negative size becomes an empty mask, which Rewind refuses before a byte is
    // read.
    maskWidth_ = mask ? std::max(width, 0) : 0;
    maskHeight_ = mask ? std::max(height, 0) : 0;
    // Rows are padded to four bytes: a width of 5 gives (5 + 3) & ~3 = 8.
    stride = Clamp32((int64_t(maskWidth_) + 3) & ~int64_t(3));
    mode_ = matrix ? matrix->kind : Cy_VGTransform::kIdentity;
    if (CopyMode()) {
        const int64_t tx = matrix ? WholeOffset(matrix->tx) : 0, ty = matrix ? WholeOffset(matrix->ty) : 0;
        inverse = Cy_VGTransform::Translation(-double(tx), -double(ty));
        maskBox = Cy_VGRect{Clamp32(x + tx), Clamp32(y + ty), Clamp32(x + tx + maskWidth_),
                            Clamp32(y + ty + maskHeight_)};
        rectRenderer->SetRect(maskBox.left, maskBox.top, maskBox.right, maskBox.bottom);
        if (excluded)
            rectRenderer->SetExcludedRect(Cy_VGRect{Clamp32(excluded->left + tx), Clamp32(excluded->top + ty),
                                                    Clamp32(excluded->right + tx), Clamp32(excluded->bottom + ty)});
        return;
    }
    Cy_VGTransform placed = Cy_VGTransform::Translation(x, y);
    placed.Multiply(*matrix);
    // placed leads from the mask's own coordinates to device space, so its inverse takes a device
    // point to a position measured from the mask's top-left corner.
    inverse = placed;
    inverse.Invert();
    maskBox = Cy_VGRect{x, y, Clamp32(int64_t(x) + maskWidth_), Clamp32(int64_t(y) + maskHeight_)};
    pathRenderer->Reset();
    auto polygon = [&](double l, double t, double r, double b) {
        const double corners[4][2] = {{l, t}, {r, t}, {r, b}, {l, b}};
        for (int i = 0; i < 4; ++i) {
            double px = corners[i][0], py = corners[i][1];
            matrix->TransformPoint(px, py);
            const int32_t sx = Cy_VGPathRenderer::ToSubpixel(px), sy = Cy_VGPathRenderer::ToSubpixel(py);
            if (i == 0) {
                pathRenderer->MoveToClipped(sx, sy);
                continue;
            }
            pathRenderer->LineToClipped(sx, sy);
        }
        // The clipped calls don't close a contour by themselves, so the first corner is drawn to
        // again.
        double px = l, py = t;
        matrix->TransformPoint(px, py);
        pathRenderer->LineToClipped(Cy_VGPathRenderer::ToSubpixel(px), Cy_VGPathRenderer::ToSubpixel(py));
    };
    if (maskWidth_ == 0 || maskHeight_ == 0)
        return;
    // Both outlines run through their corners in the same order. The hole therefore depends on the
    // path renderer's even-odd rule, where a double cover of 512 folds to 0; counted by winding it
    // would stay at 255.
    polygon(x, y, double(x) + maskWidth_, double(y) + maskHeight_);
    if (excluded)
        polygon(excluded->left, excluded->top, excluded->right, excluded->bottom);
}

bool Cy_VGMaskRenderer::Rewind()
{
    currentRow = -1;
    if (!mask || maskWidth_ == 0 || maskHeight_ == 0)
        return false;
    if (!row_) {
        row_.reset(new (std::nothrow) Cy_VGScanline());
        if (!row_)
            return false;
    }
    row_->Reset();
    // An empty band, with currentRow at -1, makes the first Sweep fetch a new one instead of
    // reusing rows from an earlier pass.
    row_->firstRow = row_->endRow = 0;
    if (CopyMode())
        return rectRenderer->Rewind();
    if (!pathRenderer->Rewind())
        return false;
    // The path's largest column and row are inclusive, so one is added to make the right and
    // bottom ends exclusive.
    shapeBox = Cy_VGRect{std::min(pathRenderer->minX(), pathRenderer->maxX()),
                         std::min(pathRenderer->minY(), pathRenderer->maxY()),
                         std::max(pathRenderer->minX(), pathRenderer->maxX()) + 1,
                         std::max(pathRenderer->minY(), pathRenderer->maxY()) + 1};
    try {
        // Sized for the finer grid step of 4: a box 10 wide gets 7 entries, while its three
        // segments need 5. Running out of memory here stops the mask before a row is drawn.
        const size_t need = size_t(((int64_t(shapeBox.right) - shapeBox.left + 7) >> 2) + 1) + 2;
        if (mode_ == Cy_VGTransform::kPerspective && gridX_.size() < need) {
            gridX_.resize(need);
            gridY_.resize(need);
        }
    } catch (const std::bad_alloc&) {
        return false;  // nothing is drawn
    }
    return true;
}

bool Cy_VGMaskRenderer::Sweep(Cy_VGScanline& out)
{
    out.Reset();
    if (!row_)
        return false;
    Cy_VGRenderer* underlying = CopyMode() ? static_cast<Cy_VGRenderer*>(rectRenderer) : pathRenderer;
    try {
        while (out.spans.empty()) {
            // A band may span several rows; it is kept until currentRow leaves it, while each call
            // hands out a single row. Rows that come out empty are passed over by the loop.
            if (currentRow < row_->firstRow || currentRow >= row_->endRow) {
                if (!underlying->Sweep(*row_))
                    return false;
                currentRow = row_->firstRow;
            }
            if (CopyMode())
                CopyRow(out, currentRow);
            else
                SampleRow(out, currentRow);
            out.firstRow = currentRow;
            out.endRow = currentRow + 1;
            ++currentRow;
        }
    } catch (const std::bad_alloc&) {
        // A row cut short by the failed allocation is dropped whole.
        out.Reset();
        return false;  // the rest of the mask is not drawn
    }
    return true;
}

void Cy_VGMaskRenderer::CopyRow(Cy_VGScanline& out, int32_t y)
{
    if (y < maskBox.top || y >= maskBox.bottom)
        return;
    const uint8_t* bytes = mask + int64_t(y - maskBox.top) * stride;
    int32_t index = 0;
    for (const Cy_VGSpan& span : row_->spans) {
        int32_t a = std::max(span.x0, maskBox.left), b = std::min(span.x1, maskBox.right);
        if (a >= b)
            continue;
        // Partial cover must be combined with the mask bytes, so such a span can't take the plain
        // copy below.
        if (span.cover != 255) {
            out.AddBytesWithinRegion(*row_, index, a, b, bytes + (a - maskBox.left));
            continue;
        }
        // Fully covered columns take the mask bytes as they are: whole
        // per-column spans, without a cell per column.
        while (a < b && bytes[a - maskBox.left] == 0)
            ++a;
        // With both ends trimmed, a stretch of zero bytes leaves a == b and adds no span; zeros
        // between covered columns stay in the copy.
        while (b > a && bytes[b - 1 - maskBox.left] == 0)
            --b;
        for (int32_t x = a; x < b; x += Cy_VGSpan::kMaxCovers) {
            Cy_VGSpan& chunk = out.spans.emplace_back();
            chunk.x0 = x;
            chunk.x1 = std::min(b, x + Cy_VGSpan::kMaxCovers);
            chunk.cover = 0;
            std::memcpy(chunk.covers, bytes + (x - maskBox.left), size_t(chunk.x1 - x));
        }
    }
}

void Cy_VGMaskRenderer::Position(int32_t x, int32_t y, int64_t& sx, int64_t& sy) const
{
    double u = x + 0.5, v = y + 0.5;
    inverse.TransformPoint(u, v);
    sx = ToPosition(u);
    sy = ToPosition(v);
}

int32_t Cy_VGMaskRenderer::Sample(int64_t sx, int64_t sy) const
{
    // The shift rounds down, so a position just left of the first centre gives column -1 with a
    // large fraction, not column 0.
    const int64_t c = sx >> 16, r = sy >> 16;
    const int32_t fx = int32_t((sx >> 8) & 255), fy = int32_t((sy >> 8) & 255);
    const int64_t W = maskWidth_ - 1, H = maskHeight_ - 1;
    if (c < -1 || c > W || r < -1 || r > H)
        return -1;
    auto m = [&](int64_t col, int64_t row) -> int32_t { return mask[row * stride + col]; };
    // Rows and columns one texel beyond the mask take the edge texels.
    auto across = [&](int64_t row) -> int32_t {
        if (c == -1)
            return m(0, row);
        if (c == W)
            return m(W, row);
        // The weights add up to 256: texels 100 and 200 with fx 64 give (19200 + 12800) >> 8 =
        // 125.
        return (m(c, row) * (256 - fx) + m(c + 1, row) * fx) >> 8;
    };
    if (r == -1)
        return across(0);
    if (r == H)
        return across(H);
    // The row cases have to come first: here r lies in 0 to H - 1, so row r + 1 can be read.
    if (c == -1 || c == W) {
        const int64_t col = c == -1 ? 0 : W;
        return (m(col, r) * (256 - fy) + m(col, r + 1) * fy) >> 8;
    }
    // The weights multiply to 65536 in total, so the sum is at most 255 * 65536, which fits 32
    // bits, and is rounded down just once.
    return ((m(c, r) * (256 - fx) + m(c + 1, r) * fx) * (256 - fy) +
            (m(c, r + 1) * (256 - fx) + m(c + 1, r + 1) * fx) * fy) >> 16;
}

void Cy_VGMaskRenderer::SampleRow(Cy_VGScanline& out, int32_t y)
{
    if (row_->spans.empty())
        return;
    // The walk covers the gaps between spans too; emit drops those pixels because their coverage
    // is 0.
    const int32_t x0 = row_->spans.front().x0, x1 = row_->spans.back().x1;
    const int32_t n = x1 - x0;
    if (n <= 0)
        return;
    int32_t span = 0;
    auto emit = [&](int32_t x, int64_t sx, int64_t sy) {
        const int32_t u = row_->CoverageAt(x, span);
        if (u == 0)
            return;
        const int32_t v = Sample(sx, sy);
        if (v <= 0)
            return;
        // Adding one to v keeps a full mask byte neutral: u = 128 with v = 255 gives 128. Faint
        // products such as 100 * 2 >> 8 become 0 and add no cell.
        const int32_t c = u == 255 ? v : (u * (v + 1)) >> 8;
        if (c)
            out.AddCell(x, c);
    };
    if (mode_ == Cy_VGTransform::kAffine) {
        int64_t sx, sy, ex, ey;
        Position(x0, y, sx, sy);
        Position(x1, y, ex, ey);
        // x1 is one past the last pixel, hence n steps. The division drops less than 1/65536 texel
        // per step, so the drift along the row stays below n/65536 texel.
        const int64_t dx = (ex - sx) / n, dy = (ey - sy) / n;
        for (int32_t x = x0; x < x1; ++x, sx += dx, sy += dy)
            emit(x, sx, sy);
        return;
    }
    // Perspective: exact positions at grid columns, quadratic steps between.
    const int32_t s = shapeBox.right - shapeBox.left > 16 ? 16 : 4;
    // Rounds down on both sides of the box's left edge: an offset of -5 with step 4 gives -2,
    // where plain division would give -1 and leave out the first pixel.
    const int32_t k0 = int32_t((int64_t(x0) - shapeBox.left) >= 0 ? (int64_t(x0) - shapeBox.left) / s
                                                                   : -((int64_t(shapeBox.left) - x0 + s - 1) / s));
    const int32_t kLast = int32_t((int64_t(x1) - 1 - shapeBox.left) / s);
    // Each segment reads its own position and the next two, so segments 0 to 2 need five
    // positions.
    const size_t count = size_t(kLast - k0 + 3);
    if (gridX_.size() < count) {
        gridX_.resize(count);
        gridY_.resize(count);
    }
    for (size_t i = 0; i < count; ++i)
        Position(Clamp32(int64_t(shapeBox.left) + (int64_t(k0) + int64_t(i)) * s), y, gridX_[i], gridY_[i]);
    const int shiftD2 = s == 16 ? 8 : 4;
    for (int32_t k = k0; k <= kLast; ++k) {
        const size_t i = size_t(k - k0);
        const int64_t segStart = int64_t(shapeBox.left) + int64_t(k) * s;
        const int64_t from = std::max<int64_t>(segStart, x0), to = std::min<int64_t>(segStart + s, x1);
        if (from >= to)
            continue;
        int64_t pos[2], d1[2], d2[2];
        const std::vector<int64_t>* grids[2] = {&gridX_, &gridY_};
        for (int a = 0; a < 2; ++a) {
            const int64_t p0 = (*grids[a])[i], p1 = (*grids[a])[i + 1], p2 = (*grids[a])[i + 2];
            // The second difference over s pixels is divided by s * s, 256 or 16, to get the
            // change of step per pixel.
            d2[a] = (p0 + p2 - 2 * p1) >> shiftD2;
            // The first step of the parabola through the three positions,
            // so that a linear run of positions is followed exactly.
            d1[a] = s == 16 ? (124 * p1 - 30 * p2 - 94 * p0) >> 10 : (28 * p1 - 6 * p2 - 22 * p0) >> 6;
            const int64_t j = from - segStart;
            // Jumps j pixels into the segment when the row starts inside it, landing where
            // stepping would. With d1 = 10, d2 = 2 and j = 3, the steps 10 + 12 + 14 and 30 + 6
            // both give 36.
            pos[a] = p0 + j * d1[a] + ((j * (j - 1) * d2[a]) >> 1);
            d1[a] += j * d2[a];
        }
        for (int64_t x = from; x < to; ++x) {
            emit(int32_t(x), pos[0], pos[1]);
            for (int a = 0; a < 2; ++a) {
                // The position moves before its step changes; the other order would apply the
                // second difference one pixel early.
                pos[a] += d1[a];
                d1[a] += d2[a];
            }
        }
    }
}
