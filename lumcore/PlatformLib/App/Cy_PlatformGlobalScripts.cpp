// The platform global's script files: loading a script URL into a compiled
// module context through the script resource manager (shared by URL, so a
// script that many forms include compiles once), registering a script text
// a caller already holds under a URL, and the script method includeScript.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ScriptCompiling.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_PlatformGlobal";
constexpr int32_t kInvalidResponseItem = int32_t(0x80010008u);
constexpr int32_t kScriptNotLoaded = int32_t(0x85000002u);
constexpr int32_t kWrongArguments = int32_t(0x8500012Bu);

// The compile codes whose report names the offending text besides the line.
bool ReportsErrorText(int32_t code)
{
    return code == int32_t(0x85000024u) || code == int32_t(0x85000026u) || code == int32_t(0x85000124u);
}

// A local script is compiled under its path, so that its errors name the
// file the developer edits.
Cy_XString ContextNameOf(const Cy_XString& url)
{
    const int at = url.Findi("file://", 0);
    return at >= 0 ? url.Mid(at + 7, -1) : url;
}

// The URL a load asks for: url resolved against baseUrl when one is given
// (with the service it came through); 0, or -1 when it cannot be resolved.
int32_t ResolveLoadUrl(Cy_PlatformGlobal& global, const Cy_XString& baseUrl, const Cy_XString& url,
                       Cy_XString& resolved, Cy_Service*& service)
{
    service = nullptr;
    resolved = url;
    if (baseUrl.IsEmpty())
        return 0;
    return global.TransUrlIntoFullUrl(baseUrl, url, resolved, service) < 0 ? -1 : 0;
}

// Reports a script that did not compile, for the application, with the
// parse error's line (and text, for the codes whose message names one)
// when the engine left one.
void ReportCompileFailure(Cy_PlatformGlobal& global, int32_t answer)
{
    const int fire = global.GetAppErrorLevel() == 2 ? 0 : 1;
    Cy_Object* source = global.GetApplicationObject();
    const Cy_Variant last = CyLastManagedErrorValue();
    const Cy_Object* value = last.ToObject();
    const auto* parseError = value && value->IsInstanceOf(Cy_ParseErrorObject::_TypeCode())
                                 ? static_cast<const Cy_ParseErrorObject*>(value)
                                 : nullptr;
    if (!parseError) {
        global.OnSystemError(fire, kScriptNotLoaded, source, kUnit, __LINE__, {});
        return;
    }
    if (ReportsErrorText(answer)) {
        const Cy_FmtArg args[] = {parseError->m_token, parseError->m_line};
        global.OnSystemError(fire, answer, source, kUnit, __LINE__, args);
        return;
    }
    const Cy_FmtArg args[] = {parseError->m_line};
    global.OnSystemError(fire, answer, source, kUnit, __LINE__, args);
}

}  // namespace

void Cy_PlatformGlobal::ReportScriptCompileFailure(int32_t code)
{
    ReportCompileFailure(*this, code);
}

int32_t Cy_PlatformGlobal::LoadScriptModule(const Cy_XString& baseUrl, const Cy_XString& url, Cy_FormBase* form,
                                            Cy_ScriptModuleContextPtr& context, int noWait)
{
    Cy_XString resolved;
    Cy_Service* service = nullptr;
    if (ResolveLoadUrl(*this, baseUrl, url, resolved, service) < 0)
        return -1;
    Cy_Object* requester = form;
    // What the application may not load (a host it may not reach, a local
    // file outside its folder) fails as a refused request, as forms do.
    if (!CanFetchDefinition(resolved)) {
        const Cy_FmtArg args[] = {resolved, -1};
        OnSystemError(0, kInvalidResponseItem, requester, kUnit, __LINE__, args);
        return -1;
    }
    Cy_XString version;
    const int32_t level = GetResourceCacheLevel(CY_CACHELEVEL_SESSION, service, version);

    Cy_ScriptResourceResponsePtr response(new Cy_ScriptResourceResponse());
    response->SetPlatformGlobal(this);
    const int32_t answer = m_scriptResources.LoadScript(resolved, resolved, level, version, requester, 0, 0,
                                                        response.Get(), baseUrl.IsEmpty() ? GetADLUrl() : baseUrl);
    if (noWait) {
        if (answer < 0) {
            const Cy_FmtArg args[] = {url, answer};
            OnSystemError(0, kInvalidResponseItem, requester, kUnit, __LINE__, args);
            return answer;
        }
        return 0;
    }

    if (answer == 1)
        response->WaitCompleted(-1);
    Cy_ScriptResourceItemPtr item = response->GetScriptItem();
    // This load's hold on the shared item is given back once it has what it
    // came for: the item keeps the compiled context (parked, for the next
    // load) and the caller holds it too. A refused load has dropped its hold
    // already; a script that does not compile gives it back through
    // UnloadScriptModule.
    struct GiveBack {
        Cy_ScriptResourceManager& scripts;
        const Cy_XString& url;
        const Cy_ScriptResourceItem* item;
        ~GiveBack()
        {
            if (item)
                (void)scripts.ReleaseHeldItem(url, item);
        }
    } giveBack{m_scriptResources, resolved, answer >= 0 ? item.Get() : nullptr};
    Cy_ScriptModuleContextPtr compiled;
    Cy_XString text;
    if (item) {
        Cy_CriticalSectionLock lock(&m_scriptResources.GetLock());
        compiled = item->GetCompiledContext();
        text = item->GetScriptText();
    }
    if (!item || (!compiled && text.IsEmpty())) {
        // The address the load went to follows, so that a missing file is
        // named where it was looked for.
        const Cy_FmtArg args[] = {url, -1, resolved};
        OnSystemError(0, kInvalidResponseItem, requester, kUnit, __LINE__, args);
        return -1;
    }
    if (compiled) {
        context = compiled;
        return 0;
    }

    const Cy_XString name = ContextNameOf(resolved);
    Cy_ScriptModuleContextPtr made(new Cy_ScriptModuleContext());
    made->SetGlobalObject(this);
    made->SetContextName(name);
    const int32_t compiledAnswer = made->LoadScript(name, text, 0);
    if (compiledAnswer != 0) {
        giveBack.item = nullptr;
        UnloadScriptModule(url, baseUrl);
        ReportCompileFailure(*this, compiledAnswer);
        return compiledAnswer;
    }

    {
        Cy_CriticalSectionLock lock(&m_scriptResources.GetLock());
        // Two callers may have compiled the same text while neither held
        // the lock: the first context stored is the one everybody shares.
        if (Cy_ScriptModuleContext* first = item->GetCompiledContext()) {
            made = first;
        } else {
            item->SetCompiledContext(made.Get());
            item->ClearScriptText();
        }
    }
    context = made;
    return 0;
}

int32_t Cy_PlatformGlobal::LoadScriptModule(const Cy_Buffer& text, const Cy_XString& url,
                                            Cy_ScriptModuleContextPtr& context)
{
    Cy_ScriptResourceResponsePtr response(new Cy_ScriptResourceResponse());
    response->SetPlatformGlobal(this);

    Cy_XString resolved = url;
    const Cy_XString definitionBase = Cy_UrlHlp::SeparateUrl(GetADLUrl());
    if (!definitionBase.IsEmpty() && !url.IsEmpty()) {
        Cy_Service* service = nullptr;
        if (TransUrlIntoFullUrl(definitionBase, url, resolved, service) < 0)
            return -1;
    }

    if (m_scriptResources.Request(resolved, response.Get()) >= 0) {
        if (const Cy_ScriptResourceItemPtr found = response->GetScriptItem()) {
            Cy_ScriptModuleContextPtr compiled;
            {
                Cy_CriticalSectionLock lock(&m_scriptResources.GetLock());
                compiled = found->GetCompiledContext();
            }
            // The look-up's hold goes back at once: the caller has the context.
            (void)m_scriptResources.ReleaseHeldItem(resolved, found.Get());
            if (!compiled)
                return -1;
            context = compiled;
            return 0;
        }
    }

    Cy_ScriptResourceItemPtr item(new Cy_ScriptResourceItem());
    item->SetPlatformGlobal(this);
    item->SetName(resolved.GetString());
    if (item->OnDataLoaded(nullptr, text) != 0 || item->GetLoadStatus() != 1)
        return -1;

    const Cy_XString name = ContextNameOf(resolved);
    Cy_ScriptModuleContextPtr made(new Cy_ScriptModuleContext());
    made->SetGlobalObject(this);
    made->SetContextName(name);
    if (made->LoadScript(name, item->GetScriptText(), 0) != 0)
        return -1;
    item->ClearScriptText();
    // Listed with its context, so that no lookup ever finds it without one,
    // and held by the registration itself, so that it stays listed when the
    // loads that use it give theirs back.
    item->SetCompiledContext(made.Get());
    item->AddRequester();
    if (m_scriptResources.AddItem(item.Get()) != 0) {
        item->SetCompiledContext(nullptr);
        return -1;
    }
    context = made;
    return 0;
}

int32_t Cy_PlatformGlobal::UnloadScriptModule(const Cy_XString& url, const Cy_XString& baseUrl)
{
    Cy_XString resolved;
    Cy_Service* service = nullptr;
    if (ResolveLoadUrl(*this, baseUrl, url, resolved, service) < 0)
        return -1;
    // Items of the private levels are never listed: they go with their
    // response. A shared one is parked when nobody holds it any more.
    Cy_XString version;
    const int32_t level = GetResourceCacheLevel(CY_CACHELEVEL_SESSION, service, version);
    if (level == CY_CACHELEVEL_STATIC || level == CY_CACHELEVEL_SESSION)
        (void)m_scriptResources.ReleaseItem(resolved);
    return 0;
}

int32_t Cy_PlatformGlobal::method_includeScript(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return kWrongArguments;
    const Cy_XString url = args[0].ToString();
    const Cy_XString baseUrl = argc > 1 ? args[1].ToString() : Cy_XString();
    // An include directive asks while its module compiles: the included
    // module runs as part of the including one, so it is only handed over.
    const bool included = CyScriptIsCompiling();
    Cy_ScriptModuleContextPtr context;
    const int32_t answer = LoadScriptModule(baseUrl, url, nullptr, context, 0);
    if (answer != 0)
        return answer;
    Cy_ScriptModule* module = context ? context->GetModule() : nullptr;
    if (!module)
        return -1;
    if (!included) {
        // A running script's call runs the file at once in the platform
        // global's script scope (the script language's global object),
        // which every script's global lookups reach through the global:
        // declarations first, then the global code.
        Cy_Object* scope = GetScriptScope();
        if (!scope)
            return -1;
        int32_t ran = module->RegisterLocalVariables(scope);
        if (ran >= 0)
            ran = module->ExecuteClassScript(scope);
        Cy_Variant ignored;
        if (ran >= 0)
            ran = module->ExecuteScript(scope, scope, nullptr, nullptr, 0, ignored, CYEXPR_EXEC_NORMAL);
        if (ran < 0)
            return ran;
    }
    result.SetObject(module, 0);
    return 0;
}
