// Cy_InvCompLayout: the invisible-objects overlay: it stands for the form's
// datasets and other objects without a rectangle in the overlay stack.
// While it has the focus the surface's selection is among those objects
// (the host lists them). While the host drags an invisible object, or a
// project item from outside, over the form, it outlines the component under
// the pointer that can take a dataset binding.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_InvCompLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_InvCompLayout();
    ~Cy_InvCompLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;
    void DrawLayout(Cy_Painter& painter) override;
    // The drop highlight.
    void DrawFront(Cy_Painter& painter) override;
    // Keeps the pointer; the host follows with InvalidateLayout(0, 0, 1, 1).
    void OnMouseMove(Cy_Point point) override;
    // With repaint and front, repaints the old and the new highlight only.
    void InvalidateLayout(int back, int layout, int front, int repaint) override;

    int GetInvObjCount() const;
    // Null for an index out of range.
    Cy_Object* GetInvObject(int index) const;
    // The host's drag: the invisible object dragged (null at its end), or
    // a droppable item from outside the form.
    void SetDragObject(Cy_Object* object) { m_pDragObject = object; }
    Cy_Object* GetDragObject() const { return m_pDragObject; }
    void SetExternalDrag(int dragging) { m_bExternalDrag = dragging; }
    Cy_Rect GetLastHighlight() const { return m_rcLastHighlight; }

private:
    // The window rectangle of the component under the pointer that takes a
    // dataset, or an empty one.
    Cy_Rect Highlight() const;

    Cy_Point m_ptMouse;
    Cy_Object* m_pDragObject = nullptr;  // not counted: the host ends the drag first
    int m_bExternalDrag = 0;
    Cy_Rect m_rcLastHighlight;
    Cy_Pen m_penOutline;
};
