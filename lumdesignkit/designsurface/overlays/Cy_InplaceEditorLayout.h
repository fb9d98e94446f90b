// Cy_InplaceEditorLayout: the in-place text editor overlay: an editor laid over a component's
// text while the user types it. The design window asks it to complete
// the edit on Enter and to cancel it on Escape or when the window loses
// the focus.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_InplaceEditorLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_InplaceEditorLayout();
    ~Cy_InplaceEditorLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;

    // The editor open on the design form, or null.
    Cy_Object* GetInplaceEdit() const { return m_pEdit; }
    void SetInplaceEdit(Cy_Object* edit) { m_pEdit = edit; }
    int IsEditing() const { return m_bEditing; }
    // A multi-line editor keeps some Enter presses for itself.
    int IsMultiLineEditor() const { return m_bMultiLine; }
    // The object that owns the in-place property of object (a user
    // instance's "text", else what the component names), with the name;
    // null when it has none.
    Cy_Object* GetInplaceEditorPropID(Cy_Object* object, Cy_XString& name);
    // Opens the edit of the component over the rectangle (window space
    // plus the scroll position); the point is not used.
    void StartEdit(Cy_Object* component, Cy_Rect rect, Cy_Point point);
    // The component the last StartEdit was given, or null.
    Cy_Object* GetEditTarget() const { return m_pTarget.Get(); }
    // Both do nothing unless an edit is running.
    void EndCompleteEdit();
    void EndCancelEdit();

protected:
    Cy_Object* m_pEdit = nullptr;
    Cy_ObjectPtr m_pTarget;
    int m_bEditing = 0;
    int m_bMultiLine = 0;
};
