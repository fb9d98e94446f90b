// The demonstration's script view: a script (*.js) shown in the code
// editor, styled as the IDE styles its script views (colours, margins,
// keywords), with a member list offered after "." and a breakpoint
// toggled by a click in the marker margin, as the IDE's views answer the
// editor's notifications and owner messages.
#pragma once

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/docview/CView.h"
#include "lummfc/gdi/GdiTypes.h"

namespace demo {

// The script styling's back colour; the caret and the indentation guides
// take its inverse.
inline constexpr COLORREF kScriptBack = RGB(255, 255, 240);

// The IDE's script styling, step by step as its applier sends it.
void ApplyScriptStyling(CLumcodeedit& edit);

class DemoScriptView : public CView {
    LUM_DECLARE_DYNCREATE(DemoScriptView)
public:
    CLumcodeedit& Editor() { return m_edit; }
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    // The first line's rectangle on the screen (the caret left where it was),
    // from which a driver finds any line's: lines are of one height.
    CRect FirstLineOnScreen();

    // The members offered after "." (entries and tips, as an owner hands them).
    static constexpr const char16_t* kMembers = u"set?1 setX?2 get?1";
    static constexpr const char16_t* kMemberTips = u"set(value);setX(value);get()";

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Another view or a command changed the document's text: the editor
    // shows it (a whole-text write, so nothing of it undoes).
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnToggleBreakpoint(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

    CLumcodeedit m_edit;
    // Set while the editor's own change is written into the document, so
    // the update it causes does not write it back.
    bool m_writingBack = false;
};

}  // namespace demo
