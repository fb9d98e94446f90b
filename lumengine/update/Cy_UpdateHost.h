// What the update code reads of the platform global: the machine's names,
// the folders, the start-up record, and the few services it calls (the
// own-domain test, the synchronous fetch, the cache versions, the trace).
// The platform global fills one for each update; tests fill it by hand,
// so every decision can be checked without a network or a window.
#pragma once

#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <functional>

namespace lumrt {

class Cy_PlatformGlobal;

struct Cy_UpdateHost {
    // The OS version string and the device name the description is
    // matched against (Cy_SystemUtil's answers unless a test sets them).
    Cy_XString osVersion;
    Cy_XString deviceName;
    // The command line as given: -K, -S and the options replayed to the
    // engine setup.
    const Cy_ParsedCmd* command = nullptr;
    // The component folder (-C, or the default), ending with "/".
    Cy_XString componentFolder;
    // The user's documents folder, ending with "/".
    Cy_XString documentsFolder;
    // The user's own temporary folder for downloads and the record file,
    // ending with "/".
    Cy_XString tempFolder;

    // 1 when the URL belongs to the application's own domain.
    std::function<int(const Cy_XString& url)> checkValidDomain;
    // Fetches url synchronously into out; 0 with the body, else -1.
    std::function<int(const Cy_XString& url, Cy_Buffer& out)> loadBuffer;
    // The version the cache database keeps for url (empty when none), and
    // storing one (with an empty content).
    std::function<Cy_XString(const Cy_XString& url)> getCachedVersion;
    std::function<void(const Cy_XString& url, const Cy_XString& version, bool existed)> storeCachedVersion;
    // The platform global's trace at a level.
    std::function<void(const Cy_XString& text, int level)> trace;

    // The machine's names and folders from Cy_SystemUtil.
    void FillFromSystem();
    // The same, and the platform global's component folder, own-domain
    // test and cache versions; the fetch and the trace stay the caller's.
    void FillFromPlatform(Cy_PlatformGlobal& global, const Cy_ParsedCmd* commandLine);
};

}  // namespace lumrt
