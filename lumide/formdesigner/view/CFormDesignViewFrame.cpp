// The form view as the main frame's open road reaches it
// (CFormDesignView.h).
#include "lumide/formdesigner/view/CFormDesignView.h"

void CFormDesignView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDView::InitialiseView(args);
    (void)OpenItem(args.item);
}

void CFormDesignView::ShowAgain(const QDViewOpenArgs& args)
{
    CQDView::ShowAgain(args);
    if (Site().showFormProperties)
        Site().showFormProperties(this);
}
