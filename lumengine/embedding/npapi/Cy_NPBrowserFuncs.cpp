// The browser function table's entries.
#include "lumengine/embedding/npapi/Cy_NPBrowserFuncs.h"

#include "lumengine/comm/Cy_ResourceItem.h"
#include "lumengine/embedding/npapi/Cy_NPIdentifiers.h"
#include "lumengine/embedding/npapi/Cy_NPPluginInstance.h"
#include "lumengine/embedding/npapi/Cy_NPWindowObjectClass.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lummem/CyMem.h"

#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstring>
#include <new>

namespace lumrt {

namespace {

constexpr char kUserAgent[] = "lumetra platform lumjavahost";

Cy_NPBrowserFuncs::SourceLoader g_loader = nullptr;

NPError Nothing() { return NPERR_NO_ERROR; }

NPError GetURL(NPP, const char*, const char*) { return Nothing(); }
NPError PostURL(NPP, const char*, const char*, uint32_t, const char*, NPBool) { return Nothing(); }
NPError RequestRead(NPStream*, void*) { return Nothing(); }
NPError NewStream(NPP, NPMIMEType, const char*, NPStream**) { return Nothing(); }
int32_t Write(NPP, NPStream*, int32_t, void*) { return 0; }
NPError DestroyStream(NPP, NPStream*, NPReason) { return Nothing(); }
void Status(NPP, const char*) {}
const char* UAgent(NPP) { return kUserAgent; }
void* MemAlloc(uint32_t size) { return CyMemAlloc(size); }
void MemFree(void* block) { CyMemFree(block); }
uint32_t MemFlush(uint32_t) { return 0; }
void ReloadPlugins(NPBool) {}
void* GetJavaEnv() { return nullptr; }
void* GetJavaPeer(NPP) { return nullptr; }
NPError GetURLNotify(NPP, const char*, const char*, void*) { return Nothing(); }
NPError PostURLNotify(NPP, const char*, const char*, uint32_t, const char*, NPBool, void*) { return Nothing(); }

NPError GetValue(NPP npp, NPNVariable variable, void* value)
{
    Cy_NPPluginInstance* instance = Cy_NPPluginInstance::FromNPP(npp);
    switch (variable) {
    case NPNVxDisplay:
    case NPNVxtAppContext:
        if (value)
            *static_cast<const char**>(value) = kUserAgent;
        return NPERR_NO_ERROR;
    case NPNVnetscapeWindow:
        if (value)
            *static_cast<HWND*>(value) = instance ? instance->hostWindow : nullptr;
        return NPERR_NO_ERROR;
    case NPNVWindowNPObject: {
        NPObject* object = Cy_NPWindowObjectClass::Create(nullptr);
        if (object)
            ++object->referenceCount;
        if (value)
            *static_cast<NPObject**>(value) = object;
        return NPERR_NO_ERROR;
    }
    case NPNVPluginElementNPObject:
        return NPERR_NO_ERROR;
    case NPNVSupportsWindowless:
        if (value)
            *static_cast<NPBool*>(value) = 1;
        return NPERR_NO_ERROR;
    case NPNVprivateModeBool:
        if (value)
            *static_cast<NPBool*>(value) = 0;
        return NPERR_NO_ERROR;
    default:
        return NPERR_GENERIC_ERROR;
    }
}

NPError SetValue(NPP, NPPVariable, void*) { return Nothing(); }

void InvalidateRect(NPP npp, NPRect* rect)
{
    Cy_NPPluginInstance* instance = Cy_NPPluginInstance::FromNPP(npp);
    if (instance && rect)
        instance->Invalidate(*rect);
}

void InvalidateRegion(NPP, NPRegion) {}
void ForceRedraw(NPP) {}

NPIdentifier GetStringIdentifier(const NPUTF8* name) { return Cy_NPIdentifiers::FromName(name); }
void GetStringIdentifiers(const NPUTF8**, int32_t, NPIdentifier*) {}
NPIdentifier GetIntIdentifier(int32_t number) { return Cy_NPIdentifiers::FromInt(number); }
bool IdentifierIsString(NPIdentifier id) { return Cy_NPIdentifiers::IsString(id); }
NPUTF8* UTF8FromIdentifier(NPIdentifier id) { return Cy_NPIdentifiers::NameCopy(id); }
int32_t IntFromIdentifier(NPIdentifier id) { return Cy_NPIdentifiers::IntOf(id); }

NPObject* CreateObject(NPP npp, NPClass* type)
{
    if (!type)
        return nullptr;
    NPObject* object = type->allocate ? type->allocate(npp, type)
                                      : static_cast<NPObject*>(CyMemAlloc(sizeof(NPObject)));
    if (!object)
        return nullptr;
    object->_class = type;
    object->referenceCount = 1;
    return object;
}

NPObject* RetainObject(NPObject* object)
{
    if (object)
        ++object->referenceCount;
    return object;
}

// Objects go only through a release of their last variant reference.
void ReleaseObject(NPObject*) {}

void VoidResult(NPVariant* result)
{
    if (result)
        result->type = NPVariantType_Void;
}

bool Invoke(NPP npp, NPObject* object, NPIdentifier method, const NPVariant* args, uint32_t count, NPVariant* result)
{
    if (!object || !object->_class) {
        VoidResult(result);
        return true;
    }
    if (Cy_NPWindowObjectClass::Is(object))
        return Cy_NPWindowObjectClass::Invoke(npp, object, method, args, count, result);
    if (!object->_class->invoke) {
        VoidResult(result);
        return true;
    }
    return object->_class->invoke(object, method, args, count, result);
}

bool InvokeDefault(NPP npp, NPObject* object, const NPVariant* args, uint32_t count, NPVariant* result)
{
    if (!object || !object->_class) {
        VoidResult(result);
        return true;
    }
    if (Cy_NPWindowObjectClass::Is(object)) {
        if (!Cy_NPPluginInstance::FromNPP(npp)) {
            VoidResult(result);
            return true;
        }
        return Cy_NPWindowObjectClass::InvokeDefault(npp, object, result);
    }
    if (!object->_class->invokeDefault) {
        VoidResult(result);
        return true;
    }
    return object->_class->invokeDefault(object, args, count, result);
}

bool Evaluate(NPP npp, NPObject* object, NPString* script, NPVariant* result)
{
    VoidResult(result);
    if (object && Cy_NPWindowObjectClass::Is(object) && Cy_NPPluginInstance::FromNPP(npp) && script)
        Cy_NPWindowObjectClass::Evaluate(npp, script, result);
    return true;
}

bool GetProperty(NPP npp, NPObject* object, NPIdentifier name, NPVariant* result)
{
    VoidResult(result);
    if (!object || !object->_class)
        return false;
    if (Cy_NPWindowObjectClass::Is(object)) {
        if (Cy_NPPluginInstance::FromNPP(npp))
            Cy_NPWindowObjectClass::GetProperty(npp, object, name, result);
        return Cy_NPPluginInstance::FromNPP(npp) != nullptr;
    }
    NPClass* type = object->_class;
    if (!type->hasProperty || !type->getProperty || !type->hasProperty(object, name))
        return false;
    return type->getProperty(object, name, result);
}

bool SetProperty(NPP, NPObject* object, NPIdentifier name, const NPVariant* value)
{
    if (!object || !object->_class || !object->_class->setProperty)
        return false;
    return object->_class->setProperty(object, name, value);
}

bool RemoveProperty(NPP, NPObject*, NPIdentifier) { return false; }

bool HasProperty(NPP npp, NPObject* object, NPIdentifier name)
{
    if (!object || !object->_class)
        return false;
    if (Cy_NPWindowObjectClass::Is(object))
        return Cy_NPWindowObjectClass::HasProperty(npp, object, name);
    return object->_class->hasProperty ? object->_class->hasProperty(object, name) : false;
}

bool HasMethod(NPP, NPObject* object, NPIdentifier name)
{
    if (!object || !object->_class || !object->_class->hasMethod)
        return false;
    return object->_class->hasMethod(object, name);
}

void ReleaseVariantValue(NPVariant* variant)
{
    if (!variant)
        return;
    if (variant->type == NPVariantType_Object) {
        Cy_NPBrowserFuncs::ReleaseObjectValue(variant->value.objectValue);
    } else if (variant->type == NPVariantType_String) {
        CyMemFree(const_cast<NPUTF8*>(variant->value.stringValue.UTF8Characters));
        variant->value.stringValue.UTF8Characters = nullptr;
        variant->value.stringValue.UTF8Length = 0;
    }
    variant->type = NPVariantType_Void;
}

void SetException(NPObject*, const NPUTF8*) {}
void PushPopupsEnabledState(NPP, NPBool) {}
void PopPopupsEnabledState(NPP) {}

bool Enumerate(NPP, NPObject* object, NPIdentifier** ids, uint32_t* count)
{
    if (!object || !object->_class || object->_class->structVersion < 2 || !object->_class->enumerate)
        return false;
    return object->_class->enumerate(object, ids, count);
}

// A call a plug-in asked for later: posted to the async window of the
// thread that started the plug-in, run there unless the instance stopped
// before the post was taken.
struct AsyncCall {
    Cy_NPPluginInstance* instance;
    void (*function)(void*);
    void* data;
};

constexpr UINT kMsgAsyncCall = WM_USER + 0x0D10;

LRESULT AsyncWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kMsgAsyncCall)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    auto* call = reinterpret_cast<AsyncCall*>(wParam);
    if (call && Cy_NPPluginInstance::IsRunning(call->instance))
        call->function(call->data);
    delete call;
    return 0;
}

HWND AsyncWindow()
{
    thread_local HWND window = [] {
        static const bool registered = [] {
            WNDCLASSEXW wc {};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = &AsyncWindowProc;
            wc.lpszClassName = u"CyNPAsyncWindow";
            return RegisterClassExW(&wc) != 0;
        }();
        (void)registered;
        return CreateWindowExW(0, u"CyNPAsyncWindow", u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    }();
    return window;
}

void PluginThreadAsyncCall(NPP npp, void (*function)(void*), void* data)
{
    Cy_NPPluginInstance* instance = Cy_NPPluginInstance::FromNPP(npp);
    if (!instance || !function || !instance->asyncWindow)
        return;
    auto* call = new (std::nothrow) AsyncCall {instance, function, data};
    if (call && !PostMessageW(instance->asyncWindow, kMsgAsyncCall, reinterpret_cast<WPARAM>(call), 0))
        delete call;
}

bool Construct(NPP, NPObject* object, const NPVariant* args, uint32_t count, NPVariant* result)
{
    if (!object || !object->_class || object->_class->structVersion < 3 || !object->_class->construct)
        return false;
    return object->_class->construct(object, args, count, result);
}

char* NewText(const char* text, uint32_t length)
{
    auto* block = static_cast<char*>(CyMemAlloc(length + 1));
    if (block) {
        std::memcpy(block, text, length);
        block[length] = 0;
    }
    return block;
}

NPError GetValueForURL(NPP, NPNURLVariable variable, const char*, char** value, uint32_t* length)
{
    if (variable == NPNURLVCookie) {
        if (value)
            *value = NewText("", 0);
        if (length)
            *length = 0;
    } else if (variable == NPNURLVProxy) {
        if (value)
            *value = NewText("DIRECT", 6);
        if (length)
            *length = 6;
    }
    return NPERR_NO_ERROR;
}

NPError SetValueForURL(NPP, NPNURLVariable, const char*, const char*, uint32_t) { return Nothing(); }
NPError GetAuthenticationInfo(NPP, const char*, const char*, int32_t, const char*, const char*, char**, uint32_t*,
                              char**, uint32_t*)
{
    return Nothing();
}
NPError PopupContextMenu(NPP, void*) { return Nothing(); }

// The platform global's synchronous buffer load.
bool LoadThroughPlatform(const std::string& url, Cy_Buffer& out)
{
    Cy_PlatformGlobal* global = Cy_PlatformGlobal::GetPlatformGlobalFromCurrentContext();
    if (!global)
        return false;
    Cy_ObjectPtrT<Cy_BufferedObject> loaded;
    Cy_XString text;
    text.SetUtf8(url.c_str());
    if (global->LoadBufferData(text, 4, 0, Cy_XString(), loaded) != 0 || !loaded)
        return false;
    out = loaded->m_buffer;
    return true;
}

}  // namespace

HWND Cy_NPBrowserFuncs::ThreadAsyncWindow()
{
    return AsyncWindow();
}

const char* Cy_NPBrowserFuncs::UserAgent()
{
    return kUserAgent;
}

void Cy_NPBrowserFuncs::Fill(NPNetscapeFuncs* f)
{
    *f = NPNetscapeFuncs {};
    f->size = sizeof(NPNetscapeFuncs);
    f->version = NP_VERSION_MINOR;
    f->geturl = GetURL;
    f->posturl = PostURL;
    f->requestread = RequestRead;
    f->newstream = NewStream;
    f->write = Write;
    f->destroystream = DestroyStream;
    f->status = Status;
    f->uagent = UAgent;
    f->memalloc = MemAlloc;
    f->memfree = MemFree;
    f->memflush = MemFlush;
    f->reloadplugins = ReloadPlugins;
    f->getJavaEnv = GetJavaEnv;
    f->getJavaPeer = GetJavaPeer;
    f->geturlnotify = GetURLNotify;
    f->posturlnotify = PostURLNotify;
    f->getvalue = GetValue;
    f->setvalue = SetValue;
    f->invalidaterect = InvalidateRect;
    f->invalidateregion = InvalidateRegion;
    f->forceredraw = ForceRedraw;
    f->getstringidentifier = GetStringIdentifier;
    f->getstringidentifiers = GetStringIdentifiers;
    f->getintidentifier = GetIntIdentifier;
    f->identifierisstring = IdentifierIsString;
    f->utf8fromidentifier = UTF8FromIdentifier;
    f->intfromidentifier = IntFromIdentifier;
    f->createobject = CreateObject;
    f->retainobject = RetainObject;
    f->releaseobject = ReleaseObject;
    f->invoke = Invoke;
    f->invokeDefault = InvokeDefault;
    f->evaluate = Evaluate;
    f->getproperty = GetProperty;
    f->setproperty = SetProperty;
    f->removeproperty = RemoveProperty;
    f->hasproperty = HasProperty;
    f->hasmethod = HasMethod;
    f->releasevariantvalue = ReleaseVariantValue;
    f->setexception = SetException;
    f->pushpopupsenabledstate = PushPopupsEnabledState;
    f->poppopupsenabledstate = PopPopupsEnabledState;
    f->enumerate = Enumerate;
    f->pluginthreadasynccall = PluginThreadAsyncCall;
    f->construct = Construct;
    f->getvalueforurl = GetValueForURL;
    f->setvalueforurl = SetValueForURL;
    f->getauthenticationinfo = GetAuthenticationInfo;
    f->popupcontextmenu = PopupContextMenu;
}

bool Cy_NPBrowserFuncs::LoadSource(const std::string& url, Cy_Buffer& out)
{
    return (g_loader ? g_loader : LoadThroughPlatform)(url, out);
}

void Cy_NPBrowserFuncs::SetSourceLoader(SourceLoader loader)
{
    g_loader = loader;
}

void Cy_NPBrowserFuncs::ReleaseObjectValue(NPObject* object)
{
    if (!object || object->referenceCount < 1)
        return;
    if (--object->referenceCount > 0)
        return;
    if (object->_class && object->_class->deallocate)
        object->_class->deallocate(object);
    else
        CyMemFree(object);
}

}  // namespace lumrt
