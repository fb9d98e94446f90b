// Magnetic snapping: the sorted edge lists of targets, moving components
// and guides, the walk that matches them within the snap distance keeping
// only the closest candidates per axis, and the guide lines' areas.
#include "lumdesignkit/designsurface/snap/Cy_MagneticManager.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include <algorithm>
#include <cstdlib>

namespace {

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
    for (Edges& list : m_lists)
        list.clear();
    m_lastMove = Cy_Point();
}

void Cy_MagneticManager::AddGuideLine(int position, int axis)
{
    (axis == 0 ? m_verticalGuides : m_horizontalGuides).push_back(position);
}

void Cy_MagneticManager::AddOnce(std::vector<Cy_ObjectPtr>& list, Cy_Object* object)
{
    Cy_Variant position;
    if (object && object->GetProperty(Cy_XString("position1"), position) >= 0)
        list.emplace_back(object);
}

void Cy_MagneticManager::AddTarget(Cy_Object* object) { AddOnce(m_targets, object); }
void Cy_MagneticManager::AddMoving(Cy_Object* object) { AddOnce(m_moving, object); }

Cy_Rect Cy_MagneticManager::RectOf(Cy_Object* object) const
{
    return m_pSurface ? m_pSurface->GetRectRoot(object, CYGETRECT_ROOT, CYGETSTEPRECT_PRESSED)
                      : Cy_PIDFormBase::GetRect(object);
}

void Cy_MagneticManager::InsertEdge(Edges& list, const Edge& edge)
{
    auto at = std::upper_bound(list.begin(), list.end(), edge.position,
                               [](int position, const Edge& e) { return position < e.position; });
    list.insert(at, edge);
}

void Cy_MagneticManager::BuildEdgeLists()
{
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
    int threshold = list.empty() ? m_nSnapDistance + 1 : list.front().correction;
    size_t o = 0, t = 0;
    while (t < other.size()) {
        const Edge& mine = own[o];
        const Edge& theirs = other[t];
        const int d = theirs.position - mine.position - offset;
        const int margin = kind == kBeforeMargin || kind == kAfterMargin;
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
        if (o + 1 >= own.size() || (t + 1 < other.size() && theirs.position < mine.position + offset))
            ++t;
        else
            ++o;
    }
}

void Cy_MagneticManager::SnapMove(int dx, int dy)
{
    if (Cy_Point(dx, dy) == m_lastMove)
        return;
    m_lastMove = Cy_Point(dx, dy);
    m_xCandidates.clear();
    m_yCandidates.clear();
    struct Step {
        List own, other;
        int kind, axis, source;
    };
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
    for (const Step& step : kSteps)
        MatchEdges(m_lists[step.own], m_lists[step.other], step.axis ? dy : dx, step.axis ? dx : dy, step.source,
                   step.kind, step.axis);
}

Cy_Point Cy_MagneticManager::GetSnapDelta() const
{
    return Cy_Point(m_xCandidates.empty() ? 0 : m_xCandidates.front().correction,
                    m_yCandidates.empty() ? 0 : m_yCandidates.front().correction);
}

void Cy_MagneticManager::GuideLine(const Candidate& c, Cy_Point& from, Cy_Point& to) const
{
    Cy_Rect own = RectOf(c.own);
    own.left += m_lastMove.x, own.right += m_lastMove.x, own.top += m_lastMove.y, own.bottom += m_lastMove.y;
    if (c.source == 1) {
        if (c.axis == 0)
            from = Cy_Point(c.guide, own.top - kOverhang), to = Cy_Point(c.guide, own.bottom + kOverhang);
        else
            from = Cy_Point(own.left - kOverhang, c.guide), to = Cy_Point(own.right + kOverhang, c.guide);
        return;
    }
    const Cy_Rect target = RectOf(c.target);
    const Cy_Rect both = Union(own, target);
    const int start = c.axis == 0 ? target.left : target.top;
    const int end = c.axis == 0 ? target.right : target.bottom;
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
    int first = 1;
    for (const std::vector<Candidate>* list : {&m_xCandidates, &m_yCandidates})
        for (const Candidate& c : *list) {
            Cy_Point from, to;
            GuideLine(c, from, to);
            Cy_Rect line(from.x - 1 + offsetX, from.y - 1 + offsetY, to.x + 1 + offsetX, to.y + 1 + offsetY);
            Cy_PIDFormBase::MakeRightWayRect(line);
            rect = first ? line : Union(rect, line);
            first = 0;
        }
    return 1;
}
