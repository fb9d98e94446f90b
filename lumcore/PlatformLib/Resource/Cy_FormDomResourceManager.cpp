// The form definition item's parse, hand-over and build, its response, and
// the form manager's load with the reachability check every load passes.
#include "lumcore/PlatformLib/Resource/Cy_FormDomResourceManager.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"

#include <libxml/tree.h>
#include <strings.h>

#include <string_view>

// Turns the bytes of a form definition into a built form for whoever asked. LoadForm leaves the
// requester on the response, PrepareLoad copies it to the item as a receiver, and OnDataLoaded
// takes the receivers, parses, and goes through Deliver to BuildForm and FormClassOf. When the
// item has already ended loading, LoadForm calls Deliver itself; DiCallLoader enters at BuildForm
// with a document its caller holds. A lock in the item guards its receivers, one process-wide lock
// guards class look-up and instance creation, and an atomic state on the response decides who
// gives a shared item back.
CY_IMPLEMENT_TYPE(Cy_FormDomResourceItem, Cy_XMLDomResourceItem, "FormDomResourceItem")
CY_IMPLEMENT_TYPE(Cy_FormDomResourceResponse, Cy_ResourceResponse, "FormDomResourceResponse")

namespace {

constexpr char kUnit[] = "Cy_FormDomResourceItem.cpp";
constexpr char kFormClass[] = "Form";
// The catalogue's "invalid response" code, which refused requests report.
constexpr int32_t kRefusedRequest = int32_t(0x80010008u);
// A document whose root element is not the form definition's.
constexpr int32_t kRootNotFdl = int32_t(0x80010012u);

// Forms of every application are built one at a time: the class registry's
// entry of a URL and the class object it holds must not be made or read
// twice at once. Re-entrant: a form that holds frames builds their forms
// while its own build runs.
Cy_CriticalSection& FormBuildLock()
{
    // Constructed on the first call; C++ does this once even when two threads arrive together, so
    // no initialisation order between source files matters.
    static Cy_CriticalSection lock;
    return lock;
}

Cy_FrameBase* AsFrame(Cy_Object* object)
{
    // The type code is checked before the cast, so null and an object that is not a frame both
    // give null. SetOwner and LoadForm use that answer to sort a requester into frame or plain
    // object.
    return object && object->IsInstanceOf(Cy_FrameBase::_TypeCode()) ? static_cast<Cy_FrameBase*>(object) : nullptr;
}

Cy_ClassObject* AsPlatformClass(Cy_ClassObjectBase* classObject)
{
    return classObject && classObject->IsInstanceOf(Cy_ClassObject::_TypeCode())
               ? static_cast<Cy_ClassObject*>(classObject)
               : nullptr;
}

const char* Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// Files the form under its owner. A form placed in a window object is
// filed under that object: no native window handle stands behind it here.
int32_t FileBaseForm(Cy_PlatformGlobal* global, Cy_FormBase* form, Cy_Object* owner, Cy_Object* window)
{
    // The owner wins when both are given; window counts only when owner is null, as BuildForm
    // passes it for placement 2.
    return global->AddBaseForm(form, owner ? owner : window, nullptr);
}

}  // namespace

// --- item ------------------------------------------------------------------------------

Cy_FormDomResourceItem::Cy_FormDomResourceItem(int async)
{
    SetLoadAsync(async);
}

Cy_FormDomResourceItem::~Cy_FormDomResourceItem() = default;

const char* Cy_FormDomResourceItem::GetTypeName() const
{
    return _TypeName();
}

void Cy_FormDomResourceItem::OnDestroy()
{
    Cy_XMLDomResourceItem::OnDestroy();
    // The references are let go when this local ends, after TakeReceivers has left the receiver
    // lock. A load that still ends later finds no receiver and no global, so BuildForm returns
    // null for it.
    const Receivers dropped = TakeReceivers();
}

int32_t Cy_FormDomResourceItem::GetPlacement() const
{
    Cy_CriticalSectionLock lock(&m_receiverLock);
    return m_receivers.placement;
}

void Cy_FormDomResourceItem::SetPlacement(int32_t placement)
{
    Cy_CriticalSectionLock lock(&m_receiverLock);
    m_receivers.placement = placement;
}

void Cy_FormDomResourceItem::SetOwner(Cy_Object* requester)
{
    // Only the matching slot is written and the other keeps what it held. Deliver looks at the
    // owner object only while the owner frame is empty, so a frame wins when both are set.
    if (AsFrame(requester))
        SetOwnerFrame(requester);
    else
        SetOwnerObject(requester);
}

Cy_Object* Cy_FormDomResourceItem::GetOwnerFrame() const
{
    // The lock covers the read alone. The raw pointer returned carries no reference of its own, so
    // it stays good only while the item or someone else holds the frame.
    Cy_CriticalSectionLock lock(&m_receiverLock);
    return m_receivers.ownerFrame.Get();
}

void Cy_FormDomResourceItem::SetOwnerFrame(Cy_Object* frame)
{
    // Declared before the lock so that it is destroyed after it: locals die in reverse order. The
    // old frame's reference, perhaps the last one, is therefore released with the lock already
    // open, and no destructor runs under it. The three setters below follow the same pattern.
    Cy_ObjectPtr dropped;
    Cy_CriticalSectionLock lock(&m_receiverLock);
    dropped = std::move(m_receivers.ownerFrame);
    m_receivers.ownerFrame = frame;
}

Cy_Object* Cy_FormDomResourceItem::GetOwnerObject() const
{
    Cy_CriticalSectionLock lock(&m_receiverLock);
    return m_receivers.ownerObject.Get();
}

void Cy_FormDomResourceItem::SetOwnerObject(Cy_Object* object)
{
    Cy_ObjectPtr dropped;
    Cy_CriticalSectionLock lock(&m_receiverLock);
    dropped = std::move(m_receivers.ownerObject);
    m_receivers.ownerObject = object;
}

void Cy_FormDomResourceItem::SetSecondOwner(Cy_Object* owner)
{
    Cy_ObjectPtr dropped;
    Cy_CriticalSectionLock lock(&m_receiverLock);
    dropped = std::move(m_receivers.secondOwner);
    m_receivers.secondOwner = owner;
}

void Cy_FormDomResourceItem::SetThirdOwner(Cy_Object* owner)
{
    Cy_ObjectPtr dropped;
    Cy_CriticalSectionLock lock(&m_receiverLock);
    dropped = std::move(m_receivers.thirdOwner);
    m_receivers.thirdOwner = owner;
}

void Cy_FormDomResourceItem::SetEventHandler(Cy_PlatformEventHandler* handler)
{
    Cy_CriticalSectionLock lock(&m_receiverLock);
    m_receivers.handler = handler;
}

Cy_FormDomResourceItem::Receivers Cy_FormDomResourceItem::TakeReceivers()
{
    // Pointers are moved out under one lock, so a delivery sees one consistent set and a second
    // call gets empty ones. That is what keeps OnDataLoaded, OnLoadFailed and OnDestroy from
    // serving the same requester twice.
    Receivers taken;
    {
        Cy_CriticalSectionLock lock(&m_receiverLock);
        taken.ownerFrame = std::move(m_receivers.ownerFrame);
        taken.ownerObject = std::move(m_receivers.ownerObject);
        taken.secondOwner = std::move(m_receivers.secondOwner);
        taken.thirdOwner = std::move(m_receivers.thirdOwner);
        taken.handler = m_receivers.handler;
        // The placement is copied but not reset: it describes how the item files its forms, and
        // LoadForm reads it again when the loaded item serves a later request.
        taken.placement = m_receivers.placement;
        m_receivers.handler = nullptr;
    }
    // The global is not part of m_receivers here; it is kept by the base item and taken by its own
    // call, outside the receiver lock.
    taken.global = TakePlatformGlobal();
    return taken;
}

int32_t Cy_FormDomResourceItem::OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body)
{
    // Taken before the parse, so that the item holds neither requester nor global while it parses
    // and builds, and a receiver set meanwhile belongs to a later delivery.
    const Receivers to = TakeReceivers();
    Cy_ObjectPtrT<Cy_XmlDoc> document = GetDocument();
    if (!document) {
        Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc());
        if (ParseInto(parsed.Get(), body)) {
            StoreDocument(parsed.Get());
            document = parsed;
        } else {
            auto* global = to.global.Get();
            Cy_XString message;
            if (global && Cy_XmlDoc::GetLastErrorMsg(message)) {
                // A requester that is not a frame is not named as the source; the application
                // object stands in for it.
                const Cy_Object* source = to.ownerFrame ? to.ownerFrame.Get() : global->GetApplicationObject();
                const Cy_FmtArg args[] = {Cy_FmtArg(GetName()), Cy_FmtArg(Text(message))};
                global->OnSystemError(1, CY_XMLDOM_E_PARSE, source, kUnit, __LINE__, args);
            }
        }
    }
    // Delivery comes before the base call that marks the item loaded, so the receivers of this
    // load are served before the item counts as ready for others.
    if (document)
        (void)Deliver(to, document.Get(), GetAsync());
    // Loaded even without a document: a definition that does not parse is
    // not fetched again while the item lives.
    return Cy_ResourceItem2::OnDataLoaded(manager, body);
}

int32_t Cy_FormDomResourceItem::OnLoadFailed(Cy_LoadResponse2* response, int32_t code)
{
    // Taken even when nobody will be told, so a second failure report finds no frame. LoadForm
    // relies on this when it reports a refused load itself.
    const Receivers to = TakeReceivers();
    auto* global = to.global.Get();
    if (global && !global->IsClosing() && !global->GetClassObjectManager().Find(GetName()))
        if (Cy_FormBase* frame = CyObjectAs<Cy_FormBase>(to.ownerFrame.Get()))
            frame->OnLoadingXmlDomResourceError(code);
    return Cy_ResourceItem2::OnLoadFailed(response, code);
}

Cy_ObjectPtrT<Cy_FormBase> Cy_FormDomResourceItem::Deliver(const Receivers& to, Cy_XmlDoc* document, int async)
{
    if (!to.ownerFrame && to.ownerObject) {
        Cy_FormBase* owner = CyObjectAs<Cy_FormBase>(to.ownerObject.Get());
        if (!owner)
            return {};
        const Cy_XString url(GetName());
        // A synchronous load runs on the requester's own thread, so the owner can reload directly.
        // Both this road and the posted one answer null, because no new form is made.
        if (async == 0) {
            (void)owner->ReloadFromDocument(url, document);
            return {};
        }
        // The owner reloads on the window's thread, not on this loading one.
        Cy_PlatformGlobal* global = owner->GetPlatformGlobal();
        Cy_PlatformWnd* window = global && !global->IsClosing() ? global->GetPlatformWnd() : nullptr;
        if (!window)
            return {};
        // The message carries the owner, the URL and the document, so that the window's handler
        // needs nothing from this item.
        Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(3);
        if (!args)
            return {};
        args[0].SetObject(owner, 0);
        args[1] = Cy_Variant(url);
        args[2].SetObject(document, 0);
        // A nonzero answer leaves the arguments with this method, which clears them here.
        // Otherwise the completion passed along clears them, and touching them after the call
        // would be wrong.
        if (window->PostWindowMessage(CY_PWM_USERATTACHSUB, 3, args, &Cy_Canvas::ClearPostMessageArgs) != 0)
            Cy_Canvas::ClearPostMessageArgs(3, args);
        return {};
    }
    // The flag changes sense here: async 1 becomes synchronous 0, and async 0 becomes synchronous
    // 1.
    return BuildForm(to, document, async ? 0 : 1);
}

Cy_ObjectPtrT<Cy_ClassObject> Cy_FormDomResourceItem::FormClassOf(Cy_PlatformGlobal* global, Cy_XmlDoc* document,
                                                                  const Cy_Object* source)
{
    Cy_ClassObjectManager& classes = global->GetClassObjectManager();
    const char* url = GetName();
    _xmlNode* root = document ? document->GetRootNode() : nullptr;
    // A class already listed for the URL is reused as it stands when the document is the one it
    // was read from, or when there is none. A "static" form asked for twice takes this road
    // without loading; a "none" load brings a new document and has the class read again.
    if (classes.Find(url)) {
        Cy_ObjectPtrT<Cy_ClassObject> existing(AsPlatformClass(classes.DeriveClassObject(kFormClass, url, "", global)));
        if (!existing)
            return {};
        // A definition parsed anew (a private load) replaces the one the
        // class read, so that its nodes never outlive their document.
        if (document && existing->GetDefinitionDocument() != document) {
            existing->ClearData();
            if (existing->LoadFormClassObject(document, Cy_XString(url), existing->GetComponentType(), global) < 0)
                return {};
        }
        return existing;
    }
    // Reached only when the URL has no class yet, so a missing document and one without a root
    // element end the same way: there is nothing to make the class from.
    if (!root) {
        const Cy_FmtArg args[] = {Cy_FmtArg(url)};
        global->OnSystemError(1, CY_FORMDOM_E_NO_DEFINITION, source, kUnit, __LINE__, args);
        return {};
    }
    // Any other root would make an empty form, which the frame waits on
    // as though it were one: the element expected, then the file, the
    // root found and its line.
    if (!root->name || strcasecmp(reinterpret_cast<const char*>(root->name), "FDL") != 0) {
        const Cy_FmtArg args[] = {Cy_FmtArg("FDL"), Cy_FmtArg(url),
                                  Cy_FmtArg(root->name ? reinterpret_cast<const char*>(root->name) : ""),
                                  Cy_FmtArg(int32_t(xmlGetLineNo(root)))};
        global->OnSystemError(1, kRootNotFdl, source, kUnit, __LINE__, args);
        return {};
    }
    // Derived only after the root has been checked, so that a rejected document does not put a
    // class under the URL, which the look-up above would then find and reuse.
    Cy_ObjectPtrT<Cy_ClassObject> made(AsPlatformClass(classes.DeriveClassObject(kFormClass, url, "", global)));
    if (!made) {
        const Cy_FmtArg args[] = {Cy_FmtArg(kFormClass)};
        global->OnSystemError(1, CY_FORMDOM_E_NO_CLASS, source, kUnit, __LINE__, args);
        return {};
    }
    made->SetDefinitionNode(root);
    if (made->LoadFormClassObject(document, Cy_XString(url), made->GetComponentType(), global) < 0)
        return {};
    return made;
}

Cy_ObjectPtrT<Cy_FormBase> Cy_FormDomResourceItem::BuildForm(const Receivers& to, Cy_XmlDoc* document,
                                                            int synchronous)
{
    auto* global = to.global.Get();
    // A null document passes only on the synchronous road, where DiCallLoader may count on a class
    // that exists already; FormClassOf reports the case where it does not.
    if ((!document && !synchronous) || !global || global->IsClosing())
        return {};
    // Null when the owner is not a frame, which DiCallLoader allows. The error source and the
    // filing below therefore use to.ownerFrame itself rather than this cast.
    Cy_FrameBase* frame = AsFrame(to.ownerFrame.Get());
    // Nobody to build for: a requester-less load only wanted the document.
    if (!to.ownerFrame && !to.ownerObject)
        return {};

    Cy_CriticalSectionLock lock(&FormBuildLock());
    const Cy_Object* source = to.ownerFrame ? to.ownerFrame.Get() : to.ownerObject.Get();
    const Cy_ObjectPtrT<Cy_ClassObject> classObject = FormClassOf(global, document, source);
    // The global is asked again because the wait for the lock, or the class loading, may have
    // lasted until the application began to close.
    if (!classObject || global->IsClosing())
        return {};
    Cy_ObjectPtrT<Cy_FormBase> form = classObject->CreateFormInstance(nullptr, global, frame);
    // Opened as soon as the instance exists: filing, the event handler and the load notice run
    // without the process-wide lock, so they do not hold up other builds.
    lock.Unlock();
    if (!form)
        return {};

    form->SetPlatformEventHandler(to.handler);
    // Only placement 0 ties the form to its owner frame here. A value other than 0, 1 or 2 returns
    // null, with the form neither filed nor announced.
    switch (to.placement) {
    case 0:
        form->SetOwnerFrame(frame);
        (void)FileBaseForm(global, form.Get(), to.ownerFrame.Get(), nullptr);
        break;
    case 1:
        (void)FileBaseForm(global, form.Get(), to.secondOwner.Get(), nullptr);
        break;
    case 2:
        (void)FileBaseForm(global, form.Get(), nullptr, to.thirdOwner.Get());
        break;
    default:
        return {};
    }
    // The handler hears of the load before the form itself is notified, and both come after the
    // filing, so the form is already known to the global by then.
    if (Cy_PlatformEventHandler* handler = form->GetPlatformEventHandler())
        handler->LoadCompleted(form->GetFormUrl());
    (void)form->NotifyFormLoaded(1, synchronous ? 0 : 1);
    return form;
}

Cy_ObjectPtrT<Cy_FormBase> Cy_FormDomResourceItem::DiCallLoader(const Cy_XString& url, Cy_PlatformGlobal* global,
                                                                Cy_Object* owner, Cy_XmlDoc* document,
                                                                Cy_PlatformEventHandler* handler, int flag)
{
    SetName(Text(url));
    // The receivers are set on the item and taken back at once, so that it keeps no hold on owner
    // or global. The owner fills two slots, which serves placement 0 and placement 1 alike.
    SetPlatformGlobal(global);
    SetOwnerFrame(owner);
    SetSecondOwner(owner);
    SetEventHandler(handler);
    const Receivers to = TakeReceivers();
    return BuildForm(to, document, flag ? 0 : 1);
}

// --- response ----------------------------------------------------------------------------

const char* Cy_FormDomResourceResponse::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_FormDomResourceResponse::AttachItem(Cy_ResourceItem2* item)
{
    // This check is what lets GetDocument and LoadForm cast the attached item with static_cast.
    return AttachTyped(item, Cy_FormDomResourceItem::_TypeName());
}

void Cy_FormDomResourceResponse::GiveBackOnEnd(Cy_FormDomResourceManager* manager, const Cy_XString& url,
                                               int32_t cacheLevel)
{
    // Manager, URL and level are written before the exchange that publishes them. An ending thread
    // that then finds the state armed sees all three.
    m_giveBackManager = manager;
    m_giveBackUrl = url;
    m_giveBackLevel = cacheLevel;
    int expected = kIdle;
    if (m_giveBackState.compare_exchange_strong(expected, kArmed, std::memory_order_acq_rel))
        return;
    // A failed exchange overwrites expected with the state it found, so it is set again before
    // each further attempt. Here the load ended first: ended becomes given back, and the release
    // runs on this caller's thread.
    expected = kEnded;
    if (m_giveBackState.compare_exchange_strong(expected, kGivenBack, std::memory_order_acq_rel))
        GiveBack();
}

void Cy_FormDomResourceResponse::Ended()
{
    // May run more than once for one load, since each kind of end calls it. Only the exchange from
    // armed releases; once the state is given back, both exchanges fail and nothing happens.
    int expected = kArmed;
    if (m_giveBackState.compare_exchange_strong(expected, kGivenBack, std::memory_order_acq_rel)) {
        GiveBack();
        return;
    }
    expected = kIdle;
    (void)m_giveBackState.compare_exchange_strong(expected, kEnded, std::memory_order_acq_rel);
}

void Cy_FormDomResourceResponse::GiveBack()
{
    // The attached item goes along as the one held, so that another item listed under the same URL
    // since then is not released in its place.
    if (m_giveBackManager)
        (void)m_giveBackManager->ReleaseForm(m_giveBackUrl, m_giveBackLevel, GetItem());
}

int32_t Cy_FormDomResourceResponse::OnEndResponse(Cy_ResponseItem* item)
{
    Ended();
    return Cy_ResourceResponse::OnEndResponse(item);
}

int32_t Cy_FormDomResourceResponse::OnTerminate()
{
    Ended();
    return Cy_ResourceResponse::OnTerminate();
}

int32_t Cy_FormDomResourceResponse::OnCancel()
{
    Ended();
    return Cy_ResourceResponse::OnCancel();
}

int32_t Cy_FormDomResourceResponse::OnError(Cy_ResponseItem* item)
{
    Ended();
    return Cy_ResourceResponse::OnError(item);
}

int32_t Cy_FormDomResourceResponse::OnTimeout()
{
    Ended();
    return Cy_ResourceResponse::OnTimeout();
}

Cy_ObjectPtrT<Cy_XmlDoc> Cy_FormDomResourceResponse::GetDocument() const
{
    auto* item = static_cast<Cy_FormDomResourceItem*>(GetItem());
    return item ? item->GetDocument() : Cy_ObjectPtrT<Cy_XmlDoc>();
}

// --- manager -------------------------------------------------------------------------------

Cy_FormDomResourceManager::~Cy_FormDomResourceManager()
{
    // Done in this destructor rather than left to the base, because virtual calls made from here
    // still reach this class's overrides.
    UnregisterForCleanup();
    ResetContent();
}

Cy_ResourceItem2* Cy_FormDomResourceManager::CreateItem()
{
    return new Cy_FormDomResourceItem();
}

int32_t Cy_FormDomResourceManager::ReleaseItem(const Cy_XString& url)
{
    Cy_CriticalSectionLock lock(&GetLock());
    return Cy_ResourceManager2::ReleaseItem(url);
}

int32_t Cy_FormDomResourceManager::ClearItem(const Cy_XString& url)
{
    Cy_CriticalSectionLock lock(&GetLock());
    return Cy_ResourceManager2::ClearItem(url);
}

int32_t Cy_FormDomResourceManager::AbortItem(const Cy_XString& url)
{
    Cy_CriticalSectionLock lock(&GetLock());
    return Cy_ResourceManager2::AbortItem(url);
}

bool Cy_FormDomResourceManager::IsReachable(Cy_PlatformGlobal* global, const Cy_XString& url)
{
    // Only the answer 1 lets the load through; any other value counts as a refusal. The global
    // must not be null.
    return global->CanFetchDefinition(url) == 1;
}

void Cy_FormDomResourceManager::PrepareLoad(Cy_ResourceItem2* item, Cy_ResourceResponse* response)
{
    // Both casts must succeed, otherwise the item is left without receivers and its load builds no
    // form.
    auto* form = dynamic_cast<Cy_FormDomResourceItem*>(item);
    auto* request = dynamic_cast<Cy_FormDomResourceResponse*>(response);
    if (!form || !request)
        return;
    form->SetPlatformGlobal(response->GetPlatformGlobal());
    form->SetOwner(request->m_requester.Get());
}

int32_t Cy_FormDomResourceManager::LoadForm(const Cy_XString& url, const Cy_XString& originalUrl, int32_t cacheLevel,
                                            const Cy_XString& version, Cy_Object* requester, int32_t share,
                                            int32_t mode, Cy_FormDomResourceResponse* response,
                                            const Cy_XString& referer)
{
    if (!response)
        return CY_RESOURCE_E_NO_RESPONSE;
    Cy_PlatformGlobal* global = response->GetPlatformGlobal();
    // A definition the application may not load fails as a refused
    // request, and says so: the frame that asked would otherwise wait on
    // in silence.
    if (global && !IsReachable(global, url)) {
        const Cy_FmtArg args[] = {url, -1};
        global->OnSystemError(0, kRefusedRequest, requester, kUnit, __LINE__, args);
        return -1;
    }

    // Has to be set before LoadResource, because PrepareLoad reads the requester from the response
    // and not from an argument.
    response->m_requester = requester;
    Cy_LoadResponse2Ptr load;
    const int32_t answer = LoadResource(CY_LOAD_FORM, url, originalUrl, cacheLevel, version, requester, share, mode,
                                        response, referer, &load);
    // The requester is the item's to keep, and only while its load runs.
    const Cy_ObjectPtr requested = std::move(response->m_requester);
    if (answer < 0) {
        // A load refused before it reported anything still tells the frame
        // that waited for it (once: the item lets its receivers go).
        if (load)
            if (auto* item = dynamic_cast<Cy_FormDomResourceItem*>(response->GetItem()))
                (void)item->OnLoadFailed(load.Get(), CY_RESPONSE_ERROR);
        return answer;
    }
    // A load was started for this call, so the form is built by OnDataLoaded and not here. The
    // answer goes back as LoadResource gave it, still 1 after a wait.
    if (load) {
        if (mode == 0 && answer == 1)
            load->WaitCompletion(-1);
        return answer;
    }
    // Loaded before: the form is built from the item's document now.
    auto* item = static_cast<Cy_FormDomResourceItem*>(response->GetItem());
    if (item && item->GetStatus() == CY_RESPONSE_END)
        if (Cy_ObjectPtrT<Cy_XmlDoc> document = item->GetDocument()) {
            // Filled locally instead of through the item's setters: the item may be shared, and
            // two requests at once would otherwise overwrite each other's receivers. The event
            // handler stays null on this road. An item that loaded without a document builds
            // nothing.
            Cy_FormDomResourceItem::Receivers to;
            to.global = global;
            to.placement = item->GetPlacement();
            if (AsFrame(requested.Get()))
                to.ownerFrame = requested;
            else
                to.ownerObject = requested;
            (void)item->Deliver(to, document.Get(), item->GetAsync());
        }
    return answer;
}

int32_t Cy_FormDomResourceManager::ReleaseForm(const Cy_XString& url, int32_t cacheLevel, const Cy_ResourceItem2* held)
{
    // Other levels answer 0 and leave the list untouched, so a caller may pass on the level it
    // loaded with unchecked.
    if (cacheLevel != CY_CACHELEVEL_STATIC && cacheLevel != CY_CACHELEVEL_SESSION)
        return 0;
    return held ? ReleaseHeldItem(url, held) : ReleaseItem(url);
}
