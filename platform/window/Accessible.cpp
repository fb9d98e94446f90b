// The accessibility seam (see Accessible.h): the registered client side of
// the serving library's exchange, the window's answer turned into an
// element, and events handed to the back end.
#include "platform/window/Accessible.h"

#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <atomic>

namespace {

// Set while the serving library is loaded; read by any thread.
std::atomic<plat::AccessibleClient*> g_client{nullptr};

}  // namespace

void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild)
{
    // Only a live window's objects can be asked for afterwards.
    if (!IsWindow(hwnd))
        return;
    plat::CurrentWindowBackend().NotifyAccessibleEvent(event, hwnd, idObject, idChild);
}

namespace plat {

void SetAccessibleClient(AccessibleClient* client)
{
    g_client.store(client);
}

std::unique_ptr<AccessibleElement> AccessibleElementOfWindow(HWND hwnd, LONG idObject)
{
    AccessibleClient* client = g_client.load();
    if (!client || !IsWindow(hwnd) || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId())
        return nullptr;
    const LRESULT answer = SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(idObject));
    if (answer == 0)
        return nullptr;
    return client->ElementFromLresult(answer, 0);
}

}  // namespace plat
