// Cy_InplaceEditorLayout: the in-place text editor overlay: an editor laid over a component's
// text while the user types it. The editor is a real engine component
// ("Edit", or "TextArea" for a multi-line text) made on the form with the
// component's look; the component's own text is emptied while it runs.
// Completing writes the typed text back, tells the host and makes an undo
// point; cancelling puts the old text back. The editor is taken off the
// form on every end, and at the latest with the overlay. The design window
// asks it to complete the edit on Enter and to cancel it on Escape or when
// the window loses the focus.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

#include <vector>

class Cy_InplaceEditorLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_InplaceEditorLayout();
    ~Cy_InplaceEditorLayout() override;

    const char* GetTypeName() const override;

    // The editor paints itself as a child of the form.
    void DrawBack(Cy_Painter& painter) override;
    void DrawLayout(Cy_Painter& painter) override;
    void DrawFront(Cy_Painter& painter) override;
    void ResizeLayout(Cy_Size size) override;
    int ValidPosOn(Cy_Point& point) override;
    void OnMouseMove(Cy_Point point) override;
    void OnKeyDown(unsigned int& key) override;
    void OnKeyUp(unsigned int& key) override;
    void OnChar(CY_WINMSG_CHARCHANGE_ARG* arg) override;
    void SetLayoutFocus(int focused) override;

    // The editor open on the design form, or null.
    Cy_Object* GetInplaceEdit() const { return m_pEdit.Get(); }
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
    // The component the running edit is for, or null.
    Cy_Object* GetEditTarget() const { return m_pTarget.Get(); }
    // Both do nothing unless an edit is running.
    void EndCompleteEdit();
    void EndCancelEdit();

protected:
    // Empties the edited property, keeping its name and old text: 1, or 0
    // when the object has nothing to edit in place.
    int PrepareEditedProperty(Cy_Object* edited);
    // The component's look on the editor, its text selected.
    void CopyLook(Cy_Object* edited, Cy_Object* editor);
    void RestoreSavedProperties();
    // Takes the editor off the form and hands the input back to the form.
    void RemoveEditor();

    Cy_ObjectPtr m_pEdit;
    Cy_ObjectPtr m_pTarget;
    Cy_ObjectPtr m_pOwner;  // the object the saved property belongs to
    // The properties emptied on the edited object and their old texts.
    std::vector<Cy_XString> m_savedNames;
    std::vector<Cy_XString> m_savedValues;
    int m_bMultiLine = 0;
    int m_bEditing = 0;
};
