// CToolBar: a control bar of command buttons in a row (or a column when
// docked at a side), made from a table of command ids (0 a separator) and
// an image strip with one image a button. A click on an enabled button
// sends its frame WM_COMMAND with the button's id; a button its update
// handler disabled cannot be pressed. The buttons' state comes from the
// frame's routing when the queue empties, as every bar's does.
#pragma once

#include "lummfc/frame/CControlBar.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CImageList.h"

#include <memory>
#include <vector>

// A button's style (low word) and state (high word of the TBBS_ values).
enum : UINT {
    TBSTYLE_BUTTON = 0x0000,
    TBSTYLE_SEP = 0x0001,
    TBSTYLE_CHECK = 0x0002,
    TBSTYLE_GROUP = 0x0004,
    TBSTYLE_CHECKGROUP = TBSTYLE_GROUP | TBSTYLE_CHECK,
    TBSTYLE_DROPDOWN = 0x0008,
    TBSTYLE_AUTOSIZE = 0x0010,
    TBSTYLE_TOOLTIPS = 0x0100,
    TBSTYLE_FLAT = 0x0800,
    TBSTYLE_LIST = 0x1000,
    TBSTYLE_TRANSPARENT = 0x8000,
};
enum : UINT {
    TBSTATE_CHECKED = 0x01,
    TBSTATE_PRESSED = 0x02,
    TBSTATE_ENABLED = 0x04,
    TBSTATE_HIDDEN = 0x08,
    TBSTATE_INDETERMINATE = 0x10,
    TBSTATE_WRAP = 0x20,
};
enum : UINT {
    TBBS_BUTTON = TBSTYLE_BUTTON,
    TBBS_SEPARATOR = TBSTYLE_SEP,
    TBBS_CHECKBOX = TBSTYLE_CHECK,
    TBBS_GROUP = TBSTYLE_GROUP,
    TBBS_CHECKGROUP = TBSTYLE_CHECKGROUP,
    TBBS_DROPDOWN = TBSTYLE_DROPDOWN,
    TBBS_CHECKED = TBSTATE_CHECKED << 16,
    TBBS_PRESSED = TBSTATE_PRESSED << 16,
    // Stored inverted: a button is enabled unless this bit is set.
    TBBS_DISABLED = TBSTATE_ENABLED << 16,
    TBBS_HIDDEN = TBSTATE_HIDDEN << 16,
    TBBS_INDETERMINATE = TBSTATE_INDETERMINATE << 16,
};

// The resource type of a toolbar's id table.
#define RT_TOOLBAR MAKEINTRESOURCEW(241)

class CToolBar : public CControlBar {
    LUM_DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    using CControlBar::Create;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    using CControlBar::CreateEx;

    // The buttons: each id a button taking the next image, 0 a separator;
    // a null table makes count empty buttons for SetButtonInfo.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    // The id table registered as RT_TOOLBAR under nIDResource (a resource of
    // UINT rows) and the image strip of the bitmap with the same id.
    BOOL LoadToolBar(UINT nIDResource);
    // The image strip: one image of the image size a button, left to
    // right; its light grey (0x00C0C0C0) pixels are transparent.
    BOOL SetBitmap(HBITMAP hbmImageWell);
    HBITMAP GetBitmap() const { return m_hbmImageWell; }
    // The button images as the bar draws them.
    CImageList* GetImageList() { return &m_images; }
    // The button's and the image's size (23 x 22 and 16 x 15 by default).
    void SetSizes(SIZE sizeButton, SIZE sizeImage);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    // TBBS_ style and state bits.
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL SetButtonText(int nIndex, LPCWSTR lpszText);
    CString GetButtonText(int nIndex) const;
    // The button under a client point, or -1.
    int HitTest(CPoint point) const;

    // A button's tip: its id, its rectangle, and the text asked of the
    // frame (TTN_NEEDTEXT, the command string's part after "\n").
    INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW* pTI) const override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // The control style (TBSTYLE_FLAT, ...).
    DWORD m_dwCtrlStyle = TBSTYLE_FLAT;

protected:
    struct Button {
        UINT id = 0;
        UINT style = TBBS_BUTTON;
        int image = -1;
        CString text;
    };
    // Pixels between buttons and around the row.
    static constexpr int kSeparatorWidth = 8;
    static constexpr int kBorder = 2;

    void Relayout();
    // Where the command goes: the bar's owner, else its frame.
    CWnd* CommandTarget() const;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCancelMode();
    void OnPaint();

    LUM_DECLARE_MESSAGE_MAP()

    std::vector<Button> m_buttons;
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};
    HBITMAP m_hbmImageWell = nullptr;
    CImageList m_images;
    // The strip LoadToolBar decoded.
    std::unique_ptr<CBitmap> m_ownStrip;
    // The button pressed by the mouse, or -1.
    int m_iButtonCapture = -1;
};
