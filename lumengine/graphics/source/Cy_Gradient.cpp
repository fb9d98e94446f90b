// The gradient value: its stops, its placement on a box, its colour source
// and the colour half-way along it.
#include "lumengine/graphics/source/Cy_Gradient.h"

#include "lummem/CyMem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumrt {

namespace {

// box edge + length x percent / 100, truncated toward zero; a point
// outside the coordinate range is held at its edge, and one that is not a
// number takes the box's edge.
int32_t PlaceOnBox(int32_t edge, double length, double percent)
{
    if (percent <= 0 || percent != percent)
        return edge;
    const double at = double(edge) + length * (percent / 100.0);
    // Truncating toward zero rather than down matters left of the origin: edge 10, length 101 at
    // 50 percent gives 60.5 and lands on 60, while edge -10, length 5 gives -7.5 and lands on -7.
    return int32_t(std::trunc(std::clamp(at, -kVGCoordLimit, kVGCoordLimit)));
}

bool SameMatrix(const Cy_VGTransform& a, const Cy_VGTransform& b)
{
    // The match is exact, so the slightest change of transform rebuilds the source, and a field
    // that is not a number never matches.
    return a.sx == b.sx && a.shy == b.shy && a.w0 == b.w0 && a.shx == b.shx && a.sy == b.sy && a.w1 == b.w1 &&
           a.tx == b.tx && a.ty == b.ty && a.w2 == b.w2;
}

// One side of the bracket around the middle: a stored stop, or the gradient's own start at 0 or
// end at 1.
struct MidStop {
    double position;
    Cy_Colorref colour;
};

// One byte between the bracketing stops' bytes, as far as the middle lies
// from the lower stop (r) or from the upper one (u).
uint8_t MidByte(uint8_t lower, uint8_t upper, double r, double u)
{
    // Both branches count up from the smaller byte, so the fraction is dropped downwards in either
    // direction: 10 to 21 and 21 to 10 both give 15 at the middle.
    if (lower < upper)
        return uint8_t(lower + int(std::trunc((upper - lower) * r)));
    if (lower > upper)
        return uint8_t(upper + int(std::trunc((lower - upper) * u)));
    return lower;
}

}  // namespace

Cy_Gradient::~Cy_Gradient()
{
    DropColourSource();
    CyMemFree(pegs);
}

// The gradient owns the source, so a pointer handed out by GetGradientColorSource is dead after
// this. Clearing the member makes the next request build a new one.
void Cy_Gradient::DropColourSource()
{
    Cy_VGGradientColorSource::Destroy(colourSource);
    colourSource = nullptr;
}

// Keeps the stops in ascending position, the order in which FillRamp and GetMidColor walk them.
int Cy_Gradient::AddPeg(double position, Cy_Colorref colour)
{
    if (pegCount == pegCapacity) {
        const int32_t grown = pegCapacity == 0 ? 4 : pegCapacity * 2;
        // The result goes to a local first, so on failure pegs, count and capacity still describe
        // the old array.
        void* block = CyMemRealloc(pegs, size_t(grown) * sizeof(Cy_GradientPeg));
        if (!block)
            return -1;
        pegs = static_cast<Cy_GradientPeg*>(block);
        pegCapacity = grown;
    }
    int32_t at = 0;
    // Equal positions are stepped over: adding 0.5 to 0.2, 0.5, 0.5, 0.8 answers index 3.
    while (at < pegCount && !(pegs[at].position > position))
        ++at;
    std::memmove(pegs + at + 1, pegs + at, size_t(pegCount - at) * sizeof(Cy_GradientPeg));
    pegs[at] = Cy_GradientPeg{position, colour};
    ++pegCount;
    return at;
}

int Cy_Gradient::DelPeg(double position)
{
    for (int32_t i = 0; i < pegCount; ++i) {
        // The comparison is exact, with no tolerance; among equal positions the stop added first
        // goes.
        if (pegs[i].position == position) {
            std::memmove(pegs + i, pegs + i + 1, size_t(pegCount - i - 1) * sizeof(Cy_GradientPeg));
            --pegCount;
            return 1;
        }
    }
    return 0;
}

int Cy_Gradient::DeleteAllPeg()
{
    const int held = pegCount;
    CyMemFree(pegs);
    pegs = nullptr;
    pegCount = pegCapacity = 0;
    return held;
}

void Cy_Gradient::CalcGradientPosition(const Cy_Rect& box)
{
    if (box == cachedBox)
        return;
    // Widening before the subtraction keeps a box wider than 32 bits from overflowing.
    const double width = double(box.right) - box.left, height = double(box.bottom) - box.top;
    start.x = PlaceOnBox(box.left, width, startXPercent);
    start.y = PlaceOnBox(box.top, height, startYPercent);
    end.x = PlaceOnBox(box.left, width, endXPercent);
    end.y = PlaceOnBox(box.top, height, endYPercent);
    // The ramp was built from the old points, and the transform check alone would not notice that
    // they moved.
    DropColourSource();
    cachedBox = box;
}

Cy_VGGradientColorSource* Cy_Gradient::GetGradientColorSource(const Cy_VGTransform& transform)
{
    if (colourSource && SameMatrix(transform, cachedTransform))
        return colourSource;
    const bool coincide = start.x == end.x && start.y == end.y;
    int32_t mode;
    if (type == kLinear) {
        if (coincide)
            return nullptr;
        // Coinciding points are already gone, so a vertical ramp has a height, and a diagonal one
        // differs in both coordinates; SetGeometry divides by the width.
        mode = start.x == end.x   ? Cy_VGGradientColorSource::kVertical
               : start.y == end.y ? Cy_VGGradientColorSource::kHorizontal
                                  : Cy_VGGradientColorSource::kDiagonal;
    } else if (type == kRadial) {
        if (coincide)
            return nullptr;
        mode = Cy_VGGradientColorSource::kRadial;
    } else {
        return colourSource;
    }
    // An existing source is configured again rather than replaced, so its ramp and span buffers
    // are reused where large enough.
    if (!colourSource && !(colourSource = Cy_VGGradientColorSource::Create()))
        return nullptr;
    if (!colourSource->Configure(transform, mode, start.x, start.y, end.x, end.y, startColour, endColour, pegs,
                                 pegCount)) {
        // A failed Configure may leave the source half changed; dropping it keeps the cache check
        // above from ever returning it.
        DropColourSource();
        return nullptr;
    }
    colourSource->SetConstantColour(endColour);
    cachedTransform = transform;
    return colourSource;
}

Cy_Colorref Cy_Gradient::GetMidColor() const
{
    if (pegCount == 0) {
        return Cy_Colorref{uint8_t((startColour.blue + endColour.blue) >> 1),
                           uint8_t((startColour.green + endColour.green) >> 1),
                           uint8_t((startColour.red + endColour.red) >> 1),
                           uint8_t((startColour.alpha + endColour.alpha) >> 1)};
    }
    int32_t i = 0;
    // Finds the first stop at or past the middle; it and its predecessor, or the start colour,
    // form the bracket.
    while (i < pegCount && !(pegs[i].position >= 0.5))
        ++i;
    MidStop lower, upper;
    if (i < pegCount) {
        upper = MidStop{pegs[i].position, pegs[i].colour};
        lower = i > 0 ? MidStop{pegs[i - 1].position, pegs[i - 1].colour} : MidStop{0.0, startColour};
    } else {
        lower = MidStop{pegs[pegCount - 1].position, pegs[pegCount - 1].colour};
        upper = MidStop{1.0, endColour};
    }
    if (lower.position == upper.position)
        return endColour;
    if (lower.position > upper.position)
        upper.position = lower.position;
    if (upper.position <= 0.5 || upper.position > 1)
        return upper.colour;
    if (lower.position >= 0.5 || lower.position < 0)
        return lower.colour;
    const double span = upper.position - lower.position;
    // The lower position is now below 0.5 and the upper above it, so span is positive and r + u is
    // 1. With stops at 0.375 and 0.875, r is 0.25 and u 0.75: bytes 100 to 200 give 125, and 200
    // to 100 give 175.
    const double r = (0.5 - lower.position) / span, u = (upper.position - 0.5) / span;
    const Cy_Colorref& a = lower.colour;
    const Cy_Colorref& b = upper.colour;
    return Cy_Colorref{MidByte(a.blue, b.blue, r, u), MidByte(a.green, b.green, r, u), MidByte(a.red, b.red, r, u),
                       MidByte(a.alpha, b.alpha, r, u)};
}

}  // namespace lumrt
