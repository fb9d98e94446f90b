// The process's view host (ViewHost.h): the defaults until one is set.
#include "lumide/views/base/ViewHost.h"

namespace lumide::views {

namespace view_host {

ViewHost g_defaults;
ViewHost* g_host = nullptr;

} // namespace view_host

ViewHost& ViewHost::Get()
{
    return view_host::g_host != nullptr ? *view_host::g_host : view_host::g_defaults;
}

void ViewHost::Set(ViewHost* host)
{
    view_host::g_host = host;
}

} // namespace lumide::views
