// The kept browser table and the calls through it.
#include "Cy_NPBrowser.h"

#include <cstring>

namespace lumrt::np {

namespace {

NPNetscapeFuncs g_browser{};

}  // namespace

NPError CheckAndKeepBrowserFuncs(const NPNetscapeFuncs* funcs)
{
    if (!funcs)
        return NPERR_INVALID_FUNCTABLE_ERROR;
    if ((funcs->version >> 8) != NP_VERSION_MAJOR)
        return NPERR_INCOMPATIBLE_VERSION_ERROR;
    // The size a 64-bit browser gives, checked against where the last
    // entry used ends in this layout; nothing past it is read, so a
    // browser whose table is longer or shorter than ours is never overread.
    if (funcs->size < kNPNetscapeFuncsThroughSetException)
        return NPERR_INVALID_FUNCTABLE_ERROR;
    g_browser = NPNetscapeFuncs{};
    std::memcpy(&g_browser, funcs, kNPNetscapeFuncsThroughSetException);
    return NPERR_NO_ERROR;
}

void ForgetBrowserFuncs()
{
    g_browser = NPNetscapeFuncs{};
}

const NPNetscapeFuncs& Browser()
{
    return g_browser;
}

NPError NPN_GetValue(NPP instance, NPNVariable variable, void* value)
{
    return g_browser.getvalue ? g_browser.getvalue(instance, variable, value) : NPERR_GENERIC_ERROR;
}

NPIdentifier NPN_GetStringIdentifier(const char* name)
{
    return g_browser.getstringidentifier ? g_browser.getstringidentifier(name) : nullptr;
}

bool NPN_GetProperty(NPP instance, NPObject* object, NPIdentifier name, NPVariant* result)
{
    return g_browser.getproperty && object && g_browser.getproperty(instance, object, name, result);
}

bool NPN_SetProperty(NPP instance, NPObject* object, NPIdentifier name, const NPVariant* value)
{
    return g_browser.setproperty && object && g_browser.setproperty(instance, object, name, value);
}

bool NPN_Invoke(NPP instance, NPObject* object, NPIdentifier method, const NPVariant* args, uint32_t count,
                NPVariant* result)
{
    return g_browser.invoke && object && g_browser.invoke(instance, object, method, args, count, result);
}

NPObject* NPN_CreateObject(NPP instance, NPClass* type)
{
    return g_browser.createobject ? g_browser.createobject(instance, type) : nullptr;
}

NPObject* NPN_RetainObject(NPObject* object)
{
    return g_browser.retainobject && object ? g_browser.retainobject(object) : object;
}

void NPN_ReleaseObject(NPObject* object)
{
    if (g_browser.releaseobject && object)
        g_browser.releaseobject(object);
}

void* NPN_MemAlloc(uint32_t size)
{
    return g_browser.memalloc ? g_browser.memalloc(size) : nullptr;
}

void NPN_ReleaseVariantValue(NPVariant* variant)
{
    if (g_browser.releasevariantvalue && variant)
        g_browser.releasevariantvalue(variant);
}

void StringToVariant(const std::string& utf8, NPVariant* out)
{
    VOID_TO_NPVARIANT(*out);
    auto* chars = static_cast<char*>(NPN_MemAlloc(static_cast<uint32_t>(utf8.size() + 1)));
    if (!chars)
        return;
    std::memcpy(chars, utf8.data(), utf8.size());
    chars[utf8.size()] = 0;
    STRINGN_TO_NPVARIANT(chars, static_cast<uint32_t>(utf8.size()), *out);
}

std::string VariantText(const NPVariant& variant)
{
    if (variant.type != NPVariantType_String || !variant.value.stringValue.UTF8Characters)
        return {};
    return std::string(variant.value.stringValue.UTF8Characters, variant.value.stringValue.UTF8Length);
}

}  // namespace lumrt::np
