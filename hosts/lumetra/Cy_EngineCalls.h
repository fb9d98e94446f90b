// The calls the program makes on the engine's platform global, gathered
// behind one interface: the program drives the engine only through it, in
// the order its start step and message loop give. The engine's own is
// Cy_PlatformEngine; a test may record the calls instead.
#pragma once

#include "lumv8base/text/Cy_XString.h"

#include <memory>

namespace lumrt {

class Cy_ParsedCmd;

class Cy_EngineCalls {
public:
    virtual ~Cy_EngineCalls() = default;

    // Allocates and constructs the platform global; false when it could not.
    virtual bool NewPlatformGlobal() = 0;
    virtual int Init(Cy_ParsedCmd* cmd) = 0;
    // The global's application address.
    virtual void SetApplicationUrl(const Cy_XString& url) = 0;
    // Init and then Start of the pre-render manager.
    virtual void StartPreRender() = 0;
    virtual void SetDuplicateExcutionMsg(unsigned int message) = 0;
    virtual int CreatePlatformWindow() = 0;
    virtual int CreateSplashWindow() = 0;
    virtual void SetLoadMessage(const Cy_XString& text) = 0;
    virtual int StartManagers() = 0;
    virtual bool HasBootstrap() = 0;
    virtual int Download(const Cy_XString& bootstrapUrl) = 0;
    virtual Cy_XString GetJADL() = 0;
    virtual int PrepareExecutionEnvironment(const Cy_XString& moduleFolder) = 0;
    virtual int LoadGlobalValueFile() = 0;
    virtual int LoadApplication(const Cy_XString& key, const Cy_XString& url, const Cy_XString& extra,
                                int flag) = 0;
    virtual void OnIdle() = 0;
    virtual int ExistWebBrowserControl() = 0;
    // Handles given back from other threads, reset on this one between
    // messages.
    virtual void DrainReleased() = 0;
    // Releases the platform global (its last reference shuts the engine
    // down); nothing when there is none.
    virtual void ReleasePlatformGlobal() = 0;
};

// The engine's platform global behind the interface.
std::unique_ptr<Cy_EngineCalls> MakePlatformEngine();

}  // namespace lumrt
