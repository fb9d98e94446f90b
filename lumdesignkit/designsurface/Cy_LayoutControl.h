// Cy_LayoutControl: the overlay stack of one design surface. It holds the
// overlays bottom (index 0) to top, routes the surface's input to them,
// draws them in passes by layer and remembers which overlay has the input
// focus.
//
// Routing (each walk from the top down; 0 taken, -1 not taken):
//   1. Mouse move and left release reach every overlay; always 0.
//   2. Left press: the grid and step overlays get it and the walk goes on;
//      the first other overlay claiming the point gets it, then the focus.
//   3. Left double click: the grid gets it as a left press and the walk
//      goes on; the first claiming overlay gets the focus, then the click.
//   4. Right press: the first claiming overlay gets the focus, then it.
//   5. Key press: the first focused overlay, or a sub-edit overlay with a
//      container open, gets it. Key release and characters: the first
//      focused overlay.
// The focused overlay is a plain pointer; deleting it from the stack or
// clearing the stack clears it, so it never outlives its overlay.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_LayoutControl : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_LayoutControl();
    ~Cy_LayoutControl() override;

    const char* GetTypeName() const override;

    // Each calls the pass of that name on every overlay of the layer,
    // bottom first.
    virtual void DrawBack(Cy_Painter& painter, int layer);
    virtual void DrawLayout(Cy_Painter& painter, int layer);
    virtual void DrawFront(Cy_Painter& painter, int layer);

    Cy_PIDLayout* GetLayout(int index) const;
    int CountLayout() const;
    // Both take a counted reference; -1 when memory runs out.
    int AddLayout(const Cy_PIDLayout* layout);
    int InsertLayout(int index, Cy_PIDLayout* layout);
    // 1 when count overlays (fewer at the top) were removed from index on;
    // 0 when index lies outside the stack.
    int32_t DeleteLayout(int index, int count);
    // Moves the overlay at from to position to; 1 when done (or from == to),
    // 0 when either index is not below the count.
    int32_t Move(int from, int to);
    void ClearLayouts();

    // An overlay outside the stack is ignored; the focused one is only
    // repainted; null clears the focus.
    void SetFocus(Cy_PIDLayout* layout);
    Cy_PIDLayout* GetFocus() const { return m_pFocusLayout; }
    void ResizeLayout(Cy_Size size);

    int RouteMouseMove(Cy_Point& point);
    int RouteLButtonDown(Cy_Point& point);
    int RouteLButtonUp(Cy_Point& point);
    int RouteLButtonDblClk(Cy_Point& point);
    int RouteRButtonDown(Cy_Point& point);
    int RouteKeyDown(unsigned int& key);
    int RouteKeyUp(unsigned int& key);
    int RouteChar(CY_WINMSG_CHARCHANGE_ARG* arg);

    void SetPIDFormBase(Cy_PIDFormBase* form) { m_pPIDFormBase = form; }
    Cy_PIDFormBase* GetPIDFormBase() const { return m_pPIDFormBase; }

private:
    Cy_ObjectArrayObject* CreatedArray();
    template <class Visit>
    int WalkFromTop(Visit visit);
    // Clears the focus when it points into [index, index + count).
    void ForgetFocusIn(int index, int count);

    Cy_ObjectPtrT<Cy_ObjectArrayObject> m_layouts;
    Cy_PIDLayout* m_pFocusLayout = nullptr;  // not counted: the array holds it
    Cy_PIDFormBase* m_pPIDFormBase = nullptr;
};
