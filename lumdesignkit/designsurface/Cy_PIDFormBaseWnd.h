// Cy_PIDFormBaseWnd: the engine window in which a design surface is shown
// inside the IDE, a plain child of the host's window. It takes every
// mouse, key, timer and focus message in its own message map and hands it
// to its surface (which asks the overlays first), so the form's components
// never see input; it finds the component under a point in design terms
// (composite components and inherited forms as a whole); it gathers the
// components inside a rubber band; and it paints the surface in a fixed
// order of layers, drawing the components itself so that a form with
// steps shows every step side by side.
//
// Paint order (OnPaint), every step clipped to the surface's base
// rectangle from step 3 on:
//   1. the root canvas prepares (own bitmaps, effects);
//   2. the surface background (OnDrawBase);
//   3. back, layout and front passes of the overlays of layer 0;
//   4. the components; unless the paint follows a message of the engine
//      dispatch (direct paint), the platform window hears 0x046F before
//      and 0x0470 after them;
//   5. while a container is sub-edited: the dimmed form, the container's
//      children, the in-place editor and the container's first outline;
//   6. the selection trackers, the three passes of layer 1, the mouse
//      tracker and the tab-order view.
#pragma once

#include "lumcore/PlatformLib/Window/Cy_Window.h"

class Cy_ContainerCanvas;
class Cy_PIDFormBase;
class Cy_WinMsgEventInfo;

class Cy_PIDFormBaseWnd : public Cy_Window {
    CY_DECLARE_TYPE()
public:
    // The messages the platform window receives around the components'
    // drawing when the paint was not asked for by a dispatched message.
    static constexpr UINT kBeginComponentPaint = 0x046F;
    static constexpr UINT kEndComponentPaint = 0x0470;

    Cy_PIDFormBaseWnd();
    ~Cy_PIDFormBaseWnd() override;

    const char* GetTypeName() const override;
    // The first object, when given, becomes the owner surface.
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;

    // A message the surface locks (IsLockMessage) is dropped unprocessed.
    LRESULT ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int& handled) override;
    // Only the root canvas, or the canvas of the object being edited in
    // place: no component canvas ever gets the mouse.
    Cy_Canvas* HitTestCanvases(Cy_Point point) const override;
    int32_t DispatchWindowMessage(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled) override;
    int32_t OnPaint(Cy_Painter& painter) override;

    // --- the message map's handlers, in their fixed order -------------------
    virtual int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnRButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnMButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnTimer(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    // The in-place editor's keys and the scroll bars before the engine's
    // dispatch: 0 finished here, -1 go on.
    virtual int32_t _DispatchWindowMessage_helper(CY_WINDOW_MESSAGE_ARGUMENT* record);

    // --- state ------------------------------------------------------------------
    void SetPIDFormBase(Cy_PIDFormBase* surface) { m_pPIDFormBase = surface; }
    Cy_PIDFormBase* GetPIDFormBase() const { return m_pPIDFormBase; }
    void SetZeroPos(int x, int y) { m_ptZero = Cy_Point(x, y); }
    Cy_Point GetZeroPos() const { return m_ptZero; }
    void SetScrollPos(int vertical, int value) { (vertical ? m_ptScroll.y : m_ptScroll.x) = value; }
    int GetScrollPos(int vertical) const { return vertical ? m_ptScroll.y : m_ptScroll.x; }
    Cy_Point GetFormPos() const { return m_ptFormPos; }
    int IsLButtonHeld() const { return m_bLButtonDown; }
    int IsDirectPaint() const { return m_bDirectPaint; }
    // The form's own left and top from the form instance's "position1".
    void UpdatePIDFormPosition();

    // --- design hit tests ---------------------------------------------------------
    // The object of the canvas HitTestCanvases finds, or null.
    Cy_Object* GetPointedObject(int x, int y) const;
    // The component canvas under a point in form coordinates as a designer
    // picks it; the root canvas when none (never null with a root canvas).
    // With containersOnly during a sub-edit, only a Div, popup Div or tab
    // page outside the open container is answered.
    Cy_Canvas* CallHitTestCanvases(Cy_Point& point, int containersOnly);
    // Adds a selection mark for every component wholly inside the rectangle
    // (form coordinates, normalised), descending into plain containers; tab
    // pages are never selected. 0.
    int32_t ProcessSelection(Cy_Rect& rect, const Cy_ContainerCanvas* container);
    // Removes every client child canvas of the root canvas, last first.
    void RemoveChildCanvases();

    // --- what a designer treats as one piece ---------------------------------------
    // A component placed in a form that is itself a user form.
    static int STIsInheritedForm(Cy_Object* object);
    static int STIsCompositeComp(Cy_Object* object);
    // A component (or a user instance's component) that loaded a URL.
    static int STIsDivUrl(Cy_Object* object);
    // 1 when no visible client child of the canvas carries a component of
    // its own (only sub-controls, or nothing).
    static int STIsInnerComp(Cy_Canvas* canvas);

protected:
    void* _GetMessageMap() const override;
    void* _GetMessageMap2() const override;

private:
    // A character or composition for the in-place editor: through the
    // window's keyboard filter to the editor's canvas. 0.
    int32_t DeliverTextInput(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Canvas* editCanvas);
    Cy_Canvas* HitTestComponentCanvas(Cy_ContainerCanvas* container, Cy_Point& point);
    void DrawComponents(Cy_Painter& painter);
    void DrawComponent(Cy_Object* object, Cy_Painter& painter, int withChildren);
    // Draws one top-level canvas under the surface's placement; the IDE's
    // design form lays its steps side by side.
    void DrawRootChild(Cy_Canvas* canvas, Cy_Painter& painter, Cy_Point shift, bool designForm);
    bool Misses(const Cy_Canvas* canvas, const Cy_Rect& clip, Cy_Point shift, int columnsRight) const;
    void DrawStepColumns(Cy_Canvas* canvas, Cy_Painter& painter, int step, double placeX);
    // The canvas drawn moved right by dx, after its faint unturned ghost
    // when it has a transformation of its own.
    void DrawShifted(Cy_Canvas* canvas, Cy_Painter& painter, double dx, bool ownTransform, int opacity);
    void DrawComponentsAround(Cy_Painter& painter);
    Cy_Point Placement() const;

    Cy_Point m_ptZero;
    Cy_Point m_ptScroll;
    Cy_Point m_ptFormPos;
    Cy_PIDFormBase* m_pPIDFormBase = nullptr;  // not counted: the surface owns the window
    int m_bLButtonDown = 0;
    int m_bDirectPaint = 1;
};
