// CXTButton: the kit's first-generation push button. It is owner-drawn
// (the button adds BS_OWNERDRAW to its window) and its drawing is its
// theme's: a CXTButtonTheme made from the run-time class the constructor
// is given (null, or a class not derived from CXTButtonTheme, makes the
// plain theme), through the host base. DrawItem hands the theme the
// draw-item record with ODS_HOTLIGHT set while the mouse is over the
// button and ODS_CHECKED while it is checked, and the button's icon.
#pragma once

#include "lumuikit/theme/CXTButtonTheme.h"
#include "lumuikit/theme/CXTThemeManagerStyle.h"

#include "lumuikit/controls/CXTPButtonIconHost.h"

#include "lummfc/controls/CButton.h"
#include "lummfc/gdi/CGeometry.h"

#include <memory>

class CXTPImageManagerIcon;

class CXTButton : public CButton, public CXTThemeManagerStyleHost, public CXTPButtonIconHost {
    LUM_DECLARE_DYNAMIC(CXTButton)
public:
    explicit CXTButton(CRuntimeClass* pThemeFactoryClass = nullptr);
    ~CXTButton() override;

    // The theme (null only when none could be made).
    CXTButtonTheme* GetTheme() const;

    // Icons: CXTPButtonIconHost's; the window's own single-icon form is hidden.
    using CXTPButtonIconHost::SetIcon;

    // ---- state ----
    void SetChecked(BOOL bChecked);
    BOOL GetChecked() const { return m_bChecked; }
    BOOL IsHighlighted() const { return m_bHot; }
    // The draw-item state bits the button adds: ODS_HOTLIGHT, ODS_CHECKED.
    UINT GetExtraState() const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnThemeChanged() override;
    void OnIconChanged(BOOL bRedraw) override;

    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void SetHot(bool bHot);

    BOOL m_bChecked = FALSE;
    bool m_bHot = false;
};
