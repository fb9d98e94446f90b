// Cy_ContainerCanvas: the canvas that holds child canvases. Components
// create their main canvas as a container, so nearly every canvas in a
// window is one. It splits its children into three consecutive zones,
// keeps scroll positions and a scale factor for its client content,
// measures its non-client margins through its component, hit-tests its
// subtree and picks the child that receives focus.
//
// With n children, c of them non-client and t top-most:
//
//   index  0 .. n-c-t-1    normal     client children in z-order
//          n-c-t .. n-c-1  top-most   client children above every normal one
//          n-c .. n-1      non-client borders, scroll bars, title parts
//
// The zone counts change only through AddChildCanvas, DelChildCanvas and
// the three zone moves; every z-order operation keeps a child inside its
// zone.
#pragma once

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasChildGrid.h"

#include <cstdint>
#include <vector>

class Cy_ContainerCanvas : public Cy_Canvas {
    CY_DECLARE_TYPE()
public:
    Cy_ContainerCanvas();
    ~Cy_ContainerCanvas() override;

    const char* GetTypeName() const override;
    int GetChildCount() const override;
    void OnDestroy() override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* createParam) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;

    _CYWINDOWTYPE GetWindowType() const override;
    int32_t Create(Cy_Object* object, Cy_Canvas* parent, Cy_Object* createParam, Cy_Rect rect, int position,
                   int flags) override;
    void SetRootWindow(Cy_Window* window) override;
    int GetNonClientSize(Cy_Size& leftTop, Cy_Size& rightBottom) const override;
    void ResetNCSize(int keep) override;
    int GetHScrollPos() const override;
    void SetHScrollPos(int pos) override;
    int GetVScrollPos() const override;
    void SetVScrollPos(int pos) override;
    void OnHScrollPos(int pos) override;
    void OnVScrollPos(int pos) override;
    int GetHScrollPosRootWindow() const override;
    int GetVScrollPosRootWindow() const override;
    double GetScaleFactor() const override;
    void SetScaleFactor(double factor) override;
    int32_t OnPreparePaint(Cy_Painter& painter) override;
    int32_t OnRealPaint(Cy_Painter& painter) override;
    int32_t OnOwnBitmapPaint(Cy_Painter& painter, Cy_Canvas* root, int plain, int show) override;
    int32_t OnPaint(Cy_Painter& painter) override;
    int32_t OnAnimation(Cy_Painter& painter) override;
    Cy_Canvas* SearchFocusedWindow() override;
    int32_t DrawCanvasToBitmap(Cy_Painter& painter, const Cy_Rect& area, Cy_CanvasOwnBitmap* bitmap, int margin,
                               int plain, int show, int clearWhite) override;
    int32_t DrawCanvasToImageObject(Cy_Painter& painter, const Cy_Rect& area, Cy_ImageObject* image) override;
    int BringChildToPrev(Cy_Canvas* child) override;
    int BringChildToNext(Cy_Canvas* child) override;
    int BringChildToBack(Cy_Canvas* child) override;
    int BringChildToFront(Cy_Canvas* child) override;
    int MoveChild(int from, int to) override;
    int GetChildWindowPos(const Cy_Canvas* child) const override;
    int GetNCChildCount() const override;
    Cy_Canvas* GetChildCanvas(int index) const override;
    int AddChildCanvas(Cy_Canvas* child, int position) override;
    void DelChildCanvas(Cy_Canvas* child) override;
    Cy_Canvas* HitTestCanvases(Cy_Point point, int flags) override;
    void ApplyTransform(Cy_Rect* rect, int client, const Cy_Canvas* stop) const override;
    void GetInversedPoint(Cy_Point* point, Cy_Canvas* canvas, int client) const override;
    void GetTransformedPoint(Cy_Point* point, Cy_Canvas* canvas, int client) const override;
    // A plain point of target (root-window client coordinates, nothing
    // applied) as the window shows it: the exact reverse of
    // GetInversedPoint, this canvas being the root.
    void MapPlainToWindow(Cy_Point* point, const Cy_Canvas* target, int client) const;

    // --- the container's own operations, appended in their fixed order ------
    virtual int BringChildToTopMost(Cy_Canvas* child);
    virtual int BringChildToNonClient(Cy_Canvas* child);
    virtual int BringChildToClient(Cy_Canvas* child);
    virtual int GetTMChildCount() const;
    virtual void GetScrollPosRootWindow(Cy_Size& size) const;

    // The children's own rectangles side by side, in list order, for walks
    // that pass over most children by their bounds without touching them.
    // Current while Cy_Canvas::BoundsEra stands; remade on the first ask
    // after it moved. plain: no transform object and no zoom of its own;
    // paintsInside: a plain container with no effect and no animation
    // event, whose paint touches nothing outside its rectangle.
    using ChildBound = Cy_CanvasChildGrid::Entry;
    // The walks ask at every child they stop at: a current copy is
    // answered inline.
    const std::vector<ChildBound>& ChildBounds() const
    {
        return m_childBoundsEra == BoundsEra() ? m_childBounds : RemakeChildBounds();
    }
    // Those rectangles filed in a grid, made on the first ask while the
    // same era stands (see Cy_CanvasChildGrid).
    const Cy_CanvasChildGrid& ChildGrid() const
    {
        const uint64_t era = BoundsEra();
        return m_childGridEra == era && m_childBoundsEra == era ? m_childGrid : RemakeChildGrid();
    }
    // What the walks over the children (Cy_CanvasChildBounds) keep from
    // one walk to the next: the children a clip meets, in their own terms,
    // and whether the grid may stand in for a scan under an offset. Each is
    // keyed by the bounds era and its own terms and checked at every use,
    // so that a paint's skip walk and paint walk under one clip ask the
    // grid once between them.
    struct ChildWalkKeep {
        struct Candidates {
            int count = -2;  // -2: none gathered; -1: too many
            bool paintOnly = false;
            uint64_t era = 0;
            int64_t left = 0, top = 0, right = 0, bottom = 0;
            int32_t index[32];
        } candidates;
        struct GridAnswer {
            const Cy_CanvasChildGrid* grid = nullptr;
            uint64_t era = 0;  // 0: not asked
            int64_t dx = 0, dy = 0;
        } gridFor;
    };
    ChildWalkKeep& WalkKeep() const { return m_walkKeep; }

    // Where the children of this container stand in root-window terms
    // without a walk up the tree: the offset its non-client children's own
    // rectangles take (nonClient), the one its client children's take
    // (client, past the margins and the scroll), and whether the path to
    // the root has no transform and no zoom. Known for the root canvas,
    // and for a container its parent's paint walk measured just before
    // visiting it (see SetPaintVisitRect), while the bounds and margin eras
    // stand as they were then. Runs no component code: false when the
    // margins would have to be asked for, or nothing is known.
    struct ChildAnchor {
        int64_t nonClientX = 0, nonClientY = 0;
        int64_t clientX = 0, clientY = 0;
        bool plain = false;
    };
    bool GetChildAnchor(ChildAnchor& out) const;
    // Whether measuring the margins answers without asking the component
    // (kept margins, or none to ask), so that no component code runs.
    bool AnswersMarginsAlone() const
    {
        return !m_attachedObject || (m_ncSize[0] | m_ncSize[1] | m_ncSize[2] | m_ncSize[3]) >= 0;
    }
    // For the paint walk: the rectangle in root-window terms its parent
    // measured for this container, on a path with no transform and no
    // zoom, without asking any component for margins; the next
    // OnRealPaint of this container takes it for its own visit.
    void SetPaintVisitRect(const Cy_Rect& root);
    // The rectangle handed to the visit in progress, while the eras stand.
    // Inline: every container's visit asks once.
    bool GetPaintVisitRect(Cy_Rect& out) const
    {
        if (!VisitStands(m_visit))
            return false;
        out = m_visit.root;
        return true;
    }

private:
    struct PaintVisit {
        bool known = false;
        uint64_t boundsEra = 0, marginEra = 0;
        Cy_Rect root;
    };
    bool VisitStands(const PaintVisit& visit) const
    {
        return visit.known && visit.boundsEra == BoundsEra() && visit.marginEra == MarginEra();
    }
    // The margins when they are kept (or there is no component to ask).
    bool KeptMargins(Cy_Size& leftTop) const;
    const std::vector<ChildBound>& RemakeChildBounds() const;
    const Cy_CanvasChildGrid& RemakeChildGrid() const;

    // The zone a list index falls in, and its first and last index.
    enum class Zone { Normal, TopMost, NonClient };
    Zone ZoneOf(int index) const;
    void ZoneBounds(Zone zone, int& first, int& last) const;

    int32_t m_ncChildCount = 0;
    int32_t m_tmChildCount = 0;
    int32_t m_hScrollPos = 0;
    int32_t m_vScrollPos = 0;
    double m_scaleFactor = 1.0;
    mutable std::vector<ChildBound> m_childBounds;
    mutable uint64_t m_childBoundsEra = 0;  // 0: never made
    mutable Cy_CanvasChildGrid m_childGrid;
    mutable ChildWalkKeep m_walkKeep;
    mutable uint64_t m_childGridEra = 0;  // 0: never made
    PaintVisit m_handedVisit;  // set by the parent's walk, taken by OnRealPaint
    PaintVisit m_visit;        // the visit in progress
};
