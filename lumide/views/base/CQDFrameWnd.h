// CQDFrameWnd, the MDI child frame of every document view: its window
// style (maximised when it is the first frame or another one is), its
// registration with the view manager while its window lives, the main
// frame's accelerators applied first for a form design view, and the view
// told of the frame's activation and of its going.
#pragma once

#include "lummfc/frame/CMDIFrameWnd.h"

class CQDDocument;
class CQDView;
class CQDViewManager;

class CQDFrameWnd : public CMDIChildWnd {
    LUM_DECLARE_DYNCREATE(CQDFrameWnd)
public:
    // WS_CHILD, WS_VISIBLE, the overlapped frame and the add-to-title bit.
    static constexpr DWORD kFrameStyle = 0x50CF8000;

    CQDFrameWnd() = default;
    ~CQDFrameWnd() override;

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    CDocument* GetActiveDocument() override;
    void ActivateFrame(int nCmdShow = -1) override;

    // The attached view's document becomes the frame's.
    virtual void SetView(CQDView* view);
    virtual CQDView* GetView();

    // The manager this frame registered with, null before creation and
    // after destruction.
    CQDViewManager* GetViewManager() const { return m_manager; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Deregister();
    CQDViewManager* m_manager = nullptr;
    CDocument* m_document = nullptr;
};

// Whether a view is the form design view, found by its class's name so
// that the bases need not know the class.
bool IsFormDesignView(const CObject* view);
