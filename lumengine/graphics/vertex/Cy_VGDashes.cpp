// The path dasher and the dashed-frame shortcut.
#include "lumengine/graphics/vertex/Cy_VGDashes.h"

#include <algorithm>
#include <cmath>

namespace lumrt {

namespace {

int64_t PatternSum(const Cy_VGDashPattern& p)
{
    int64_t sum = 0;
    for (int32_t i = 0; i < p.count; ++i)
        sum += p.lengths[i];
    return sum;
}

}  // namespace

bool VGDashPatternWalks(const Cy_VGDashPattern& p)
{
    if (p.count < 1 || p.count > kVGMaxDashes)
        return false;
    for (int32_t i = 0; i < p.count; ++i)
        if (p.lengths[i] <= 0)
            return false;
    return true;
}

void Cy_VGVertexGen_DashStroke::PushVertex(double x, double y, uint32_t cmd)
{
    VGStorePathVertex(source, closed, x, y, cmd);
}

void Cy_VGVertexGen_DashStroke::CalcDashStart(double ds)
{
    dashIndex = 0;
    dashStart = 0;
    // Whole turns of the pattern change nothing; taking them off first
    // keeps a large phase from costing a walk through every one of them. A
    // phase of exactly some turns stays one whole turn, so that the walk
    // below ends where it would have ended.
    const double sum = double(PatternSum(*pattern));
    if (ds > sum) {
        ds = std::fmod(ds, sum);
        if (ds == 0)
            ds = sum;
    }
    while (ds > 0) {
        if (ds > pattern->lengths[dashIndex]) {
            ds -= pattern->lengths[dashIndex];
            NextEntry();
            dashStart = 0;
        } else {
            dashStart = ds;
            break;
        }
    }
}

void Cy_VGVertexGen_DashStroke::GenerateSolid(Cy_VGVertexContainer& sink, bool moveFirst)
{
    for (int32_t i = 0; i < source.Count(); ++i)
        stroke->PushVertex(source[i].x, source[i].y, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
    stroke->closed = closed;
    stroke->Generate(sink, moveFirst);
}

double Cy_VGVertexGen_DashStroke::HiddenTurns(const Cy_VGVertexDist& a, const Cy_VGVertexDist& b, double rest,
                                              double period) const
{
    // A dash's outline keeps within half the width times sqrt 2 (a square
    // cap's corners) of its centre line; one unit more absorbs rounding.
    const double reach = stroke->math.widthAbs * M_SQRT2 + 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // The part of the segment inside the grown box, u from 0 at a to 1 at
    // b: each side bounds p * u <= q.
    double u0 = 0, u1 = 1;
    auto bound = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > u1)
                return false;
            u0 = std::max(u0, r);
        } else {
            if (r < u0)
                return false;
            u1 = std::min(u1, r);
        }
        return true;
    };
    const bool meets = bound(-dx, a.x - (m_visible.left - reach)) && bound(dx, m_visible.right + reach - a.x) &&
                       bound(-dy, a.y - (m_visible.top - reach)) && bound(dy, m_visible.bottom + reach - a.y);
    const double pos = a.dist - rest;
    double hidden;
    if (!meets || pos > u1 * a.dist)
        hidden = rest;
    else if (pos < u0 * a.dist)
        hidden = u0 * a.dist - pos;
    else
        return 0;
    // A turn short of the visible part and of the segment's end, so that
    // the walk arrives there in the state it would have had.
    const double turns = std::floor(hidden / period) - 1;
    return turns >= 1 ? turns * period : 0;
}

void Cy_VGVertexGen_DashStroke::Generate(Cy_VGVertexContainer& sink, bool moveFirst)
{
    stroke->Clear();
    if (!pattern)
        return;
    source.ClipToCoordRange(closed != 0);
    source.Close(closed != 0);
    const int32_t count = source.Count();
    if (count < 3)
        closed = 0;
    if (pattern->count < 2 || count < 2)
        return;
    if (!VGDashPatternWalks(*pattern)) {
        GenerateSolid(sink, moveFirst);
        return;
    }

    const Cy_VGVertexDist* segStart = &source[0];
    const Cy_VGVertexDist* segEnd = &source[1];
    int32_t srcIndex = 1;
    double rest = segStart->dist;
    stroke->PushVertex(segStart->x, segStart->y, VGCmdMoveTo);
    CalcDashStart(stroke->math.width + pattern->offset);
    const double period = double(PatternSum(*pattern));

    for (;;) {
        const double dashRest = pattern->lengths[dashIndex] - dashStart;
        uint32_t cmd = VGCmdLineTo;
        if (dashIndex & 1) {
            // In a gap: the dash before it is complete.
            sink.PushVertex(0, 0, VGCmdClosePolyCCW);
            stroke->Generate(sink, true);
            stroke->Clear();
            cmd = VGCmdMoveTo;
            // From the start of a gap, whole turns subtract whole lengths
            // exactly, so the dashes after them fall where they would.
            if (m_cull && dashStart == 0)
                rest -= HiddenTurns(*segStart, *segEnd, rest, period);
        }
        if (rest > dashRest) {
            rest -= dashRest;
            NextEntry();
            dashStart = 0;
            const double t = rest / segStart->dist;
            stroke->PushVertex(segEnd->x - (segEnd->x - segStart->x) * t, segEnd->y - (segEnd->y - segStart->y) * t,
                               cmd);
            continue;
        }
        dashStart += rest;
        stroke->PushVertex(segEnd->x, segEnd->y, cmd);
        ++srcIndex;
        segStart = segEnd;
        rest = segStart->dist;
        if (closed) {
            if (srcIndex > count)
                break;
            segEnd = &source[srcIndex == count ? 0 : srcIndex];
        } else {
            if (srcIndex >= count)
                break;
            segEnd = &source[srcIndex];
        }
    }
    stroke->Generate(sink, moveFirst);
}

namespace {

// The entry a side starts with for a phase: walked forwards from the first
// entry or backwards from the last, whole entries only (the remainder of
// the phase inside the entry found is dropped).
int32_t EntryForPhase(const Cy_VGDashPattern& p, int64_t phase, bool forward)
{
    const int64_t sum = PatternSum(p);
    if (phase > sum)
        phase %= sum;
    int32_t i = forward ? 0 : p.count - 1;
    while (phase > 0 && phase >= p.lengths[i]) {
        phase -= p.lengths[i];
        i = forward ? (i + 1 < p.count ? i + 1 : 0) : (i > 0 ? i - 1 : p.count - 1);
    }
    return i;
}

void PushRect(Cy_VGVertexContainer& sink, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    sink.PushVertex(double(left), double(top), VGCmdMoveTo);
    sink.PushVertex(double(right), double(top), VGCmdLineTo);
    sink.PushVertex(double(right), double(bottom), VGCmdLineTo);
    sink.PushVertex(double(left), double(bottom), VGCmdLineTo);
    sink.PushVertex(0, 0, VGCmdClosePolyCCW);
}

// One side: dashes along [from, to) starting with the whole entry the
// phase names; place turns a dash [b, e) into its rectangle. Only dashes
// that reach into [lo, hi] can show: whole turns before lo are passed over
// (a turn brings the walk back to the same entry) and the walk ends a turn
// past hi.
template <typename Place>
void DashSide(const Cy_VGDashPattern& p, int64_t from, int64_t to, int32_t phase, bool forward, double lo,
              double hi, Place place)
{
    int32_t i = EntryForPhase(p, phase, forward);
    const int64_t period = PatternSum(p);
    for (int64_t pos = from; pos < to && pos <= hi + double(period);) {
        if (double(pos) < lo - 2.0 * double(period))
            pos += (int64_t(std::floor((lo - double(pos)) / double(period))) - 1) * period;
        const int64_t e = pos + p.lengths[i];
        if ((i & 1) == 0)
            place(pos, std::min(e, to));
        pos = e;
        i = forward ? (i + 1 < p.count ? i + 1 : 0) : (i > 0 ? i - 1 : p.count - 1);
    }
}

// The remainder of integer division, with the sign of the dividend; 0 for
// a period of 0, which only the solid fallback meets.
int64_t Mod(int64_t a, int64_t period)
{
    return period == 0 ? 0 : a % period;
}

}  // namespace

void Cy_VGVertexGen_DashedRectStroke::SetUp(const Cy_Rect& r, int32_t a, const Cy_VGDashPattern* p)
{
    x1 = std::min(r.left, r.right), x2 = std::max(r.left, r.right);
    y1 = std::min(r.top, r.bottom), y2 = std::max(r.top, r.bottom);
    width = a;
    pattern = p;
    m_cull = false;
    if (!p)
        return;
    const int64_t period = p->period;
    const int64_t left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    topPhase = p->offset;
    rightPhase = int32_t(Mod(p->offset + right - left, period));
    const int64_t m = Mod(Mod(bottom + rightPhase - top - a, period) + right - left - a, period);
    bottomPhase = int32_t(m == 0 ? 0 : period - m);
    const int64_t k = Mod(bottom + m - 2 * int64_t(a) - top, period);
    leftPhase = int32_t(k == 0 ? 0 : period - k);
}

void Cy_VGVertexGen_DashedRectStroke::Generate(Cy_VGVertexContainer& sink, bool)
{
    if (!pattern || pattern->count < 1)
        return;
    const int64_t w = width;
    const int64_t left = x1, top = y1, right = x2, bottom = y2;
    if (!VGDashPatternWalks(*pattern) || pattern->period <= 0) {
        PushRect(sink, left, top, right, top + w);
        PushRect(sink, right - w, top + w, right, bottom);
        PushRect(sink, left, bottom - w, right - w, bottom);
        PushRect(sink, left, top + w, left + w, bottom - w);
        return;
    }
    const Cy_VGDashPattern& p = *pattern;
    // The visible stretch along each side; an empty one where the side's
    // band lies wholly beside the box.
    double lx = -HUGE_VAL, hx = HUGE_VAL, ly = -HUGE_VAL, hy = HUGE_VAL;
    if (m_cull)
        lx = m_visible.left, hx = m_visible.right, ly = m_visible.top, hy = m_visible.bottom;
    auto across = [&](int64_t a, int64_t b, double lo, double hi) { return b >= lo && a <= hi; };
    const double none = -HUGE_VAL;
    const bool topShows = across(top, top + w, ly, hy), bottomShows = across(bottom - w, bottom, ly, hy);
    const bool rightShows = across(right - w, right, lx, hx), leftShows = across(left, left + w, lx, hx);
    DashSide(p, left, right, topPhase, true, lx, topShows ? hx : none,
             [&](int64_t b, int64_t e) { PushRect(sink, b, top, e, top + w); });
    DashSide(p, top + w, bottom, rightPhase, true, ly, rightShows ? hy : none,
             [&](int64_t b, int64_t e) { PushRect(sink, right - w, b, right, e); });
    DashSide(p, left, right - w, bottomPhase, false, lx, bottomShows ? hx : none,
             [&](int64_t b, int64_t e) { PushRect(sink, b, bottom - w, e, bottom); });
    DashSide(p, top + w, bottom - w, leftPhase, false, ly, leftShows ? hy : none,
             [&](int64_t b, int64_t e) { PushRect(sink, left, b, left + w, e); });
}

}  // namespace lumrt
