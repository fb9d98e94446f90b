// The load, cookie and security natives: thin bridges from the framework
// scripts to the running application's loads (start, cancel, the HTTP
// timeout), its cookie store under the application URL, its two secure
// levels and its cache database. Without an application each skips its
// effect and gives its neutral result; only an empty URL given to
// __startLoad throws.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"
#include "lumscriptapi/Keywords/Cy_KeywordTable.h"

#include "lumengine/comm/Cy_CookieManager.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"

namespace lumrt {

int32_t CyCacheLevelOf(const Cy_XString& name)
{
    // The table is matched exactly, so "SESSION" is not "session".
    const int32_t level = g_CacheTypeTable.Lookup(name);
    return level < 0 ? 1 : level;
}

namespace {

// The arguments of __startLoad past the five every call reads; what the
// script did not give stays empty, 0 or false.
struct StartLoadArgs {
    Cy_XString url;
    Cy_XString kind;
    Cy_XString cacheName;
    bool async = false;
    Cy_XString baseUrl;
    Cy_XString data;
    Cy_XString formatText;
    int32_t format = 0;
    bool compress = false;
    Cy_XString version;
};

StartLoadArgs ReadStartLoad(const Cy_NativeArgs& args)
{
    StartLoadArgs in;
    in.url = CyArgText(args, 0);
    in.kind = CyArgText(args, 2);
    in.cacheName = CyArgText(args, 3);
    in.async = CyArgFlag(args, 4);
    const int count = args.Length();
    if (count >= 6)
        in.baseUrl = CyArgText(args, 5);
    if (count >= 7)
        in.data = CyArgText(args, 6);
    if (count >= 8) {
        if (args[7]->IsString())
            in.formatText = CyArgText(args, 7);
        else
            in.format = CyArgInt(args, 7);
    }
    if (count >= 9)
        in.compress = CyArgFlag(args, 8);
    if (count >= 10)
        in.version = CyArgText(args, 9);
    if (count >= 11)
        (void)CyArgFlag(args, 10);
    return in;
}

// The cookie store and the site its cookies live under, or null. The site
// is the start URL every request of the application reads its cookies
// for, so what a script sets travels with the requests.
Cy_CookieManager* CookieStore(Cy_XString& site)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global || !global->GetCookieManager())
        return nullptr;
    site = global->m_bootstrapUrl;
    return global->GetCookieManager();
}

}  // namespace

void CyNative_startLoad(const Cy_NativeArgs& args)
{
    v8::Isolate* isolate = args.GetIsolate();
    const StartLoadArgs in = ReadStartLoad(args);
    if (in.url.IsEmpty()) {
        v8::Local<v8::String> message =
            v8::String::NewFromUtf8Literal(isolate, "Invalid argument");
        args.GetReturnValue().Set(isolate->ThrowException(v8::Exception::Error(message)));
        return;
    }
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    const int32_t level = CyCacheLevelOf(in.cacheName);
    v8::Local<v8::Object> receiver = isolate->GetCurrentContext()->Global();
    // Anything that is not a function is passed on as no callback.
    v8::Local<v8::Function> callback;
    if (args.Length() > 1 && args[1]->IsFunction())
        callback = args[1].As<v8::Function>();
    const int async = in.async ? 1 : 0;
    void* handle = nullptr;
    if (in.kind == u"data")
        handle = global->LoadDataset(in.url, level, async, in.baseUrl, in.data, in.format, in.compress ? 1 : 0,
                                     receiver, callback);
    else if (in.kind == u"update")
        handle = global->LoadUpdateData(in.url, in.data, in.version, level, async, in.baseUrl, in.formatText,
                                        receiver, callback);
    else
        handle = global->LoadStringData(in.url, level, async, in.baseUrl, receiver, callback);
    CyResultUint(args, uint32_t(reinterpret_cast<uintptr_t>(handle)));
}

void CyNative_cancelLoad(const Cy_NativeArgs& args)
{
    const int32_t handle = CyArgInt(args, 0);
    if (Cy_PlatformGlobal* global = CyGetPlatformGlobal())
        (void)global->CancelLoad(reinterpret_cast<void*>(uintptr_t(uint32_t(handle))));
}

void CyNative_setHttpTimeout(const Cy_NativeArgs& args)
{
    const int32_t seconds = CyArgInt(args, 0);
    if (Cy_PlatformGlobal* global = CyGetPlatformGlobal())
        global->SetHttpTimeout(seconds);
}

void CyNative_setCookie(const Cy_NativeArgs& args)
{
    const Cy_XString name = CyArgText(args, 0);
    const Cy_XString value = CyArgText(args, 1);
    if (args.Length() > 2)
        (void)CyArgText(args, 2);
    Cy_XString site;
    if (Cy_CookieManager* store = CookieStore(site))
        (void)store->AddCookie(site, name, value);
}

void CyNative_getCookie(const Cy_NativeArgs& args)
{
    const Cy_XString name = CyArgText(args, 0);
    Cy_XString site;
    Cy_CookieManager* store = CookieStore(site);
    Cy_XString value;
    if (store && store->GetCookie(site, name, value) == 1)
        CyResultText(args, value);
}

void CyNative_removeCookie(const Cy_NativeArgs& args)
{
    const Cy_XString name = CyArgText(args, 0);
    Cy_XString site;
    Cy_CookieManager* store = CookieStore(site);
    CyResultFlag(args, store && store->DelCookie(site, name) == 1);
}

void CyNative_setFileSecureLevel(const Cy_NativeArgs& args)
{
    const int32_t level = CyArgInt(args, 0);
    if (Cy_PlatformGlobal* global = CyGetPlatformGlobal())
        global->m_fileSecureLevel = level;
}

void CyNative_setNetworkSecureLevel(const Cy_NativeArgs& args)
{
    const int32_t level = CyArgInt(args, 0);
    if (Cy_PlatformGlobal* global = CyGetPlatformGlobal())
        global->m_networkSecureLevel = level;
}

void CyNative_deleteCacheDB(const Cy_NativeArgs&)
{
    if (Cy_PlatformGlobal* global = CyGetPlatformGlobal())
        (void)global->deleteCacheDB();
}

}  // namespace lumrt
