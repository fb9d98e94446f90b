// CXTPStatusBarPane: one pane of a CXTPStatusBar, owned by its bar. Its
// setters redraw the pane (or lay the bar out again when its place may
// change), so a caller never has to ask the bar itself.
#pragma once

#include "lummfc/gdi/GdiTypes.h"
#include "lummfc/object/CObject.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

class CWnd;
class CXTPStatusBar;

// Pane styles.
inline constexpr UINT SBPS_NORMAL = 0x0000;
inline constexpr UINT SBPS_NOBORDERS = 0x0100;  // no frame around the pane
inline constexpr UINT SBPS_POPOUT = 0x0200;     // drawn raised
inline constexpr UINT SBPS_DISABLED = 0x04000000;
inline constexpr UINT SBPS_STRETCH = 0x08000000;  // takes a share of what is left

class CXTPStatusBarPane : public CObject {
    LUM_DECLARE_DYNAMIC(CXTPStatusBarPane)
public:
    CXTPStatusBarPane();
    ~CXTPStatusBarPane() override;

    UINT GetID() const { return m_nID; }
    // The pane's index in its bar, -1 once removed.
    int GetIndex() const;
    CXTPStatusBar* GetStatusBar() const { return m_pStatusBar; }

    void SetText(LPCWSTR lpszText);
    CString GetText() const { return m_strText; }
    void SetCaption(LPCWSTR lpszCaption) { m_strCaption = lpszCaption != nullptr ? lpszCaption : u""; }
    CString GetCaption() const { return m_strCaption; }
    void SetTooltip(LPCWSTR lpszTooltip) { m_strTooltip = lpszTooltip != nullptr ? lpszTooltip : u""; }
    CString GetTooltip() const { return m_strTooltip; }
    // 0: the text's width.
    void SetWidth(int nWidth);
    int GetWidth() const { return m_nWidth; }
    void SetStyle(UINT nStyle);
    UINT GetStyle() const { return m_nStyle; }
    void SetEnabled(BOOL bEnabled);
    BOOL IsEnabled() const { return (m_nStyle & SBPS_DISABLED) == 0 ? TRUE : FALSE; }
    void SetVisible(BOOL bVisible);
    BOOL IsVisible() const { return m_bVisible ? TRUE : FALSE; }
    // A window (a child of the bar) kept on the pane's place and shown
    // with the pane; null detaches it. The pane does not own it.
    void SetChild(CWnd* pWnd);
    CWnd* GetChild() const { return m_pChild; }
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_clrText; }

    // Redraws the pane at once.
    void Redraw() const;

private:
    friend class CXTPStatusBar;

    CXTPStatusBar* m_pStatusBar = nullptr;
    UINT m_nID = 0;
    CString m_strText;
    CString m_strCaption;
    CString m_strTooltip;
    int m_nWidth = 0;
    UINT m_nStyle = SBPS_NORMAL;
    bool m_bVisible = true;
    CWnd* m_pChild = nullptr;
    COLORREF m_clrText = RGB(0, 0, 0);
    RECT m_rcPane{};  // its place, set by the bar's layout
};
