// The kit demonstration's views: the framework demonstration's text and
// note views, whose context menu is the command bars' popup bar
// (IDR_KIT_VIEW_POPUP) instead of the window layer's menu.
#pragma once

#include "lummfc/demo/DemoView.h"

namespace kitdemo {

class KitTextView : public demo::DemoTextView {
    LUM_DECLARE_DYNCREATE(KitTextView)
protected:
    void OnContextMenu(CWnd* pWnd, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()
};

class KitNoteView : public demo::DemoNoteView {
    LUM_DECLARE_DYNCREATE(KitNoteView)
protected:
    void OnContextMenu(CWnd* pWnd, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()
};

}  // namespace kitdemo
