// The tree-list control's in-place editors and its tip. The three editors
// are hidden children of the control, one per edit kind (0 a read-only box
// that paints itself, 1 an edit box, 2 a drop-down list); when one loses
// the focus it tells the control, which cancels the edit cycle if the
// focus left the control altogether. The tip is a topmost pop-up that
// shows a cell's whole text when it does not fit, fading in and out with
// its layered opacity (or shown and hidden at once without layered
// windows).
#pragma once

#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CStatic.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lumstrings/strings/CString.h"
#include "lummfc/window/CWnd.h"

class CTreeListCtrl;

class CTreeListStaticCtrl : public CStatic {
    LUM_DECLARE_DYNAMIC(CTreeListStaticCtrl)

public:
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnKillFocus(CWnd* next);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    LUM_DECLARE_MESSAGE_MAP()

    CTreeListCtrl* m_pOwner = nullptr;
};

class CTreeListEditCtrl : public CEdit {
    LUM_DECLARE_DYNAMIC(CTreeListEditCtrl)

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnKillFocus(CWnd* next);
    LUM_DECLARE_MESSAGE_MAP()

    CTreeListCtrl* m_pOwner = nullptr;
};

class CTreeListComboCtrl : public CComboBox {
    LUM_DECLARE_DYNAMIC(CTreeListComboCtrl)

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnKillFocus(CWnd* next);
    LUM_DECLARE_MESSAGE_MAP()

    CTreeListCtrl* m_pOwner = nullptr;
};

class CTreeListTipCtrl : public CWnd {
    LUM_DECLARE_DYNAMIC(CTreeListTipCtrl)

public:
    CTreeListTipCtrl();
    ~CTreeListTipCtrl() override;

    using CWnd::Create;
    BOOL Create(CTreeListCtrl* owner);
    // Offers a cell (owner client coordinates): 1 when the tip shows it or
    // already did, 0 when it fits or the rectangle is empty (then hidden).
    BOOL Show(const CRect& cell, const char16_t* text, UINT format);
    void Hide();
    void SetTipFont(CFont* font);

    int GetOpacity() const { return m_nAlpha; }
    bool IsLayered() const { return m_bLayered; }
    const CRect& GetTipRect() const { return m_rcTip; }
    const CString& GetText() const { return m_strText; }

    static constexpr int kStep = 10;
    static constexpr int kFadeIn = 500;
    static constexpr int kFadeOut = 200;

protected:
    void ApplyOpacity();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnTimer(UINT_PTR id);
    int OnMouseActivate(CWnd* desktop, UINT hitTest, UINT message);
    LUM_DECLARE_MESSAGE_MAP()

    CTreeListCtrl* m_pOwner = nullptr;
    bool m_bLayered = false;
    int m_nAlpha = 0;
    CRect m_rcCell;
    CRect m_rcTip;
    CString m_strText;
    CFont m_font;
    UINT m_nFormat = 0;
};
