// The platform global's life (construction, Init, OnDestroy), its
// registries and their start-up registration, and its error report.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/error/Cy_DebugMsg.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"
#include "lumcore/PlatformLib/Embedded/Cy_EngineResource.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceCleanupThread.h"
#include "lumcore/PlatformLib/System/Cy_SystemInfo.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <string>
#include <strings.h>

// Carries one application's global object from construction to teardown. The constructor fills the
// service slots and makes the application, variable and system objects; Init then adds folders,
// the error catalogue, the cache, a hidden window and the class registries. From the end of Init
// the global holds a reference to itself, which OnDestroy drops after stopping the transfers and
// destroying the windows. OnDestroy calls Close to detach the registries before it empties them.
// Many of the remaining methods forward to the application object or to a registry and answer a
// neutral value when it is absent.
CY_IMPLEMENT_TYPE(Cy_PlatformGlobal, Cy_Object, "PlatformGlobal")

namespace {

// The getters are bound as template arguments, so renaming or removing one breaks the build
// instead of a script's lookup at run time.
constexpr auto kPlatformGlobalProperties = std::to_array<_MAP_OBJPROP_INFO>({
    CyPropRow<&Cy_PlatformGlobal::get_application>("application", 0),
    CyPropRow<&Cy_PlatformGlobal::get_system>("system", 0),
    CyPropRow<&Cy_PlatformGlobal::get_lumetra>("lumetra", 0),
});

constexpr auto kPlatformGlobalMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_PlatformGlobal::method_includeScript>("includeScript", "includeScript(url)"),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_PlatformGlobal, Cy_Object, kPlatformGlobalProperties, kPlatformGlobalMethods)

void Cy_PlatformGlobal::RegisterServices()
{
    // Each slot gets a function that turns a global into one of its service interfaces. The
    // implicit conversion in the return moves the pointer to the right base class part, which a
    // cast through void* would not do. The lambdas capture nothing, so they serve whichever global
    // they are handed.
    Cy_PlatformGlobalCast::Register([](Cy_PlatformGlobal* global) -> Cy_Object* { return global; },
                                    [](Cy_Object* object) { return CyObjectAs<Cy_PlatformGlobal>(object); });
    Cy_ServiceSlot<Cy_AppImages>::Register([](Cy_PlatformGlobal* global) -> Cy_AppImages* { return global; });
    Cy_ServiceSlot<Cy_AppObjects>::Register([](Cy_PlatformGlobal* global) -> Cy_AppObjects* { return global; });
    Cy_ServiceSlot<Cy_AppScriptObjects>::Register(
        [](Cy_PlatformGlobal* global) -> Cy_AppScriptObjects* { return global; });
    Cy_ServiceSlot<Cy_AppSettings>::Register([](Cy_PlatformGlobal* global) -> Cy_AppSettings* { return global; });
    Cy_ServiceSlot<Cy_AppState>::Register([](Cy_PlatformGlobal* global) -> Cy_AppState* { return global; });
    Cy_ServiceSlot<Cy_AppUrls>::Register([](Cy_PlatformGlobal* global) -> Cy_AppUrls* { return global; });
    // The transfers are a member of the global, not one of its base classes, hence the address
    // instead of a conversion.
    Cy_ServiceSlot<Cy_AppTransfers>::Register(
        [](Cy_PlatformGlobal* global) -> Cy_AppTransfers* { return &global->m_fileTransfers; });
    Cy_ServiceSlot<Cy_AppWindowHost>::Register([](Cy_PlatformGlobal* global) -> Cy_AppWindowHost* { return global; });
    Cy_ServiceSlot<Cy_AxDownloadEvents>::Register(
        [](Cy_PlatformGlobal* global) -> Cy_AxDownloadEvents* { return global; });
    Cy_ServiceSlot<Cy_ClassLookup>::Register([](Cy_PlatformGlobal* global) -> Cy_ClassLookup* { return global; });
    Cy_ServiceSlot<Cy_ErrorReporter>::Register([](Cy_PlatformGlobal* global) -> Cy_ErrorReporter* { return global; });
    Cy_ServiceSlot<Cy_FocusState>::Register([](Cy_PlatformGlobal* global) -> Cy_FocusState* { return global; });
    Cy_ServiceSlot<Cy_ImeService>::Register([](Cy_PlatformGlobal* global) -> Cy_ImeService* { return global; });
    Cy_ServiceSlot<Cy_FrameState>::Register([](Cy_PlatformGlobal* global) -> Cy_FrameState* { return global; });
    Cy_ServiceSlot<Cy_HttpSettings>::Register([](Cy_PlatformGlobal* global) -> Cy_HttpSettings* { return global; });
    Cy_ServiceSlot<Cy_PointerSettings>::Register(
        [](Cy_PlatformGlobal* global) -> Cy_PointerSettings* { return global; });
}

void Cy_PlatformGlobal::UnregisterServices()
{
    // Mirrors RegisterServices: a slot added there needs its Reset here, or it keeps its function
    // after the others are cleared.
    Cy_PlatformGlobalCast::Reset();
    Cy_ServiceSlot<Cy_AppImages>::Reset();
    Cy_ServiceSlot<Cy_AppObjects>::Reset();
    Cy_ServiceSlot<Cy_AppScriptObjects>::Reset();
    Cy_ServiceSlot<Cy_AppSettings>::Reset();
    Cy_ServiceSlot<Cy_AppState>::Reset();
    Cy_ServiceSlot<Cy_AppUrls>::Reset();
    Cy_ServiceSlot<Cy_AppTransfers>::Reset();
    Cy_ServiceSlot<Cy_AppWindowHost>::Reset();
    Cy_ServiceSlot<Cy_AxDownloadEvents>::Reset();
    Cy_ServiceSlot<Cy_ClassLookup>::Reset();
    Cy_ServiceSlot<Cy_ErrorReporter>::Reset();
    Cy_ServiceSlot<Cy_FocusState>::Reset();
    Cy_ServiceSlot<Cy_ImeService>::Reset();
    Cy_ServiceSlot<Cy_FrameState>::Reset();
    Cy_ServiceSlot<Cy_HttpSettings>::Reset();
    Cy_ServiceSlot<Cy_PointerSettings>::Reset();
}

Cy_PlatformGlobal::Cy_PlatformGlobal()
    : m_resourceAgents{Cy_ResourceAgentPtr(new Cy_ResourceAgent()), Cy_ResourceAgentPtr(new Cy_ResourceAgent())},
      m_globalVariables(new Cy_GlobalVariableContext()),
      m_application(new Cy_ApplicationObject())
{
    // Runs before the layout manager, the script global and the system object are made, so their
    // constructors may already use the slots. The objects in the initialiser list above are made
    // earlier and may not.
    RegisterServices();
    m_ownLayoutManager = std::make_unique<Cy_LayoutManager>();
    // m_layoutManager only borrows; m_ownLayoutManager owns the object and must outlive its use.
    m_layoutManager = m_ownLayoutManager.get();
    if (m_application)
        m_application->SetPlatformGlobal(this);
    // This object and the system object below are given a plain pointer back to the global, which
    // the destructor clears again.
    m_zorv = new Cy_ZorvGlobalObject(this);
    if (Cy_SystemInfo* system = new Cy_SystemInfo) {
        system->SetOwner(this);
        m_system = system;
    }
    m_zorvNameSpace.global = this;
    m_nameSpace = &m_zorvNameSpace;
}

Cy_GlobalVariableContext* Cy_PlatformGlobal::GetGlobalVariableContext()
{
    // The cast holds because the constructor makes the member with exactly this type. The result
    // is null once OnDestroy has released the variables.
    return static_cast<Cy_GlobalVariableContext*>(m_globalVariables.Get());
}

Cy_PlatformGlobal::~Cy_PlatformGlobal()
{
    // Reached with an owner still set only when the global was deleted
    // without Close: the registries must not release it a second time.
    m_classes.DetachOwner(this);
    m_userClasses.DetachOwner(this);
    // OnDestroy normally ends the scope; this is for a global that is freed without it.
    if (m_scope) {
        m_scope->Destroy();
        m_scope.Release();
    }
    // Others may still hold the script global and the system object after this. Clearing their
    // owner keeps them from reaching a freed global.
    if (m_zorv)
        m_zorv->SetPlatformGlobal(nullptr);
    if (m_system)
        static_cast<Cy_SystemInfo*>(m_system.Get())->SetOwner(nullptr);
    if (m_ownLayoutManager)
        m_ownLayoutManager->ClearScreenDescription();
}

const char* Cy_PlatformGlobal::GetTypeName() const
{
    return _TypeName();
}

// Answers the listener's event for the start or the end of loading, made on the first request and
// reused afterwards, so that handlers attached earlier stay on it. Any other state gives null,
// before a unit is added for the listener.
Cy_EventObject* Cy_PlatformGlobal::GetAppLoadEvent(Cy_Object* listener, int32_t state)
{
    if (state != CY_CPE_STARTED && state != CY_CPE_ENDED)
        return nullptr;
    Cy_CommProcEventUnit* unit = m_commProcEvents.AddAppTypeCPEUnit(listener);
    if (!unit)
        return nullptr;
    if (!unit->GetStateEvent(state)) {
        Cy_ObjectPtrT<Cy_EventObject> made(new Cy_EventObject);
        made->SetName(state == CY_CPE_STARTED ? "onloadstart" : "onloadend");
        unit->SetStateEvent(state, made.Get());
    }
    // Read back from the unit, because the local reference to a new event ended with the block
    // above.
    return unit->GetStateEvent(state);
}

void Cy_PlatformGlobal::DropAppLoadEvents(Cy_Object* listener)
{
    m_commProcEvents.RemoveAppTypeCPEUnit(listener);
}

// Fills events in a fixed order: load started, load ended, all children ended. On -1 all three are
// null, so the caller can test them without looking at the result.
int32_t Cy_PlatformGlobal::AddLoadUnit(const Cy_XString& fullUrl, Cy_Object* owner, Cy_Object* parent,
                                       Cy_EventObject* events[3])
{
    for (int i = 0; i < 3; ++i)
        events[i] = nullptr;
    Cy_CommProcEventUnit* unit = m_commProcEvents.AddCPEUnit(fullUrl, owner, parent);
    if (!unit)
        return -1;
    auto made = [](const char* name) {
        Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject);
        event->SetName(name);
        return event;
    };
    // An event the unit already has is kept, and with it whatever is attached to it. Only the
    // missing ones are made.
    for (const auto& [state, name] : {std::pair{CY_CPE_STARTED, "onloadstart"}, std::pair{CY_CPE_ENDED, "onloadend"}})
        if (!unit->GetStateEvent(state))
            unit->SetStateEvent(state, made(name).Get());
    if (!unit->GetChildrenEndedEvent())
        unit->SetChildrenEndedEvent(made("onchildrenloadend").Get());
    events[0] = unit->GetStateEvent(CY_CPE_STARTED);
    events[1] = unit->GetStateEvent(CY_CPE_ENDED);
    events[2] = unit->GetChildrenEndedEvent();
    return 0;
}

int32_t Cy_PlatformGlobal::DropLoadUnits(const Cy_XString& fullUrl)
{
    return m_commProcEvents.RemoveCPEUnits(fullUrl);
}

// The owners are set before the core classes are registered, so that registration runs with them
// in place. Close takes the owners of the two class registries away again, and clearing m_closing
// here undoes the mark it leaves.
int32_t Cy_PlatformGlobal::InitClassRegistry()
{
    m_closing = false;
    m_objectInfo.SetOwner(this);
    m_classes.SetOwner(this);
    m_userClasses.SetOwner(this);
    return RegisterCoreClasses();
}

void Cy_PlatformGlobal::Close()
{
    m_closing = true;
    // Holds this global while its registries let go of it, so that the
    // last reference, if it was theirs, goes after both are done.
    AddRef();
    m_objectInfo.Close();
    m_enumInfos.Release();
    m_unitInfos.Release();
    m_userClasses.SetOwner(nullptr);
    m_classes.SetOwner(nullptr);
    // What the collection holds may refer back to the application.
    if (m_application)
        m_application->ClearAllList();
    // Must stay the last statement: it may drop the final reference, after which no member can be
    // touched.
    Release();
}

Cy_TypeDefinitionContext* Cy_PlatformGlobal::GetTypeDefinitionContext(const Cy_XString& name) const
{
    // An empty name stands for the application's own type definition. GetModuleAgent follows the
    // same rule, so both resolve an empty name alike.
    const Cy_XString& key = name.IsEmpty() ? m_typeDefinitionName : name;
    return CyGetApp()->FindTypeDefinitionContext(key.GetString());
}

Cy_ModuleAgent* Cy_PlatformGlobal::GetModuleAgent(const Cy_XString& name) const
{
    const Cy_XString& key = name.IsEmpty() ? m_typeDefinitionName : name;
    return CyGetApp()->FindModuleAgent(key.GetString());
}

Cy_Object* Cy_PlatformGlobal::CreateClassInstance(const char* className)
{
    Cy_ClassObjectBase* classObject = m_classes.Request(className, m_typeDefinitionName.GetString(), 0);
    return classObject ? classObject->CreateInstanceObject() : nullptr;
}

// --- the application object --------------------------------------------------------------

Cy_Object* Cy_PlatformGlobal::GetApplicationObject()
{
    return m_application.Get();
}

int Cy_PlatformGlobal::IsWheelOnFocusedCombo() const
{
    // Reduces the flag test to 1 or 0, so that callers do not see the value of the bit itself.
    return m_application && (m_application->GetOptionFlags() & Cy_ApplicationObject::kOptionWheelOnFocusedCombo)
               ? 1
               : 0;
}

int Cy_PlatformGlobal::AddAllList(const char* name, Cy_Object* object)
{
    return m_application ? m_application->AddAllList(name, object) : 0;
}

int Cy_PlatformGlobal::RemoveAllList(const char* name)
{
    return m_application ? m_application->RemoveAllList(name) : 0;
}

Cy_Object* Cy_PlatformGlobal::FindAllList(const char* name) const
{
    return m_application ? m_application->FindAllList(name) : nullptr;
}

int Cy_PlatformGlobal::GetAllListCount() const
{
    return m_application ? m_application->GetAllListCount() : 0;
}

void Cy_PlatformGlobal::FireLoadingGlobalVariables(const Cy_XString& url)
{
    Cy_ApplicationObject* application = m_application.Get();
    // The info object is built only when the application can fire the event, so a load that nobody
    // listens to costs nothing more than this test.
    if (!application || !application->CanFireEvent(Cy_ApplicationObject::kOnLoadingGlobalVariables))
        return;
    Cy_ObjectPtrT<Cy_LoadEventInfo> info = new Cy_LoadEventInfo();
    if (!info)
        return;
    info->SetUrl(url);
    (void)application->GetEventObject(Cy_ApplicationObject::kOnLoadingGlobalVariables, 0)
        ->FireEvent(application, info.Get(), 0);
}

// Tells the application that a component is being downloaded, through its event if that can fire
// and by an alert otherwise. Answers -1 only when there is no application; a failing handler or
// alert does not change the 0.
int32_t Cy_PlatformGlobal::FireEventDownLoadActiveX(Cy_Object* component, const Cy_XString& url)
{
    // Counted, because the handler or the alert runs script that may let go of the application
    // while this method still uses it.
    Cy_ObjectPtrT<Cy_ApplicationObject> application = m_application;
    if (!application)
        return -1;
    if (Cy_FrameBase* mainFrame = application->GetMainFrame()) {
        // Restoring the window sends messages that can run other code, so the frame is held until
        // both calls are done.
        Cy_ObjectPtrT<Cy_FrameBase> hold(mainFrame);
        Cy_Window* window = mainFrame->GetWindow();
        // A minimised main frame is restored first, so that the user can see what the handler or
        // the alert shows.
        if (window && window->IsIconic()) {
            window->SendSysCommand(SC_RESTORE);
            window->ShowWindow(SW_RESTORE);
        }
    }
    if (application->CanFireEvent(Cy_ApplicationObject::kOnDownloadActiveX)) {
        Cy_ObjectPtrT<Cy_LoadEventInfo> info = new Cy_LoadEventInfo();
        if (info) {
            info->SetFromObject(component);
            info->SetFromReferenceObject(component);
            info->SetUrl(url);
            (void)application->GetEventObject(Cy_ApplicationObject::kOnDownloadActiveX, 0)
                ->FireEvent(application.Get(), info.Get(), 0);
        }
    } else {
        const Cy_Variant args[] = {Cy_Variant(Cy_XString("Download ActiveX. Please wait..."))};
        Cy_Variant result;
        (void)application->CallMethod(Cy_XString("alert"), args, 1, result);
    }
    return 0;
}

int32_t Cy_PlatformGlobal::LoadObjectInfo(const Cy_XString& text, const Cy_XString& path)
{
    return m_objectInfo.LoadObjectInfo(text, path);
}

// --- object-info metadata and placeholder classes ---------------------------------

Cy_ValueTableHolder* Cy_PlatformGlobal::FindEnumInfo(const char* id) const
{
    // The cast relies on SetEnumInfo, which puts nothing but value tables into this map. A null
    // id, or a map not yet made, gives null. FindUnitInfo and SetUnitInfo pair up in the same way.
    return m_enumInfos.Get() && id ? static_cast<Cy_ValueTableHolder*>(m_enumInfos->LookupObject(id)) : nullptr;
}

Cy_ValueTableHolder* Cy_PlatformGlobal::FindUnitInfo(const char* id) const
{
    return m_unitInfos.Get() && id ? static_cast<Cy_ValueTableHolder*>(m_unitInfos->LookupObject(id)) : nullptr;
}

int32_t Cy_PlatformGlobal::SetEnumInfo(const char* id, Cy_ValueTableHolder* table)
{
    Cy_ObjectHashArrayObject* map = m_enumInfos.Create();
    // SetAt reports success with a value of zero or more, which becomes a plain 0 here.
    return map && map->SetAt(id, table) >= 0 ? 0 : -1;
}

int32_t Cy_PlatformGlobal::SetUnitInfo(const char* id, Cy_ValueTableHolder* table)
{
    Cy_ObjectHashArrayObject* map = m_unitInfos.Create();
    return map && map->SetAt(id, table) >= 0 ? 0 : -1;
}

// Registers a placeholder for each object-info record that has no class yet and answers how many
// it made. Classes already registered take precedence. With five records, three of them known, and
// no failures it answers 2. A record whose placeholder cannot be built or added is skipped and
// does not stop the rest.
int32_t Cy_PlatformGlobal::BuildDummyClassObjects()
{
    Cy_ModuleAgent* agent = GetModuleAgent(Cy_XString());
    int32_t made = 0;
    for (int i = 0; i < m_objectInfo.GetObjectCount(); ++i) {
        Cy_ObjectInfoRecord* record = m_objectInfo.GetObjectAt(i);
        if (!record || m_classes.Find(record->GetId().GetString()))
            continue;
        Cy_ObjectPtrT<Cy_DummyClassObject> placeholder = new Cy_DummyClassObject();
        if (!placeholder || !placeholder->BuildFromObjectInfo(record, this, agent))
            continue;
        if (!m_classes.AddClassObject(record->GetId().GetString(), placeholder.Get()))
            continue;
        // Published only after the registry has accepted the placeholder, so no name is announced
        // for a class that cannot be found.
        placeholder->PublishClassName(this);
        ++made;
    }
    return made;
}


Cy_XString Cy_PlatformGlobal::FindComponentClassName(const Cy_XString& typeDefinition, const Cy_XString& id)
{
    Cy_TypeDefinitionContext* context = GetTypeDefinitionContext(typeDefinition);
    // An unknown type definition gives an empty name, so the caller need not look for the context
    // first.
    return context ? context->GetClassNameOfComponent(id.GetString()) : Cy_XString();
}

// Starts watching the names and answers a token. A caller that keeps a looked-up name compares the
// token with a later ComponentClassNamesToken; a different value means that the list itself has
// been made or replaced.
uintptr_t Cy_PlatformGlobal::WatchComponentClassNames(const Cy_XString& typeDefinition) const
{
    // The contexts' list is watched whole: a context found by another name
    // or a later one of no name comes into it as an item. With no list yet,
    // the first context makes one, which changes the token.
    if (Cy_ContextObjectArrayObject* contexts = CyGetApp()->GetContextList().Get()) {
        contexts->WatchNames();
        if (const Cy_TypeDefinitionContext* context = GetTypeDefinitionContext(typeDefinition))
            context->WatchComponentIds();
    }
    return ComponentClassNamesToken();
}

uintptr_t Cy_PlatformGlobal::ComponentClassNamesToken() const
{
    const Cy_ContextObjectArrayObject* contexts = CyGetApp()->GetContextList().Get();
    // The address of the list serves as the token. The 1 for "no list" cannot clash with it, since
    // an object with pointers in it does not sit at an odd address, and it also differs from a
    // zero the caller may use for "not asked yet".
    return contexts ? reinterpret_cast<uintptr_t>(contexts) : 1;
}

Cy_ClassObjectBase* Cy_PlatformGlobal::GetModuleClassObject(const Cy_XString& typeDefinition,
                                                            const Cy_XString& className)
{
    Cy_ModuleAgent* agent = GetModuleAgent(typeDefinition);
    // Null both when no module agent belongs to the type definition and when the agent answers
    // null for the class.
    return agent ? agent->GetClassObject(className, this) : nullptr;
}

// --- construction, Init and teardown ----------------------------------------------

namespace {

// The resource type of images in resource references.
constexpr int32_t kImageResourceType = 16;

// A null text matches nothing, so CatalogueLanguage can pass its locale on even when none of the
// variables is set.
bool StartsWithNoCase(const char* text, const char* prefix)
{
    return text && strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// The language of the built-in catalogue: the user's message locale, as
// the C library ranks the variables.
int32_t CatalogueLanguage()
{
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset: LC_ALL="" with LANG="ja_JP.UTF-8" gives Japanese. A
        // set one ends the search whatever it says, so LC_ALL="C" gives the neutral catalogue even
        // with a Korean LANG.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (StartsWithNoCase(locale, "ko"))
        return kCyResourceLanguageKorean;
    if (StartsWithNoCase(locale, "ja"))
        return kCyResourceLanguageJapanese;
    return kCyResourceLanguageNeutral;
}

// The definition URL without the characters a file name cannot carry
// safely; the cache is kept under this name.
Cy_XString CacheNameOf(const Cy_XString& url)
{
    std::string name;
    for (const char* p = url.GetString() ? url.GetString() : ""; *p; ++p)
        if (!std::strchr("\\/. :'\"", *p))
            name += *p;
    return Cy_XString(name.c_str(), int(name.size()));
}

}  // namespace

Cy_PlatformWnd* Cy_PlatformGlobal::GetPlatformWnd() const
{
    // The flag is tested before the pointer because m_platformWnd keeps its object after OnDestroy
    // has destroyed the window. From then on callers get null, although the object still exists.
    return m_platformWndGone.load() ? nullptr : static_cast<Cy_PlatformWnd*>(m_platformWnd.Get());
}

Cy_Window* Cy_PlatformGlobal::GetEngineWindow() const { return GetPlatformWnd(); }

int Cy_PlatformGlobal::ShowFrameOutline(int show)
{
    return m_application ? m_application->ShowFrameOutline(show) : -1;
}

int Cy_PlatformGlobal::MoveFrameOutline(const Cy_Rect& screen)
{
    return m_application ? m_application->MoveFrameOutline(screen) : -1;
}

int Cy_PlatformGlobal::GetFrameOutline(Cy_Rect& screen, int& visible) const
{
    return m_application ? m_application->GetFrameOutline(screen, visible) : -1;
}

int Cy_PlatformGlobal::BoundFrameOutline(const Cy_Rect& screen)
{
    return m_application ? m_application->BoundFrameOutline(screen) : -1;
}

void Cy_PlatformGlobal::RegisterResourceManagers()
{
    m_xmlDocs.RegisterForCleanup();
    m_bufferResources.RegisterForCleanup();
    m_scriptResources.RegisterForCleanup();
    m_images.RegisterForCleanup();
    m_formDocs.RegisterForCleanup();
}

// OnDestroy calls this before it empties the managers, so that they are no longer registered for
// clean-up while their contents go.
void Cy_PlatformGlobal::UnregisterResourceManagers()
{
    m_xmlDocs.UnregisterForCleanup();
    m_bufferResources.UnregisterForCleanup();
    m_helpPackages.UnregisterForCleanup();
    m_scriptResources.UnregisterForCleanup();
    m_images.UnregisterForCleanup();
    m_formDocs.UnregisterForCleanup();
}

Cy_ResourceManager2* Cy_PlatformGlobal::GetResourceManagerOfType(int32_t type)
{
    // Only images are counted by type.
    return type == kImageResourceType ? &GetImageResourceManager() : nullptr;
}

int32_t Cy_PlatformGlobal::AddResourceRef2(int32_t type, const Cy_XString& url)
{
    Cy_ResourceManager2* manager = GetResourceManagerOfType(type);
    // Types other than images give -1, which callers can tell from an image manager's own answer
    // only if that is not -1 as well. DelResourceRef2 does the same.
    return manager ? manager->AddResourceRef(url) : -1;
}

int32_t Cy_PlatformGlobal::DelResourceRef2(int32_t type, const Cy_XString& url, int32_t count)
{
    Cy_ResourceManager2* manager = GetResourceManagerOfType(type);
    return manager ? manager->DelResourceRef(url, count) : -1;
}

void Cy_PlatformGlobal::ReportErrorFileFailure(const Cy_XString& errorFile)
{
    Cy_XString text;
    // A null path is printed as an empty one, since "%s" must not be given a null pointer.
    text.Format("Failed to Load the Error Information XML file!\nPath=%s\n Check this file!",
                errorFile.GetString() ? errorFile.GetString() : "");
    FireSystemError(1, 2, text);
}

// Answers 0, or -1 when the URL has no path separator or the window cannot be made. What was set
// up before a -1 stays in place until OnDestroy takes it down. A missing error file, a cache that
// does not open and a refused class table do not fail the set-up.
int32_t Cy_PlatformGlobal::Init(const Cy_XString& baseFolder, const Cy_XString& errorFile, const Cy_XString& url)
{
    m_baseFolder = baseFolder;
    if (!m_baseFolder.IsEmpty()) {
        // The name is appended directly, so the base folder must end in a separator: "/opt/app/"
        // gives "/opt/app/Theme/".
        m_themeFolder.Format("%sTheme/", m_baseFolder.GetString());
        if (!Cy_Dir::IsExist(m_themeFolder.GetString()))
            Cy_Dir::MakeDir(m_themeFolder.GetString());
    }

    RegisterResourceManagers();

    const std::span<const uint8_t> catalogue = CyFindEngineResource("DEFAULT_ERR", 21000, CatalogueLanguage());
    // Stays empty when no built-in catalogue is found. It is kept in a variable because the error
    // file step below falls back on it.
    Cy_Buffer builtin;
    if (!catalogue.empty())
        builtin.Set(catalogue.data(), int(catalogue.size()));
    m_errorAgent.Init(errorFile, builtin);

    Cy_XString cacheName;
    if (!url.IsEmpty()) {
        // A separator in the query alone does not make a path.
        const char* text = url.GetString();
        const size_t path = std::strcspn(text, "?");
        if (std::string_view(text, path).find_first_of("/\\") == std::string_view::npos)
            return -1;
        cacheName = CacheNameOf(url);
    }
    m_cacheManager.SetCacheLocation(m_baseFolder, cacheName);
    // A cache that does not open leaves the application running without
    // one: every check then answers that the cache is not used.
    if (IsRunTime())
        (void)m_cacheManager.OpenCacheDatabase(this, GetOnlyOne() == 1 ? 0 : 1);

    // When the file cannot be loaded, the built-in catalogue is used in its place. The failure is
    // reported either way, as is a file that loads but is not accepted, and the set-up goes on.
    if (!errorFile.IsEmpty()) {
        Cy_BufferedObjectPtr bytes;
        (void)LoadBufferData(url, errorFile, nullptr, bytes, 0, CY_CACHELEVEL_SESSION);
        const bool loaded = bytes && !bytes->GetBuffer().IsEmpty();
        const int redefined =
            m_errorAgent.LoadRedefinedErrors(errorFile, Cy_XString(), loaded ? bytes->GetBuffer() : builtin);
        if (!loaded || !redefined)
            ReportErrorFileFailure(errorFile);
    }

    // A global that still has its window keeps it, so a repeated Init does not make a second one.
    if (!GetPlatformWnd()) {
        Cy_ObjectPtrT<Cy_PlatformWnd> window(new Cy_PlatformWnd());
        if (!window)
            return -1;
        window->SetOwner(this);
        window->SetDragDropWanted(0);
        if (window->Create(CY_WNDFLAG_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr) != 1)
            return -1;
        // The member is set only once Create has succeeded; on the failure path the local
        // reference is the one that lets the window go. The pointer is stored before the flag is
        // cleared, because GetPlatformWnd trusts the pointer as soon as the flag is down.
        m_platformWnd = window.Get();
        m_platformWndGone = false;
        m_platformWndHandle = window->GetWindowHandle();
        window->ShowWindow(SW_HIDE);
    }

    // From here the global keeps itself alive, until OnDestroy releases this reference.
    m_self = this;
    (void)InitClassRegistry();  // a refused core table leaves its classes unknown; the set-up goes on
    // Taken right after the core classes are registered, so that classes added later do not count
    // as built in.
    m_builtinClassCount = m_classes.GetClassObjectCount();
    PublishClasses();
    return 0;
}

// Every step tolerates what Init never made, so a global whose Init failed
// half-way is torn down the same way.
void Cy_PlatformGlobal::OnDestroy()
{
    // A second call, or one made from within the teardown itself, does nothing.
    if (m_destroying)
        return;
    WriteTraceEnd();
    m_destroying = 1;
    // Holds the global until the end: dropping the self reference below
    // may otherwise free it while this runs.
    Cy_ObjectPtr keep(this);

    // Comes first, so that running work is stopped before the caches, windows and registries it
    // may use are taken apart.
    CyGetApp()->Stop(this, nullptr, 1);
    m_errorAgent.Clear();
    UnregisterResourceManagers();

    // The window goes; its object stays until the global is freed, as a
    // transfer thread that outlived the stop above may still read it.
    m_platformWndHandle = nullptr;
    if (Cy_PlatformWnd* window = GetPlatformWnd()) {
        // Set after GetPlatformWnd has fetched the window, as that would answer null afterwards,
        // and before Destroy, so that other callers no longer get a window that is going away.
        m_platformWndGone = true;
        window->Destroy();
        window->SetOwner(nullptr);
    }

    // The application's frames and windows go while the global they
    // reach is whole.
    if (m_application)
        m_application->Destroy();
    m_styleSheets.ClearStyleSheet();
    if (m_zorv)
        m_zorv->ResetContent();
    for (Cy_ResourceAgentPtr& agent : m_resourceAgents)
        agent.Release();
    // Undoes the self reference taken in Init. The local keep is what still holds the global for
    // the steps that follow.
    m_self.Release();

    // The registries let go of their owner, then forget their classes.
    Close();
    // The owner has to be gone before the classes are: Close detaches both registries, and only
    // then are their contents dropped.
    m_classes.ResetContent();
    m_userClasses.ResetContent();
    m_commProcEvents.ResetContents();
    m_xmlDocs.ResetContent();
    m_bufferResources.ResetContent();
    m_helpPackages.ResetContent();
    m_scriptResources.ResetContent();
    m_images.ResetContent();
    m_formDocs.ResetContent();
    // The variables' datasets and objects may still be held by scripts:
    // they end here with the application, not when the last holder goes.
    if (m_globalVariables) {
        m_globalVariables->Destroy();
        m_globalVariables.Release();
    }
    if (m_scope) {
        m_scope->Destroy();
        m_scope.Release();
    }
    // Closed after the resource managers have been emptied, so that the cache is still open while
    // they let go of their items.
    m_cacheManager.Close();
    m_cookieManager.Clear();

    // Comes last, after the class registries have been emptied. An empty name means that no type
    // definition was set, so there is no context to give back.
    if (!m_typeDefinitionName.IsEmpty())
        CyGetApp()->ReleaseTypeDefinitionContext(m_typeDefinitionName.GetString());
}

// --- the application's open frames -------------------------------------------------------------

int32_t Cy_PlatformGlobal::AddOpenFrame(const Cy_XString& id, Cy_FrameBase* frame)
{
    Cy_ApplicationObject* application = GetApplication();
    return application ? application->AddOpenFrame(id, frame) : 0;
}

int32_t Cy_PlatformGlobal::DelOpenFrame(Cy_FrameBase* frame)
{
    Cy_ApplicationObject* application = GetApplication();
    return application ? application->DelOpenFrame(frame) : 0;
}

// Answers a copy of the list, so the caller may open or close frames while going through it. The
// pointers are not counted: a caller whose loop can free frames has to hold them itself.
std::vector<Cy_FrameBase*> Cy_PlatformGlobal::GetOpenFrames() const
{
    std::vector<Cy_FrameBase*> frames;
    Cy_ApplicationObject* application = GetApplication();
    if (!application)
        return frames;
    const Cy_ObjectHashArray& open = application->GetPopupFrames();
    // The popup collection may not exist yet, hence the test of its pointer. Entries that are not
    // frames are left out, which is what makes the cast below valid.
    for (int i = 0; open.Get() && i < open->GetCount(); ++i)
        if (Cy_Object* object = open.GetAt(i); object && object->IsInstanceOf(Cy_FrameBase::_TypeCode()))
            frames.push_back(static_cast<Cy_FrameBase*>(object));
    return frames;
}

int Cy_PlatformGlobal::IsApplicationExiting() const
{
    Cy_ApplicationObject* application = GetApplication();
    return application && application->IsExiting() ? 1 : 0;
}

int32_t Cy_PlatformGlobal::ClearFormDefinition(const Cy_XString& url)
{
    return m_formDocs.ClearItem(url);
}

int Cy_PlatformGlobal::IsPopupOpen() const
{
    const Cy_ApplicationObject* application = GetApplication();
    return application && (application->GetStatusFlags() & Cy_ApplicationObject::kStatusPopupOpen) ? 1 : 0;
}

void Cy_PlatformGlobal::SetPopupOpen(int open)
{
    Cy_ApplicationObject* application = GetApplication();
    if (!application)
        return;
    // Clears just the popup bit and then sets it again if open is non-zero, so the other status
    // flags keep their values. If the bit were 4, flags of 5 would become 1 on closing and 5 again
    // on opening.
    const uint32_t flags = application->GetStatusFlags() & ~uint32_t(Cy_ApplicationObject::kStatusPopupOpen);
    application->SetStatusFlags(flags | (open ? uint32_t(Cy_ApplicationObject::kStatusPopupOpen) : 0u));
}
