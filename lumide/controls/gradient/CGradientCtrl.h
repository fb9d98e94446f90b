// CGradientCtrl: the gradient editor, a child window that shows a gradient
// as a colour bar with peg markers beside it and lets the user select,
// drag, add, edit and delete pegs with the mouse and the keys. Every change
// goes to the parent as WM_NOTIFY (the control id as wParam, a record as
// lParam). The control never adds a peg or changes a colour by itself:
// the parent hears "create" (5) and "edit" (6) and decides. Its renderer,
// CGradientCtrlImpl, knows where things are and draws them.
//
// Codes: 1 the selection changed (a press, after a deletion); 2 each step
// of a drag; 3 a peg let go or moved by a key; 4 a peg deleted; 5 create
// a peg here; 6 edit this peg; 7 after every 2, 3 and 4: something changed.
// Code 5 carries a PegCreateNMHDR, the others a PegNMHDR.
//
// The window class "MFCGradientCtrl" is registered by the first control
// made, so dialog templates can name it and subclass it into a member.
#pragma once

#include "lumide/controls/gradient/CGradient.h"
#include "lumstrings/strings/CString.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinControls.h"

#include <memory>

class CGradientCtrlImpl;

struct PegNMHDR {
    NMHDR nmhdr;
    CPeg peg;
    int index;
};

struct PegCreateNMHDR {
    NMHDR nmhdr;
    float position;
    COLORREF colour;
};

class CGradientCtrl : public CWnd {
    LUM_DECLARE_DYNAMIC(CGradientCtrl)

public:
    enum : UINT {
        kSelChange = 1,
        kPegMove = 2,
        kPegMoved = 3,
        kPegRemoved = 4,
        kCreatePeg = 5,
        kEditPeg = 6,
        kChanged = 7,
    };
    static constexpr const char16_t* kClassName = u"MFCGradientCtrl";
    static const char16_t* const kDefaultTipFormat;

    CGradientCtrl();
    ~CGradientCtrl() override;
    CGradientCtrl(const CGradientCtrl&) = delete;
    CGradientCtrl& operator=(const CGradientCtrl&) = delete;

    using CWnd::Create;
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);

    CGradient& Gradient() { return m_gradient; }
    const CGradient& Gradient() const { return m_gradient; }
    int Selection() const { return m_selection; }
    int SetSelection(int index);
    CPeg SelectedPeg() const;
    void DeleteSelectedPeg(BOOL redraw);
    int MoveSelectedPeg(float position, BOOL redraw);
    COLORREF RecolourSelectedPeg(COLORREF colour, BOOL redraw);
    void ShowSide(int side, int show);
    int IsSideShown(int side) const;
    void EnableTips(BOOL enable);
    BOOL TipsEnabled() const { return m_tipsEnabled; }
    CString TipFormat() const { return m_tipFormat; }
    void SetTipFormat(const CString& format) { m_tipFormat = format; }
    int Orientation() const { return m_orientation; }
    int AcrossWidthSetting() const { return m_acrossWidth; }
    CGradientCtrlImpl& Renderer() { return *m_impl; }

protected:
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    UINT OnGetDlgCode();
    void OnKillFocus(CWnd* pNewWnd);
    LUM_DECLARE_MESSAGE_MAP()

private:
    static void RegisterWindowClass();
    // The press hit test; true when a peg or square was hit.
    bool HitTest(CPoint point);
    // The first peg, in index order, whose marker on a shown side holds
    // the point; kNoPeg for none.
    int PegMarkerAt(CPoint point) const;
    // Whether a shown start (-3) or end (-2) square holds the point, as
    // the last one of the hit order answers; kNoPeg for neither.
    int SquareAt(CPoint point) const;
    void DrawMark(int index);
    bool PegSelected() const { return m_selection >= 0 && m_selection < m_gradient.PegCount(); }
    void Notify(UINT code, const CPeg& peg, int index);
    void NotifyCreate(float position, COLORREF colour);
    // The notification, then 7 with the same record.
    void NotifyChange(UINT code, const CPeg& peg, int index);
    void KeyMove(float position);
    void DragTo(CPoint point);

    CGradient m_gradient;
    int m_acrossWidth = -1;
    int m_selection = CGradient::kNoPeg;
    CPoint m_dragOrigin;
    BOOL m_tipsEnabled = TRUE;
    CString m_tipFormat;
    int m_orientation = 2;
    std::unique_ptr<CGradientCtrlImpl> m_impl;
};
