// The access host the device objects of the natives check their paths
// through: the application's folder aliases and its trust rules. A check
// asked on the device-API thread runs on the application's window thread,
// where a confirmation may be shown, while the asking thread waits.
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"

#include "lumengine/device/Cy_DeviceAPIResult.h"
#include "lumengine/device/Cy_DeviceAccess.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/window/Cy_Window.h"

#include <map>
#include <memory>
#include <mutex>

namespace lumrt {
namespace {

class PlatformAccessHost : public Cy_DeviceAccessHost {
public:
    explicit PlatformAccessHost(Cy_PlatformGlobal* global) : m_global(global) {}

    int ConvertRealPath(const Cy_XString& path, Cy_XString& out) override
    {
        return Cy_SystemUtil::ConvertRealPath(path, m_global->m_componentPath, out);
    }

    int CheckFileAccess(const Cy_XString& resolvedPath) override
    {
        int result = -1;
        Cy_Window* window = m_global->GetPlatformWindow();
        if (!window)
            return m_global->CheckFileAccess(resolvedPath);
        // A window that cannot take the check refuses the access.
        CyRunOnWindowThread(window, [&] { result = m_global->CheckFileAccess(resolvedPath); });
        return result;
    }

private:
    Cy_PlatformGlobal* m_global;
};

}  // namespace

Cy_DeviceAccessHost* CyDeviceAccessHost(Cy_PlatformGlobal* global)
{
    if (!global)
        return nullptr;
    // One host per application, kept for the process: device objects may
    // outlive the native call that made them.
    static std::mutex lock;
    static std::map<Cy_PlatformGlobal*, std::unique_ptr<PlatformAccessHost>> hosts;
    std::lock_guard<std::mutex> guard(lock);
    std::unique_ptr<PlatformAccessHost>& host = hosts[global];
    if (!host)
        host = std::make_unique<PlatformAccessHost>(global);
    return host.get();
}

}  // namespace lumrt
