// Cy_Tracker: a selection mark of the design surface. Each selected
// component, object or the form itself has one in the surface's tracker
// list; the last is the main selection. A mark knows what it stands for and
// the rectangle it frames (base space), puts eight square handles around
// it in window pixels, tells which handle or whether the body lies under a
// point, draws the handles in the colours of the selection state and of
// the component's anchored sides, and knows what must be repainted when it
// moves (the handles and the coordinate labels the host draws beside a
// moving selection).
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"

#include <vector>

class Cy_Painter;
class Cy_PIDFormBase;
class Cy_PIDLayout;

class Cy_Tracker : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    // What a mark stands for (the values of _CYTRCKTYPE).
    static constexpr int kComponent = CYTRCK_COMPONENT;
    static constexpr int kObject = CYTRCK_OBJECT;
    static constexpr int kForm = CYTRCK_FORM;
    static constexpr int kHandleSize = 6;
    // The handles in the order of their rectangles.
    enum Handle { kLeftTop, kRightTop, kRightBottom, kLeftBottom, kTop, kRight, kBottom, kLeft, kHandles };
    // The handle colours: the main selection's, anchored as main, the
    // others', anchored as another.
    static constexpr int kBlack = 0, kGrey = 2, kRed = 4, kDarkRed = 5;

    Cy_Tracker();
    const char* GetTypeName() const override { return _TypeName(); }

    // The set-up: a mark of the kind for the object (null for the form's
    // mark), in the overlay that asked for it (the grid overlay for the
    // form). 1, or 0 for a component mark without an object or a form mark
    // without the grid overlay. The area shown so far is remembered first.
    int SetTracker(int type, Cy_PIDLayout* layout, Cy_Object* component, Cy_PIDFormBase* surface);
    int InitTracker(Cy_PIDFormBase* surface, int type, Cy_PIDLayout* layout, Cy_Object* component)
    {
        return SetTracker(type, layout, component, surface);
    }
    // Sets up again with what the mark stands for and repaints the areas it
    // covered and the one it covers now; the set-up's answer.
    int UpdateTrackerPosition();
    int UpdatePosition() { return UpdateTrackerPosition(); }
    // 0 for null; else the mark stands for the object from now on: 1.
    int UpdateTrackerComponent(Cy_Object* component);

    int GetTrackerType() const { return m_nType; }
    Cy_Object* GetComponent() const { return m_pComponent; }
    Cy_PIDLayout* GetLayout() const { return m_pLayout; }
    Cy_PIDFormBase* GetPIDFormBase() const { return m_pSurface; }
    const Cy_Rect& GetTrackerRect() const { return m_rcTracker; }
    // The handle rectangles of the last set-up or drawing (window pixels).
    const Cy_Rect& GetNodeRect(int handle) const { return m_rcNodes[handle]; }
    // The areas covered since the last repaint, oldest first.
    const std::vector<Cy_Rect>& GetRememberedRects() const { return m_remembered; }

    // The part of the mark under a point of the design window's client area.
    _CYTRCKNODE HitTest(const Cy_Point& point);
    // The window area to repaint for this mark: the handles and the labels.
    Cy_Rect GetInvalidateRect();
    // Draws the handles: mode 1 the main selection, 2 the main selection
    // while the invisible objects have the focus, 0 the others
    // (anti-aliased grey).
    void DrawTracker(Cy_Painter& painter, int mode);

    // The eight handles around a window rectangle, in the order of Handle.
    static void CalcNodeRects(const Cy_Rect& window, int size, Cy_Rect (&nodes)[kHandles]);

private:
    Cy_Rect WindowRect() const;
    // 1 when this mark frames the container a sub-edit opened.
    int IsSubEditContainer() const;
    void ReadAnchorStates();
    void RememberInvalidateRect();
    void DrawNodes(Cy_Painter& painter, int mode);
    void DrawNode(Cy_Painter& painter, const Cy_Rect& rect, int mode, int anchor);
    // Every change of the component goes through here: the surface is told.
    void SetComponent(Cy_Object* component);

    Cy_PIDFormBase* m_pSurface = nullptr;  // the surface owns its marks
    Cy_PIDLayout* m_pLayout = nullptr;      // not counted
    Cy_Object* m_pComponent = nullptr;      // not counted: the form holds it
    int m_nType = kComponent;
    Cy_Rect m_rcTracker;
    Cy_Rect m_rcNodes[kHandles];
    int m_nHandleSize = kHandleSize;
    int m_nPositionStep = 0;
    int m_nAnchor[10] = {};  // by _CYTRCKNODE: 0 free, 64 not anchored, 65 anchored
    Cy_Pen m_pens[8][2];      // plain, then anti-aliased
    Cy_Brush m_brushes[8][2];
    std::vector<Cy_Rect> m_remembered;
};

// The mark the transform overlay puts on a component it transforms.
class Cy_TransformTracker : public Cy_Tracker {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
};
