// The answers of the design model's file views (lumdesignmodel/project/
// TiFileViews.h) by the window messages CTiFileItem.h lists, sent to each
// view synchronously; installed as the library loads.
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/TiFileViews.h"

#include "lummfc/docview/CView.h"
#include "platform/window/WinUser.h"

namespace {

class TiViewMessages : public TiFileViews {
public:
    bool IsViewShown(CView* view) override { return view->GetSafeHwnd() != nullptr; }
    bool ViewIsModified(CView* view) override { return Send(view, kTiMsgIsModified) != 0; }
    void ViewLabelChanged(CView* view) override { Send(view, kTiMsgLabelChanged); }

private:
    static LRESULT Send(CView* view, unsigned message)
    {
        HWND window = view->GetSafeHwnd();
        return window && IsWindow(window) ? SendMessageW(window, message, 0, 0) : 0;
    }
};

TiViewMessages g_viewMessages;
[[maybe_unused]] const bool g_viewMessagesInstalled = (TiSetFileViews(&g_viewMessages), true);

} // namespace
