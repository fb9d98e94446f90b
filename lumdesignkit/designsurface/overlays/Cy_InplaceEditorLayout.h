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
    // Both do nothing unless an edit is running.
    void EndCompleteEdit();
    void EndCancelEdit();

protected:
    Cy_Object* m_pEdit = nullptr;
    int m_bEditing = 0;
    int m_bMultiLine = 0;
};
