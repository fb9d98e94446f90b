// Magnetic snapping: the sorted edge lists of targets, moving components
// and guides, the walk that matches them within the snap distance keeping
// only the closest candidates per axis, and the guide lines' areas.
#include "lumdesignkit/designsurface/snap/Cy_MagneticManager.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How far a guide line runs past the rectangles at either end; GuideLine adds it after zooming, so
// it does not grow with the zoom.
constexpr int kOverhang = 20;

Cy_Rect Union(const Cy_Rect& a, const Cy_Rect& b)
{
    return Cy_Rect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom));
}

}  // namespace

void Cy_MagneticManager::Reset()
{
    m_targets.clear();
    m_moving.clear();
    m_verticalGuides.clear();
    m_horizontalGuides.clear();
    m_xCandidates.clear();
    m_yCandidates.clear();
    // BuildEdgeLists only inserts, so edges left here would be matched together with those of the
    // next drag.
    for (Edges& list : m_lists)
        list.clear();
    m_resized.clear();
    m_lastMove = Cy_Point();
}

// Axis 0 is a vertical line at an x position, anything else a horizontal one at a y position.
void Cy_MagneticManager::AddGuideLine(int position, int axis)
{
    (axis == 0 ? m_verticalGuides : m_horizontalGuides).push_back(position);
}

void Cy_MagneticManager::AddOnce(std::vector<Cy_ObjectPtr>& list, Cy_Object* object)
{
    Cy_Variant position;
    // Only objects that answer the "position1" property take part; null and all others are passed
    // over without notice.
    if (object && object->GetProperty(Cy_XString("position1"), position) >= 0)
        list.emplace_back(object);
}

void Cy_MagneticManager::AddTarget(Cy_Object* object) { AddOnce(m_targets, object); }
void Cy_MagneticManager::AddMoving(Cy_Object* object) { AddOnce(m_moving, object); }

// Targets and moving components are both measured here, so their edges share one coordinate space
// and can be subtracted directly.
Cy_Rect Cy_MagneticManager::RectOf(Cy_Object* object) const
{
    return m_pSurface ? m_pSurface->GetRectRoot(object, CYGETRECT_ROOT, CYGETSTEPRECT_PRESSED)
                      : Cy_PIDFormBase::GetRect(object);
}

void Cy_MagneticManager::InsertEdge(Edges& list, const Edge& edge)
{
    // upper_bound places an equal position after those already there, so the list stays sorted and
    // ties keep the order of insertion. MatchEdges depends on the sorting.
    auto at = std::upper_bound(list.begin(), list.end(), edge.position,
                               [](int position, const Edge& e) { return position < e.position; });
    list.insert(at, edge);
}

void Cy_MagneticManager::BuildEdgeLists()
{
    // A component that is moving must not be a target as well: its own old edge would match with a
    // correction of -dx and pull it back to where it started.
    auto moving = [this](const Cy_ObjectPtr& object) {
        return std::any_of(m_moving.begin(), m_moving.end(),
                           [&](const Cy_ObjectPtr& m) { return m.Get() == object.Get(); });
    };
    m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(),
                                   [&](const Cy_ObjectPtr& t) { return !t || moving(t); }),
                    m_targets.end());
    m_moving.erase(std::remove_if(m_moving.begin(), m_moving.end(), [](const Cy_ObjectPtr& m) { return !m; }),
                   m_moving.end());
    const int m = m_nMargin;
    for (const Cy_ObjectPtr& target : m_targets) {
        const Cy_Rect r = RectOf(target.Get());
        Cy_Object* o = target.Get();
        InsertEdge(m_lists[kLeft], {r.left, 0, 0, o});
        InsertEdge(m_lists[kTop], {r.top, 0, 0, o});
        InsertEdge(m_lists[kRight], {r.right, 0, 0, o});
        InsertEdge(m_lists[kBottom], {r.bottom, 0, 0, o});
        // Margin edges lie m outside the target and carry its extent on the other axis, widened by
        // m too. For a target from 100 to 200 and a margin of 10 they are at 90 and 210, and a
        // left edge snapped to 210 leaves a gap of 10. The plain edges have extents of 0, as only
        // margin matches read them.
        InsertEdge(m_lists[kLeftMargin], {r.left - m, r.top - m, r.bottom + m, o});
        InsertEdge(m_lists[kTopMargin], {r.top - m, r.left - m, r.right + m, o});
        InsertEdge(m_lists[kRightMargin], {r.right + m, r.top - m, r.bottom + m, o});
        InsertEdge(m_lists[kBottomMargin], {r.bottom + m, r.left - m, r.right + m, o});
        InsertEdge(m_lists[kCentreX], {(r.left + r.right) / 2, 0, 0, o});
        InsertEdge(m_lists[kCentreY], {(r.top + r.bottom) / 2, 0, 0, o});
    }
    for (const Cy_ObjectPtr& own : m_moving) {
        const Cy_Rect r = RectOf(own.Get());
        Cy_Object* o = own.Get();
        // Own edges are stored where they are before the drag; SnapMove passes the drag distance
        // as an offset instead of moving them. Their extents serve the overlap test against margin
        // edges.
        InsertEdge(m_lists[kOwnLeft], {r.left, r.top, r.bottom, o});
        InsertEdge(m_lists[kOwnTop], {r.top, r.left, r.right, o});
        InsertEdge(m_lists[kOwnRight], {r.right, r.top, r.bottom, o});
        InsertEdge(m_lists[kOwnBottom], {r.bottom, r.left, r.right, o});
        InsertEdge(m_lists[kOwnCentreX], {(r.left + r.right) / 2, 0, 0, o});
        InsertEdge(m_lists[kOwnCentreY], {(r.top + r.bottom) / 2, 0, 0, o});
    }
    for (int x : m_verticalGuides)
        InsertEdge(m_lists[kGuideX], {x, 0, 0, nullptr});
    for (int y : m_horizontalGuides)
        InsertEdge(m_lists[kGuideY], {y, 0, 0, nullptr});
}

void Cy_MagneticManager::AddCandidate(std::vector<Candidate>& list, const Candidate& candidate)
{
    // The list holds only candidates whose corrections have the same size, whatever their sign: 3
    // and -3 stay side by side, a 5 is ignored, and a 2 replaces both.
    if (list.empty() || std::abs(candidate.correction) == std::abs(list.front().correction)) {
        list.push_back(candidate);
    } else if (std::abs(candidate.correction) < std::abs(list.front().correction)) {
        list.clear();
        list.push_back(candidate);
    }
}

// The two sorted lists are walked together, so that each own edge meets
// the target edges near it once.
void Cy_MagneticManager::MatchEdges(const Edges& own, const Edges& other, int offset, int otherOffset, int source,
                                    int kind, int axis)
{
    if (own.empty() || other.empty())
        return;
    std::vector<Candidate>& list = axis ? m_yCandidates : m_xCandidates;
    // An axis without a candidate starts with a limit of m_nSnapDistance + 1, and a difference
    // equal to the limit still counts. Otherwise the best correction found by earlier calls is the
    // limit, so later pairs of lists can only tie or improve it. It may be negative, hence the
    // absolute values below.
    int threshold = list.empty() ? m_nSnapDistance + 1 : list.front().correction;
    size_t o = 0, t = 0;
    while (t < other.size()) {
        const Edge& mine = own[o];
        const Edge& theirs = other[t];
        // The correction still needed after the drag: an own edge at 50 dragged by 47 towards a
        // target edge at 100 gives 100 - 50 - 47 = 3.
        const int d = theirs.position - mine.position - offset;
        const int margin = kind == kBeforeMargin || kind == kAfterMargin;
        // A margin match counts only when the two components face each other on the other axis,
        // where the own extent is moved by that axis's drag. Aligned edges, centres and guides
        // match at any distance.
        const int overlap = !margin || (mine.extentEnd + otherOffset >= theirs.extentStart &&
                                        theirs.extentEnd >= mine.extentStart + otherOffset);
        if (std::abs(d) <= std::abs(threshold) && overlap) {
            Candidate found;
            found.axis = axis;
            found.source = source;
            found.kind = kind;
            found.own = mine.component;
            found.target = source == 0 ? theirs.component : nullptr;
            found.guide = source == 1 ? theirs.position : 0;
            found.correction = d;
            AddCandidate(list, found);
            threshold = d;
        }
        // Steps the list whose edge lies behind, and the other one once that list is at its end.
        // Own 10 and 50 against 12 and 48 compares 10 with 12, 50 with 12 and 50 with 48, finding
        // 2 and -2. An unsorted list would skip close pairs.
        if (o + 1 >= own.size() || (t + 1 < other.size() && theirs.position < mine.position + offset))
            ++t;
        else
            ++o;
    }
}

void Cy_MagneticManager::SnapMove(int dx, int dy)
{
    // A repeated distance keeps the candidates already found. dx and dy are the whole way from the
    // positions BuildEdgeLists read, not the step since the last call.
    if (Cy_Point(dx, dy) == m_lastMove)
        return;
    m_lastMove = Cy_Point(dx, dy);
    m_xCandidates.clear();
    m_yCandidates.clear();
    struct Step {
        List own, other;
        int kind, axis, source;
    };
    // The order matters for ties: the first candidate found stays in front and GetSnapDelta takes
    // its sign, so aligned component edges come before centres, and both before guides. An own
    // left edge meets the right margin and an own right edge the left margin, which puts the
    // components side by side.
    static constexpr Step kSteps[] = {
        {kOwnLeft, kLeft, kSameStart, 0, 0},          {kOwnLeft, kRightMargin, kAfterMargin, 0, 0},
        {kOwnRight, kRight, kSameEnd, 0, 0},          {kOwnRight, kLeftMargin, kBeforeMargin, 0, 0},
        {kOwnTop, kTop, kSameStart, 1, 0},            {kOwnTop, kBottomMargin, kAfterMargin, 1, 0},
        {kOwnBottom, kBottom, kSameEnd, 1, 0},        {kOwnBottom, kTopMargin, kBeforeMargin, 1, 0},
        {kOwnCentreX, kCentreX, kCentre, 0, 0},       {kOwnCentreY, kCentreY, kCentre, 1, 0},
        {kOwnLeft, kGuideX, kStartGuide, 0, 1},       {kOwnRight, kGuideX, kEndGuide, 0, 1},
        {kOwnTop, kGuideY, kStartGuide, 1, 1},        {kOwnBottom, kGuideY, kEndGuide, 1, 1},
        {kOwnCentreX, kGuideX, kCentreGuide, 0, 1},   {kOwnCentreY, kGuideY, kCentreGuide, 1, 1},
    };
    // The first offset is the drag along the step's axis, the second the drag across it, needed
    // for the overlap test of margins.
    for (const Step& step : kSteps)
        MatchEdges(m_lists[step.own], m_lists[step.other], step.axis ? dy : dx, step.axis ? dx : dy, step.source,
                   step.kind, step.axis);
}

// The amount to add to the drag distance so that the closest edges meet, 0 on an axis without a
// candidate. Among corrections of equal size the one found first decides.
Cy_Point Cy_MagneticManager::GetSnapDelta() const
{
    return Cy_Point(m_xCandidates.empty() ? 0 : m_xCandidates.front().correction,
                    m_yCandidates.empty() ? 0 : m_yCandidates.front().correction);
}

Cy_Rect Cy_MagneticManager::OwnRect(Cy_Object* own) const
{
    // m_resized runs parallel to m_moving, index by index, and is filled only by SnapResize. While
    // it is empty the rectangle is the measured one moved by the last distance, without the snap
    // correction.
    for (size_t i = 0; i < m_resized.size() && i < m_moving.size(); ++i)
        if (m_moving[i].Get() == own)
            return m_resized[i];
    Cy_Rect rect = RectOf(own);
    rect.Offset(m_lastMove.x, m_lastMove.y);
    return rect;
}

void Cy_MagneticManager::GuideLine(const Candidate& c, Cy_Point& from, Cy_Point& to, double zoom) const
{
    auto scaled = [zoom](Cy_Rect r) {
        return Cy_Rect(int(r.left * zoom), int(r.top * zoom), int(r.right * zoom), int(r.bottom * zoom));
    };
    const Cy_Rect own = scaled(OwnRect(c.own));
    // A guide's line spans the own rectangle only; a match with a target spans both, so own 40 to
    // 60 and target 100 to 150 give a line from 20 to 170.
    if (c.source == 1) {
        const int guide = int(c.guide * zoom);
        if (c.axis == 0)
            from = Cy_Point(guide, own.top - kOverhang), to = Cy_Point(guide, own.bottom + kOverhang);
        else
            from = Cy_Point(own.left - kOverhang, guide), to = Cy_Point(own.right + kOverhang, guide);
        return;
    }
    const Cy_Rect target = scaled(RectOf(c.target));
    const Cy_Rect both = Union(own, target);
    const int start = c.axis == 0 ? target.left : target.top;
    const int end = c.axis == 0 ? target.right : target.bottom;
    // Measured on the target, not on the own component, so the line stands at the place snapped
    // to. The start edge is the value for every kind the switch does not name.
    int at = start;
    switch (c.kind) {
    case kCentre: at = (start + end) / 2; break;
    case kSameEnd: at = end; break;
    case kBeforeMargin: at = start - m_nMargin; break;
    case kAfterMargin: at = end + m_nMargin; break;
    default: break;
    }
    if (c.axis == 0)
        from = Cy_Point(at, both.top - kOverhang), to = Cy_Point(at, both.bottom + kOverhang);
    else
        from = Cy_Point(both.left - kOverhang, at), to = Cy_Point(both.right + kOverhang, at);
}

int Cy_MagneticManager::GetGuidesRect(Cy_Rect& rect, int offsetX, int offsetY) const
{
    if (m_xCandidates.empty() && m_yCandidates.empty())
        return 0;
    // Union has no notion of an empty rectangle and would take in whatever the caller passed, so
    // the first line replaces rect. Without candidates rect is left untouched.
    int first = 1;
    for (const std::vector<Candidate>* list : {&m_xCandidates, &m_yCandidates})
        for (const Candidate& c : *list) {
            Cy_Point from, to;
            GuideLine(c, from, to);
            // A line has no width of its own; one pixel on each side turns a vertical line at 50
            // into an area from 49 to 51.
            Cy_Rect line(from.x - 1 + offsetX, from.y - 1 + offsetY, to.x + 1 + offsetX, to.y + 1 + offsetY);
            Cy_PIDFormBase::MakeRightWayRect(line);
            rect = first ? line : Union(rect, line);
            first = 0;
        }
    return 1;
}

// --- resizing ------------------------------------------------------------------------------

namespace {

// The edges a handle moves, as bits: left 1, top 2, right 4, bottom 8.
int MovedEdges(_CYTRCKNODE node, int centred, int proportional)
{
    constexpr int L = 1, T = 2, R = 4, B = 8;
    switch (node) {
    case CYTRCKNODE_LEFTTOP: return centred ? L | T | R | B : L | T;
    case CYTRCKNODE_RIGHTTOP: return centred ? L | T | R | B : R | T;
    case CYTRCKNODE_RIGHTBOTTOM: return centred ? L | T | R | B : R | B;
    case CYTRCKNODE_LEFTBOTTOM: return centred ? L | T | R | B : L | B;
    // With the ratio kept, a side handle looks for matches at its own edge only, even when the
    // resize is centred.
    case CYTRCKNODE_LEFT: return centred && !proportional ? L | R : L;
    case CYTRCKNODE_TOP: return centred && !proportional ? T | B : T;
    case CYTRCKNODE_RIGHT: return centred && !proportional ? L | R : R;
    case CYTRCKNODE_BOTTOM: return centred && !proportional ? T | B : B;
    default: return 0;
    }
}

// The kinds that SnapMove and SnapResize find with an own right or bottom edge.
// GetSnappedResizeRect turns the sign of the correction for them.
bool IsEndKind(int kind)
{
    return kind == Cy_MagneticManager::kSameEnd || kind == Cy_MagneticManager::kBeforeMargin ||
           kind == Cy_MagneticManager::kEndGuide;
}

// The offset of the other side that keeps the ratio of the sides once
// one side went from size to newSize; mirrored when only one side turned
// inside out.
int RatioOffset(int size, int newSize, int otherSize)
{
    // The product is taken in 64 bits, as two large sides would overflow an int. A side going from
    // 100 to 150 with another of 40 gives 60 - 40 = 20; a size of 0 has no ratio and gives 0.
    int value = size ? int((long long)newSize * otherSize / size) - otherSize : 0;
    if ((newSize < 0) != (otherSize + value < 0))
        value = 2 * otherSize - value;
    return value;
}

}  // namespace

void Cy_MagneticManager::SnapResize(double dragX, double dragY, _CYTRCKNODE node, int centred, int proportional)
{
    if (dragX == m_lastResizeX && dragY == m_lastResizeY)
        return;
    m_lastResizeX = dragX;
    m_lastResizeY = dragY;
    m_xCandidates.clear();
    m_yCandidates.clear();
    // The own edge lists are replaced by those of the resized rectangles, so the matches below use
    // offset 0. After this, moves need Reset and BuildEdgeLists again, or SnapMove would add its
    // distance to resized edges.
    for (List list : {kOwnLeft, kOwnTop, kOwnRight, kOwnBottom})
        m_lists[list].clear();
    m_resized.clear();
    for (const Cy_ObjectPtr& own : m_moving) {
        Cy_Rect r = RectOf(own.Get());
        const Cy_Rect d = Cy_PIDFormBase::GetResizeRect(r, dragX, dragY, node, centred, proportional);
        // GetResizeRect answers offsets for the four sides, not a rectangle. The sum can be inside
        // out when a side was dragged past its opposite, so it is put right before its edges are
        // listed.
        r = Cy_Rect(r.left + d.left, r.top + d.top, r.right + d.right, r.bottom + d.bottom);
        Cy_PIDFormBase::MakeRightWayRect(r);
        m_resized.push_back(r);
        Cy_Object* o = own.Get();
        InsertEdge(m_lists[kOwnLeft], {r.left, r.top, r.bottom, o});
        InsertEdge(m_lists[kOwnTop], {r.top, r.left, r.right, o});
        InsertEdge(m_lists[kOwnRight], {r.right, r.top, r.bottom, o});
        InsertEdge(m_lists[kOwnBottom], {r.bottom, r.left, r.right, o});
    }
    // The rectangles were turned the right way round, so the handle is turned likewise; otherwise
    // the bits would name the edge that stood still instead of the one that moves.
    _CYTRCKNODE turned = node;
    Cy_PIDFormBase::MakeRightWayTrack(turned, dragX, dragY);
    const int edges = MovedEdges(turned, centred, proportional);
    struct Step {
        int edge;
        List own, other;
        int kind, axis;
    };
    static constexpr Step kSteps[] = {
        {1, kOwnLeft, kLeft, kSameStart, 0},   {1, kOwnLeft, kRightMargin, kAfterMargin, 0},
        {4, kOwnRight, kRight, kSameEnd, 0},   {4, kOwnRight, kLeftMargin, kBeforeMargin, 0},
        {2, kOwnTop, kTop, kSameStart, 1},     {2, kOwnTop, kBottomMargin, kAfterMargin, 1},
        {8, kOwnBottom, kBottom, kSameEnd, 1}, {8, kOwnBottom, kTopMargin, kBeforeMargin, 1},
    };
    for (const Step& step : kSteps)
        if (edges & step.edge)
            MatchEdges(m_lists[step.own], m_lists[step.other], 0, 0, 0, step.kind, step.axis);
    MatchEdges(m_lists[kOwnLeft], m_lists[kGuideX], 0, 0, 1, kStartGuide, 0);
    MatchEdges(m_lists[kOwnRight], m_lists[kGuideX], 0, 0, 1, kEndGuide, 0);
    MatchEdges(m_lists[kOwnTop], m_lists[kGuideY], 0, 0, 1, kStartGuide, 1);
    MatchEdges(m_lists[kOwnBottom], m_lists[kGuideY], 0, 0, 1, kEndGuide, 1);
}

// Takes the offsets of the four sides in o, a copy, and returns them with the snap correction
// worked in. rect is the size before the resize and serves only for the ratio at the corners.
Cy_Rect Cy_MagneticManager::GetSnappedResizeRect(const Cy_Rect& rect, Cy_Rect o, double dragX, double dragY,
                                                 _CYTRCKNODE node, int centred, int proportional) const
{
    const Cy_Point delta = GetSnapDelta();
    const int dx = delta.x, dy = delta.y;
    // Each handle corrects the sides it moves. An axis without a candidate has a correction of 0,
    // so nothing needs to be tested here.
    if (!centred && !proportional) {
        switch (node) {
        case CYTRCKNODE_LEFTTOP: o.left += dx, o.top += dy; break;
        case CYTRCKNODE_RIGHTTOP: o.right += dx, o.top += dy; break;
        case CYTRCKNODE_RIGHTBOTTOM: o.right += dx, o.bottom += dy; break;
        case CYTRCKNODE_LEFTBOTTOM: o.left += dx, o.bottom += dy; break;
        case CYTRCKNODE_LEFT: o.left += dx; break;
        case CYTRCKNODE_TOP: o.top += dy; break;
        case CYTRCKNODE_RIGHT: o.right += dx; break;
        case CYTRCKNODE_BOTTOM: o.bottom += dy; break;
        default: break;
        }
        return o;
    }
    _CYTRCKNODE turned = node;
    Cy_PIDFormBase::MakeRightWayTrack(turned, dragX, dragY);
    int sx = dragX < 0 ? -1 : 1, sy = dragY < 0 ? -1 : 1;
    // The correction is the way of the matched edge. Counted inwards from the left or top it has
    // one sign, from the right or bottom the other, so end kinds turn it.
    if (!m_xCandidates.empty() && IsEndKind(m_xCandidates.front().kind))
        sx = -sx;
    if (!m_yCandidates.empty() && IsEndKind(m_yCandidates.front().kind))
        sy = -sy;
    const int n = turned;
    if (!proportional) {
        // Both sides change by opposite amounts, so the centre stays. With dx 3, a match of the
        // left edge (sx 1) gives left +3 and right -3; one of the right edge (sx -1) gives left -3
        // and right +3.
        if ((n >= 2 && n <= 6) || n == 8)
            o.left += sx * dx, o.right -= sx * dx;
        if ((n >= 2 && n <= 5) || n == 7 || n == 9)
            o.top += sy * dy, o.bottom -= sy * dy;
        return o;
    }
    // A side handle takes the correction on its own side; the other offsets are returned as they
    // came.
    switch (node) {
    case CYTRCKNODE_LEFT: o.left += dx; return o;
    case CYTRCKNODE_TOP: o.top += dy; return o;
    case CYTRCKNODE_RIGHT: o.right += dx; return o;
    case CYTRCKNODE_BOTTOM: o.bottom += dy; return o;
    default: break;
    }
    const bool hasX = !m_xCandidates.empty(), hasY = !m_yCandidates.empty();
    // With a fixed ratio a corner can meet only one match, because the other axis follows from it.
    // The smaller correction wins and x wins a tie: dx 2 and dy -5 snap x.
    const bool snapX = hasX && (!hasY || std::abs(dy) >= std::abs(dx));
    if (!snapX && !hasY)
        return o;
    // The moving edges of the corner: left or right, top or bottom.
    const bool leftMoves = node == CYTRCKNODE_LEFTTOP || node == CYTRCKNODE_LEFTBOTTOM;
    const bool topMoves = node == CYTRCKNODE_LEFTTOP || node == CYTRCKNODE_RIGHTTOP;
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    // References into o: the new width or height below is computed from o after the moving side
    // was corrected through them, so these steps cannot be swapped.
    int& xMoving = leftMoves ? o.left : o.right;
    int& yMoving = topMoves ? o.top : o.bottom;
    if (snapX) {
        // For 100 x 50 with the right bottom corner, o.right 47 and dx 3 from an end match, sx is
        // -1 and o.right becomes 50. The width is then 150, RatioOffset gives 75 - 50 = 25, and
        // o.bottom becomes 25; a top edge would take -25.
        xMoving += leftMoves ? sx * dx : -sx * dx;
        const int value = RatioOffset(w, w + (o.right - o.left), h);
        yMoving = topMoves ? -value : value;
    } else {
        yMoving += topMoves ? sy * dy : -sy * dy;
        const int value = RatioOffset(h, h + (o.bottom - o.top), w);
        xMoving = leftMoves ? -value : value;
    }
    if (centred) {
        (leftMoves ? o.right : o.left) = -xMoving;
        (topMoves ? o.bottom : o.top) = -yMoving;
    }
    return o;
}

void Cy_MagneticManager::DrawGuides(Cy_Painter& painter, int offsetX, int offsetY)
{
    m_drawOffset = Cy_Point(offsetX, offsetY);
    // The lines are zoomed inside GuideLine and the draw offset is added afterwards, so the offset
    // counts in drawn pixels. Without a surface nothing is zoomed.
    const double zoom = m_pSurface ? m_pSurface->GetZoomFactor() : 1.0;
    const Cy_Pen pen(Cy_Colorref(102, 68, 51));
    for (const std::vector<Candidate>* list : {&m_xCandidates, &m_yCandidates})
        for (const Candidate& c : *list) {
            Cy_Point from, to;
            GuideLine(c, from, to, zoom);
            painter.DrawLine(pen, from.x + offsetX, from.y + offsetY, to.x + offsetX, to.y + offsetY);
        }
}
