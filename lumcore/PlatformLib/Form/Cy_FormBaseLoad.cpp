// The loading road of a form, from a parsed definition to a living form,
// and the way back when the form is reloaded or destroyed.
//
// The build, in the order components and scripts rely on:
//   1. the root must be "FDL" (any letter case), on every road;
//   2. url, version and the platform global are taken from the class object
//      that read the definition;
//   3. the Script element is compiled and its declarations registered;
//   4. TypeDefinition, Objects and Style;
//   5. the components of the default layout;
//   6. the Bind element (not in design mode);
//   7. the scripts run, unless step 3 failed.
// OnCreated then fires oninit before any child completes and onload after
// all of them.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectLoad.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_InitEventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_LayoutRecord.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Resource/Cy_FormDomResourceManager.h"
#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"
#include "platform/thread/StackLeft.h"

#include <libxml/tree.h>

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kFullUrlExpected = int32_t(0x80010007u);
constexpr int32_t kRootNotFdl = int32_t(0x80010012u);
// A tag that could not be loaded: a type definition, or a Form nested
// beyond the cap.
constexpr int32_t kTagNotLoaded = int32_t(0x80010018u);
constexpr int32_t kIdInUse = int32_t(0x80010022u);
constexpr int32_t kScriptRunFailed = int32_t(0x85000002u);

// Definitions that build forms that load definitions: how deep one thread
// may go before the build refuses.
thread_local int t_buildDepth = 0;

class BuildDepth {
public:
    BuildDepth() { ++t_buildDepth; }
    ~BuildDepth() { --t_buildDepth; }
    BuildDepth(const BuildDepth&) = delete;
    BuildDepth& operator=(const BuildDepth&) = delete;
};

// What a nested build leaves of the thread's stack for the levels it has
// built: laying them out, painting and destroying them recurse as deep
// again.
constexpr uintptr_t kBuildStackReserve = 256 * 1024;

// Why one more form may not be built inside the ones this thread is
// building (the cap, or a thread whose stack runs short: a host's own UI
// thread may have little), told to the application beside the element's
// name; null when it may.
const char* NestingRefused()
{
    static_assert(Cy_FormBase::kMaxDefinitionDepth == 256, "the text names the cap");
    if (t_buildDepth >= Cy_FormBase::kMaxDefinitionDepth)
        return "forms nest at most 256 deep";
    if (plat::StackLeftAbove(kBuildStackReserve))
        return nullptr;
    return "the thread's stack runs short";
}

bool NameIs(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && strcasecmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

xmlNode* ChildElement(xmlNode* parent, const char* name, bool last)
{
    xmlNode* found = nullptr;
    for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
        if (!NameIs(child, name))
            continue;
        found = child;
        if (!last)
            break;
    }
    return found;
}

xmlNode* RootOf(Cy_XmlDoc* doc)
{
    return doc ? reinterpret_cast<xmlNode*>(doc->GetRootNode()) : nullptr;
}

Cy_FormBase* AsLoadedForm(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_FormBase::_TypeCode()) ? static_cast<Cy_FormBase*>(object) : nullptr;
}

Cy_XString Attribute(xmlNode* node, const char* name)
{
    const char* text = Cy_XmlNode(node).GetAttrStr(name);
    return Cy_XString(text ? text : "");
}

// Events whose handlers a reload keeps.
bool KeptOnReload(const char* name)
{
    static constexpr const char* kKept[] = {"onorientationchange", "ondragscroll", "canlayoutchange",
                                            "onlayoutchanged",     "canstepchange", "onstepchanged",
                                            "ondevicebuttondown"};
    for (const char* kept : kKept)
        if (std::strcmp(kept, name) == 0)
            return true;
    return false;
}

constexpr const char* kFormEvents[] = {
    "oninit",      "onload",         "onclose",          "onbeforeclose",      "onsyscommand",
    "onhscroll",   "onvscroll",      "onactivate",       "ondeactivate",       "onorientationchange",
    "ontimer",     "ondragscroll",   "ondevicebuttondown", "ondevicebuttonup", "ondevicebuttonpush",
    "canlayoutchange", "onlayoutchanged", "canstepchange", "onstepchanged",
};

void DestroyListed(Cy_ObjectHashArray& list)
{
    // The form lists none of the children before the first is destroyed;
    // the taken list holds them until the last is, then lets them go in
    // list order.
    const Cy_ObjectHashArray taken = std::move(list);
    list = Cy_ObjectHashArray();
    Cy_ObjectHashArrayObject* array = taken.Get();
    if (!array)
        return;
    const int count = array->GetCount();
    if (array->GetRefCount() == 1) {
        // Nothing else holds the list (a script may have kept it as the
        // form's `components` or `objects`), so no child's teardown can
        // change it: it is walked where it is.
        for (int i = 0; i < count; ++i)
            if (Cy_Object* child = array->GetObjectAt(i)) {
                child->Destroy();
                child->SetParentObject(nullptr);
            }
        return;
    }
    // A list a script holds may change while children are destroyed: the
    // walk works on a held copy.
    std::vector<Cy_ObjectPtr> held;
    held.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        if (Cy_Object* child = array->GetObjectAt(i))
            held.emplace_back(child);
    for (const Cy_ObjectPtr& child : held) {
        child->Destroy();
        child->SetParentObject(nullptr);
    }
}

}  // namespace

// --- events ------------------------------------------------------------------------------

Cy_ObjectPtrT<Cy_EventObject>* Cy_FormBase::FormEventSlot(const char* name)
{
    Cy_ObjectPtrT<Cy_EventObject>* slots[] = {
        &m_oninit,      &m_onload,          &m_onclose,           &m_onbeforeclose,    &m_onsyscommand,
        &m_onhscroll,   &m_onvscroll,       &m_onactivate,        &m_ondeactivate,     &m_onorientationchange,
        &m_ontimer,     &m_ondragscroll,    &m_ondevicebuttondown, &m_ondevicebuttonup, &m_ondevicebuttonpush,
        &m_canlayoutchange, &m_onlayoutchanged, &m_canstepchange, &m_onstepchanged,
    };
    static_assert(std::size(kFormEvents) == 19);
    for (size_t i = 0; name && i < std::size(kFormEvents); ++i)
        if (std::strcmp(kFormEvents[i], name) == 0)
            return slots[i];
    return nullptr;
}

Cy_EventObject* Cy_FormBase::GetFormEvent(const char* name, int create)
{
    Cy_ObjectPtrT<Cy_EventObject>* slot = FormEventSlot(name);
    if (!slot)
        return nullptr;
    if (!*slot && create) {
        Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject());
        if (event) {
            event->SetName(name);
            *slot = event;
        }
    }
    return slot->Get();
}

// --- filing ------------------------------------------------------------------------------

namespace {

// SetAt whose new item shares name's text (the id has no zero byte: it came
// from a C string); the index, or -2 when memory runs out.
int SetSharedName(Cy_ObjectHashArray& list, const Cy_XString& name, Cy_Object* object)
{
    Cy_ObjectHashArrayObject* array = list.Create();
    if (!array)
        return -2;
    const int index = array->FindOrAddWith(name.GetString(), [&name](Cy_NamedObject& item) { item.name = name; });
    if (index >= 0)
        array->ElementAt(index).object = object;
    return index;
}

}  // namespace

int Cy_FormBase::AddChild(const char* id, Cy_Object* child)
{
    if (!child || !id || !*id)
        return -1;
    const bool bindItem = child->IsInstanceOf(Cy_SBindItem::_TypeCode());
    const bool component = !bindItem && child->IsDerivedFrom(Cy_Component::_TypeCode());
    Cy_ObjectHashArray& list = bindItem ? m_bindList : component ? m_componentList : m_objectList;
    if (list.IndexOf(id) >= 0 || m_childList.IndexOf(id) >= 0) {
        ReportChildError(kIdInUse, component ? 5613 : 5479, Cy_XString(id));
        return -1;
    }
    const Cy_ObjectPtr held(child);
    // Both lists keep one copy of the id. It is taken before the child is
    // renamed: id may be the child's own name, which SetName frees.
    // A visual object named by its own name shares its string.
    const auto* visual = dynamic_cast<const Cy_VisualObject*>(child);
    const Cy_XString name = visual && visual->GetNameText().GetString() == id ? visual->GetNameText() : Cy_XString(id);
    child->SetName(name.GetString());
    const int index = SetSharedName(m_childList, name, child);
    if (index < 0)
        return -1;
    if (SetSharedName(list, name, child) < 0) {
        (void)m_childList.Remove(name.GetString());
        return -1;
    }
    OnChildFiled(child);
    return index;
}

// --- loading -----------------------------------------------------------------------------

int32_t Cy_FormBase::LoadUrl(const Cy_XString& url, Cy_Object* parent, int notify, int, int async)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!global)
        return -1;
    Cy_XString base = global->GetBaseUrl();
    if (Cy_FormBase* baseForm = AsLoadedForm(GetBaseForm()))
        base = baseForm->m_url;
    Cy_XString full;
    Cy_Service* service = nullptr;
    if (global->TransUrlIntoFullUrl(base, url, full, service) <= 0) {
        // Said, not dropped: a relative address without a base to join,
        // or one whose ".." climbs above its root, names no file.
        OnSystemError(1, int32_t(0x80010016u), kSourceFile, __LINE__,
                      {Cy_FmtArg(url.GetString() ? url.GetString() : "")});
        return -1;
    }
    int32_t cacheLevel = service ? service->GetCacheLevel() : CY_CACHELEVEL_SESSION;
    if (!global->IsRunTime())
        cacheLevel = CY_CACHELEVEL_DYNAMIC;

    Cy_ObjectPtrT<Cy_FormDomResourceResponse> response(new Cy_FormDomResourceResponse());
    response->SetPlatformGlobal(global);
    const Cy_XString version = service ? service->GetVersion() : Cy_XString();
    response->SetVersion(version);
    Cy_FormDomResourceManager& manager = global->GetFormDomResourceManager();
    const int32_t requested = manager.LoadForm(full, url, cacheLevel, version, parent, 0, async, response.Get(),
                                               global->GetADLUrl());
    if (requested < 0) {
        OnSystemError(1, int32_t(0x80010008u), kSourceFile, 1708,
                      {Cy_FmtArg(full.GetString() ? full.GetString() : ""), Cy_FmtArg(requested)});
        return -1;
    }
    // A load that belongs to someone else (queued, or for a parent) is
    // finished by its item; the response gives this call's hold back when
    // the load has ended.
    if (async == 1 || parent) {
        response->GiveBackOnEnd(&manager, full, cacheLevel);
        return requested;
    }
    // Joined to another requester's load: its end tells this response.
    if (requested == 1)
        (void)response->WaitCompleted(global->GetLoadWaitTimeout());

    const Cy_ObjectPtrT<Cy_XmlDoc> doc = response->GetDocument();
    (void)manager.ReleaseForm(full, cacheLevel);
    if (!doc) {
        ReportChildError(int32_t(0x80010010u), 1732, full);
        return -1;
    }

    Cy_FrameBase* frame = m_ownerFrame;
    if (!RootOf(doc.Get()))
        return -1;
    (void)PrepareReload();
    if (m_ownerFrame != frame)
        CyNoteBaseFormLinkChange(this);
    m_ownerFrame = frame;
    const Cy_XString oldUrl = m_url;
    if (full != m_url) {
        if (m_urlLoaded != 1)
            CyNoteBaseFormLinkChange(this);
        m_urlLoaded = 1;
        m_url = full;
    }
    const int32_t result = LoadDirect(doc.Get(), frame, 1);
    if (result != 0) {
        m_url = oldUrl;
        return result;
    }
    LoadCompleted(m_url);
    (void)NotifyFormLoaded(notify, 1);
    return 0;
}

int32_t Cy_FormBase::ReloadFromDocument(const Cy_XString& url, Cy_Object* document)
{
    auto* doc = dynamic_cast<Cy_XmlDoc*>(document);
    if (!doc)
        return -1;
    return ReloadDefinition(url, doc);
}

int32_t Cy_FormBase::LoadUrl(Cy_XmlDoc* doc, Cy_Object* parent, int notify)
{
    if (!doc)
        return -1;
    xmlNode* root = RootOf(doc);
    if (!root || !NameIs(root, "FDL")) {
        ReportChildError(kRootNotFdl, 1833, Cy_XString("FDL"));
        return -1;
    }
    (void)PrepareReload();
    const int32_t result = LoadDirect(doc, parent, 1);
    if (result != 0)
        return result;
    return NotifyFormLoaded(notify, 1);
}

int32_t Cy_FormBase::LoadDirect(Cy_XmlDoc* doc, Cy_Object* parent, int)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!doc || !global)
        return -1;
    // The cap keeps the build's stack bounded; what lies beyond it is lost,
    // and the application is told so.
    if (const char* refused = NestingRefused()) {
        OnSystemError(1, kTagNotLoaded, kSourceFile, __LINE__, {"Form", refused});
        return -1;
    }
    const BuildDepth depth;
    xmlNode* root = RootOf(doc);
    if (!root || !NameIs(root, "FDL")) {
        ReportChildError(kRootNotFdl, 1833, Cy_XString("FDL"));
        return -1;
    }
    if (!Cy_UrlHlp::IsFullUrl(m_url)) {
        ReportChildError(kFullUrlExpected, 1856, m_url);
        return -1;
    }
    (void)Cy_UrlHlp::TransAbsUrl(Cy_XString(), m_url);

    Cy_ClassObjectBase* base = GetClassObjectBase();
    if (!base || !base->IsInstanceOf(Cy_ClassObject::_TypeCode()))
        return -1;
    const Cy_ObjectPtrT<Cy_ClassObject> classObject(static_cast<Cy_ClassObject*>(base));
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    SetClassObjectBase(classObject.Get());
    classObject->ClearData();
    if (classObject->LoadFormClassObject(doc, m_url, classObject->GetComponentType(), global) < 0)
        return -1;
    // Unlike a plain answer of 0, the caller learns whether the form was
    // really built.
    return BuildForm(classObject.Get(), doc, parent);
}

int32_t Cy_FormBase::LoadFromClassObject(Cy_ClassObject* classObject, Cy_Object* parent, Cy_PlatformGlobal* global)
{
    Cy_XmlDoc* doc = classObject ? classObject->GetDefinitionDocument() : nullptr;
    if (!doc || !global)
        return -1;
    // The cap keeps the build's stack bounded; what lies beyond it is lost,
    // and the application is told so.
    if (const char* refused = NestingRefused()) {
        OnSystemError(1, kTagNotLoaded, kSourceFile, __LINE__, {"Form", refused});
        return -1;
    }
    const BuildDepth depth;
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    SetPlatformGlobal(global);
    m_url = classObject->GetUrl();
    SetClassObjectBase(classObject);
    return BuildForm(classObject, doc, parent);
}

int32_t Cy_FormBase::BuildForm(Cy_ClassObject* classObject, Cy_XmlDoc* doc, Cy_Object* parent)
{
    (void)parent;
    xmlNode* root = RootOf(doc);
    if (!root)
        return -1;
    // The components of a form repeat the same attribute texts.
    const Cy_LoadTextScope loadTexts;
    if (m_urlLoaded != 1)
        CyNoteBaseFormLinkChange(this);
    m_urlLoaded = 1;
    if (!classObject->GetUrl().IsEmpty())
        m_url = classObject->GetUrl();
    m_version = classObject->GetVersion();

    // Step 3: a script that does not compile is reported and never runs.
    int32_t scripts = 0;
    if (xmlNode* script = classObject->GetScriptNode()) {
        const Cy_XmlNode node(script);
        scripts = LoadScript(m_url, &node);
    }

    Cy_XmlNode rootNode(root);
    if (LoadDefinitionSections(&rootNode) < 0)
        return -1;

    // The form itself is made from its "Form" element, so that the
    // element's attributes (its id, its event handlers, its titles) reach
    // it; the class keeps the document's root as its own node.
    xmlNode* form = ChildElement(root, "Form", true);
    xmlNode* classNode = classObject->GetDefinitionNode();
    if (form)
        classObject->SetDefinitionNode(form);
    const int32_t created = classObject->CreateComponentInstance(this, parent, this, this);
    classObject->SetDefinitionNode(classNode);
    if (created < 0)
        return -1;

    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (form && global && !global->IsDesignMode())
        if (xmlNode* bind = ChildElement(form, "Bind", true)) {
            Cy_XmlNode bindNode(bind);
            (void)LoadBindItems(&bindNode);
        }

    if (scripts < 0)
        return 0;
    const int count = m_scriptModules.Get() ? m_scriptModules.Get()->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        auto* module = static_cast<Cy_ScriptModule*>(m_scriptModules.GetAt(i));
        if (!module)
            continue;
        const Cy_ObjectPtr keepModule(module);
        Cy_Variant result;
        if (module->ExecuteScript(this, this, nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL) >= 0)
            continue;
        const Cy_Variant error = CyLastManagedErrorValue();
        Cy_Object* object = error.Deref().ToObject();
        if (object && object->IsInstanceOf("JErrorObject") && global) {
            Cy_Variant message;
            (void)object->GetProperty(Cy_XString("message"), message);
            global->FireSystemError(0, 2, message.ToString());
        } else {
            OnSystemError(1, kScriptRunFailed, kSourceFile, 0, {Cy_FmtArg(m_url.GetString() ? m_url.GetString() : "")});
        }
    }
    return 0;
}

int32_t Cy_FormBase::ReloadDefinition(const Cy_XString& url, Cy_XmlDoc* doc)
{
    if (!doc)
        return -1;
    if (!RootOf(doc))
        return 0;
    (void)PrepareReload();
    const Cy_XString oldUrl = m_url;
    if (url != m_url) {
        if (m_urlLoaded != 1)
            CyNoteBaseFormLinkChange(this);
        m_urlLoaded = 1;
        m_url = url;
    }
    const int32_t result = LoadDirect(doc, this, 1);
    if (result != 0) {
        m_url = oldUrl;
        if (m_urlLoaded != 0)
            CyNoteBaseFormLinkChange(this);
        m_urlLoaded = 0;
        return result;
    }
    (void)ApplyChangeURL();
    return result;
}

int32_t Cy_FormBase::NotifyFormLoaded(int notify, int post)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    Cy_PlatformWnd* window = global ? global->GetPlatformWnd() : nullptr;
    if (!notify || !global || global->IsClosing() || !window)
        return 0;
    // The platform window makes the form its owner frame's main form.
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(2);
    if (!args)
        return 0;
    args[0].SetObject(this, 0);
    if (m_ownerFrame)
        args[1].SetObject(static_cast<Cy_FormBase*>(m_ownerFrame), 0);
    else
        args[1].SetNULL();
    if (post) {
        if (window->PostWindowMessage(CY_PWM_USERATTACHMAIN, 2, args, &Cy_Canvas::ClearPostMessageArgs) != 0)
            Cy_Canvas::ClearPostMessageArgs(2, args);
    } else {
        Cy_Variant result;
        (void)window->SendWindowMessage(CY_PWM_USERATTACHMAIN, 2, args, &result);
        Cy_Canvas::ClearPostMessageArgs(2, args);
    }
    return 0;
}

int32_t Cy_FormBase::LoadDefinitionSections(Cy_XmlNode* rootNode)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!global || !rootNode || rootNode->IsNull())
        return -1;
    xmlNode* root = rootNode->GetNode();

    if (xmlNode* typeDefinition = ChildElement(root, "TypeDefinition", false)) {
        Cy_XString full;
        Cy_Service* service = nullptr;
        const Cy_XString address = Attribute(typeDefinition, "url");
        if (global->TransUrlIntoFullUrl(m_url, address, full, service) < 0)
            return -1;
        m_typeDefinitionName = full;
        // A definition named by the server is loaded from where the
        // application may load definitions only.
        if (!global->CanLoadDefinitionUrl(full) ||
            global->BuildTypeDefinitionContext(m_typeDefinitionName, service) != 0) {
            ReportChildError(kTagNotLoaded, 1352, Cy_XString("TypeDefinition"));
            return -1;
        }
        OwnsTypeDefinition() = 1;
    }
    // A form of its own URL is styled by the application's sheets too.
    if (m_urlLoaded)
        TakeApplicationStyleSheets(global);

    xmlNode* form = ChildElement(root, "Form", true);
    if (!form)
        return 0;
    if (xmlNode* objects = ChildElement(form, "Objects", true)) {
        Cy_XmlNode node(objects);
        if (LoadObjectsSection(&node) < 0)
            return -1;
    }
    int budget = kMaxDefinitionElements;
    for (xmlNode* style = form->children; style && --budget >= 0; style = style->next) {
        if (!NameIs(style, "Style"))
            continue;
        const Cy_XString address = Attribute(style, "url");
        if (address.IsEmpty())
            continue;
        Cy_XString full;
        Cy_Service* service = nullptr;
        if (global->TransUrlIntoFullUrl(m_url, address, full, service) <= 0)
            continue;
        // Refused as a form at that place is.
        if (!global->AdmitDefinition(full, this, __LINE__))
            continue;
        (void)AddFormStyleSheet(full, service);
    }
    return 0;
}

int32_t Cy_FormBase::LoadObjectsSection(Cy_XmlNode* objects)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!global)
        return -1;
    (void)global->LoadObjects(this, m_objectList, m_typeDefinitionName, objects);
    return 0;
}

// --- scripts -----------------------------------------------------------------------------

void Cy_FormBase::ReportScriptParseError(int32_t code)
{
    Cy_Object* target = this;
    if (Cy_Object* base = GetBaseForm())
        target = base;
    const Cy_Variant error = CyLastManagedErrorValue();
    Cy_Object* object = error.Deref().ToObject();
    if (object && object->IsInstanceOf(Cy_ParseErrorObject::_TypeCode())) {
        const auto* parse = static_cast<const Cy_ParseErrorObject*>(object);
        const char* source = parse->m_fileName.GetString() ? parse->m_fileName.GetString() : "";
        switch (uint32_t(parse->m_code)) {
        case 0x85000108u:
        case 0x85000106u:
        case 0x85000024u:
        case 0x85000124u:
        case 0x85000026u:
            target->OnScriptErrorVV(parse->m_code, source, parse->m_line, Cy_XString("TypeError"),
                                    Cy_Variant(parse->m_token), Cy_Variant(int32_t(parse->m_line)), 1);
            return;
        default:
            target->OnScriptErrorV(parse->m_code, source, parse->m_line, Cy_XString("TypeError"),
                                   Cy_Variant(int32_t(parse->m_line)), 1);
            return;
        }
    }
    target->OnScriptErrorV(code, kSourceFile, 1968, Cy_XString("TypeError"), Cy_Variant(int32_t(0)), 1);
}

int32_t Cy_FormBase::LoadScript(const Cy_XString& name, const Cy_XmlNode* node)
{
    if (!node || node->IsNull())
        return -1;
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule());
    if (!module)
        return -1;
    const Cy_XString typeName = Attribute(node->GetNode(), "type");
    const int type = typeName.IsEmpty() ? 0 : Cy_ScriptModule::GetTypeNo(typeName.GetString());
    xmlChar* content = xmlNodeGetContent(node->GetNode());
    const char* text = content ? reinterpret_cast<const char*>(content) : "";
    (void)module->SetScriptInfo(name, text, int(std::strlen(text)), 0, type);
    if (content)
        xmlFree(content);
    // The form owns the compile: an include directive asks it (and through
    // it the platform global) for the file, resolved against the form's URL.
    const int32_t parsed = module->ParseScript(this);
    if (parsed < 0) {
        // Running what did not compile would run nothing, or half a script.
        ReportScriptParseError(parsed);
        return parsed;
    }
    // A loaded form is its own base; what counts is a form around it.
    const Cy_Object* base = GetBaseForm();
    const bool hasBase = base && base != this;
    int32_t result = module->RegisterLocalVariables(this);
    if (result < 0 && hasBase)
        return result;
    result = module->ExecuteClassScript(this);
    if (result < 0 && hasBase)
        return result;
    (void)m_scriptModules.Add(module.Get());
    return 0;
}

// --- completion and teardown --------------------------------------------------------------

namespace {

// The last form reached from form's base form through each base form's
// parent component and that component's base form; null when form has no
// base form. The climb is bounded so that a loop in the links ends.
Cy_FormBase* OutermostBaseForm(Cy_FormBase& form)
{
    Cy_FormBase* outer = CyObjectAs<Cy_FormBase>(form.GetBaseForm());
    for (int depth = 0; outer && depth < Cy_FormBase::kMaxDefinitionDepth; ++depth) {
        Cy_Component* parent = CyObjectAs<Cy_Component>(outer->GetParentObject());
        Cy_FormBase* next = parent ? CyObjectAs<Cy_FormBase>(parent->GetBaseForm()) : nullptr;
        if (!next || next == outer)
            break;
        outer = next;
    }
    return outer;
}

// A component whose completion has run already. A form that must have a
// child set up before its own layout (a main frame's content frame and menu)
// completes that child ahead of the form; running it again would place the
// child's own children twice and bind its datasets twice.
bool IsCompletedComponent(Cy_Object* child)
{
    const Cy_Component* component = CyObjectAs<Cy_Component>(child);
    return component && (component->statusFlags & CY_COMPONENT_CREATED) != 0;
}

}  // namespace

int32_t Cy_FormBase::OnCreated()
{
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    m_zoom = 100;
    Cy_LayoutManager* manager = GetLayoutManager();
    if (manager) {
        manager->ApplyInitialLayouts(this);
        // The designer lays out a form made inside the form it designs.
        if (IsDesign())
            if (Cy_FormBase* outer = OutermostBaseForm(*this))
                outer->OnSizeFormBaseComponent(this);
    }
    if (Cy_EventObject* event = m_oninit.Get(); event && event->GetHandlerCount() > 0) {
        Cy_ObjectPtrT<Cy_InitEventInfo> info(new Cy_InitEventInfo());
        (void)event->FireEvent(this, info.Get(), 0);
    }
    if (Cy_Object* super = GetSuperObject())
        (void)super->RunOnCreated();
    for (Cy_ObjectHashArray* list : {&m_objectList, &m_componentList}) {
        std::vector<Cy_ObjectPtr> held;
        const int count = list->Get() ? list->Get()->GetCount() : 0;
        held.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            if (Cy_Object* child = list->GetAt(i))
                held.emplace_back(child);
        for (const Cy_ObjectPtr& child : held)
            if (!IsCompletedComponent(child.Get()))
                (void)child->RunOnCreated();
    }
    (void)Cy_Component::OnCreated();
    if (manager) {
        (void)manager->SetStepIndex(this, -1, 0);
        manager->RefreshStepInfo(this);
        // The component's completion has just laid the form out. Unless the
        // form has pages (their step decides what shows) or something the
        // pass reads has changed since, a second pass would change nothing,
        // and it would walk everything the form holds again: nested forms
        // each walked their whole contents once more.
        const Cy_PlatformGlobal* global = m_platformGlobal.Get();
        if (manager->GetStepCount(this) > 1 || !CyLayoutStands(*this) || (global && global->IsExistTestCallback()))
            (void)RecalcLayout(4);
    }
    if (Cy_EventObject* event = m_onload.Get(); event && event->GetHandlerCount() > 0) {
        Cy_ObjectPtrT<Cy_LoadEventInfo> info(new Cy_LoadEventInfo());
        info->SetUrl(m_url);
        (void)event->FireEvent(this, info.Get(), 0);
    }
    m_deniedAxNames.RemoveAll();
    m_deniedAxIds.RemoveAll();
    m_formCreated = 1;
    return 0;
}

void Cy_FormBase::Finalize()
{
    if (Cy_LayoutManager* manager = GetLayoutManager())
        manager->ClearLayout(this);
    const int count = GetBindItemObjectCount();
    std::vector<Cy_ObjectPtr> items;
    items.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        if (Cy_Object* item = m_bindList.GetAt(i))
            items.emplace_back(item);
    for (const Cy_ObjectPtr& object : items) {
        auto* item = static_cast<Cy_SBindItem*>(object.Get());
        if (!item->IsInstanceOf(Cy_SBindItem::_TypeCode()))
            continue;
        (void)SetSBindItem(item, 1);
        item->Destroy();
        item->SetParentObject(nullptr);
    }
    m_bindList = Cy_ObjectHashArray();
    DestroyListed(m_componentList);
    m_scriptModules = Cy_ObjectArray();
    DestroyListed(m_objectList);
    m_childList = Cy_ObjectHashArray();
    if (m_platformGlobal) {
        m_styleUrls.RemoveAll();
        // The share of the form's own type definition goes back, so the
        // last user of a definition unloads it.
        if (OwnsTypeDefinition() && !m_typeDefinitionName.IsEmpty())
            (void)m_platformGlobal.Get()->ReleaseTypeDefinitionContext(m_typeDefinitionName);
        OwnsTypeDefinition() = 0;
    }
    if (m_ownerFrame != nullptr)
        CyNoteBaseFormLinkChange(this);
    m_ownerFrame = nullptr;
}

int32_t Cy_FormBase::PrepareReload()
{
    if (Cy_Object* super = GetSuperObject()) {
        const Cy_ObjectPtr held(super);
        super->Destroy();
        super->SetParentObject(nullptr);
        SetSuperObject(nullptr);
    }
    Finalize();
    for (const char* name : kFormEvents) {
        if (KeptOnReload(name))
            continue;
        Cy_ObjectPtrT<Cy_EventObject>* slot = FormEventSlot(name);
        if (*slot) {
            while ((*slot)->GetHandlerCount() > 0)
                (void)(*slot)->RemoveHandlerByIndex(0);
            *slot = nullptr;
        }
    }
    return 0;
}

void Cy_FormBase::OnDestroy()
{
    if (!m_formCreated)
        return;
    m_formCreated = 0;
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    for (const char* name : kFormEvents) {
        Cy_ObjectPtrT<Cy_EventObject>* slot = FormEventSlot(name);
        if (*slot) {
            while ((*slot)->GetHandlerCount() > 0)
                (void)(*slot)->RemoveHandlerByIndex(0);
            *slot = nullptr;
        }
    }
    if (Cy_Object* super = GetSuperObject()) {
        const Cy_ObjectPtr held(super);
        super->Destroy();
        super->SetParentObject(nullptr);
        SetSuperObject(nullptr);
    }
    m_stepshowtype.Destroy();
    m_stepalign.Destroy();
    Finalize();
    Cy_Component::OnDestroy();
}
