// Script DOM documents with an address: their members, their load and the
// hand-over of the received bytes to the UI thread; the load event info and
// the parser that makes such documents.
#include "lumcore/PlatformLib/Application/Cy_DomDocumentObject.h"

#include "lumbase/dom/Cy_DomNode.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Resource/Cy_XMLDocResourceItem.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

#include <array>
#include <span>

namespace {

constexpr const char* kUnit = "Cy_DomDocumentObject.cpp";
constexpr uint32_t kUtf8CodePage = 65001;
constexpr int32_t kInvalidResponseItem = int32_t(0x80010008u);
// The platform-window message that carries received bytes to the document
// on the UI thread: (document, bytes, code page).
constexpr uint32_t kReceiveMessage = 0x0C21;

constexpr int32_t kTextType = 10;
constexpr int32_t kBooleanType = 2;
constexpr int32_t kEventType = 37;
constexpr int32_t kGroupEvent = 6;
constexpr int32_t kGroupScript = 8;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, int32_t typeCode, uint32_t flags, int32_t group, const char* help,
                                const char* defaultText = "")
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, 0, flags, help, defaultText, group);
    row.info.designFlag = 0;
    row.info.typeCode = typeCode;
    return row;
}

using D = Cy_DomDocumentObject;
using I = Cy_DomLoadEventInfo;

constexpr auto kDocumentProps = std::to_array<_MAP_OBJPROP_INFO>({
    Row<&D::get_url, &D::set_url>("url", kTextType, 0x0, kGroupScript, "URL Property"),
    Row<&D::get_preload, &D::set_preload>("preload", kBooleanType, 0x0, kGroupScript, "preLoad Property"),
    Row<&D::get_onload>("onload", kEventType, CY_PROPFLAG_EVENT, kGroupEvent,
                        "onload(obj:Object,e:lumetra.DocumentLoadEventInfo)"),
});

constexpr auto kDocumentMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&D::method_load>("load", "load(async)", 0, 0, 0, 0),
});

constexpr auto kInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    Row<&I::get_code, &I::set_code>("code", 0, 0x0, kGroupScript, "responsed code", "0"),
    Row<&I::get_message, &I::set_message>("message", 1, 0x0, kGroupScript, "responsed Message"),
});

// The document whose load runs its delivery on this thread: the local and
// synchronous roads hand the bytes over before RequestLoad returns.
thread_local const Cy_DomDocumentObject* t_delivering = nullptr;

bool ContainsFileScheme(const Cy_XString& url)
{
    return url.Findi("file:") >= 0;
}

}  // namespace

// --- the load event info ------------------------------------------------------------------------

CY_IMPLEMENT_CLASS_OBJECT(Cy_DomLoadEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DomLoadEventInfo, Cy_EventInfo, kInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_DomLoadEventInfo::Cy_DomLoadEventInfo(int32_t code, const Cy_XString& message) : m_code(code), m_message(message)
{
}

Cy_DomLoadEventInfo::~Cy_DomLoadEventInfo() = default;

const char* Cy_DomLoadEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_DomLoadEventInfo::get_code(Cy_Variant& out) const
{
    out.Set(m_code);
    return 0;
}

int32_t Cy_DomLoadEventInfo::set_code(const Cy_Variant& value)
{
    m_code = value.Deref().ToInt32();
    return 0;
}

int32_t Cy_DomLoadEventInfo::get_message(Cy_Variant& out) const
{
    out.Set(m_message);
    return 0;
}

int32_t Cy_DomLoadEventInfo::set_message(const Cy_Variant& value)
{
    m_message = value.Deref().ToString();
    return 0;
}

// --- the document ------------------------------------------------------------------------------

CY_IMPLEMENT_CLASS_OBJECT(Cy_DomDocumentObject, Cy_DomDocument, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DomDocumentObject, Cy_DomDocument, kDocumentProps, kDocumentMethods)

Cy_DomDocumentObject::Cy_DomDocumentObject() = default;

Cy_DomDocumentObject::Cy_DomDocumentObject(_xmlDoc* doc) : Cy_DomDocument(doc) {}

Cy_DomDocumentObject::~Cy_DomDocumentObject()
{
    m_onload.Release();
    m_url.Release();
    m_classObject.Release();
}

const char* Cy_DomDocumentObject::GetTypeName() const { return _TypeName(); }

void Cy_DomDocumentObject::SetParentObject(const Cy_Object* parent)
{
    m_parent = const_cast<Cy_Object*>(parent);
}

Cy_ClassObjectBase* Cy_DomDocumentObject::GetClassObjectBase() const { return m_classObject.Get(); }

void Cy_DomDocumentObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

void Cy_DomDocumentObject::SetUrl(const Cy_XString& url)
{
    // Case counts; a new address does not load by itself.
    if (url != m_url)
        m_url = url;
}

Cy_PlatformGlobal* Cy_DomDocumentObject::GetOwnerPlatformGlobal()
{
    if (m_global)
        return m_global;
    Cy_Object* owner = GetParentObject();
    if (!owner)
        owner = m_parent;
    if (!owner)
        owner = GetRunBaseObject();
    if (!owner)
        return nullptr;
    Cy_PlatformGlobal* found = nullptr;
    if (auto* form = CyObjectAs<Cy_FormBase>(owner))
        found = form->GetPlatformGlobal();
    else if (auto* application = CyObjectAs<Cy_ApplicationObject>(owner))
        found = application->GetPlatformGlobal();
    else
        found = CyObjectAs<Cy_PlatformGlobal>(owner);
    m_global = found;
    return found;
}

int32_t Cy_DomDocumentObject::LoadFromUrl(Cy_DomNode* node, int32_t async)
{
    if (m_url.IsEmpty())
        return 0;
    Cy_Buffer body;
    if (node) {
        const Cy_XString source = node->GetNodeSource();
        if (!source.IsEmpty() && !body.AppendStr(source, kUtf8CodePage))
            return -1;
    }
    // Resolving needs the owner's application; a document without one
    // requests nothing.
    Cy_PlatformGlobal* global = GetOwnerPlatformGlobal();
    if (!global)
        return -1;

    Cy_FormBase* form = CyObjectAs<Cy_FormBase>(m_parent);
    const Cy_XString base = form ? form->GetFormUrl() : global->GetADLUrl();
    Cy_XString resolved;
    Cy_Service* service = nullptr;
    // A service address that could not be made full (-1) is no address to
    // load either.
    if (global->TransUrlIntoFullUrl(base, m_url, resolved, service) <= 0)
        return -1;
    Cy_Object* requester = form;
    if (!global->CanReachUrl(resolved)) {
        const Cy_FmtArg args[] = {Cy_FmtArg(resolved), Cy_FmtArg(int32_t(-1))};
        global->OnSystemError(0, kInvalidResponseItem, requester ? requester : this, kUnit, __LINE__, args);
        return -1;
    }
    Cy_XString version;
    const int32_t level = global->GetResourceCacheLevel(CY_CACHELEVEL_DYNAMIC, service, version);

    // The item keeps this document alive for as long as the load runs.
    Cy_ObjectPtrT<Cy_XMLDocResourceItem> item(new Cy_XMLDocResourceItem());
    Cy_LoadResponse2Ptr response(new Cy_LoadResponse2());
    if (!item || !response)
        return -1;
    item->SetDocument(this);
    item->SetName(resolved.GetString());
    (void)response->Attach(item.Get(), nullptr, global);

    Cy_RequestObjectPtr request;
    const Cy_DomDocumentObject* outer = t_delivering;
    t_delivering = this;
    const int32_t answer = Cy_LoadManager2::GetManager().RequestLoad(
        CY_LOAD_XML, m_url, resolved, m_url, body, requester, level, version, async ? 1 : 0, 0, response.Get(),
        &request, base, -1, -1, -1);
    t_delivering = outer;
    request.Release();
    if (!async && answer == 1)
        (void)response->WaitCompletion(-1);
    return answer;
}

void Cy_DomDocumentObject::ReceiveXmlBuffer(const Cy_Buffer& buffer, uint32_t codePage)
{
    Cy_PlatformGlobal* global = m_global;
    Cy_PlatformWnd* window = global && !global->IsClosing() ? global->GetPlatformWnd() : nullptr;
    if (!window) {
        // Without a window there is no UI thread to hand the bytes to: only
        // a delivery on the thread that asked for the load is parsed; what
        // arrives on a loading thread goes unseen, as a transaction's answer
        // does.
        if (t_delivering == this)
            (void)FromXmlBuffer(buffer, codePage);
        return;
    }
    // The send runs the handler at once on the UI thread and blocks any
    // other thread until it has run, so the arguments live on this stack.
    Cy_Variant args[3];
    args[0].SetObject(this, 0);
    args[1].SetBinary(buffer);
    args[2].Set(int32_t(codePage));
    Cy_Variant result;
    (void)window->SendWindowMessage(kReceiveMessage, 3, args, &result);
}

int32_t Cy_DomDocumentObject::MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (uint32_t(id) != kReceiveMessage)
        return Cy_DomDocument::MessageProc(id, args, argc, result);
    if (!args || argc < 2)
        return 0;
    (void)FromXmlBuffer(args[0].Deref().GetBlobRaw(), uint32_t(args[1].Deref().ToInt32()));
    return 0;
}

Cy_DomDocumentObject* Cy_DomDocumentObject::FromXmlBuffer(const Cy_Buffer& buffer, uint32_t codePage)
{
    // An empty answer is no document: the old tree must not pass for the
    // new one.
    if (!Cy_DomDocument::FromXmlBuffer(buffer, codePage))
        Set(static_cast<_xmlDoc*>(nullptr));
    FireOnload();
    return this;
}

Cy_DomDocumentObject* Cy_DomDocumentObject::FromHtmlBuffer(const Cy_Buffer& buffer, uint32_t codePage)
{
    if (!Cy_DomDocument::FromHtmlBuffer(buffer, codePage))
        Set(static_cast<_xmlDoc*>(nullptr));
    FireOnload();
    return this;
}

void Cy_DomDocumentObject::FireOnload()
{
    Cy_ObjectPtrT<Cy_EventObject> event = m_onload;
    if (!event || event->GetHandlerCount() == 0)
        return;
    const bool parsed = GetXmlDoc() != nullptr;
    Cy_ObjectPtrT<Cy_DomLoadEventInfo> info(
        new Cy_DomLoadEventInfo(parsed ? 0 : -1, Cy_XString(parsed ? "SUCCESS" : "FAILED")));
    if (!info)
        return;
    info->SetClassObjectBase(Cy_DomLoadEventInfo::GetClassObject());
    Cy_ObjectPtr hold(this);
    (void)event->FireEvent(this, info.Get(), 0);
}

int32_t Cy_DomDocumentObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (Cy_Object::OnCreate(parent, node, args, argc) < 0)
        return -1;
    SetParentObject(parent);
    return 0;
}

int32_t Cy_DomDocumentObject::OnCreated()
{
    Cy_PlatformGlobal* global = GetOwnerPlatformGlobal();
    const int32_t design = global ? global->IsDesignMode() : 0;
    if (m_url.IsEmpty())
        return 0;
    if (!design)
        return m_preload ? LoadFromUrl(nullptr, 0) : 0;
    // A designer shows local documents whatever preload says, and reaches
    // for nothing else.
    Cy_XString resolved;
    Cy_Service* service = nullptr;
    if (global->TransUrlIntoFullUrl(global->GetADLUrl(), m_url, resolved, service) != 0 &&
        ContainsFileScheme(resolved))
        return LoadFromUrl(nullptr, 0);
    return 0;
}

int32_t Cy_DomDocumentObject::get_url(Cy_Variant& out) const
{
    out.Set(m_url);
    return 0;
}

int32_t Cy_DomDocumentObject::set_url(const Cy_Variant& value)
{
    SetUrl(value.Deref().ToString());
    return 0;
}

int32_t Cy_DomDocumentObject::get_preload(Cy_Variant& out) const
{
    out.SetBoolean(m_preload != 0 ? 1 : 0);
    return 0;
}

int32_t Cy_DomDocumentObject::set_preload(const Cy_Variant& value)
{
    SetPreload(value.Deref().ToBoolean());
    return 0;
}

int32_t Cy_DomDocumentObject::get_onload(Cy_Variant& out) const
{
    if (!m_onload) {
        Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject());
        if (!event)
            return 0;
        event->SetName("onload");
        m_onload = event;
    }
    out.SetObject(m_onload.Get(), 0);
    return 0;
}

int32_t Cy_DomDocumentObject::method_load(const Cy_Variant* args, int argc, Cy_Variant&)
{
    int32_t async = 1;
    if (args && argc >= 1)
        async = args[0].Deref().ToBoolean() ? 1 : 0;
    Cy_DomNode* node = nullptr;
    if (args && argc >= 2) {
        // Only a DOM node has a source to send; any other value sends
        // nothing.
        node = CyObjectAs<Cy_DomNode>(args[1].Deref().ToObject());
    }
    return LoadFromUrl(node, async);
}

// --- the parser ----------------------------------------------------------------------------------

CY_IMPLEMENT_CLASS_OBJECT(Cy_DomParserObject, Cy_DomParser, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DomParserObject, Cy_DomParser, std::span<const _MAP_OBJPROP_INFO>(),
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_DomParserObject::~Cy_DomParserObject()
{
    m_classObject.Release();
}

const char* Cy_DomParserObject::GetTypeName() const { return _TypeName(); }

Cy_ClassObjectBase* Cy_DomParserObject::GetClassObjectBase() const { return m_classObject.Get(); }

void Cy_DomParserObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

Cy_DomDocument* Cy_DomParserObject::CreateDomDocumentObject(_xmlDoc* doc)
{
    auto* document = new Cy_DomDocumentObject(doc);
    if (document)
        document->SetClassObjectBase(Cy_DomDocumentObject::GetClassObject());
    return document;
}
