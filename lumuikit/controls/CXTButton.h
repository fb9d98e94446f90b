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

#include "lummfc/controls/CButton.h"
#include "lummfc/gdi/CGeometry.h"

#include <memory>

class CXTPImageManagerIcon;

class CXTButton : public CButton, public CXTThemeManagerStyleHost {
    LUM_DECLARE_DYNAMIC(CXTButton)
public:
    explicit CXTButton(CRuntimeClass* pThemeFactoryClass = nullptr);
    ~CXTButton() override;

    // The theme (null only when none could be made).
    CXTButtonTheme* GetTheme() const;

    // ---- icons (copies are kept; the caller keeps its handles) ----
    BOOL SetIcon(CSize size, HICON hIcon, HICON hIconHot = nullptr, BOOL bRedraw = TRUE);
    BOOL SetIcon(CSize size, UINT nID, UINT nHotID = 0, BOOL bRedraw = TRUE);
    BOOL SetIcon(CSize size, LPCWSTR lpszID, LPCWSTR lpszHotID = nullptr, BOOL bRedraw = TRUE);
    BOOL SetIcon(CSize size, const CXTPImageManagerIcon* pIcon, const CXTPImageManagerIcon* pIconHot = nullptr,
                 BOOL bRedraw = TRUE);
    BOOL SetDisabledIcon(HICON hIcon);
    CXTPImageManagerIcon* GetButtonIcon() const { return m_pIcon.get(); }
    CSize GetIconSize() const { return m_sizeIcon; }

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

    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void SetHot(bool bHot);
    BOOL TakeIcon(std::unique_ptr<CXTPImageManagerIcon> icon, CSize size, BOOL bRedraw);

    std::unique_ptr<CXTPImageManagerIcon> m_pIcon;
    CSize m_sizeIcon;
    BOOL m_bChecked = FALSE;
    bool m_bHot = false;
};
