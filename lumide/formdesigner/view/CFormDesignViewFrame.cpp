// The form view as the main frame's open road reaches it
// (CFormDesignView.h).
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lummfc/frame/CFrameWnd.h"

void CFormDesignView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDView::InitialiseView(args);
    // A form that cannot be opened (its conversion refused, refused by the
    // project's checks, not built by the engine) said why in the output
    // pane; its window goes rather than stay an empty surface.
    if (!OpenItem(args.item)) {
        if (CFrameWnd* frame = GetParentFrame())
            frame->PostMessage(WM_CLOSE);
    }
}

void CFormDesignView::ShowAgain(const QDViewOpenArgs& args)
{
    CQDView::ShowAgain(args);
    m_panesSite.ShowFormProperties(this);
}
