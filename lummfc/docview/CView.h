// CView: a window that shows a document inside a frame. It joins its
// document when it is made from a template's create context, draws it
// (OnDraw, with OnPrepareDC setting the device context up), hears of its
// changes (OnUpdate) and of its activation in the frame (OnActivateView),
// and takes commands before its document does.
//
// The project model also keeps views of windows made elsewhere (the
// explicit HWND constructor): such a view only names its window and is no
// framework window of its own.
//
// Printing goes through OnPreparePrinting, OnBeginPrinting, OnPrint (one
// page, after OnPrepareDC) and OnEndPrinting, with the print job's
// CPrintInfo: the view is what the print loop prints (LumPrintable), and
// OnFilePrint (for a view class's ID_FILE_PRINT entry) runs that loop.
#pragma once

#include "lummfc/print/PrintLoop.h"
#include "lummfc/window/CWnd.h"

class CDC;
class CDocument;
class CFrameWnd;

class CView : public CWnd, public LumPrintable {
    LUM_DECLARE_DYNAMIC(CView)
public:
    CView();
    // A view of a window made elsewhere; the object does not own it.
    explicit CView(HWND window);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Draws the document; nothing by default.
    virtual void OnDraw(CDC* pDC);
    // Sets the device context up for OnDraw or OnPrint (mapping, origin).
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // Once, when the frame is first shown: OnUpdate with nothing.
    virtual void OnInitialUpdate();
    // The document changed (sent by UpdateAllViews): repaints by default.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The view became, or stopped being, its frame's active view; the
    // active one takes the focus.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    // ---- printing ----
    // FALSE stops the job before it starts; the base asks the print
    // settings (DoPreparePrinting).
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // One page: OnDraw by default.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // The print settings, unless the job is direct; FALSE when refused.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // File Print: the print loop over this view, pages of an A4 sheet.
    void OnFilePrint();

    // The view's map, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;

    CDocument* m_pDocument = nullptr;

protected:
    void PostNcDestroy() override;
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnPaint();
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    LUM_DECLARE_MESSAGE_MAP()

private:
    // The view names a window it did not make.
    bool m_bForeign = false;
};
