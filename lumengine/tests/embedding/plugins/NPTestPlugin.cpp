// The test plug-in: a module of the engine's module folder exporting the
// three entry points. Built twice: as the working plug-in, and (with
// NPTEST_FAIL_INIT) as one whose NP_Initialize fails. Its scriptable
// object has a property "value" (an int), a method "add" (sum of its int
// arguments) and a method "fire" that invokes the window property named
// by its one string argument; windowless, it paints a green field with a
// dark band. What the host did is kept in a probe the tests read through
// NPTest_Probe.
#include "tests/embedding/plugins/NPTestProbe.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinDib.h"
#include "platform/window/WinMessages.h"

#include <cstdio>
#include <cstring>

// The host's calls are recorded in one static probe, which also holds the answers the plug-in
// gives back. NP_Initialize stores the browser's function table there and New stores the instance;
// the script methods need both, so those calls must come first. Resetting the probe clears the two
// pointers as well. GetValue hands out the scriptable object, whose class table leads to the
// property and method functions.
#define NPTEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

NPTestProbe g_probe;

// The browser gives equal names the same identifier, so callers compare identifiers directly. It
// needs the table that NP_Initialize stored.
NPIdentifier Id(const char* name)
{
    return g_probe.browser->getstringidentifier(name);
}

bool HasMethod(NPObject*, NPIdentifier name)
{
    return name == Id("add") || name == Id("fire");
}

bool Invoke(NPObject*, NPIdentifier name, const NPVariant* args, uint32_t count, NPVariant* result)
{
    if (name == Id("add")) {
        int32_t sum = 0;
        // Arguments that are not ints are skipped rather than refused: 2, a string and 3 give 5,
        // and no arguments give 0.
        for (uint32_t k = 0; k < count; ++k)
            if (args[k].type == NPVariantType_Int32)
                sum += args[k].value.intValue;
        result->type = NPVariantType_Int32;
        result->value.intValue = sum;
        return true;
    }
    if (name == Id("fire") && count == 1 && args[0].type == NPVariantType_String) {
        // The string is taken by its length, because an NPString need not end in a null.
        const std::string event(args[0].value.stringValue.UTF8Characters, args[0].value.stringValue.UTF8Length);
        NPObject* window = nullptr;
        g_probe.browser->getvalue(g_probe.instance, NPNVWindowNPObject, &window);
        NPVariant handler {};
        const bool got = g_probe.browser->getproperty(g_probe.instance, window, Id(event.c_str()), &handler);
        bool done = false;
        if (got && handler.type == NPVariantType_Object) {
            // The handler object is invoked under the event's name with no arguments, and its
            // answer becomes the result of "fire".
            done = g_probe.browser->invoke(g_probe.instance, handler.value.objectValue, Id(event.c_str()), nullptr, 0,
                                           result);
            g_probe.browser->releasevariantvalue(&handler);
        }
        // Ours and the one getvalue added.
        for (int k = 0; k < 2; ++k) {
            // The window is wrapped in an object variant because releasevariantvalue takes
            // variants; each pass drops one reference.
            NPVariant self {};
            self.type = NPVariantType_Object;
            self.value.objectValue = window;
            g_probe.browser->releasevariantvalue(&self);
        }
        return done;
    }
    return false;
}

bool HasProperty(NPObject*, NPIdentifier name)
{
    return name == Id("value");
}

bool GetProperty(NPObject*, NPIdentifier name, NPVariant* result)
{
    if (name != Id("value"))
        return false;
    result->type = NPVariantType_Int32;
    // The value lives in the probe, so a test can preset it or read what a script stored; a reset
    // probe holds 7.
    result->value.intValue = g_probe.value;
    return true;
}

bool SetProperty(NPObject*, NPIdentifier name, const NPVariant* value)
{
    if (name != Id("value") || value->type != NPVariantType_Int32)
        return false;
    g_probe.value = value->value.intValue;
    return true;
}

// The entries are positional and must follow the order of NPClass; a null entry is an operation
// this object does not offer.
NPClass g_class = {1, nullptr, nullptr, nullptr, HasMethod, Invoke, nullptr, HasProperty,
                   GetProperty, SetProperty, nullptr, nullptr, nullptr};
// One object serves all instances, so they share "value" too.
NPObject g_object = {&g_class, 1};

NPError New(NPMIMEType, NPP instance, uint16_t, int16_t argc, char* argn[], char* argv[], NPSavedData*)
{
    ++g_probe.news;
    g_probe.instance = instance;
    g_probe.argc = argc;
    // The arguments and the instance are those of the latest New, while the count of calls keeps
    // growing.
    g_probe.args.clear();
    for (int16_t k = 0; k < argc; ++k)
        g_probe.args += std::string(argn[k]) + "=" + argv[k] + ";";
    return NPERR_NO_ERROR;
}

NPError Destroy(NPP, NPSavedData**)
{
    ++g_probe.destroys;
    return NPERR_NO_ERROR;
}

NPError SetWindow(NPP, NPWindow* window)
{
    ++g_probe.setWindows;
    // A null window counts in both totals and leaves lastWindow at the last real one, which is
    // copied because the pointer belongs to the host.
    if (!window)
        ++g_probe.nullWindows;
    else
        g_probe.lastWindow = *window;
    return NPERR_NO_ERROR;
}

NPError NewStream(NPP, NPMIMEType, NPStream*, NPBool, uint16_t* type)
{
    *type = g_probe.streamType;
    return NPERR_NO_ERROR;
}

int32_t WriteReady(NPP, NPStream*)
{
    // Asking for 3 bytes at a time makes the host split its data: 8 bytes arrive as 3, 3 and 2 if
    // it keeps to the limit.
    return g_probe.writeReadyZero ? 0 : 3;
}

int32_t Write(NPP, NPStream*, int32_t, int32_t len, void* buffer)
{
    ++g_probe.writes;
    // The offset is ignored, so the text shows the pieces in the order they arrived.
    g_probe.written.append(static_cast<const char*>(buffer), static_cast<size_t>(len));
    return len;
}

void AsFile(NPP, NPStream*, const char* name)
{
    g_probe.fileName = name ? name : "";
    // The file is read during the call, so a test can check its contents even if the file is gone
    // later. A null name leaves both fields empty.
    g_probe.fileData.clear();
    if (FILE* file = name ? std::fopen(name, "rb") : nullptr) {
        char block[256];
        size_t n = 0;
        // Only the bytes read are appended: a file of 600 bytes comes as 256, 256 and 88.
        while ((n = std::fread(block, 1, sizeof block, file)) > 0)
            g_probe.fileData.append(block, n);
        std::fclose(file);
    }
}

int16_t Event(NPP, void* given)
{
    auto* event = static_cast<NPEvent*>(given);
    if (event->event == WM_WINDOWPOSCHANGED) {
        const auto* position = reinterpret_cast<const WINDOWPOS*>(event->lParam);
        g_probe.paintWidth = position->cx;
        g_probe.paintHeight = position->cy;
        return 1;
    }
    if (event->event != WM_PAINT)
        return 0;
    ++g_probe.paints;
    g_probe.paintDC = reinterpret_cast<void*>(event->wParam);
    // Drawn opaque: a green field with a dark band across its middle.
    DibView view;
    // Without a view of the bitmap nothing is drawn, yet the paint is still counted and reported
    // as handled.
    if (GetDibView(GetSelectedBitmap(static_cast<HDC>(g_probe.paintDC)), &view))
        for (int y = 0; y < view.height; ++y)
            for (int x = 0; x < view.width; ++x) {
                // The middle third by integer division: at height 120 the band covers rows 40 to
                // 79.
                const bool band = y >= view.height / 3 && y < view.height * 2 / 3;
                // In a bottom-up bitmap the top row is stored last: at height 120, row 0 lies at
                // index 119.
                view.pixels[size_t(view.topDown ? y : view.height - 1 - y) * size_t(view.width) + size_t(x)] =
                    band ? 0xFF104020u : 0xFF30C060u;
            }
    return 1;
}

NPError GetValue(NPP, NPPVariable variable, void* value)
{
    if (variable != NPPVpluginScriptableNPObject)
        return NPERR_GENERIC_ERROR;
    *static_cast<NPObject**>(value) = &g_object;
    return NPERR_NO_ERROR;
}

}  // namespace

NPTEST_EXPORT NPTestProbe* NPTest_Probe()
{
    return &g_probe;
}

NPTEST_EXPORT NPError NP_GetEntryPoints(NPPluginFuncs* funcs)
{
    // Only the functions implemented here are filled in; the other entries stay as the host set
    // them.
    funcs->newp = New;
    funcs->destroy = Destroy;
    funcs->setwindow = SetWindow;
    funcs->newstream = NewStream;
    funcs->writeready = WriteReady;
    funcs->write = Write;
    funcs->asfile = AsFile;
    funcs->event = Event;
    funcs->getvalue = GetValue;
    return NPERR_NO_ERROR;
}

NPTEST_EXPORT NPError NP_Initialize(NPNetscapeFuncs* browser)
{
    // Recorded before the result is chosen, so the probe shows the host's table even when
    // initialization fails. The pointer is kept without a copy, so the table must outlive its use.
    g_probe.browser = browser;
    g_probe.browserSize = browser->size;
    g_probe.browserVersion = browser->version;
#ifdef NPTEST_FAIL_INIT
    return NPERR_GENERIC_ERROR;
#else
    return NPERR_NO_ERROR;
#endif
}

NPTEST_EXPORT NPError NP_Shutdown()
{
    return NPERR_NO_ERROR;
}
