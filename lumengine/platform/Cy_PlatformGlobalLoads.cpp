// The platform global's loads: text, dataset, transfer, update and buffer
// loads handed to the load manager under a handle the script can cancel,
// and the callbacks that the posted results (0xB00-0xB03) turn into on
// the script thread, one argument list per kind of load.
//
// A load's handle stays in the pending-load map (holding a reference to
// its item) until its last callback ran; a partial delivery keeps it.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_Http.h"
#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_ProtocolAdaptor.h"
#include "lumengine/comm/Cy_LoadManager.h"
#include "lumengine/comm/Cy_ResourceManager.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/core/CyDebugMsg.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace lumrt {
namespace {

constexpr uint32_t kHandleFactor = 0x9E3779B1u;

int32_t HandleOf(const Cy_ResourceItem* item)
{
    return int32_t(uint32_t(reinterpret_cast<uintptr_t>(item) >> 2) * kHandleFactor);
}

void* HandleValue(int32_t handle) { return reinterpret_cast<void*>(uintptr_t(uint32_t(handle))); }

// The argument list of a callback, built in one handle scope.
class CallbackArgs {
public:
    explicit CallbackArgs(v8::Isolate* isolate) : m_isolate(isolate) {}
    void Int(int32_t value) { m_values.push_back(v8::Integer::New(m_isolate, value)); }
    void Text(const Cy_XString& text)
    {
        m_values.push_back(v8::String::NewFromTwoByte(m_isolate, reinterpret_cast<const uint16_t*>(text.GetString()),
                                                      v8::NewStringType::kNormal, text.GetLength())
                               .FromMaybe(v8::Local<v8::String>()));
    }
    void Undefined() { m_values.push_back(v8::Undefined(m_isolate)); }
    // Two texts of a success, or two undefined for a failure.
    void TextsUnlessFailed(bool failed, const Cy_XString& first, const Cy_XString& second)
    {
        if (failed) {
            Undefined();
            Undefined();
            return;
        }
        Text(first);
        Text(second);
    }
    // The error id, code and message of a failure, or three undefined.
    void Failure(bool failed, int32_t code, const Cy_XString& message)
    {
        if (!failed) {
            Undefined();
            Undefined();
            Undefined();
            return;
        }
        Text(GetHttpStatusMessageId(code));
        Int(code);
        Text(message);
    }
    std::vector<v8::Local<v8::Value>> m_values;

private:
    v8::Isolate* m_isolate;
};

}  // namespace

// What the load manager, the items and the bootstrap ask of the global.
class Cy_PlatformGlobal::LoadsArea::Host : public Cy_LoadHost, public Cy_BootstrapLoads {
public:
    explicit Host(Cy_PlatformGlobal* global) : m_global(global) {}

    int LoadBuffer(const Cy_XString& url, Cy_Buffer& out) override
    {
        Cy_ObjectPtrT<Cy_BufferedObject> loaded;
        if (m_global->LoadBufferData(url, 0, 0, Cy_XString(), loaded) != 0 || !loaded)
            return -1;
        out = loaded->m_buffer;
        return 0;
    }
    // Without a callback: the item's end reaches the bootstrap while it runs.
    int StartTextLoad(const Cy_XString& url, const Cy_XString& referrer) override
    {
        v8::Local<v8::Object> noReceiver;
        v8::Local<v8::Function> noCallback;
        return m_global->LoadStringData(url, 0, 1, referrer, noReceiver, noCallback) ? 0 : -1;
    }

    int PostLoadMessage(uint32_t code, int32_t value, Cy_ResourceItem* item) override
    {
        Cy_Window* window = m_global->GetPlatformWindow();
        if (!window)
            return -1;
        return window->PostWindowMessage(code, Cy_WndMsgParam::Integer(value), Cy_WndMsgParam::Object(item),
                                         m_global);
    }
    bool HasPlatformWindow() const override { return m_global->GetPlatformWindow() != nullptr; }
    bool ReportToBootstrap(const Cy_XString& name, const Cy_Buffer& data, bool ok) override
    {
        Cy_Bootstrap* bootstrap = m_global->GetBootstrap();
        if (!bootstrap || bootstrap->doneFlag)
            return false;
        (void)bootstrap->FileFinished(name, data, ok ? 1 : 0);
        return true;
    }
    // The bootstrap goes once the environment is prepared.
    bool IsEnvironmentPrepared() override { return m_global->GetBootstrap() == nullptr; }
    Cy_CookieManager* GetCookieManager() override { return m_global->GetCookieManager(); }
    Cy_XString GetStartUrl() override { return m_global->m_bootstrapUrl; }
    Cy_PlatformGlobal* GetPlatformGlobal() override { return m_global; }
    Cy_CacheManager* GetCacheManager() override { return m_global->GetCacheManager(); }
    Cy_XString GetApplicationUrl() override { return m_global->m_appDefUrl; }
    void RunProtocolAdaptor(Cy_XString& url, Cy_LoadRequestObject* request) override;
    void DecodeWithProtocolAdaptor(Cy_LoadRequestObject* request, Cy_Buffer& data) override;
    void ReleaseProtocolAdaptor(Cy_LoadRequestObject* request) override;
    void ShowSandboxNotice(const Cy_XString& text) override { m_global->ShowSandboxNotice(text); }
    // A local application reads its own disk; a remote one meets the
    // virtual file's folder rule.
    int CheckFileAccess(const Cy_XString& path) override
    {
        const Cy_XString& application = m_global->m_appDefUrl;
        if (application.FindNoCase(u"file://") >= 0 ||
            (!application.IsEmpty() && (application.GetAt(0) == u'/' || application.GetAt(0) == u'\\')))
            return 0;
        return m_global->CheckFileAccess(path);
    }
    // The trust area answers the sandbox's questions (own domain here is 0).
    int CheckValidDomain(const Cy_XString& url) override { return m_global->CheckValidDomain(url) ? 0 : 1; }
    int IsAccessPermitted(int level) override { return m_global->CheckAccessSwitch(level); }
    int IsTrustDomain(const Cy_XString& url) override { return m_global->IsTrustDomain(url); }
    int ConfirmUntrustedAccess(const Cy_XString& url, int remote) override
    {
        return m_global->ConfirmAccess(url, remote);
    }

private:
    Cy_PlatformGlobal* m_global;
};

namespace {

// The scheme of a URL: the text before "://", or empty.
Cy_XString SchemeOf(const Cy_XString& url)
{
    const int32_t mark = url.Find(u"://");
    return mark > 0 ? url.Left(mark) : Cy_XString();
}

}  // namespace

void Cy_PlatformGlobal::LoadsArea::Host::RunProtocolAdaptor(Cy_XString& url, Cy_LoadRequestObject* request)
{
    const Cy_XString scheme = SchemeOf(url);
    if (scheme.IsEmpty() || scheme.CompareNoCase(u"file") == 0 || scheme.CompareNoCase(u"theme") == 0 ||
        scheme.CompareNoCase(u"http") == 0 || scheme.CompareNoCase(u"https") == 0)
        return;
    Cy_ModuleAgent* agent = m_global->GetModuleAgent();
    Cy_ProtocolAdaptor* adaptor = agent ? agent->CreateProtocolModule(scheme) : nullptr;
    if (!adaptor)
        return;
    request->m_usesAdaptor = 1;
    request->m_adaptor = adaptor;
    (void)adaptor->Init(url.GetString());
    if (Cy_ProtocolHeaderMap* headers = adaptor->GetHTTPHeader()) {
        for (int32_t i = 0; i < headers->Count(); ++i) {
            const Cy_XString& name = headers->KeyAt(i);
            const Cy_XString* value = headers->Lookup(name);
            bool replaced = false;
            for (auto& header : request->m_headers) {
                if (header.first == name) {
                    header.second = value ? *value : Cy_XString();
                    replaced = true;
                }
            }
            if (!replaced)
                request->m_headers.emplace_back(name, value ? *value : Cy_XString());
        }
    }
    unsigned char* encoded = nullptr;
    unsigned int length = 0;
    (void)adaptor->Encode(request->m_body.GetData(), unsigned(request->m_body.GetLength()), encoded, length);
    if (encoded) {
        if (length > 0)
            (void)request->m_body.Set(encoded, int32_t(length));
        (void)adaptor->FreeEncodeBuff(encoded);
    }
    const Cy_XString protocol(adaptor->GetUsingProtocol());
    url = protocol + url.Mid(url.Find(u"://"));
}

void Cy_PlatformGlobal::LoadsArea::Host::DecodeWithProtocolAdaptor(Cy_LoadRequestObject* request, Cy_Buffer& data)
{
    Cy_ProtocolAdaptor* adaptor = request->m_usesAdaptor ? request->m_adaptor : nullptr;
    if (!adaptor)
        return;
    unsigned char* decoded = nullptr;
    unsigned int length = 0;
    (void)adaptor->Decode(data.GetData(), unsigned(data.GetLength()), decoded, length);
    if (decoded) {
        if (length > 0)
            (void)data.Set(decoded, int32_t(length));
        (void)adaptor->FreeDecodeBuff(decoded);
    }
}

void Cy_PlatformGlobal::LoadsArea::Host::ReleaseProtocolAdaptor(Cy_LoadRequestObject* request)
{
    Cy_ProtocolAdaptor* adaptor = request->m_adaptor;
    request->m_adaptor = nullptr;
    Cy_ModuleAgent* agent = m_global->GetModuleAgent();
    if (adaptor && agent)
        agent->FreeProtocolModule(SchemeOf(request->GetName()), adaptor);
}

Cy_PlatformGlobal::LoadsArea::~LoadsArea() { delete host; }

Cy_LoadHost* Cy_PlatformGlobal::GetLoadHost()
{
    if (!m_loads.host)
        m_loads.host = new Cy_PlatformGlobal::LoadsArea::Host(this);
    return m_loads.host;
}

Cy_BootstrapLoads* Cy_PlatformGlobal::GetDefaultBootstrapLoads()
{
    (void)GetLoadHost();
    return m_loads.host;
}

// --- starting loads ------------------------------------------------------

namespace {

// One load through the base manager: item, handle, request. The item
// (with its handle registered) or null; result holds RequestLoad's answer.
struct StartedLoad {
    Cy_ObjectPtrT<Cy_ResourceItem> item;
    Cy_ObjectPtrT<Cy_LoadRequestObject> request;
    int32_t handle = 0;
    int result = -1;
};

// Waits for a synchronous load no longer than its time-out and a whole
// exchange may take together (a load whose job no worker ever takes would
// hold the script thread for good). One not done by then is cancelled and
// fails as "timeout"; the cancel's own end then finds no callback left.
bool WaitForSynchronousLoad(Cy_PlatformGlobal* global, Cy_LoadRequestObject* request, Cy_ResourceItem* item)
{
    const uint64_t seconds = uint64_t(std::max(global->m_httpTimeout, 0)) +
                             uint64_t(std::max(Cy_HttpSession::Get().GetDeadline(), 0));
    const uint32_t ms = uint32_t(std::min<uint64_t>(seconds * 1000, 0xFFFFFFFEu));
    if (request->WaitForCompletion(ms) == 1)
        return true;
    (void)GetLoadManager().CancelLoad(request);
    (void)request->WaitForCompletion(5000);
    item->m_errorCode = -1;
    item->m_errorMessage = Cy_XString(u"timeout");
    return false;
}

}  // namespace

static StartedLoad StartLoad(Cy_PlatformGlobal* global, Cy_ResourceManager* manager, int32_t kind,
                             const Cy_XString& url, int cacheLevel, int async, int compress,
                             const Cy_XString& referrer, const Cy_Buffer& body, v8::Local<v8::Object>& receiver,
                             v8::Local<v8::Function>& callback, bool registerHandle)
{
    StartedLoad load;
    if (!manager || manager->MakeItem(url, load.item) != 0 || !load.item)
        return load;
    load.handle = HandleOf(load.item.Get());
    if (registerHandle && global->m_pendingLoads.Insert(load.handle, load.item.Get()))
        load.item->AddRef();
    load.item->SetScriptCallback(kind, global->GetLoadHost(), receiver, callback, load.handle);
    load.result = GetLoadManager().RequestLoad(url, load.item.Get(), manager, cacheLevel, Cy_XString(), async,
                                               compress, 30, 0, global->m_httpTimeout, 0, 1,
                                               global->m_ideWindow ? 1 : 2, body, referrer, global->GetLoadHost(),
                                               load.request);
    return load;
}

// Waits for a synchronous load and calls its kind's handler; an
// asynchronous accepted load gives its handle.
static void* FinishStart(Cy_PlatformGlobal* global, StartedLoad& load, int async)
{
    if (!load.item)
        return nullptr;
    if (load.result == 0 && async)
        return HandleValue(load.handle);
    if (load.result != 0)
        load.item->ClearRequest();
    if (!async) {
        if (load.result == 0 && load.request &&
            !WaitForSynchronousLoad(global, load.request.Get(), load.item.Get()))
            load.result = -1;
        Cy_WndMsgParam p1 = Cy_WndMsgParam::Integer(load.result == 0 ? 0 : load.result);
        Cy_WndMsgParam p2 = Cy_WndMsgParam::Object(load.item.Get());
        (void)global->OnLoadMessage(load.result == 0 ? kLoadCompleteMessage : kLoadFailedMessage, p1, p2);
    }
    return nullptr;
}

void* Cy_PlatformGlobal::LoadStringData(const Cy_XString& url, int cacheLevel, int async, const Cy_XString& referrer,
                                        v8::Local<v8::Object>& receiver, v8::Local<v8::Function>& callback)
{
    StartedLoad load = StartLoad(this, GetResourceManager(), kResourceText, url, cacheLevel, async, 0, referrer,
                                 Cy_Buffer(), receiver, callback, true);
    return FinishStart(this, load, async);
}

void* Cy_PlatformGlobal::LoadDataset(const Cy_XString& url, int cacheLevel, int async, const Cy_XString& referrer,
                                     const Cy_XString& body, int dataFormat, int compress,
                                     v8::Local<v8::Object>& receiver, v8::Local<v8::Function>& callback)
{
    Cy_Buffer bytes;
    if (dataFormat == 1)
        (void)bytes.DecodeBase64(body.GetString(), body.GetLength());
    else
        (void)bytes.AppendText(body, 65001);
    const int32_t kind = dataFormat == 0 ? 0x104 : dataFormat == 1 ? 0x204 : kResourceDataset;
    StartedLoad load = StartLoad(this, GetResourceManager(), kind, url, cacheLevel, async, compress, referrer, bytes,
                                 receiver, callback, true);
    return FinishStart(this, load, async);
}

void* Cy_PlatformGlobal::LoadFileUpDownload(const Cy_XString& url, int cacheLevel, int async,
                                            const Cy_XString& referrer, const Cy_Buffer& body, int type,
                                            v8::Local<v8::Object>& receiver, v8::Local<v8::Function>& callback,
                                            const Cy_Buffer* extra)
{
    Cy_Buffer bytes = body;
    // The upload's type carries its format above the low byte (0x306).
    if ((type & 0xFF) == kResourceUpload && extra && !extra->IsEmpty())
        (void)bytes.Append(extra->GetData(), extra->GetLength());
    StartedLoad load = StartLoad(this, GetResourceManager(), type, url, cacheLevel, async, 0, referrer, bytes,
                                 receiver, callback, true);
    return FinishStart(this, load, async);
}

Cy_ImageObject* Cy_PlatformGlobal::GetImageObject(const Cy_XString& url)
{
    Cy_ImageResourceManager* images = GetImageResourceManager();
    auto* item = images ? dynamic_cast<Cy_ImageResourceItem*>(images->FindItem(url)) : nullptr;
    return item && item->m_state == 1 ? item->m_object.Get() : nullptr;
}

Cy_ImageObject* Cy_PlatformGlobal::GetImageObject(const Cy_Buffer& bytes)
{
    auto* image = new Cy_ImageObject;
    if (image && image->LoadFromBytes(bytes) != 0) {
        delete image;
        return nullptr;
    }
    return image;
}

void* Cy_PlatformGlobal::LoadImageData(const Cy_XString& url, int cacheLevel, int async, const Cy_XString& referrer,
                                       v8::Local<v8::Object>& receiver, v8::Local<v8::Function>& callback)
{
    Cy_ImageResourceManager* images = GetImageResourceManager();
    StartedLoad load;
    if (!images || images->MakeItem(url, load.item) != 0 || !load.item)
        return nullptr;
    // Loaded before: the new item shares that image.
    if (cacheLevel == kCacheNone || cacheLevel == kCacheDynamic || images->Request(url, load.item.Get(), 0) != 0)
        (void)images->AddItem(load.item.Get());
    load.handle = HandleOf(load.item.Get());
    if (m_pendingLoads.Insert(load.handle, load.item.Get()))
        load.item->AddRef();
    load.item->SetScriptCallback(kResourceImage, GetLoadHost(), receiver, callback, load.handle);
    auto* image = static_cast<Cy_ImageResourceItem*>(load.item.Get());
    const bool dataUrl = url.GetLength() >= 17 && url.Left(17) == u"data:image;base64";
    if (dataUrl) {
        Cy_Buffer bytes;
        const Cy_XString text = url.Mid(18);
        (void)bytes.DecodeBase64(text.GetString(), text.GetLength());
        if (image->m_object) {
            image->m_object->SetName(url);
            (void)image->m_object->LoadFromBytes(bytes);
        }
        image->m_state = 1;
    }
    if (dataUrl || image->m_state == 1) {
        Cy_WndMsgParam p1 = Cy_WndMsgParam::Integer(0);
        Cy_WndMsgParam p2 = Cy_WndMsgParam::Object(image);
        (void)OnLoadMessage(kLoadCompleteMessage, p1, p2);
        return nullptr;
    }
    // Image loads always travel asynchronously; a synchronous caller waits.
    load.result = GetLoadManager().RequestLoad(url, image, images, cacheLevel, Cy_XString(), 1, 0, 30, 0,
                                               m_httpTimeout, 0, 1, m_ideWindow ? 1 : 2, Cy_Buffer(), referrer,
                                               GetLoadHost(), load.request);
    if (load.result == 0 && async)
        return HandleValue(load.handle);
    if (load.result != 0)
        load.item->ClearRequest();
    if (!async) {
        if (load.result == 0 && load.request)
            (void)WaitForSynchronousLoad(this, load.request.Get(), image);
        // The worker's post carries the end; it is handled here instead.
        Cy_WndMsgParam p1 = Cy_WndMsgParam::Integer(load.result == 0 ? image->m_errorCode : load.result);
        Cy_WndMsgParam p2 = Cy_WndMsgParam::Object(image);
        (void)OnLoadMessage(load.result == 0 && image->m_errorCode == 0 ? kLoadCompleteMessage : kLoadFailedMessage,
                            p1, p2);
    }
    return nullptr;
}

void* Cy_PlatformGlobal::LoadBinaryData(const Cy_XString&, const Cy_XString&, int, const Cy_XString&,
                                        v8::Local<v8::Object>&, v8::Local<v8::Function>&)
{
    return nullptr;
}

int Cy_PlatformGlobal::LoadBufferData(const Cy_XString& url, int, int async, const Cy_XString& referrer,
                                      Cy_ObjectPtrT<Cy_BufferedObject>& out)
{
    if (async)
        return -1;
    Cy_BufferResourceManager* buffers = GetBufferResourceManager();
    Cy_ObjectPtrT<Cy_ResourceItem> item;
    if (!buffers || buffers->MakeItem(url, item) != 0 || !item)
        return -1;
    item->SetKindAndGlobal(kResourceBuffer, GetLoadHost());
    Cy_ObjectPtrT<Cy_LoadRequestObject> request;
    // The base manager carries the request: its lock orders the ends.
    if (GetLoadManager().RequestLoad(url, item.Get(), GetResourceManager(), 0, Cy_XString(), 0, 0, 30, 0,
                                     m_httpTimeout, 0, 1, m_ideWindow ? 1 : 2, Cy_Buffer(), referrer, GetLoadHost(),
                                     request) != 0)
        return -1;
    if (request && !WaitForSynchronousLoad(this, request.Get(), item.Get()))
        return -1;
    auto* loaded = static_cast<Cy_BufferResourceItem*>(item.Get());
    if (loaded->m_errorCode != 0 || !loaded->m_object || loaded->m_object->m_buffer.IsEmpty())
        return -1;
    out = loaded->m_object;
    return 0;
}

int Cy_PlatformGlobal::CancelLoad(void* handle)
{
    const int32_t key = int32_t(uint32_t(reinterpret_cast<uintptr_t>(handle)));
    Cy_ResourceItem** found = m_pendingLoads.Lookup(key);
    if (!found || !*found)
        return 0;
    Cy_ResourceItem* item = *found;
    Cy_ResourceManager* manager = GetResourceManager();
    if (manager)
        manager->Lock();
    // The item's request is the one the load manager made for it.
    if (Cy_ObjectPtrT<Cy_LoadRequestObject> request = item->GetRequest())
        (void)GetLoadManager().CancelLoad(request.Get());
    if (manager)
        manager->Unlock();
    return 0;
}

void Cy_PlatformGlobal::ClearPendingLoads()
{
    m_pendingLoads.ForEach([](int32_t, Cy_ResourceItem*& item) {
        if (item) {
            item->ClearRequest();
            item->Release();
        }
        item = nullptr;
    });
    m_pendingLoads.Clear();
}

// --- the callbacks ---------------------------------------------------------

namespace {

// Calls the item's callback with args in the global's context; 0 without
// a callback.
int CallItem(Cy_PlatformGlobal* global, Cy_ResourceItem* item, CallbackArgs& args)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || item->m_callback.IsEmpty())
        return 0;
    v8::Local<v8::Context> context = global->GetScriptContext().GetContext();
    if (context.IsEmpty())
        return 0;
    v8::Context::Scope scope(context);
    v8::Local<v8::Value> receiver = item->m_receiver.IsEmpty() ? v8::Local<v8::Value>(context->Global())
                                                               : v8::Local<v8::Value>(item->m_receiver.Get(isolate));
    v8::Local<v8::Value> result;
    return Cy_ScriptUtil::CallFunction(item->m_callback.Get(isolate), receiver, int(args.m_values.size()),
                                       args.m_values.data(), result);
}

void ReportFailure(const Cy_ResourceItem* item, bool bootstrap)
{
    CyDebugMsg(bootstrap ? u"[Bootstrap:FAIL:ErrorCode = %d] URL:%s Return Script Msg=%s\n"
                         : u"[FAIL:ErrorCode = %d] URL:%s Return Script Msg=%s\n",
               item->m_errorCode, item->m_key.GetString(), item->m_errorMessage.GetString());
}

}  // namespace

// Forgets a load whose last callback ran: the handle, the script
// handles and the item's hold on its request.
static void EndLoad(Cy_PlatformGlobal* global, Cy_ResourceItem* item)
{
    if (Cy_ResourceItem** found = global->m_pendingLoads.Lookup(item->m_handleId)) {
        if (*found == item) {
            global->m_pendingLoads.Remove(item->m_handleId);
            item->Release();
        }
    }
    item->ClearRequest();
}

static int TextHandler(Cy_PlatformGlobal* global, int32_t flag, Cy_BaseResourceItem* item, v8::Isolate* isolate)
{
    const bool failed = flag != 0 || item->m_errorCode != 0;
    if (failed) {
        ReportFailure(item, item->m_callback.IsEmpty());
        global->ShowStartupFailure();
    }
    CallbackArgs args(isolate);
    args.Int(failed ? -1 : 0);
    if (failed)
        args.Undefined();
    else
        args.Text(item->m_text);
    item->m_text.Empty();
    args.Failure(failed, item->m_errorCode, item->m_errorMessage);
    return CallItem(global, item, args);
}

static int ImageHandler(Cy_PlatformGlobal* global, int32_t flag, Cy_ImageResourceItem* item, v8::Isolate* isolate)
{
    const bool failed = flag != 0 || item->m_errorCode != 0;
    CallbackArgs args(isolate);
    args.Int(failed ? -1 : 0);
    Cy_ImageObject* image = item->m_object.Get();
    args.Int(image && !failed ? image->GetWidth() : 0);
    args.Int(image && !failed ? image->GetHeight() : 0);
    args.Failure(failed, item->m_errorCode, item->m_errorMessage);
    return CallItem(global, item, args);
}

static int DatasetHandler(Cy_PlatformGlobal* global, int32_t flag, Cy_BaseResourceItem* item, v8::Isolate* isolate)
{
    if (item->m_state == -9)
        return 0;
    const bool failed = flag != 0 || item->m_errorCode != 0;
    if (failed)
        ReportFailure(item, false);
    CallbackArgs args(isolate);
    args.Int(failed ? item->m_state.load() : 0);
    args.TextsUnlessFailed(failed, item->m_text, item->m_cookieText);
    if (!failed)
        item->m_text.Empty();
    args.Failure(failed, item->m_errorCode, item->m_errorMessage);
    const int result = CallItem(global, item, args);
    // The final delivery of a dataset ends the load whatever its state
    // says (a completed item is at 1, which would otherwise keep its
    // handle and callback for the rest of the run).
    item->DisposeScriptHandles();
    EndLoad(global, item);
    return result;
}

static int FileHandler(Cy_PlatformGlobal* global, int32_t flag, Cy_BaseResourceItem* item, v8::Isolate* isolate)
{
    const bool failed = flag != 0 || item->m_errorCode != 0;
    if (failed) {
        ReportFailure(item, false);
        global->ShowStartupFailure();
    }
    CallbackArgs args(isolate);
    args.Int(failed ? -1 : 0);
    args.TextsUnlessFailed(failed, item->m_text, item->m_key);
    args.Failure(failed, item->m_errorCode, item->m_errorMessage);
    return CallItem(global, item, args);
}

static int PartialHandler(Cy_PlatformGlobal* global, int32_t flag, Cy_BaseResourceItem* item, v8::Isolate* isolate)
{
    if (item->m_state == -9)
        return 0;
    Cy_XString fragment;
    if (!item->TakeFragment(fragment))
        return 0;
    const bool failed = flag != 0 || item->m_errorCode != 0;
    if (failed)
        ReportFailure(item, false);
    CallbackArgs args(isolate);
    args.Int(failed ? item->m_state.load() : 4);
    args.TextsUnlessFailed(failed, fragment, item->m_cookieText);
    args.Failure(failed, item->m_errorCode, item->m_errorMessage);
    // The load goes on: its handle and callback stay for the next part.
    return CallItem(global, item, args);
}

static int CancelHandler(Cy_PlatformGlobal* global, int32_t flag, Cy_ResourceItem* item, v8::Isolate* isolate)
{
    item->m_state = -9;
    CallbackArgs args(isolate);
    args.Int(-9);
    args.Undefined();
    if (flag >= 0) {
        args.Text(item->m_cookieText);
        args.Undefined();
        args.Undefined();
        args.Undefined();
    } else {
        args.Undefined();
        args.Failure(true, item->m_errorCode, item->m_errorMessage);
    }
    const int result = CallItem(global, item, args);
    item->DisposeScriptHandles();
    EndLoad(global, item);
    return result;
}

int Cy_PlatformGlobal::OnLoadMessage(unsigned int code, Cy_WndMsgParam& p1, Cy_WndMsgParam& p2)
{
    if (code < kLoadCompleteMessage || code > kLoadCancelledMessage)
        return -1;
    Cy_ObjectPtrT<Cy_ResourceItem> item(dynamic_cast<Cy_ResourceItem*>(p2.GetObject()));
    const int32_t flag = p1.kind == Cy_WndMsgParam::kInteger ? int32_t(p1.value) : 0;
    p1.Reset();
    p2.Reset();
    if (!item)
        return -1;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate) {
        // No script to call: the load only ends.
        if (code != kLoadPartialMessage) {
            item->DisposeScriptHandles();
            EndLoad(this, item.Get());
        }
        return 0;
    }
    v8::HandleScope scope(isolate);
    auto* base = dynamic_cast<Cy_BaseResourceItem*>(item.Get());
    const int32_t kind = item->m_kind & 0xFF;
    int result = -1;
    if (code == kLoadCancelledMessage)
        return CancelHandler(this, flag, item.Get(), isolate);
    if (code == kLoadPartialMessage)
        return base ? PartialHandler(this, flag, base, isolate) : -1;
    if (auto* image = dynamic_cast<Cy_ImageResourceItem*>(item.Get())) {
        result = ImageHandler(this, flag, image, isolate);
        item->DisposeScriptHandles();
        EndLoad(this, item.Get());
        return result;
    }
    if (!base)
        return -1;
    if (kind == kResourceDataset)
        return DatasetHandler(this, flag, base, isolate);
    if (kind == kResourceText)
        result = TextHandler(this, flag, base, isolate);
    else if (kind == kResourceUpload || kind == kResourceDownload)
        result = FileHandler(this, flag, base, isolate);
    item->DisposeScriptHandles();
    EndLoad(this, item.Get());
    return result;
}

// --- update loads ----------------------------------------------------------

namespace {

// The file an update load fetches and where it would go.
struct UpdateTarget {
    Cy_XString fileName;
    Cy_XString folder;
};

bool EndsWithNoCase(const Cy_XString& text, const char16_t* tail)
{
    const int32_t n = int32_t(std::char_traits<char16_t>::length(tail));
    return text.GetLength() >= n && text.Right(n).CompareNoCase(tail) == 0;
}

// Native code (modules and programs) is never fetched or installed by an
// update: only themes and plain files are.
bool IsNativeCode(const Cy_XString& type, const Cy_XString& fileName)
{
    return type.CompareNoCase(u"OBJECT") == 0 || EndsWithNoCase(fileName, u".dll") ||
           EndsWithNoCase(fileName, u".so") || EndsWithNoCase(fileName, u".exe") ||
           EndsWithNoCase(fileName, u".ocx");
}

UpdateTarget ResolveUpdate(Cy_PlatformGlobal* global, const Cy_XString& url, const Cy_XString& type,
                           const Cy_XString& targetPath)
{
    UpdateTarget target;
    Cy_XString slashed = url;
    (void)slashed.Replace(u"\\", u"/");
    const int32_t slash = slashed.ReverseFind(u'/');
    if (slash >= 0) {
        target.fileName = slashed.Mid(slash + 1);
        if (target.fileName.Find(u'.') < 0 && type.CompareNoCase(u"OBJECT") != 0)
            target.fileName.ConcatInPlace(u".dll");
    }
    Cy_XString folder = targetPath;
    if (folder.Find(u'.') >= 0) {
        // A file: its folder part.
        int32_t cut = folder.ReverseFind(u'/');
        if (cut < 0)
            cut = folder.ReverseFind(u'\\');
        folder = cut >= 0 ? folder.Left(cut + 1) : Cy_XString();
    }
    if (!folder.IsEmpty()) {
        Cy_XString real;
        if (Cy_SystemUtil::ConvertRealPath(folder, global->m_componentPath, real) == 0)
            folder = real;
    }
    if (folder.IsEmpty()) {
        if (type.CompareNoCase(u"OBJECT") == 0)
            (void)Cy_SystemUtil::GetMyDocumentPath(folder);
        else
            folder = global->m_componentPath;
    }
    (void)folder.Replace(u"\\", u"/");
    if (!folder.IsEmpty() && folder.GetAt(folder.GetLength() - 1) != u'/')
        folder.ConcatInPlace(u"/");
    target.folder = folder;
    return target;
}

Cy_XString TempFolder()
{
    const char* tmp = getenv("TMPDIR");
    Cy_XString folder;
    (void)folder.SetUtf8(tmp && *tmp ? tmp : "/tmp");
    if (folder.GetAt(folder.GetLength() - 1) != u'/')
        folder.ConcatInPlace(u"/");
    return folder;
}

}  // namespace

void* Cy_PlatformGlobal::LoadUpdateData(const Cy_XString& url, const Cy_XString& type, const Cy_XString& version,
                                        int cacheLevel, int async, const Cy_XString& referrer,
                                        const Cy_XString& targetPath, v8::Local<v8::Object>& receiver,
                                        v8::Local<v8::Function>& callback)
{
    const UpdateTarget target = ResolveUpdate(this, url, type, targetPath);
    // The download lands in the temporary folder under this name: "." and
    // ".." name no file there.
    if (target.fileName.IsEmpty() || target.fileName == u"." || target.fileName == u".." ||
        IsNativeCode(type, target.fileName))
        return nullptr;
    Cy_XString installed;
    (void)Cy_SystemUtil::LoadResourceVersion(target.fileName, target.folder, installed);
    if (Cy_SystemUtil::VersionCompare(version, installed) <= 0)
        return nullptr;
    Cy_XString stage;
    (void)stage.Format(u"Updating resource files (name of the current file:%s)", target.fileName.GetString());
    SetLoadMessage(stage);
    Cy_Buffer body;
    (void)body.AppendText(TempFolder() + target.fileName, 65001);
    StartedLoad load = StartLoad(this, GetResourceManager(), 0x307, url, cacheLevel, async, 0, referrer, body,
                                 receiver, callback, true);
    (void)FinishStart(this, load, async);
    return nullptr;
}

int Cy_PlatformGlobal::CompletedUpdateResource(const Cy_XString& url, const Cy_XString& type,
                                               const Cy_XString& targetPath)
{
    const UpdateTarget target = ResolveUpdate(this, url, type, targetPath);
    // Native modules are refused like an untrusted domain; a file goes
    // only into the component folder, through a renamed new file, and no
    // process holding the old one is ended for it.
    if (target.fileName.IsEmpty() || IsNativeCode(type, target.fileName) ||
        target.fileName.FindOneOf(u"/\\") >= 0 || target.fileName == u".." || target.fileName == u"." ||
        !Cy_SystemUtil::IsPathUnderOf(target.folder, m_componentPath))
        return 0;
    const std::string folder = target.folder.ToUtf8String();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    Cy_XString stage;
    (void)stage.Format(u"Copying resource files (name of the current file:%s)", target.fileName.GetString());
    SetLoadMessage(stage);
    const std::string from = (TempFolder() + target.fileName).ToUtf8String();
    const std::string to = folder + target.fileName.ToUtf8String();
    const std::string partial = to + ".part";
    std::filesystem::copy_file(from, partial, std::filesystem::copy_options::overwrite_existing, ignored);
    if (!ignored)
        std::filesystem::rename(partial, to, ignored);
    if (ignored)
        std::filesystem::remove(partial, ignored);
    return 0;
}

}  // namespace lumrt
