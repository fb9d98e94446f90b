// The started application of a browser host: a back pointer to its host
// and the counted reference to the engine's platform global. It holds the
// thread's COM initialisation for as long as the application runs.
#pragma once

namespace lumrt {

class Cy_KestrelixPluginBase;
class Cy_PlatformGlobal;

class Cy_HostRuntime {
public:
    // Initialises COM for the thread.
    explicit Cy_HostRuntime(Cy_KestrelixPluginBase* host);
    // Releases the platform global, then uninitialises COM and lets go of
    // unused libraries.
    ~Cy_HostRuntime();
    Cy_HostRuntime(const Cy_HostRuntime&) = delete;
    Cy_HostRuntime& operator=(const Cy_HostRuntime&) = delete;

    // Takes one reference to global (null drops the one held).
    void SetPlatformGlobal(Cy_PlatformGlobal* global);
    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }
    Cy_KestrelixPluginBase* GetHost() const { return m_host; }

private:
    Cy_KestrelixPluginBase* m_host;
    Cy_PlatformGlobal* m_global = nullptr;
};

}  // namespace lumrt
