// The scriptable object's class and its member tables.
//
// Texts travel as UTF-8 string variants; the ones the plug-in hands out
// are allocated with NPN_MemAlloc, as the browser frees them. Every
// method answers true to the browser: failures reach the page as error
// events through the base.
#include "Cy_NPScriptObject.h"

#include "Cy_KestrelixPlugin.h"
#include "Cy_NPBrowser.h"
#include "Cy_NPNumberText.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace lumrt {

namespace {

using np::StringToVariant;
using np::VariantText;

Cy_XString Utf16(const std::string& utf8)
{
    Cy_XString text;
    text.SetUtf8(utf8.c_str(), static_cast<int32_t>(utf8.size()));
    return text;
}

Cy_XString TextOf(const NPVariant& v)
{
    return Utf16(VariantText(v));
}

void TextResult(const Cy_XString& text, NPVariant* out)
{
    StringToVariant(text.ToUtf8String(), out);
}

// A 32-bit integer from any variant: numbers as numbers (a double cut
// toward zero, clamped), a text read as a number, true as 1.
int32_t IntegerOf(const NPVariant& v)
{
    switch (v.type) {
    case NPVariantType_Int32: return v.value.intValue;
    case NPVariantType_Double: {
        const double d = v.value.doubleValue;
        if (std::isnan(d))
            return 0;
        if (d >= 2147483647.0)
            return INT32_MAX;
        if (d <= -2147483648.0)
            return INT32_MIN;
        return static_cast<int32_t>(d);
    }
    case NPVariantType_Bool: return v.value.boolValue ? 1 : 0;
    case NPVariantType_String: return NPReadNumberText(TextOf(v));
    default: return 0;
    }
}

// The switches: a boolean sets 1 or 0, a text is read as a number,
// anything nonzero meaning 1; other values leave the setting.
void SetSwitch(int32_t& field, const NPVariant& v)
{
    if (v.type == NPVariantType_Bool)
        field = v.value.boolValue ? 1 : 0;
    else if (v.type == NPVariantType_String)
        field = NPReadNumberText(TextOf(v)) != 0 ? 1 : 0;
}

// ---- properties

using Getter = void (*)(Cy_KestrelixPlugin&, NPVariant*);
using Setter = void (*)(Cy_KestrelixPlugin&, const NPVariant&);

struct Property {
    const char* name;
    Getter get;
    Setter set;
};

#define LUM_TEXT_PROPERTY(NAME, FIELD)                                                                     \
    Property                                                                                               \
    {                                                                                                      \
        NAME, [](Cy_KestrelixPlugin& p, NPVariant* out) { TextResult(p.FIELD, out); },                      \
            [](Cy_KestrelixPlugin& p, const NPVariant& v) {                                                \
                if (v.type == NPVariantType_String)                                                        \
                    p.FIELD = TextOf(v);                                                                   \
            }                                                                                              \
    }
#define LUM_HANDLER_PROPERTY(NAME, EVENT)                                                                  \
    Property                                                                                               \
    {                                                                                                      \
        NAME, [](Cy_KestrelixPlugin& p, NPVariant* out) { TextResult(p.HandlerName(EVENT), out); },         \
            [](Cy_KestrelixPlugin& p, const NPVariant& v) {                                                \
                if (v.type == NPVariantType_String)                                                        \
                    p.HandlerName(EVENT) = TextOf(v);                                                      \
            }                                                                                              \
    }

const Property kProperties[] = {
    {"jadl", [](Cy_KestrelixPlugin&, NPVariant* out) { StringToVariant({}, out); },
     [](Cy_KestrelixPlugin&, const NPVariant&) {}},
    {"key", [](Cy_KestrelixPlugin& p, NPVariant* out) { TextResult(p.m_key, out); },
     [](Cy_KestrelixPlugin& p, const NPVariant& v) {
         if (v.type != NPVariantType_String)
             return;
         p.m_key = TextOf(v);
         p.m_key.Trim();
     }},
    {"bjson", [](Cy_KestrelixPlugin& p, NPVariant* out) { TextResult(p.m_givenBootstrap, out); },
     [](Cy_KestrelixPlugin& p, const NPVariant& v) {
         if (v.type == NPVariantType_String)
             p.ResolveBootstrapUrl(TextOf(v));
     }},
    LUM_TEXT_PROPERTY("cachedir", m_cacheFolder),
    LUM_TEXT_PROPERTY("errorfile", m_errorFile),
    {"componentpath",
     [](Cy_KestrelixPlugin& p, NPVariant* out) {
         TextResult(p.m_componentPath.IsEmpty() ? Cy_KestrelixPluginBase::DefaultComponentFolder() : p.m_componentPath,
                    out);
     },
     [](Cy_KestrelixPlugin& p, const NPVariant& v) {
         if (v.type == NPVariantType_String)
             p.m_componentPath = TextOf(v);
     }},
    {"commthreadcount", [](Cy_KestrelixPlugin& p, NPVariant* out) { INT32_TO_NPVARIANT(p.m_commThreadCount, *out); },
     [](Cy_KestrelixPlugin& p, const NPVariant& v) { p.m_commThreadCount = IntegerOf(v); }},
    {"commthreadwaittime",
     [](Cy_KestrelixPlugin& p, NPVariant* out) { INT32_TO_NPVARIANT(p.m_commThreadWaitTime, *out); },
     [](Cy_KestrelixPlugin& p, const NPVariant& v) { p.m_commThreadWaitTime = IntegerOf(v); }},
    {"autosize", [](Cy_KestrelixPlugin& p, NPVariant* out) { BOOLEAN_TO_NPVARIANT(p.m_autoSize != 0, *out); },
     [](Cy_KestrelixPlugin& p, const NPVariant& v) { SetSwitch(p.m_autoSize, v); }},
    {"autostart", [](Cy_KestrelixPlugin& p, NPVariant* out) { BOOLEAN_TO_NPVARIANT(p.m_autoStart != 0, *out); },
     [](Cy_KestrelixPlugin& p, const NPVariant& v) { SetSwitch(p.m_autoStart, v); }},
    LUM_TEXT_PROPERTY("splashmessage", m_splashMessage),
    LUM_TEXT_PROPERTY("componentjspath", m_componentJSPath),
    LUM_TEXT_PROPERTY("frameworkjspath", m_frameworkJSPath),
    LUM_HANDLER_PROPERTY("load", Cy_KestrelixPlugin::kEventLoad),
    LUM_HANDLER_PROPERTY("loadtypedefinition", Cy_KestrelixPlugin::kEventLoadTypeDefinition),
    LUM_HANDLER_PROPERTY("loadingglobalvariables", Cy_KestrelixPlugin::kEventLoadingGlobalVariables),
    LUM_HANDLER_PROPERTY("beforeexit", Cy_KestrelixPlugin::kEventBeforeExit),
    LUM_HANDLER_PROPERTY("exit", Cy_KestrelixPlugin::kEventExit),
    LUM_HANDLER_PROPERTY("error", Cy_KestrelixPlugin::kEventError),
    LUM_HANDLER_PROPERTY("usernotify", Cy_KestrelixPlugin::kEventUserNotify),
    LUM_HANDLER_PROPERTY("addlog", Cy_KestrelixPlugin::kEventAddLog),
    LUM_HANDLER_PROPERTY("communication", Cy_KestrelixPlugin::kEventCommunication),
};

#undef LUM_TEXT_PROPERTY
#undef LUM_HANDLER_PROPERTY

// ---- methods

// The text a value gives setvariablevalue.
Cy_XString ValueText(const NPVariant& v)
{
    char buffer[40];
    switch (v.type) {
    case NPVariantType_String: return TextOf(v);
    case NPVariantType_Bool: return Cy_XString(v.value.boolValue ? u"true" : u"false");
    case NPVariantType_Int32: std::snprintf(buffer, sizeof buffer, "%d", v.value.intValue); return Utf16(buffer);
    case NPVariantType_Double: std::snprintf(buffer, sizeof buffer, "%.17g", v.value.doubleValue); return Utf16(buffer);
    default: return {};
    }
}

// Reports 11 without an argument, 12 for an empty text; true when the
// first argument is a usable text.
bool FirstText(Cy_KestrelixPlugin& p, const NPVariant* args, uint32_t count, uint32_t needed, Cy_XString& out)
{
    if (count < needed || !args) {
        p.ReportError(kHostErrorArguments);
        return false;
    }
    out = TextOf(args[0]);
    if (out.IsEmpty()) {
        p.ReportError(kHostErrorParameter);
        return false;
    }
    return true;
}

void ConvertForPage(const Cy_HostScriptValue& value, NPVariant* out)
{
    switch (value.kind) {
    case Cy_HostScriptValue::kBoolean: BOOLEAN_TO_NPVARIANT(value.boolean, *out); break;
    case Cy_HostScriptValue::kString: TextResult(value.text, out); break;
    case Cy_HostScriptValue::kObject: VOID_TO_NPVARIANT(*out); break;
    case Cy_HostScriptValue::kNull: NULL_TO_NPVARIANT(*out); break;
    case Cy_HostScriptValue::kInt32: INT32_TO_NPVARIANT(value.int32, *out); break;
    case Cy_HostScriptValue::kNumber: DOUBLE_TO_NPVARIANT(value.number, *out); break;
    case Cy_HostScriptValue::kOther: break;
    }
}

void AddWebInfo(Cy_KestrelixPlugin& p)
{
    NPObject* window = p.GetPageWindowObject();
    NPVariant document;
    VOID_TO_NPVARIANT(document);
    if (!np::NPN_GetProperty(p.GetInstance(), window, np::NPN_GetStringIdentifier("document"), &document))
        return;
    if (document.type == NPVariantType_Object) {
        NPVariant cookie;
        VOID_TO_NPVARIANT(cookie);
        if (np::NPN_GetProperty(p.GetInstance(), document.value.objectValue, np::NPN_GetStringIdentifier("cookie"),
                                &cookie)) {
            if (cookie.type == NPVariantType_String)
                p.SetPageCookies(TextOf(cookie));
            np::NPN_ReleaseVariantValue(&cookie);
        }
    }
    np::NPN_ReleaseVariantValue(&document);
}

using Method = void (*)(Cy_KestrelixPlugin&, const NPVariant*, uint32_t, NPVariant*);

struct MethodRow {
    const char* name;
    Method call;
};

const MethodRow kMethods[] = {
    {"run", [](Cy_KestrelixPlugin& p, const NPVariant*, uint32_t, NPVariant*) { p.Run(); }},
    {"quit",
     [](Cy_KestrelixPlugin& p, const NPVariant*, uint32_t, NPVariant*) {
         Cy_HostScriptScope scope;
         p.Quit();
     }},
    {"callscript",
     [](Cy_KestrelixPlugin& p, const NPVariant* args, uint32_t count, NPVariant* result) {
         Cy_XString text;
         if (FirstText(p, args, count, 1, text))
             BOOLEAN_TO_NPVARIANT(p.CallScript(text) == 0, *result);
     }},
    {"getvariablevalue",
     [](Cy_KestrelixPlugin& p, const NPVariant* args, uint32_t count, NPVariant* result) {
         Cy_XString name;
         Cy_HostScriptValue value;
         if (FirstText(p, args, count, 1, name) && p.GetVariableValue(name, value) == 0)
             ConvertForPage(value, result);
     }},
    {"setvariablevalue",
     [](Cy_KestrelixPlugin& p, const NPVariant* args, uint32_t count, NPVariant* result) {
         Cy_XString name;
         if (FirstText(p, args, count, 2, name))
             BOOLEAN_TO_NPVARIANT(p.SetVariableValue(name, ValueText(args[1])) == 0, *result);
     }},
    {"stop",
     [](Cy_KestrelixPlugin& p, const NPVariant*, uint32_t, NPVariant*) {
         Cy_HostScriptScope scope;
         p.StopTransactions();
     }},
    {"addWebInfo", [](Cy_KestrelixPlugin& p, const NPVariant*, uint32_t, NPVariant*) { AddWebInfo(p); }},
};

constexpr size_t kPropertyCount = sizeof kProperties / sizeof kProperties[0];
constexpr size_t kMethodCount = sizeof kMethods / sizeof kMethods[0];

NPIdentifier g_propertyIds[kPropertyCount];
NPIdentifier g_methodIds[kMethodCount];

template <size_t N>
int IndexOf(const NPIdentifier (&ids)[N], NPIdentifier id)
{
    for (size_t i = 0; id && i < N; ++i)
        if (ids[i] == id)
            return static_cast<int>(i);
    return -1;
}

// ---- the class

Cy_NPScriptObject* AsScript(NPObject* object)
{
    return static_cast<Cy_NPScriptObject*>(object);
}

// The instance's plug-in object, or null when the instance is gone.
Cy_KestrelixPlugin* PluginOf(NPObject* object)
{
    NPP instance = object ? AsScript(object)->instance : nullptr;
    return instance ? static_cast<Cy_KestrelixPlugin*>(instance->pdata) : nullptr;
}

NPObject* Allocate(void* npp, NPClass*)
{
    auto* object = new (std::nothrow) Cy_NPScriptObject;
    if (object)
        object->instance = static_cast<NPP>(npp);
    return object;
}

void Deallocate(NPObject* object)
{
    delete AsScript(object);
}

void Invalidate(NPObject*) {}

bool HasMethod(NPObject* object, NPIdentifier name)
{
    return PluginOf(object) && IndexOf(g_methodIds, name) >= 0;
}

bool Invoke(NPObject* object, NPIdentifier name, const NPVariant* args, uint32_t count, NPVariant* result)
{
    Cy_KestrelixPlugin* plugin = PluginOf(object);
    const int index = IndexOf(g_methodIds, name);
    if (!plugin || index < 0 || !result)
        return false;
    kMethods[index].call(*plugin, args, count, result);
    return true;
}

bool InvokeDefault(NPObject*, const NPVariant*, uint32_t, NPVariant*)
{
    return true;
}

bool HasProperty(NPObject* object, NPIdentifier name)
{
    return PluginOf(object) && IndexOf(g_propertyIds, name) >= 0;
}

bool GetProperty(NPObject* object, NPIdentifier name, NPVariant* result)
{
    Cy_KestrelixPlugin* plugin = PluginOf(object);
    const int index = IndexOf(g_propertyIds, name);
    if (!plugin || index < 0 || !result)
        return false;
    kProperties[index].get(*plugin, result);
    return true;
}

bool SetProperty(NPObject* object, NPIdentifier name, const NPVariant* value)
{
    Cy_KestrelixPlugin* plugin = PluginOf(object);
    const int index = IndexOf(g_propertyIds, name);
    if (!plugin || index < 0 || !value)
        return false;
    kProperties[index].set(*plugin, *value);
    return true;
}

bool RemoveProperty(NPObject*, NPIdentifier)
{
    return false;
}

NPClass g_class = {NP_CLASS_STRUCT_VERSION_BASIC, Allocate, Deallocate, Invalidate, HasMethod, Invoke,
                   InvokeDefault, HasProperty, GetProperty, SetProperty, RemoveProperty, nullptr, nullptr};

}  // namespace

NPClass* CyNPScriptClass()
{
    return &g_class;
}

void CyNPRefreshIdentifiers()
{
    for (size_t i = 0; i < kPropertyCount; ++i)
        g_propertyIds[i] = np::NPN_GetStringIdentifier(kProperties[i].name);
    for (size_t i = 0; i < kMethodCount; ++i)
        g_methodIds[i] = np::NPN_GetStringIdentifier(kMethods[i].name);
}

bool CyNPSetPropertyFromText(Cy_KestrelixPlugin* plugin, const char* name, const char* value)
{
    for (const Property& property : kProperties)
        if (std::strcmp(property.name, name) == 0) {
            NPVariant text;
            STRINGN_TO_NPVARIANT(value, static_cast<uint32_t>(std::strlen(value)), text);
            property.set(*plugin, text);
            return true;
        }
    return false;
}

}  // namespace lumrt
