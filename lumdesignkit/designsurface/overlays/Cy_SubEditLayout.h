// Cy_SubEditLayout: the sub-edit overlay: one container opened for editing its children
// while the rest of the form is dimmed. While a container is open the
// overlay takes the key presses even without the focus: Tab walks the
// container's components, Enter completes, Ctrl+Enter saves and Escape
// cancels; each end is told to the parent window of the design window
// (2230 or 2231 when it begins, 2228 when it has finished).
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_FormBase;

class Cy_SubEditLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    // The messages the parent window of the design window receives.
    static constexpr unsigned kDimmedMessage = 2227;
    static constexpr unsigned kEndedMessage = 2228;
    static constexpr unsigned kEndingMessage = 2230;
    static constexpr unsigned kCancellingMessage = 2231;

    Cy_SubEditLayout();
    ~Cy_SubEditLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;
    void OnMouseMove(Cy_Point point) override;
    void OnKeyDown(unsigned int& key) override;

    // 1 while a container is open.
    int IsSubEdit() const { return m_bSubEditing; }
    // The open container, not counted; null when none is open.
    Cy_Object* GetSubEditObject() const { return m_pContainer; }
    // The container's rectangle relative to the form when it was opened.
    Cy_Rect GetStartRect() const { return m_rcStart; }
    // Dims the form around the open container; nothing when none is open.
    void DrawBackDisable(Cy_Painter& painter);
    // Writes the layout name in use above every container form nested in
    // container, at every depth; of a Tab only the current page, at the
    // Tab's corner.
    void DrawSubLayoutName(Cy_Painter& painter, Cy_Object* container);
    // The form a container lays its children out in: the form over it
    // (a user class's), else the container when it is a form; null for
    // one that is no form.
    static Cy_FormBase* InnerFormOf(Cy_Object* container);

    // Opens the container (a tab page for a Tab): 1.
    int BeginSubEdit(Cy_Object* container);
    // 1 when no container is open, or when the container is among the
    // object's ancestors.
    int IsInSubEditScope(const Cy_Object* object) const;
    // Switches the position mode of the container (1: of its Tab) to
    // "position" for the edit.
    void EditTabComponent(int tabMode);
    // Ctrl+Enter: the edited positions stay, the mode goes back.
    void EndSaveEdit();
    // Enter: the argument goes to the parent window with 2230.
    void EndCompleteEdit(int argument);
    void EndCancelEdit();

protected:
    int m_bSubEditing = 0;
    Cy_Object* m_pContainer = nullptr;
    Cy_Rect m_rcStart;

private:
    // The ends share their frame: kind 0 save, 1 complete, 2 cancel.
    void End(int kind, int argument);
    // 0 when the design window or its parent is missing.
    int Send(unsigned message, uintptr_t wParam, intptr_t lParam);
    Cy_Object* PositionTarget() const;

    int m_nTabMode = 0;
    Cy_XString m_strSavedPositionName;
    Cy_XString m_strSavedPositionValue;
    int m_bLayoutName = 1;
    int m_bTellingDimmed = 0;  // while the parent handles 2227
    Cy_Brush m_brushDim;
    Cy_VGFontInfo m_fontLayoutName{"Arial", 9, 0};
};
