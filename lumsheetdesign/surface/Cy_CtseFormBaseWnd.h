// Cy_CtseFormBaseWnd: the engine window of the grid contents editor's
// surface. Unlike the form designer's window it lets the mouse reach the
// design grid's canvases (the plain window hit test), hands each message
// first to the component under the mouse and then to its own handlers,
// and tells the IDE's host window (the surface's parent) of every press,
// release and grid event by a message sent to it:
//
//   2025 left button down, 2027 left button up (wParam the canvas, lParam
//        the Cy_WinMsgEventInfo);
//   2125 oncolselect, 2126 onrowselect, 2127 oncellselect, 2128
//        onheadselect, 2129 onbodyselect, 2130 onsummselect, 2131
//        oncolresizing, 2132 onrowresizing, 2133 onsubselectchanged, 2026
//        onrbuttondown (wParam the sender, lParam the event info).
//
// The sender, the canvas and the infos stay owned by the code that fired
// them and are valid only while the IDE handles the message, which is
// sent, not posted. Keys reach nothing: the form designer's shortcuts do
// not apply to the grid contents editor.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"

#include "lumbase/object/Cy_Object.h"

class Cy_EventInfo;

class Cy_CtseFormBaseWnd : public Cy_PIDFormBaseWnd {
public:
    // The messages the host window receives.
    static constexpr UINT kLButtonDownMessage = 2025;
    static constexpr UINT kRButtonDownEventMessage = 2026;
    static constexpr UINT kLButtonUpMessage = 2027;
    static constexpr UINT kColSelectMessage = 2125;
    static constexpr UINT kRowSelectMessage = 2126;
    static constexpr UINT kCellSelectMessage = 2127;
    static constexpr UINT kHeadSelectMessage = 2128;
    static constexpr UINT kBodySelectMessage = 2129;
    static constexpr UINT kSummSelectMessage = 2130;
    static constexpr UINT kColResizingMessage = 2131;
    static constexpr UINT kRowResizingMessage = 2132;
    static constexpr UINT kSubSelectChangedMessage = 2133;

    static const char* _TypeName();
    static uintptr_t _TypeCode();
    // This name or code and those of the design window and the engine
    // window.
    int IsInstanceOf(uintptr_t code) const override;
    int IsInstanceOf(const char* name) const override;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_CtseFormBaseWnd();
    ~Cy_CtseFormBaseWnd() override;

    // The form, when given, becomes the owner surface; 0.
    int32_t OnCreateCanvas(Cy_Object* form, Cy_Object* unused) override;
    // The plain window's hit test: the grid's own canvases get the mouse.
    Cy_Canvas* HitTestCanvases(Cy_Point point) const override;
    // The component under the mouse first (its pre-translation, then its
    // message map), then the window's own handlers; nothing without a
    // canvas or a component on it.
    int32_t DispatchWindowMessage(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled) override;

    // 1; the presses and releases of the left button tell the host first
    // (-1 when the surface has no window or it no parent).
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // Nothing is done: 1 with an info, 0 without.
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- the grid's events, in their fixed order ----------------------------
    // For a design grid, the window's handler of each of the ten events is
    // registered on the grid's event object of that name (made when it is
    // not there yet), replacing one it registered before; other objects
    // are left alone. Detach removes the window's handlers only.
    virtual void AttachCtseEvents(Cy_ObjectPtr& grid);
    virtual void DetachCtseEvents(Cy_ObjectPtr& grid);
    // Each sends its message to the host: 0, or -1 when the surface has no
    // window or it no parent.
    virtual int32_t oncolselect(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onrowselect(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oncellselect(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onheadselect(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onbodyselect(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onsummselect(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oncolresizing(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onrowresizing(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onsubselectchanged(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onrbuttondown(const Cy_Object* sender, Cy_Object* info);
    // The window changed size: repainted; 1.
    virtual int OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);

    // The host window messages go to: the parent of the surface's window,
    // or null.
    HWND GetHostWindow() const;

private:
    // Sends the message to the host: 0, or -1 without one.
    int32_t Forward(UINT message, WPARAM wParam, LPARAM lParam) const;
};
