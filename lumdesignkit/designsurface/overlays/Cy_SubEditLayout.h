// Cy_SubEditLayout: the sub-edit overlay: one container opened for editing its children
// while the rest of the form is dimmed. While a container is open the
// overlay takes the key presses even without the focus.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_SubEditLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_SubEditLayout();
    ~Cy_SubEditLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;

    // 1 while a container is open.
    int IsSubEdit() const { return m_bSubEditing; }
    // The open container, not counted; null when none is open.
    Cy_Object* GetSubEditObject() const { return m_pContainer; }
    // The container's rectangle relative to the form when it was opened.
    Cy_Rect GetStartRect() const { return m_rcStart; }
    // Dims the form around the open container; nothing when none is open.
    void DrawBackDisable(Cy_Painter& painter);

protected:
    int m_bSubEditing = 0;
    Cy_Object* m_pContainer = nullptr;
    Cy_Rect m_rcStart;
};
