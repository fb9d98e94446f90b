// The views' context menu.
#include "lumuikit/demo/KitDemoViews.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPMDIFrameWnd.h"
#include "lumuikit/demo/KitDemoIds.h"

namespace kitdemo {

LUM_IMPLEMENT_DYNCREATE(KitTextView, demo::DemoTextView)
LUM_IMPLEMENT_DYNCREATE(KitNoteView, demo::DemoNoteView)

LUM_BEGIN_MESSAGE_MAP(KitTextView, demo::DemoTextView)
    LUM_ON_WM_CONTEXTMENU()
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(KitNoteView, demo::DemoNoteView)
    LUM_ON_WM_CONTEXTMENU()
LUM_END_MESSAGE_MAP()

namespace {

// The main frame's context menu at the screen point; the pick goes to the
// frame, which routes it to the active view and its document.
void TrackViewMenu(CView* view, CPoint point)
{
    auto* main = dynamic_cast<CXTPMDIFrameWnd*>(view->GetTopLevelFrame());
    CXTPCommandBars* bars = main != nullptr ? main->GetCommandBars() : nullptr;
    if (bars == nullptr)
        return;
    bars->TrackContextMenu(IDR_KIT_VIEW_POPUP, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, main);
}

}  // namespace

void KitTextView::OnContextMenu(CWnd*, CPoint point)
{
    TrackViewMenu(this, point);
}

void KitNoteView::OnContextMenu(CWnd*, CPoint point)
{
    TrackViewMenu(this, point);
}

}  // namespace kitdemo
