// The platform global's update entries: the engine update and the
// bootstrap's update step, over the settings the global holds.
#include "lumengine/comm/Cy_ResourceItem.h"
#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/update/Cy_UpdateEngine.h"
#include "lumengine/update/Cy_UpdateItemContext.h"
#include "platform/window/WinUser.h"

#include <jansson.h>

namespace lumrt {

namespace {

// The start-up record as the global holds it, for the setup's parameters.
void CommandOf(const Cy_PlatformGlobal& g, Cy_ParsedCmd& c)
{
    c.m_key = g.m_key;
    c.m_bootstrapUrl = g.m_bootstrapUrl;
    c.m_onlyOne = g.m_onlyOne ? 1 : -1;
    c.m_debuggerEnabled = g.m_debuggerWanted;
    c.m_debuggerPort = g.m_debuggerPort;
    c.m_componentPath = g.m_componentPath;
    c.m_componentJSPath = g.m_componentJSPath;
    c.m_frameworkJSPath = g.m_frameworkJSPath;
    c.m_quickViewMode = g.m_quickViewMode;
    c.m_quickViewFormUrl = g.m_quickViewFormUrl;
    c.m_globalValueFile = g.m_globalValueFile;
    c.m_commThreadCount = g.m_commThreadCount;
    c.m_commThreadWaitTime = g.m_commThreadWaitTime;
    c.m_ct = g.m_connectionSetting;
    c.m_ideWindow = g.m_ideWindow;
    c.m_mobileMode = g.m_mobileMode;
    c.m_currentScreenId = g.m_currentScreenId;
    c.m_so = g.m_startupOption;
    c.m_splashImage = g.m_splashImage;
}

// The engine update over a filled host: 0, after the quit was posted,
// when the setup was started.
int RunEngineUpdate(const Cy_XString& version, const Cy_XString& url, const Cy_XString& setupKey,
                    const Cy_UpdateHost& host)
{
    Cy_UpdateEngine engine;
    if (engine.Update(version, url, setupKey, host) != 0)
        return -1;
    PostQuitMessage(0);
    return 0;
}

}  // namespace

int Cy_PlatformGlobal::UpdateEngine(const Cy_XString& version, const Cy_XString& url, const Cy_XString& setupKey)
{
    if (setupKey.IsEmpty() || url.IsEmpty() || version.IsEmpty())
        return -1;
    Cy_ParsedCmd command;
    CommandOf(*this, command);
    Cy_UpdateHost host;
    host.FillFromPlatform(*this, &command);
    host.trace = [this](const Cy_XString& text, int level) { TraceLevel(text, level); };
    host.loadBuffer = [this](const Cy_XString& address, Cy_Buffer& out) {
        Cy_ObjectPtrT<Cy_BufferedObject> loaded;
        if (LoadBufferData(address, 0, 0, Cy_XString(), loaded) != 0 || !loaded)
            return -1;
        out = loaded->m_buffer;
        return 0;
    };
    return RunEngineUpdate(version, url, setupKey, host);
}

int Cy_PlatformGlobal::RunStartupUpdate(json_t* resource, const Cy_XString& bootstrapUrl, const Cy_XString& baseUrl,
                                        const Cy_XString& engineVersion, const Cy_XString& engineUrl,
                                        const Cy_XString& engineSetupKey, Cy_BootstrapLoads* loads)
{
    if (!json_is_object(resource))
        return 0;
    Cy_ObjectPtrT<Cy_UpdateItemContext> context(new Cy_UpdateItemContext);
    if (!context)
        return 0;
    (void)context->LoadResourceNode(bootstrapUrl, resource, baseUrl);
    Cy_ParsedCmd command;
    CommandOf(*this, command);
    Cy_UpdateHost host;
    host.FillFromPlatform(*this, &command);
    host.trace = [this](const Cy_XString& text, int level) { TraceLevel(text, level); };
    if (loads)
        host.loadBuffer = [loads](const Cy_XString& url, Cy_Buffer& out) { return loads->LoadBuffer(url, out); };
    Cy_XString version, url, key;
    (void)context->GetEngineInfo(version, url, key, host.osVersion, host.deviceName);
    if (version.IsEmpty() && url.IsEmpty() && key.IsEmpty()) {
        version = engineVersion;
        url = engineUrl;
        key = engineSetupKey;
    }
    // A started setup replaces this run: the start-up ends here.
    if (!version.IsEmpty() && !url.IsEmpty() && !key.IsEmpty() && RunEngineUpdate(version, url, key, host) == 0)
        return -3;
    (void)context->RunComponentUpdate(host);
    return 0;
}

}  // namespace lumrt
