// The launcher plug-in's library: the exports a browser calls
// (NP_GetEntryPoints, NP_Initialize, NP_Shutdown, NP_GetMIMEDescription), the plug-in entries
// they hand out, the browser's table and the scriptable object's class.
//
// The function tables are checked against the layout here, where every
// entry is pointer-sized: the plug-in's table must reach through setvalue
// (the last entry filled), the browser's through poppopupsenabledstate
// (the last one a browser of this version gives).
#include "Cy_NPBrowser_p.h"
#include "Cy_QJLauncherPlugin.h"

#include <cstddef>
#include <cstring>
#include <new>

#define LUM_EXPORT extern "C" __attribute__((visibility("default")))

namespace cy_np {

Browser g_browser;

NPIdentifier Identifier(const std::string& name)
{
    return g_browser.getstringidentifier ? g_browser.getstringidentifier(name.c_str()) : nullptr;
}

void Release(NPVariant& value)
{
    if (g_browser.releasevariantvalue &&
        (value.type == NPVariantType_String || value.type == NPVariantType_Object))
        g_browser.releasevariantvalue(&value);
    value.type = NPVariantType_Void;
}

void SetString(const std::string& text, NPVariant* result)
{
    result->type = NPVariantType_Void;
    if (!g_browser.memalloc || text.size() >= UINT32_MAX)
        return;
    auto* memory = static_cast<char*>(g_browser.memalloc(uint32_t(text.size() + 1)));
    if (!memory)
        return;
    std::memcpy(memory, text.data(), text.size());
    memory[text.size()] = '\0';
    result->type = NPVariantType_String;
    result->value.stringValue = {memory, uint32_t(text.size())};
}

bool StringOf(const NPVariant& value, std::string& out)
{
    if (value.type != NPVariantType_String)
        return false;
    const NPString& text = value.value.stringValue;
    out.assign(text.UTF8Characters ? text.UTF8Characters : "", text.UTF8Characters ? text.UTF8Length : 0);
    return true;
}

}  // namespace cy_np

namespace {

constexpr char kDescription[] = "lumetralauncher14 Plugin";

// The scriptable object remembers its instance; the plug-in object behind
// it is the instance's.
struct ScriptObject : NPObject {
    NPP instance;
};

Cy_QJLauncherPlugin* PluginOf(NPObject* object)
{
    const NPP instance = static_cast<ScriptObject*>(object)->instance;
    return instance ? static_cast<Cy_QJLauncherPlugin*>(instance->pdata) : nullptr;
}

NPObject* Allocate(void* npp, NPClass* /*aClass*/)
{
    auto* object = new (std::nothrow) ScriptObject();
    if (object)
        object->instance = static_cast<NPP>(npp);
    return object;
}

void Deallocate(NPObject* object)
{
    delete static_cast<ScriptObject*>(object);
}

void Invalidate(NPObject* /*object*/) {}

bool HasMethod(NPObject* object, NPIdentifier name)
{
    const Cy_QJLauncherPlugin* plugin = PluginOf(object);
    return plugin && plugin->MethodOf(name) >= 0;
}

bool InvokeMethod(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t count, NPVariant* result)
{
    Cy_QJLauncherPlugin* plugin = PluginOf(object);
    if (result)
        result->type = NPVariantType_Void;
    if (!plugin)
        return true;
    const int method = plugin->MethodOf(name);
    return method < 0 || plugin->Invoke(method, args, count, result);
}

bool InvokeDefault(NPObject* /*object*/, const NPVariant* /*args*/, uint32_t /*count*/, NPVariant* result)
{
    if (result)
        result->type = NPVariantType_Void;
    return true;
}

bool HasProperty(NPObject* object, NPIdentifier name)
{
    const Cy_QJLauncherPlugin* plugin = PluginOf(object);
    return plugin && plugin->PropertyOf(name) >= 0;
}

bool GetProperty(NPObject* object, NPIdentifier name, NPVariant* result)
{
    if (!result)
        return false;
    result->type = NPVariantType_Void;
    Cy_QJLauncherPlugin* plugin = PluginOf(object);
    return plugin && plugin->GetProperty(plugin->PropertyOf(name), result);
}

bool SetProperty(NPObject* object, NPIdentifier name, const NPVariant* value)
{
    Cy_QJLauncherPlugin* plugin = PluginOf(object);
    return plugin && value && plugin->SetProperty(plugin->PropertyOf(name), *value);
}

bool RemoveProperty(NPObject* /*object*/, NPIdentifier /*name*/)
{
    return false;
}

NPClass g_scriptClass = {
    1, Allocate, Deallocate, Invalidate, HasMethod, InvokeMethod, InvokeDefault,
    HasProperty, GetProperty, SetProperty, RemoveProperty, nullptr, nullptr,
};

Cy_QJLauncherPlugin* PluginOf(NPP instance)
{
    return static_cast<Cy_QJLauncherPlugin*>(instance->pdata);
}

NPError New(NPMIMEType /*type*/, NPP instance, uint16_t /*mode*/, int16_t argc, char* argn[], char* argv[],
            NPSavedData* /*saved*/)
{
    if (!instance)
        return NPERR_INVALID_INSTANCE_ERROR;
    const NPError windowless = cy_np::g_browser.setvalue
                                   ? cy_np::g_browser.setvalue(instance, NPPVpluginWindowBool, nullptr)
                                   : NPERR_GENERIC_ERROR;
    auto* plugin = new (std::nothrow) Cy_QJLauncherPlugin(instance, windowless == NPERR_NO_ERROR);
    if (!plugin)
        return NPERR_OUT_OF_MEMORY_ERROR;
    instance->pdata = plugin;
    plugin->ApplyAttributes(argc, argn, argv);
    return windowless;
}

NPError Destroy(NPP instance, NPSavedData** /*save*/)
{
    if (!instance)
        return NPERR_INVALID_INSTANCE_ERROR;
    delete PluginOf(instance);
    instance->pdata = nullptr;
    return NPERR_NO_ERROR;
}

NPError SetWindow(NPP instance, NPWindow* window)
{
    if (!instance)
        return NPERR_INVALID_INSTANCE_ERROR;
    Cy_QJLauncherPlugin* plugin = PluginOf(instance);
    if (!window || !plugin)
        return NPERR_GENERIC_ERROR;
    plugin->SetWindow(window);
    return NPERR_NO_ERROR;
}

NPError NewStream(NPP instance, NPMIMEType, NPStream*, NPBool, uint16_t*)
{
    return instance ? NPERR_NO_ERROR : NPERR_INVALID_INSTANCE_ERROR;
}

NPError DestroyStream(NPP instance, NPStream*, NPReason)
{
    return instance ? NPERR_NO_ERROR : NPERR_INVALID_INSTANCE_ERROR;
}

void StreamAsFile(NPP, NPStream*, const char*) {}

int32_t WriteReady(NPP, NPStream*)
{
    return 0x0FFFFFFF;
}

int32_t Write(NPP, NPStream*, int32_t /*offset*/, int32_t length, void*)
{
    return length;
}

void Print(NPP, void*) {}

int16_t HandleEvent(NPP, void*)
{
    return 0;
}

void UrlNotify(NPP, const char*, NPReason, void*) {}

NPError GetValue(NPP instance, NPPVariable variable, void* value)
{
    if (!instance)
        return NPERR_INVALID_INSTANCE_ERROR;
    switch (variable) {
    case NPPVpluginNameString:
    case NPPVpluginDescriptionString:
        if (!value)
            return NPERR_INVALID_PARAM;
        *static_cast<const char**>(value) = kDescription;
        return NPERR_NO_ERROR;
    case NPPVpluginScriptableNPObject: {
        Cy_QJLauncherPlugin* plugin = PluginOf(instance);
        if (!value || !plugin)
            return NPERR_GENERIC_ERROR;
        NPObject* object = plugin->ScriptableObject();
        *static_cast<NPObject**>(value) = object;
        return object ? NPERR_NO_ERROR : NPERR_OUT_OF_MEMORY_ERROR;
    }
    default: return NPERR_GENERIC_ERROR;
    }
}

NPError SetValue(NPP instance, NPNVariable, void*)
{
    return instance ? NPERR_NO_ERROR : NPERR_INVALID_INSTANCE_ERROR;
}

constexpr size_t kPluginTableEnd = offsetof(NPPluginFuncs, setvalue) + sizeof(NPPluginFuncs::setvalue);
constexpr size_t kBrowserTableEnd =
    offsetof(NPNetscapeFuncs, poppopupsenabledstate) + sizeof(NPNetscapeFuncs::poppopupsenabledstate);

}  // namespace

void cy_np::DetachScriptObject(NPObject* object)
{
    if (object && object->_class == &g_scriptClass)
        static_cast<ScriptObject*>(object)->instance = nullptr;
}

NPObject* Cy_QJLauncherPlugin::ScriptableObject()
{
    if (!m_scriptable && cy_np::g_browser.createobject)
        m_scriptable = cy_np::g_browser.createobject(m_instance, &g_scriptClass);
    if (!m_scriptable)
        return nullptr;
    return cy_np::g_browser.retainobject ? cy_np::g_browser.retainobject(m_scriptable) : m_scriptable;
}

LUM_EXPORT NPError NP_GetEntryPoints(NPPluginFuncs* functions)
{
    if (!functions || functions->size < kPluginTableEnd)
        return NPERR_INVALID_FUNCTABLE_ERROR;
    functions->version = 16;
    functions->newp = New;
    functions->destroy = Destroy;
    functions->setwindow = SetWindow;
    functions->newstream = NewStream;
    functions->destroystream = DestroyStream;
    functions->asfile = StreamAsFile;
    functions->writeready = WriteReady;
    functions->write = Write;
    functions->print = Print;
    functions->event = HandleEvent;
    functions->urlnotify = UrlNotify;
    functions->javaClass = nullptr;
    functions->getvalue = GetValue;
    functions->setvalue = SetValue;
    return NPERR_NO_ERROR;
}

LUM_EXPORT NPError NP_Initialize(NPNetscapeFuncs* browser)
{
    if (!browser || browser->size < kBrowserTableEnd)
        return NPERR_INVALID_FUNCTABLE_ERROR;
    if ((browser->version >> 8) != 0)
        return NPERR_INCOMPATIBLE_VERSION_ERROR;
    cy_np::Browser kept;
    kept.version = browser->version;
    kept.getvalue = browser->getvalue;
    kept.setvalue = browser->setvalue;
    kept.memalloc = browser->memalloc;
    kept.getstringidentifier = browser->getstringidentifier;
    kept.createobject = browser->createobject;
    kept.retainobject = browser->retainobject;
    kept.releaseobject = browser->releaseobject;
    kept.getproperty = browser->getproperty;
    kept.invoke = browser->invoke;
    kept.releasevariantvalue = browser->releasevariantvalue;
    cy_np::g_browser = kept;
    return NPERR_NO_ERROR;
}

LUM_EXPORT NPError NP_Shutdown()
{
    return NPERR_NO_ERROR;
}

// What a browser here reads to pick the plug-in for an element, in the
// form "type:extensions:description": the text of the version block.
LUM_EXPORT const char* NP_GetMIMEDescription()
{
    return "application/lumetralauncher14-plugin:*:lumetralauncher14 Plugin";
}
