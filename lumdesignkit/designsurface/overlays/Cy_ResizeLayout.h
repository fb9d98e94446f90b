// Cy_ResizeLayout: the resize overlay: marking which child components of a container keep
// their size when the form is resized. While it has the focus it lists the
// children of one container (the selected component's, or the form's),
// shows a marker in the top-right corner of each fixed one, outlines the
// one under the pointer and toggles the flag of the one clicked. Enter (or
// any loss of focus) writes every flag through the surface's
// SetFixedResize; Escape drops them.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_EditContainer.h"

#include <vector>

class Cy_ImageLoadInfoList;

class Cy_ResizeLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    // The 12 x 12 marker the host serves.
    static constexpr int kMarkerPicture = 19907;

    Cy_ResizeLayout();
    ~Cy_ResizeLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;
    void DrawLayout(Cy_Painter& painter) override;
    void DrawFront(Cy_Painter& painter) override;
    int ValidPosOn(Cy_Point& point) override;
    void OnMouseMove(Cy_Point point) override;
    void OnLButtonDown(Cy_Point point) override;
    void OnRButtonDown(Cy_Point& point) override;
    void OnKeyDown(unsigned int& key) override;
    void InvalidateLayout(int back, int layout, int front, int repaint) override;
    void SetLayoutFocus(int focused) override;

    // 1 when an edit started on the container of component (null: the
    // form); 0 when it has nothing to edit.
    int StartResizeEdit(Cy_Object* component);
    // Writes every listed flag and puts the container's selection back.
    void EndCompleteEdit();
    // Drops the toggled flags.
    void EndCancelEdit();
    int IsEditing() const { return m_bEditing; }

    struct Entry {
        Cy_Object* component;  // not counted: the form holds it
        Cy_Rect rect;          // base space at the start of the edit
        int fixed;
    };
    // Top-most child first.
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    int GetHoverIndex() const { return m_nHover; }
    // The entry under a base point, bottom-most first; -1 for none.
    int HitTestEntry(Cy_Point point) const;

private:
    void Clear();
    // A base rectangle in window pixels.
    Cy_Rect Window(const Cy_Rect& rect) const { return editcontainer::ToWindow(m_pPIDFormBase, rect); }

    Cy_Point m_ptMouse;
    Cy_Point m_ptPress;
    int m_nHover = -1;
    std::vector<Entry> m_entries;
    int m_bEditing = 0;
    Cy_ImageLoadInfoList* Marker();

    // The host's picture, drawn at the pointer and on the fixed components.
    Cy_ImageLoadInfoList* m_pMarker = nullptr;
    int m_bMarkerAsked = 0;
};
