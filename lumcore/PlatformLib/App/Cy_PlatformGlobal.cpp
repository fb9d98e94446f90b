// The platform global's registries and their start-up registration, its
// error report, and the process-wide application.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/error/Cy_DebugMsg.h"
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

#include <string>

CY_IMPLEMENT_TYPE(Cy_PlatformGlobal, Cy_Object, "PlatformGlobal")

Cy_PlatformGlobal::Cy_PlatformGlobal() = default;

Cy_PlatformGlobal::~Cy_PlatformGlobal()
{
    // Reached with an owner still set only when the global was deleted
    // without Close: the registries must not release it a second time.
    m_classes.DetachOwner(this);
    m_userClasses.DetachOwner(this);
}

const char* Cy_PlatformGlobal::GetTypeName() const
{
    return _TypeName();
}

// The core libraries' tables are read through their exports, as a
// component module's is; the platform library's own is published by this
// library. The modules stay loaded through this library's own link to
// them, so the extra load reference is released at once.
int32_t Cy_PlatformGlobal::InitClassRegistry()
{
    m_closing = false;
    m_objectInfo.SetOwner(this);
    m_classes.SetOwner(this);
    m_userClasses.SetOwner(this);

    int32_t result = 0;
    for (const char* name : {"lumbase.dll", "lumdata.dll"}) {
        plat::ModuleHandle module = plat::LoadModule(name);
        if (!module || RegisterInnerClasses(module) < 0)
            result = -1;
        if (module)
            plat::FreeModule(module);
    }
    if (CyRegisterInnerClasses(m_classes, CyPlatformInnerClasses()) < 0)
        result = -1;
    return result;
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
    m_all.Release();
    Release();
}

int32_t Cy_PlatformGlobal::RegisterInnerClasses(plat::ModuleHandle module)
{
    Cy_InnerClassExports exports{};
    if (CyGetInnerClassExports(module, exports) < 0)
        return -1;
    return CyRegisterInnerClasses(m_classes, exports);
}

int32_t Cy_PlatformGlobal::GetImage(const Cy_XString& url, const Cy_XString& baseUrl, Cy_Component* component,
                                    Cy_Image* image, int flag, int redraw)
{
    if (url.IsEmpty() || url == "\"\"")
        return 0;
    const int32_t result = RequestImage(url, baseUrl, component, image, flag, redraw);
    if (result < 0) {
        const Cy_FmtArg args[] = {Cy_FmtArg(url.GetString())};
        OnSystemError(0, int32_t(0x80010014u), nullptr, "Cy_PlatformGlobal", __LINE__, args);
        return -1;
    }
    return result;
}

int32_t Cy_PlatformGlobal::RequestImage(const Cy_XString&, const Cy_XString&, Cy_Component*, Cy_Image*, int, int)
{
    return -1;
}

void Cy_PlatformGlobal::DelImage(const Cy_XString&, const Cy_XString&) {}

Cy_TypeDefinitionContext* Cy_PlatformGlobal::GetTypeDefinitionContext(const Cy_XString& name) const
{
    const Cy_XString& key = name.IsEmpty() ? m_typeDefinitionName : name;
    Cy_ContextObject* context = CyGetApp()->GetContextList().SearchContextObject(key.GetString());
    return context && context->IsInstanceOf(Cy_TypeDefinitionContext::_TypeCode())
               ? static_cast<Cy_TypeDefinitionContext*>(context)
               : nullptr;
}

Cy_ModuleAgent* Cy_PlatformGlobal::GetModuleAgent(const Cy_XString& name) const
{
    const Cy_XString& key = name.IsEmpty() ? m_typeDefinitionName : name;
    return CyGetApp()->FindModuleAgent(key.GetString());
}

Cy_ModuleAgent* Cy_PlatformGlobal::CreateModuleAgent(Cy_TypeDefinitionContext* context)
{
    if (!context)
        return nullptr;
    if (Cy_ModuleAgent* agent = CyGetApp()->FindModuleAgent(context->GetName()))
        return agent;
    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
    if (!agent || !agent->Initialize(context, GetModulePath(), this))
        return nullptr;
    if (CyGetApp()->AddModuleAgent(agent->GetName(), agent.Get()) < 0)
        return nullptr;
    return agent.Get();
}

Cy_Object* Cy_PlatformGlobal::CreateClassInstance(const char* className)
{
    Cy_ClassObjectBase* classObject = m_classes.Request(className, m_typeDefinitionName.GetString(), 0);
    return classObject ? classObject->CreateInstanceObject() : nullptr;
}

int Cy_PlatformGlobal::AddAllList(const char* name, Cy_Object* object)
{
    if (!name || !*name || !object)
        return 0;
    Cy_ObjectHashArrayObject* all = m_all.Create();
    return all && all->Add(name, object) >= 0 ? 1 : 0;
}

int Cy_PlatformGlobal::RemoveAllList(const char* name)
{
    return name ? m_all.Remove(name) : 0;
}

void Cy_PlatformGlobal::FireLoadingGlobalVariables(const Cy_XString&) {}

int32_t Cy_PlatformGlobal::LoadObjectInfo(const Cy_XString& text, const Cy_XString& path)
{
    return m_objectInfo.LoadObjectInfo(text, path);
}

// --- object-info metadata and placeholder classes ---------------------------------

Cy_ValueTableHolder* Cy_PlatformGlobal::FindEnumInfo(const char* id) const
{
    return m_enumInfos.Get() && id ? static_cast<Cy_ValueTableHolder*>(m_enumInfos->LookupObject(id)) : nullptr;
}

Cy_ValueTableHolder* Cy_PlatformGlobal::FindUnitInfo(const char* id) const
{
    return m_unitInfos.Get() && id ? static_cast<Cy_ValueTableHolder*>(m_unitInfos->LookupObject(id)) : nullptr;
}

int32_t Cy_PlatformGlobal::SetEnumInfo(const char* id, Cy_ValueTableHolder* table)
{
    Cy_ObjectHashArrayObject* map = m_enumInfos.Create();
    return map && map->SetAt(id, table) >= 0 ? 0 : -1;
}

int32_t Cy_PlatformGlobal::SetUnitInfo(const char* id, Cy_ValueTableHolder* table)
{
    Cy_ObjectHashArrayObject* map = m_unitInfos.Create();
    return map && map->SetAt(id, table) >= 0 ? 0 : -1;
}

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
        placeholder->PublishClassName(this);
        ++made;
    }
    return made;
}

Cy_XString Cy_PlatformGlobal::GetModulePath() const
{
    return Cy_XString(plat::ModuleFolder().c_str());
}

void Cy_PlatformGlobal::SetModulePath(const Cy_XString& path)
{
    plat::SetModuleFolder(path.GetString());
}

Cy_XString Cy_PlatformGlobal::FindComponentClassName(const Cy_XString& typeDefinition, const Cy_XString& id)
{
    Cy_TypeDefinitionContext* context = GetTypeDefinitionContext(typeDefinition);
    return context ? context->GetClassNameOfComponent(id.GetString()) : Cy_XString();
}

Cy_ClassObjectBase* Cy_PlatformGlobal::GetModuleClassObject(const Cy_XString& typeDefinition,
                                                            const Cy_XString& className)
{
    Cy_ModuleAgent* agent = GetModuleAgent(typeDefinition);
    return agent ? agent->GetClassObject(className, this) : nullptr;
}

Cy_ModuleAgent* Cy_PlatformApp::FindModuleAgent(const char* name) const
{
    return static_cast<Cy_ModuleAgent*>(m_agents.LookupObject(name));
}

int Cy_PlatformApp::AddModuleAgent(const char* name, Cy_ModuleAgent* agent)
{
    return m_agents.Add(name, agent);
}

int Cy_PlatformApp::RemoveModuleAgent(const char* name)
{
    return m_agents.Remove(name);
}

extern "C" Cy_PlatformApp* CyGetApp()
{
    static Cy_PlatformApp app;
    return &app;
}
