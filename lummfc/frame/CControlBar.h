// CControlBar: a bar docked at one side of its frame (a toolbar, a dialog
// bar, a pane). The frame's layout (RecalcLayout) asks each visible bar
// in turn for its size (CalcFixedLayout) and gives it a strip of that
// depth along its side; a hidden bar takes nothing, so hiding one gives
// its strip back to the view or MDI client. When the queue empties the
// bar brings its items up to date (OnUpdateCmdUI) through its frame's
// command routing.
#pragma once

#include "lummfc/frame/FrameIds.h"
#include "lummfc/window/CWnd.h"

class CFrameWnd;

// A bar's style: the side it docks at and the edges it draws (constants,
// not an enumeration, so that they combine with the window styles).
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;
inline constexpr DWORD CBRS_BORDER_3D = 0x0080;
inline constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr DWORD CBRS_SIZE_FIXED = 0x0002;
inline constexpr DWORD CBRS_FLOATING = 0x0001;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
inline constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
inline constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr DWORD CBRS_ALL = 0x0040FFFF;

class CControlBar : public CWnd {
    LUM_DECLARE_DYNAMIC(CControlBar)
public:
    ~CControlBar() override;

    // The bar's size docked: the depth across its side (cy docked at the
    // top or bottom, cx at the left or right); bStretch asks for the whole
    // length of the side.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Brings the bar's items up to date through pTarget's routing.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle);
    BOOL IsHorizontal() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }
    // The frame the bar is docked in.
    CFrameWnd* GetDockingFrame() const;
    BOOL IsVisible() const { return IsWindowVisible(); }

    // The bar's own CBRS_ style (the window's style is separate).
    DWORD m_dwStyle = 0;
    // The depth CalcFixedLayout answers by default.
    CSize m_sizeDefault{0, 0};

protected:
    CControlBar();
    // The bar's window, a child of the frame with id nID.
    BOOL CreateBar(DWORD dwStyle, CWnd* pParentWnd, UINT nID, const RECT& rect);
    void PostNcDestroy() override;

    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    LUM_DECLARE_MESSAGE_MAP()
};
