// One running browser plug-in: the library it came from, the records the
// plug-in sees (instance, window, stream, the two function tables), its
// embed arguments, its scriptable object, and for windowless plug-ins the
// memory DC and 32-bit top-down DIB section it draws into.
//
// Libraries are found only among the plug-ins registered under
// HKEY_LOCAL_MACHINE "Software\MozillaPlugins\<name>" whose "Path" is the
// plain name of a module of the engine's module folder; any other path
// counts as not installed. A library stays loaded once loaded. Runs on
// the window's thread.
#pragma once

#include "lumengine/window/Cy_ScriptFunction.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/module/Module.h"
#include "platform/npapi/NPAPI.h"
#include "platform/window/WinDib.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <string>

namespace lumrt {

class Cy_NPComponent;

// What an embed argument holds.
enum : int32_t {
    kNPArgText = 5,
    kNPArgEvent = 6,
};

class Cy_NPPluginInstance {
public:
    explicit Cy_NPPluginInstance(Cy_NPComponent* owner);
    ~Cy_NPPluginInstance();
    Cy_NPPluginInstance(const Cy_NPPluginInstance&) = delete;
    Cy_NPPluginInstance& operator=(const Cy_NPPluginInstance&) = delete;

    // The module name registered for mime (any entry of a "|" list,
    // compared without case); false when none is.
    static bool FindPluginLibrary(const char16_t* mime, std::string& module);

    // 0 started (or started as far as the plug-in let it), -1 failed.
    int Start(const char16_t* mime, HWND hostWindow, bool windowed);
    void Stop();
    void SetWindow(const RECT& bounds);
    // Paints a windowless plug-in into the drawing surface; its pixels
    // (top-down BGRA) or null.
    void* Paint(int& width, int& height);
    // The plug-in's invalid rectangle, in its own coordinates.
    void Invalidate(const NPRect& area);
    bool PluginEvent(uint32_t message, uintptr_t wParam, intptr_t lParam);

    static Cy_NPPluginInstance* FromNPP(NPP npp);
    static int32_t LiveCount();
    // Whether the instance is started and not yet stopped.
    static bool IsRunning(const Cy_NPPluginInstance* instance);

    Cy_NPComponent* owner;
    plat::ModuleHandle module = nullptr;
    NPP instancePointer;
    NPP_t instance {};
    NPWindow window {};
    HWND hostWindow = nullptr;
    HWND asyncWindow = nullptr;  // where the plug-in's later calls go
    NPNetscapeFuncs browserFuncs {};
    NPPluginFuncs pluginFuncs {};
    NP_ShutdownFunc shutdown = nullptr;
    NPObject* scriptable = nullptr;
    std::string mimeType;
    NPStream stream {};
    Cy_XString tempFile;
    int32_t argCount = 0;
    char** argNames = nullptr;
    char** argValues = nullptr;
    int32_t* argKinds = nullptr;
    HDC memoryDC = nullptr;
    HBITMAP surface = nullptr;
    HGDIOBJ previous = nullptr;
    void* pixels = nullptr;
    int32_t left = 0, top = 0, right = 0, bottom = 0;

private:
    int BuildArguments();
    void FreeArguments();
    void DeliverSource();
    void WriteStreamFile(const std::string& url, const char* data, size_t length);
    void FreeSurface();
    void DropStreamFile();

    bool m_windowed = false;
    bool m_entered = false;   // the entry points were obtained: Stop has work
    bool m_counted = false;   // counted among the live instances
    bool m_created = false;   // NPP_New succeeded
};

}  // namespace lumrt
