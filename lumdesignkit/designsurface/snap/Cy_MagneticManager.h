// Cy_MagneticManager: makes moved components snap to the edges and centres
// of the others, to a margin beside them and to guide positions (ruler
// guides, grid lines). At the start of a drag the surface fills it with
// targets, the moving components and the guides and builds the sorted
// edge lists; during the drag SnapMove finds the closest candidates of the
// current offset per axis, whose first gives the correction and whose
// guide lines are repainted. Coordinates are form coordinates.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"

#include <vector>

class Cy_PIDFormBase;
class Cy_Painter;

class Cy_MagneticManager {
public:
    // The edge an own edge matched (the kinds of a candidate).
    enum Match {
        kSameStart = 0,   // left to left (top to top)
        kCentre = 1,      // centre to centre
        kSameEnd = 2,     // right to right (bottom to bottom)
        kBeforeMargin = 3,  // right to the target's left - margin
        kAfterMargin = 4,   // left to the target's right + margin
        kStartGuide = 5,
        kCentreGuide = 6,
        kEndGuide = 7,
    };
    struct Candidate {
        int axis = 0;    // 0 x (a vertical line), 1 y
        int source = 0;  // 0 a target component, 1 a guide
        int kind = 0;
        Cy_Object* own = nullptr;
        Cy_Object* target = nullptr;
        int guide = 0;
        int correction = 0;
    };

    Cy_MagneticManager() = default;
    virtual ~Cy_MagneticManager() = default;
    Cy_MagneticManager(const Cy_MagneticManager&) = delete;
    Cy_MagneticManager& operator=(const Cy_MagneticManager&) = delete;

    // Rectangles are read through the surface when one is set.
    void SetSurface(Cy_PIDFormBase* surface) { m_pSurface = surface; }
    void Reset();
    void AddGuideLine(int position, int axis);
    // Objects without a "position1" are ignored.
    void AddTarget(Cy_Object* object);
    void AddMoving(Cy_Object* object);
    // Drops the moving components from the targets and fills the lists.
    void BuildEdgeLists();
    // The candidates of the moving set dragged by (dx, dy); nothing new for
    // the offset of the last call.
    void SnapMove(int dx, int dy);
    // The candidates of the moving set resized by a handle dragged by the
    // scales: only the edges the handle moves (all four when centred)
    // against the targets, then every edge against the guides. Nothing new
    // for the scales of the last call.
    void SnapResize(double dragX, double dragY, _CYTRCKNODE node, int centred, int proportional);
    // The resize offsets (left, top, right, bottom) of rect corrected by
    // the snap of the last SnapResize; unchanged without candidates.
    Cy_Rect GetSnappedResizeRect(const Cy_Rect& rect, Cy_Rect offsets, double dragX, double dragY, _CYTRCKNODE node,
                                 int centred, int proportional) const;
    // Draws the guide line of every candidate, zoomed, moved by the offset.
    void DrawGuides(Cy_Painter& painter, int offsetX, int offsetY);
    // The correction of the first candidate of each axis.
    Cy_Point GetSnapDelta() const;
    const std::vector<Candidate>& GetCandidates(int axis) const { return axis ? m_yCandidates : m_xCandidates; }
    // The union of the guide lines' repaint rectangles moved by the offset:
    // 1, or 0 (rect untouched) without candidates.
    int GetGuidesRect(Cy_Rect& rect, int offsetX, int offsetY) const;
    int GetSnapDistance() const { return m_nSnapDistance; }
    int GetMargin() const { return m_nMargin; }

private:
    struct Edge {
        int position = 0;
        int extentStart = 0;
        int extentEnd = 0;
        Cy_Object* component = nullptr;
    };
    using Edges = std::vector<Edge>;
    // The target lists, the moving lists and the guides, by name.
    enum List {
        kLeft, kTop, kRight, kBottom, kLeftMargin, kTopMargin, kRightMargin, kBottomMargin, kCentreX, kCentreY,
        kOwnLeft, kOwnTop, kOwnRight, kOwnBottom, kOwnCentreX, kOwnCentreY, kGuideX, kGuideY, kLists
    };

    Cy_Rect RectOf(Cy_Object* object) const;
    static void InsertEdge(Edges& list, const Edge& edge);
    void MatchEdges(const Edges& own, const Edges& other, int offset, int otherOffset, int source, int kind, int axis);
    void AddCandidate(std::vector<Candidate>& list, const Candidate& candidate);
    // The line a candidate draws: from (x1, y1) to (x2, y2), positions
    // scaled by zoom (the margin and the overhang are not).
    void GuideLine(const Candidate& candidate, Cy_Point& from, Cy_Point& to, double zoom = 1.0) const;
    // The own rectangle of a candidate as the drag leaves it.
    Cy_Rect OwnRect(Cy_Object* own) const;
    static void AddOnce(std::vector<Cy_ObjectPtr>& list, Cy_Object* object);

    Cy_PIDFormBase* m_pSurface = nullptr;
    double m_lastResizeX = 0.0;
    double m_lastResizeY = 0.0;
    Cy_Point m_lastMove;
    Cy_Point m_drawOffset;
    // The moving components' rectangles after the last SnapResize, in the
    // order of the moving set; empty while moving.
    std::vector<Cy_Rect> m_resized;
    Edges m_lists[kLists];
    std::vector<Candidate> m_xCandidates;
    std::vector<Candidate> m_yCandidates;
    std::vector<Cy_ObjectPtr> m_targets;
    std::vector<int> m_verticalGuides;
    std::vector<int> m_horizontalGuides;
    std::vector<Cy_ObjectPtr> m_moving;
    int m_nSnapDistance = 8;
    int m_nMargin = 8;
};
