// Cy_CtseFormBase: the surface of the grid contents editor. The IDE's grid
// contents dialog shows one grid format at a time on a small engine form
// inside a child window of the dialog; this is that form, a trimmed design
// surface. It has no design overlays (no grid, ruler, tab order or resize
// layouts): it carries exactly one component, the design grid, which the
// IDE creates, places on the surface and connects to the surface's window
// (Cy_CtseFormBaseWnd::AttachCtseEvents). Whatever the user does on the
// grid reaches the IDE as a window message sent to the surface's parent;
// the IDE answers by calling the grid's methods directly.
//
// The IDE derives its own form from this class and calls the constructor,
// Init once with its host window, and the destructor (through Destroy).
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

class Cy_CtseFormBaseWnd;

class Cy_CtseFormBase : public Cy_PIDFormBase {
public:
    static const char* _TypeName();
    static uintptr_t _TypeCode();
    // This name or code and those of the form base, the component and the
    // visual object; not the form designer's surface, whose tools do not
    // apply here.
    int IsInstanceOf(uintptr_t code) const override;
    int IsInstanceOf(const char* name) const override;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_CtseFormBase();
    ~Cy_CtseFormBase() override;

    using Cy_PIDFormBase::Init;
    // Builds the surface: a visible child window of parent at (x, y) of the
    // size, its canvas, the "Form" instance and the registration with the
    // platform global. 1 on success or when already built; 0 for a null
    // parent, a negative x, y, a or b, and when a step fails. c and d are
    // not read.
    int Init(HWND parent, _CYPIDLAYOUTKIND kind, int x, int y, int width, int height, int a, int b, int c,
             int d) override;

    Cy_CtseFormBaseWnd* GetCtseFormBaseWnd() const;
    int IsInitialized() const { return m_bInitialized; }
};
