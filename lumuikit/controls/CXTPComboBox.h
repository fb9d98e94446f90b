// The kit's combo boxes on the framework's "ComboBox" window: the window
// keeps the list, the edit and the drop-down; the kit draws a flat frame
// and drop-down button over the window's own field after it paints.
//
// CXTPComboBox is flat when SetFlatStyle asks; CXTFlatComboBox always is.
// A flat combo is hot while the mouse is over it (a short timer watches
// the mouse leave, as the edit inside takes the mouse's messages) or while
// the focus is inside it; hot and open combos show the kit's hot and
// pressed colours. Owner-drawn combos draw their rows as their base does.
#pragma once

#include "lummfc/controls/CComboBox.h"
#include "lummfc/gdi/CGeometry.h"

class CDC;

class CXTPComboBox : public CComboBox {
    LUM_DECLARE_DYNAMIC(CXTPComboBox)
public:
    CXTPComboBox() = default;

    void SetFlatStyle(BOOL bFlatStyle = TRUE);
    BOOL GetFlatStyle() const { return m_bFlatStyle; }
    BOOL IsHighlighted() const { return m_bHot; }
    // Whether the combo draws as hot: the mouse over it or the focus in it.
    BOOL IsHot() const;

    // The drop-down button's place in the client area (empty for a simple
    // combo).
    CRect GetButtonRect() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The flat frame and button, drawn after the window painted.
    virtual void DrawFlatFrame(CDC* pDC);

    BOOL m_bFlatStyle = FALSE;

private:
    void SetHot(bool bHot);
    void CheckMouse();
    void RedrawFrame();
    bool m_bHot = false;
};

class CXTFlatComboBox : public CXTPComboBox {
    LUM_DECLARE_DYNAMIC(CXTFlatComboBox)
public:
    CXTFlatComboBox() { m_bFlatStyle = TRUE; }
};
