// The demonstration's views: each draws its document's text with CDC in
// the document's font size, weight, colour and alignment. A text view is
// a white page; a note view a yellow card with the note's name and
// category above the text. Both take the Properties command (which opens
// the Properties dialog on their document) and offer a context menu.
#pragma once

#include "lummfc/docview/CView.h"

namespace demo {

class DemoDocument;

class DemoView : public CView {
    LUM_DECLARE_DYNAMIC(DemoView)
public:
    DemoDocument* GetDemoDocument() const;
    void OnDraw(CDC* pDC) override;

protected:
    // The page behind the text, and the rectangle the text goes into.
    virtual void DrawPage(CDC* pDC, CRect& textRect) = 0;
    void OnProperties();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnEraseBkgnd(CDC* pDC);
    LUM_DECLARE_MESSAGE_MAP()
};

class DemoTextView : public DemoView {
    LUM_DECLARE_DYNCREATE(DemoTextView)
protected:
    void DrawPage(CDC* pDC, CRect& textRect) override;
};

class DemoNoteView : public DemoView {
    LUM_DECLARE_DYNCREATE(DemoNoteView)
protected:
    void DrawPage(CDC* pDC, CRect& textRect) override;
};

}  // namespace demo
