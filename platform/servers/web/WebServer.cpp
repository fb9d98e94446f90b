// The library's entry, the class's factory and the script deadline.
#include "WebServer.h"

#include "BrowserControl_p.h"

#include "platform/com/ClassRegistry.h"
#include "platform/window/WindowBackend.h"

#include <atomic>
#include <cstring>

namespace plat::web {

namespace {

constexpr uint32_t kDefaultDeadlineMs = 5000;
std::atomic<uint32_t> g_deadline {kDefaultDeadlineMs};

}  // namespace

// Only the GTK back end shows what WebKit draws; asking it for the screen
// starts GTK on this thread when nothing has yet.
bool OnDisplay()
{
    plat::WindowBackend& backend = plat::CurrentWindowBackend();
    if (std::strcmp(backend.Name(), "gtk") != 0)
        return false;
    (void)backend.ScreenRect();
    return BrowserView::Available();
}

void SetScriptDeadline(uint32_t ms)
{
    g_deadline = ms ? ms : kDefaultDeadlineMs;
}

uint32_t ScriptDeadline()
{
    return g_deadline.load();
}

HRESULT CreateBrowser(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!OnDisplay())
        return REGDB_E_CLASSNOTREG;
    auto* control = new BrowserControl();
    const HRESULT hr = control->QueryInterface(iid, object);
    control->Release();
    return hr;
}

}  // namespace plat::web

extern "C" HRESULT LumWebServerRegister()
{
    if (!plat::web::OnDisplay())
        return REGDB_E_CLASSNOTREG;
    const HRESULT typed = plat::web::RegisterBrowserTypeLib();
    if (FAILED(typed))
        return typed;
    return CoRegisterInprocClass(CLSID_WebBrowser, plat::web::kBrowserProgId, plat::web::CreateBrowser,
                                 plat::web::kBrowserTypeLib);
}
