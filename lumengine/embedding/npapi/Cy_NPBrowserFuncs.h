// The browser side of the plug-in interface: the function table a plug-in
// gets in NP_Initialize. The engine is a minimal browser: memory,
// identifiers, object counts and dispatch, a user agent, a few values,
// the window object and later calls posted to the starting thread; the network, stream, status and popup entries do
// nothing and make no request.
#pragma once

#include "lumv8base/io/Cy_Buffer.h"
#include "platform/npapi/NPAPI.h"
#include "platform/window/WinDef.h"

#include <string>

namespace lumrt {

class Cy_NPBrowserFuncs {
public:
    // "lumetra platform lumjavahost".
    static const char* UserAgent();
    static void Fill(NPNetscapeFuncs* funcs);

    // The bytes of a plug-in's source URL, loaded through the platform
    // global of the current script context; false when none loads.
    static bool LoadSource(const std::string& url, Cy_Buffer& out);
    // Replaces how sources load (null restores the platform global's).
    using SourceLoader = bool (*)(const std::string& url, Cy_Buffer& out);
    static void SetSourceLoader(SourceLoader loader);

    // The window of the calling thread that runs the plug-ins' later
    // calls (pluginthreadasynccall posts them there).
    static HWND ThreadAsyncWindow();

    // Drops an object reference: at 0 the class's deallocate, or
    // CyMemFree for a class without one.
    static void ReleaseObjectValue(NPObject* object);
};

}  // namespace lumrt
