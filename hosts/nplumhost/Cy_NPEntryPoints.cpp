// The plug-in interface: the three exported entry points and the plug-in
// functions the browser calls through the table NP_GetEntryPoints fills.
//
// Nothing throws across this boundary: every function that reaches the
// runtime catches what might escape and answers NPERR_GENERIC_ERROR.
#include "Cy_KestrelixPlugin.h"
#include "Cy_NPBrowser.h"

#include <new>

#define LUM_NP_EXPORT extern "C" __attribute__((visibility("default")))

namespace lumrt {

namespace {

constexpr char kPluginName[] = "lumetraplatform14 Plugin";
constexpr int32_t kWriteReadyBytes = 0x0FFFFFFF;

Cy_KestrelixPlugin* PluginOf(NPP instance)
{
    return static_cast<Cy_KestrelixPlugin*>(instance->pdata);
}

NPError New(NPMIMEType, NPP instance, uint16_t, int16_t argc, char* argn[], char* argv[], NPSavedData*)
{
    if (!instance)
        return NPERR_INVALID_INSTANCE_ERROR;
    try {
        auto* plugin = new (std::nothrow) Cy_KestrelixPlugin(instance);
        if (!plugin)
            return NPERR_OUT_OF_MEMORY_ERROR;
        instance->pdata = plugin;
        plugin->Create();
        plugin->ApplyParameters(argc, argn, argv);
        return NPERR_NO_ERROR;
    } catch (...) {
        return NPERR_GENERIC_ERROR;
    }
}

NPError Destroy(NPP instance, NPSavedData**)
{
    if (!instance)
        return NPERR_INVALID_INSTANCE_ERROR;
    try {
        if (Cy_KestrelixPlugin* plugin = PluginOf(instance)) {
            plugin->Teardown();
            instance->pdata = nullptr;
            delete plugin;
        }
        return NPERR_NO_ERROR;
    } catch (...) {
        return NPERR_GENERIC_ERROR;
    }
}

NPError SetWindow(NPP instance, NPWindow* window)
{
    if (!instance)
        return NPERR_INVALID_INSTANCE_ERROR;
    Cy_KestrelixPlugin* plugin = PluginOf(instance);
    if (!window || !plugin)
        return NPERR_GENERIC_ERROR;
    try {
        return plugin->SetWindow(window);
    } catch (...) {
        return NPERR_GENERIC_ERROR;
    }
}

NPError NewStream(NPP instance, NPMIMEType, NPStream*, NPBool, uint16_t*)
{
    return instance ? NPERR_NO_ERROR : NPERR_INVALID_INSTANCE_ERROR;
}

NPError DestroyStream(NPP instance, NPStream*, NPReason)
{
    return instance ? NPERR_NO_ERROR : NPERR_INVALID_INSTANCE_ERROR;
}

void AsFile(NPP, NPStream*, const char*) {}

int32_t WriteReady(NPP instance, NPStream*)
{
    return instance ? kWriteReadyBytes : NPERR_INVALID_INSTANCE_ERROR;
}

int32_t Write(NPP instance, NPStream*, int32_t, int32_t len, void*)
{
    return instance ? len : NPERR_INVALID_INSTANCE_ERROR;
}

void Print(NPP, void*) {}

int16_t Event(NPP, void*)
{
    return 0;
}

void UrlNotify(NPP, const char*, NPReason, void*) {}

NPError GetValue(NPP instance, NPPVariable variable, void* value)
{
    if (!instance)
        return NPERR_INVALID_INSTANCE_ERROR;
    if (!value)
        return NPERR_GENERIC_ERROR;
    switch (variable) {
    case NPPVpluginNameString:
    case NPPVpluginDescriptionString: *static_cast<const char**>(value) = kPluginName; return NPERR_NO_ERROR;
    case NPPVpluginScriptableNPObject: {
        Cy_KestrelixPlugin* plugin = PluginOf(instance);
        NPObject* object = plugin ? plugin->GetScriptableObject() : nullptr;
        if (!object)
            return NPERR_GENERIC_ERROR;
        *static_cast<NPObject**>(value) = object;
        return NPERR_NO_ERROR;
    }
    default: return NPERR_GENERIC_ERROR;
    }
}

NPError SetValue(NPP instance, NPNVariable, void*)
{
    return instance ? NPERR_NO_ERROR : NPERR_INVALID_INSTANCE_ERROR;
}

}  // namespace

namespace np {

NPError FillPluginFuncs(NPPluginFuncs* funcs)
{
    // The table must reach the end of setvalue in this layout; a shorter
    // one (a 32-bit browser's 60 bytes among them) is refused, and nothing
    // past setvalue is written.
    if (!funcs || funcs->size < kNPPluginFuncsThroughSetValue)
        return NPERR_INVALID_FUNCTABLE_ERROR;
    funcs->version = 16;
    funcs->newp = New;
    funcs->destroy = Destroy;
    funcs->setwindow = SetWindow;
    funcs->newstream = NewStream;
    funcs->destroystream = DestroyStream;
    funcs->asfile = AsFile;
    funcs->writeready = WriteReady;
    funcs->write = Write;
    funcs->print = Print;
    funcs->event = Event;
    funcs->urlnotify = UrlNotify;
    funcs->javaClass = nullptr;
    funcs->getvalue = GetValue;
    funcs->setvalue = SetValue;
    return NPERR_NO_ERROR;
}

}  // namespace np

}  // namespace lumrt

LUM_NP_EXPORT NPError NP_GetEntryPoints(NPPluginFuncs* funcs)
{
    return lumrt::np::FillPluginFuncs(funcs);
}

LUM_NP_EXPORT NPError NP_Initialize(NPNetscapeFuncs* browser)
{
    return lumrt::np::CheckAndKeepBrowserFuncs(browser);
}

LUM_NP_EXPORT NPError NP_Shutdown()
{
    return NPERR_NO_ERROR;
}

// What a browser reads to pick the plug-in for an element, in the form
// "type:extensions:description": the module's MIME type, any extension,
// and its description.
LUM_NP_EXPORT const char* NP_GetMIMEDescription()
{
    return "application/lumetra14-plugin:*:lumetraplatform14 Plugin";
}
