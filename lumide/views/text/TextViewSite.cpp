// A view's text-view site, through its view host (TextViewSite.h).
#include "lumide/views/text/TextViewSite.h"

#include "lumide/core/NoSite.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/base/CQDView.h"
#include "lumide/views/script/ScriptEditorHost.h"

namespace lumide::views {

ScriptEditorHost& TextViewSite::PanelHost()
{
    static ScriptEditorHost host;
    return host;
}

TextViewSite& TextViewSiteOf(const CQDView* view)
{
    TextViewSite* site = view != nullptr ? view->GetViewHost().TextViews() : nullptr;
    return site != nullptr ? *site : NoSite<TextViewSite>();
}

}  // namespace lumide::views
