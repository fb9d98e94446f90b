// Cy_PIDLayout: the base of every overlay of the design surface (grid,
// rulers, tab order, bind marks, invisible objects, in-place editing,
// sub-editing, steps, form resizing, transforms, graphic paths). An
// overlay covers a rectangle of the design window, draws under the form's
// components (layer 0) or above them and the selection (layer 1), and may
// take mouse and key input before the surface does; the overlay stack
// (Cy_LayoutControl) routes input to it and draws it in passes.
//
// Points handed to the input operations are the design window's client
// pixels, exactly as the window received them; an overlay converts them
// to form coordinates itself with the surface's conversions.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Size.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"

class Cy_PIDFormBase;
class Cy_Painter;
struct CY_WINMSG_CHARCHANGE_ARG;

class Cy_PIDLayout : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_PIDLayout();
    ~Cy_PIDLayout() override;

    const char* GetTypeName() const override;

    // --- the overlay's operations, in their fixed order -------------------
    // Takes the rectangle and asks for a full redraw (no repaint yet).
    virtual void InitLayout(Cy_Rect& rect);
    // Keeps left and top; no redraw is asked.
    virtual void ResizeLayout(Cy_Size size);
    // The bare overlay shows as a grey block, so an overlay that forgot to
    // draw is plain to see.
    virtual void DrawBack(Cy_Painter& painter);
    virtual void DrawLayout(Cy_Painter& painter);
    virtual void DrawFront(Cy_Painter& painter);
    // Non-zero when the overlay claims the point for a press.
    virtual int ValidPosOn(Cy_Point& point);
    virtual void OnMouseMove(Cy_Point point);
    virtual void OnLButtonDown(Cy_Point point);
    virtual void OnLButtonUp(Cy_Point point);
    virtual void OnLButtonDblClk(Cy_Point& point);
    virtual void OnRButtonDown(Cy_Point& point);
    virtual void OnRButtonUp(Cy_Point& point);
    virtual void OnRButtonDblClk(Cy_Point& point);
    virtual void OnMouseWheel(short& delta, Cy_Point& point);
    virtual void OnKeyDown(unsigned int& key);
    virtual void OnKeyUp(unsigned int& key);
    virtual void OnChar(CY_WINMSG_CHARCHANGE_ARG* arg);
    virtual Cy_Rect GetLayoutRect();
    // ORs the three requests in; with repaint, invalidates the surface's form.
    virtual void InvalidateLayout(int back, int layout, int front, int repaint);
    virtual void SetScrollPos(int vertical, int value);
    virtual int GetScrollPos(int vertical);
    virtual void SetLayoutFocus(int focused);
    // The first step of 1, 5, 10, 20, 50 not below minimumStep whose share
    // of length (length / (100 / step)) is at least minimumGap; else 100.
    virtual int GetTickStep(int length, float minimumGap, int minimumStep);

    // --- plain members ----------------------------------------------------
    void SetPIDFormBase(Cy_PIDFormBase* form) { m_pPIDFormBase = form; }
    Cy_PIDFormBase* GetPIDFormBase() const { return m_pPIDFormBase; }
    int GetDrawLayer() const { return m_nDrawLayer; }
    int IsLayoutFocus() const { return m_bFocus; }
    // The overlay's value of _CYPIDLAYOUTKIND, or -1 for an overlay the host
    // is never asked a menu for (the base and the step overlay).
    int GetLayoutKind() const { return m_nKind; }
    int IsInvalidBack() const { return m_bInvalidBack; }
    int IsInvalidLayout() const { return m_bInvalidLayout; }
    int IsInvalidFront() const { return m_bInvalidFront; }

protected:
    // For the overlays: their kind and their draw layer.
    Cy_PIDLayout(int kind, int drawLayer);

    int m_nHScrollPos = 0;
    int m_nVScrollPos = 0;
    Cy_Rect m_rcLayout;
    int m_nDrawLayer = 1;
    int m_bFocus = 0;
    int m_bInvalidBack = 1;
    int m_bInvalidLayout = 1;
    int m_bInvalidFront = 1;
    int m_nReserved[3] = {0, 0, 0};
    Cy_PIDFormBase* m_pPIDFormBase = nullptr;  // not counted: the surface owns the overlay
    int m_nKind = -1;
};
