// The installed application object of CTiApp.
#include "lumdesignkit/ide/CTiApp.h"

#include <atomic>

namespace {

// Null until Set installs an application. The pointer is not owned here; Set's release pairs with
// Get's acquire, so a reader sees the object as it was when installed.
std::atomic<CTiApp*> g_app{nullptr};

} // namespace

int CTiApp::LoadString(int id, CString& text) const
{
    auto it = m_strings.find(id);
    if (it == m_strings.end())
        return 0;
    text = it->second;
    return 1;
}

CTiApp* CTiApp::Get()
{
    return g_app.load(std::memory_order_acquire);
}

CTiApp* CTiApp::Set(CTiApp* app)
{
    return g_app.exchange(app, std::memory_order_acq_rel);
}
