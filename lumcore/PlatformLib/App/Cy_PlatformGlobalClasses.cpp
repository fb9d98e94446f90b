// The platform global's classes and its face to scripts: the core
// libraries' and modules' class tables, the type definitions platform
// globals share (loaded once per URL, applied to each global), the classes
// of type-definition components, publication on `lumetra`, and how a name
// at global scope is found.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_ScriptOwnerNames.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Registry/Cy_UserClassCreator.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_PlatformGlobal";
constexpr int32_t kComponentFailed = int32_t(0x8001000Eu);

// No member of that name: the next owner in line is asked.
bool NotHere(int32_t answer)
{
    return answer == CY_NO_VARIABLE || answer == CY_NO_MEMBER;
}

}  // namespace

// --- class tables -------------------------------------------------------------------------

int32_t Cy_PlatformGlobal::RegisterModuleClasses(plat::ModuleHandle module)
{
    if (!module)
        return 0;
    Cy_InnerClassExports exports{};
    if (CyGetInnerClassExports(module, exports) < 0)
        return -1;
    return CyRegisterInnerClasses(m_classes, exports);
}

int32_t Cy_PlatformGlobal::RegisterInnerClasses(plat::ModuleHandle module)
{
    return RegisterModuleClasses(module);
}

// The platform library links all four, so the loads only add a reference,
// dropped at once; the class objects stay valid with the libraries.
int32_t Cy_PlatformGlobal::RegisterCoreClasses()
{
    for (const char* name : {"lumbase.dll", "lumdata.dll", "lumnet.dll", "lumcore.dll"}) {
        plat::ModuleHandle module = plat::LoadModule(name);
        if (!module) {
            // Not in the module folder: the folder of the engine's own
            // libraries.
            const std::string folder = plat::ModuleFolder();
            plat::SetModuleFolder(nullptr);
            module = plat::LoadModule(name);
            plat::SetModuleFolder(folder.c_str());
        }
        if (!module) {
            // This library's own table needs no load.
            if (std::string(name) == "lumcore.dll")
                (void)CyRegisterInnerClasses(m_classes, CyPlatformInnerClasses());
            continue;
        }
        // A library without a class table is skipped.
        (void)RegisterModuleClasses(module);
        plat::FreeModule(module);
    }
    return 0;
}

// --- shared type definitions ---------------------------------------------------------------

Cy_ModuleAgent* Cy_PlatformGlobal::GetContextModuleAgent(Cy_TypeDefinitionContext* context)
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

Cy_ModuleAgent* Cy_PlatformGlobal::CreateModuleAgent(Cy_TypeDefinitionContext* context)
{
    return GetContextModuleAgent(context);
}

int32_t Cy_PlatformGlobal::RemoveModuleAgent(const Cy_XString& name)
{
    return CyGetApp()->RemoveModuleAgent(name.GetString() ? name.GetString() : "");
}

int32_t Cy_PlatformGlobal::ReleaseTypeDefinitionContext(const Cy_XString& name)
{
    return CyGetApp()->ReleaseTypeDefinitionContext(name.GetString() ? name.GetString() : "");
}

// A definition already loaded by another global (or an earlier form) is
// shared: the share is counted on the context the URL names, which is the
// one its user gives back later. 0 means the caller holds a share; on
// failure the share taken here goes back at once, and a definition that
// failed to load leaves the registry, so that no later user is handed the
// half-read one and its caller never has a share to give back.
int32_t Cy_PlatformGlobal::BuildTypeDefinitionContext(const Cy_XString& url, const Cy_Service* service)
{
    // Checked for every global, a shared definition too: the rules of
    // forms, and their error.
    if (url.IsEmpty() || !AdmitDefinition(url, GetApplicationObject(), __LINE__))
        return -1;
    Cy_ContextObjectArray& contexts = CyGetApp()->GetContextList();
    const auto giveBack = [&] {
        (void)CyGetApp()->ReleaseTypeDefinitionContext(url.GetString());
        return -1;
    };
    if (Cy_ContextObject* shared = contexts.SearchContextObject(url.GetString())) {
        shared->AddRef();
        if (m_classes.GetClassObjectCount() == m_builtinClassCount)
            RegisterDefinitionClasses(url);
    } else {
        Cy_ObjectPtrT<Cy_TypeDefinitionContext> context(new Cy_TypeDefinitionContext);
        if (!context)
            return -1;
        context->SetName(url.GetString());
        if (contexts.Add(url.GetString(), context.Get()) < 0)
            return -1;
        if (context->LoadContextUrl(url, this, service) < 0) {
            (void)contexts.Remove(url.GetString());
            return -1;
        }
    }

    Cy_ContextObject* found = contexts.SearchContextObject(url.GetString());
    if (!found || !found->IsInstanceOf(Cy_TypeDefinitionContext::_TypeCode()))
        return giveBack();
    if (static_cast<Cy_TypeDefinitionContext*>(found)->ApplyToPlatformGlobal(this) < 0)
        return giveBack();
    if (m_classes.GetClassObjectCount() == m_builtinClassCount)
        RegisterDefinitionClasses(url);
    return 0;
}

void Cy_PlatformGlobal::RegisterDefinitionClasses(const Cy_XString& url)
{
    Cy_ModuleAgent* agent = CyGetApp()->FindModuleAgent(url.GetString());
    Cy_TypeDefinitionContext* context = CyGetApp()->FindTypeDefinitionContext(url.GetString());
    // A library the definition names for a component of its own comes
    // first: where two libraries publish a name, the one the application
    // asked for by that component wins over one a module description
    // brought in.
    std::vector<Cy_Module*> first;
    if (agent && context)
        for (int i = 0; i < context->GetXmlComponentCount(); ++i) {
            const Cy_XmlComponent* component = context->GetXmlComponentAt(i);
            if (!component || component->GetType() != CY_COMPTYPE_BIN || !agent->AddModule(component, this))
                continue;
            Cy_Module* module = agent->GetModule(component);
            if (module && std::find(first.begin(), first.end(), module) == first.end()) {
                first.push_back(module);
                (void)RegisterModuleClasses(module->GetHandle());
            }
        }
    if (agent)
        for (int i = 0; i < agent->GetModuleCount(); ++i)
            if (Cy_Module* module = agent->GetModuleAt(i))
                if (std::find(first.begin(), first.end(), module) == first.end())
                    (void)RegisterModuleClasses(module->GetHandle());
    (void)BuildDummyClassObjects();
    if (Cy_TypeDefinitionContext* context = CyGetApp()->FindTypeDefinitionContext(url.GetString()))
        for (int i = 0; i < context->GetXmlComponentCount(); ++i)
            (void)RegisterComponent(context->GetXmlComponentAt(i));
    m_userClasses.ResetContent();
}

// --- components ----------------------------------------------------------------------------

int32_t Cy_PlatformGlobal::RegisterComponent(Cy_XmlComponent* component)
{
    if (!component)
        return -1;
    const Cy_XString& id = component->GetId();
    const auto report = [&] {
        const Cy_FmtArg args[] = {id};
        OnSystemError(0, kComponentFailed, GetApplicationObject(), kUnit, __LINE__, args);
        return -1;
    };
    switch (component->GetType()) {
    case CY_COMPTYPE_BIN:
    case CY_COMPTYPE_COMPOSITE:
    case CY_COMPTYPE_USERFORM:
        if (!m_classes.Request(id.GetString(), m_typeDefinitionName.GetString(), 0))
            return report();
        return 0;
    case CY_COMPTYPE_SCRIPT:
        break;
    default:
        return 0;
    }

    // Class names read as variables while the script's classes are made;
    // the flag is cleared on every way out.
    struct ClassNames {
        int32_t& flag;
        explicit ClassNames(int32_t& f) : flag(f) { flag = 1; }
        ~ClassNames() { flag = 0; }
    } classNames(m_classNameFlag);

    Cy_TypeDefinitionContext* context = GetTypeDefinitionContext(Cy_XString());
    Cy_XString url;
    Cy_Service* service = nullptr;
    if (!context || TransUrlIntoFullUrl(m_typeDefinitionName, component->GetModule(), url, service) < 0 ||
        url.IsEmpty())
        return -1;
    // A class file is script the application runs: it comes only from
    // where its forms may, and is refused with their error.
    if (!AdmitDefinition(url, GetApplicationObject(), __LINE__))
        return -1;
    Cy_BufferedObjectPtr buffered;
    (void)LoadBufferData(Cy_XString(), url, nullptr, buffered, 0, CY_CACHELEVEL_SESSION);
    if (!buffered || buffered->GetBuffer().IsEmpty())
        return -1;
    const Cy_Buffer& bytes = buffered->GetBuffer();
    const Cy_XString text(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetDataLength());

    const int32_t staged = m_userClasses.GetClassObjectCount();
    if (context->LoadUserScriptModule(this, url, text) < 0)
        return report();

    const Cy_XString& className = component->GetClassName();
    for (int32_t i = staged; i < m_userClasses.GetClassObjectCount(); ++i) {
        Cy_ClassObjectBase* classObject = m_userClasses.Find(i);
        if (!classObject || m_classes.Find(classObject->GetClassName()))
            continue;
        if (classObject->IsInstanceOf(Cy_UserClassCreator::_TypeCode()))
            static_cast<Cy_UserClassCreator*>(classObject)->SetOwnName(className);
        else
            classObject->SetClassName(className.GetString());
        if (!m_classes.AddClassObject(className.GetString(), classObject) ||
            (id != className && !m_classes.AddClassObject(id.GetString(), classObject)))
            return report();
    }
    return 0;
}

Cy_ClassObjectBase* Cy_PlatformGlobal::CreateUserClassObject(const char* name)
{
    if (!name || !*name)
        return nullptr;
    const char* definition = m_typeDefinitionName.GetString();
    if (Cy_ClassObjectBase* staged = m_userClasses.Find(name))
        return staged;
    if (Cy_ClassObjectBase* registered = m_classes.Request(name, definition, 0))
        return registered;
    Cy_ObjectPtrT<Cy_UserClassCreator> created(new Cy_UserClassCreator(name));
    if (!created)
        return nullptr;
    created->SetOwningManager(&m_classes);
    if (!m_userClasses.AddClassObject(created->GetClassName(), created.Get()))
        return nullptr;
    return created.Get();
}

// --- publication ---------------------------------------------------------------------------

void Cy_PlatformGlobal::ZorvNameSpace::AddClassInfo(const char* name, Cy_ClassObjectBase* classObject)
{
    if (global && global->GetZorvGlobalObject())
        (void)global->GetZorvGlobalObject()->AddClassConstructor(Cy_XString(name), classObject);
}

void Cy_PlatformGlobal::ZorvNameSpace::AddSharedClassInfo(const Cy_XString& name, Cy_ClassObjectBase* classObject)
{
    if (global && global->GetZorvGlobalObject())
        (void)global->GetZorvGlobalObject()->AddClassConstructor(name, classObject);
}

int32_t Cy_PlatformGlobal::PublishClasses()
{
    const int32_t count = m_classes.GetClassObjectCount();
    if (count == 0 || !m_zorv)
        return 0;
    m_zorv->CopyClassMethods();
    for (int32_t i = 0; i < count; ++i) {
        Cy_XString name;
        if (m_classes.FindClassID(i, name))
            (void)m_zorv->AddClassConstructor(name, m_classes.Find(i));
    }
    return 0;
}

// --- the script face -----------------------------------------------------------------------

Cy_Object* Cy_PlatformGlobal::GetScriptScope() const
{
    if (!m_scope && !m_destroying)
        m_scope = new Cy_JGlobalObject();
    return m_scope.Get();
}

int32_t Cy_PlatformGlobal::get_application(Cy_Variant& out) const
{
    out.SetObjectValue(const_cast<Cy_PlatformGlobal*>(this)->GetApplicationObject(), 0);
    return CY_OK;
}

int32_t Cy_PlatformGlobal::get_system(Cy_Variant& out) const
{
    out.SetObjectValue(m_system.Get(), 0);
    return CY_OK;
}

int32_t Cy_PlatformGlobal::get_lumetra(Cy_Variant& out) const
{
    out.SetObjectValue(m_zorv.Get(), 0);
    return CY_OK;
}

int Cy_PlatformGlobal::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                       CY_OBJECT_RELATION relation) const
{
    const int own = Cy_Object::GetObjectByName(name, holder, info, relation);
    if (own != CY_NOT_FOUND)
        return own;
    auto* self = const_cast<Cy_PlatformGlobal*>(this);
    if (Cy_GlobalVariableContext* variables = self->GetGlobalVariableContext()) {
        const int answer = variables->GetObjectByName(name, holder, info, relation);
        if (answer != CY_NOT_FOUND)
            return answer;
    }
    if (Cy_Object* scope = GetScriptScope()) {
        Cy_Variant probe;
        const int answer = scope->GetObjectByName(name, holder ? holder : &probe, info, relation);
        if (answer == 1) {
            // Asked for every global name a form's script reads: the exact
            // class is told without the cast's walk.
            const Cy_Object* held = (holder ? *holder : probe).Deref().GetObjectRaw();
            const Cy_JFunctionObject* function = held && typeid(*held) == typeid(Cy_JFunctionObject)
                                                     ? static_cast<const Cy_JFunctionObject*>(held)
                                                     : dynamic_cast<const Cy_JFunctionObject*>(held);
            if (function && function->GetFunctionKind() == CY_JFUNC_NATIVE_METHOD) {
                if (holder)
                    *holder = Cy_Variant();
                return CY_NOT_FOUND;
            }
            return 257;
        }
        if (answer != CY_NOT_FOUND)
            return answer;
    }
    Cy_Object* application = self->GetApplicationObject();
    if (application && application != this)
        return application->GetObjectByName(name, holder, info, relation);
    return CY_NOT_FOUND;
}

int32_t Cy_PlatformGlobal::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    const int32_t own = Cy_Object::GetProperty(name, out);
    Cy_Object* scope = NotHere(own) ? GetScriptScope() : nullptr;
    return scope ? scope->GetProperty(name, out) : own;
}

int32_t Cy_PlatformGlobal::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    const int32_t own = Cy_Object::SetProperty(name, value);
    Cy_Object* scope = NotHere(own) ? GetScriptScope() : nullptr;
    return scope ? scope->SetProperty(name, value) : own;
}

int32_t Cy_PlatformGlobal::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int32_t answer = Cy_Object::CallMethod(name, args, argc, result);
    if (!NotHere(answer))
        return answer;
    if (Cy_Object* scope = GetScriptScope()) {
        answer = scope->CallMethod(name, args, argc, result);
        if (!NotHere(answer))
            return answer;
    }
    Cy_Object* application = GetApplicationObject();
    if (application && application != this)
        return application->CallMethod(name, args, argc, result);
    return answer;
}

int32_t Cy_PlatformGlobal::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    if (m_classNameFlag && name.GetString() && *name.GetString()) {
        auto* self = const_cast<Cy_PlatformGlobal*>(this);
        const char* text = name.GetString();
        const char* definition = m_typeDefinitionName.GetString();
        Cy_ClassObjectBase* classObject = self->m_userClasses.Find(text);
        if (!classObject)
            classObject = self->m_userClasses.Request(text, definition, 1);
        if (!classObject)
            classObject = self->m_classes.Find(text);
        if (!classObject)
            classObject = self->m_classes.Request(text, definition, 0);
        if (classObject) {
            out.SetObjectValue(classObject, 0);
            return CY_OK;
        }
    }
    const int32_t own = Cy_Object::GetVariable(name, out, flags);
    if (!NotHere(own))
        return own;
    // GetObjectByName hands script the cookie variables by name, ahead of
    // the script scope.
    if (Cy_GlobalVariableContext* variables = const_cast<Cy_PlatformGlobal*>(this)->GetGlobalVariableContext())
        if (variables->IsCookieVariable(name) && variables->CopyVariableValue(name, out) == CY_OK)
            return CY_OK;
    Cy_Object* scope = GetScriptScope();
    return scope ? scope->GetVariable(name, out, flags) : own;
}

namespace {

// GetVariable's steps told without copying the value, for `new`, which asks
// its scope for the two constructors on every run: no class object by
// name, no child (the class has none), no cookie variable, then the script
// scope's own member. Anything it cannot tell at once is left to
// GetVariable.
int PlatformGlobalHasVariable(const Cy_Object& object, const char* name, uint32_t hash)
{
    const auto& global = static_cast<const Cy_PlatformGlobal&>(object);
    if (global.GetClassNameFlag() || !name || global.GetChildObject(name))
        return -1;
    if (const Cy_GlobalVariableContext* variables = const_cast<Cy_PlatformGlobal&>(global).GetGlobalVariableContext())
        if (variables->CookiesMayExist())
            return -1;
    const Cy_Object* scope = global.GetScriptScope();
    if (!scope)
        return 0;
    if (typeid(*scope) != typeid(Cy_JGlobalObject))
        return -1;
    return static_cast<const Cy_JGlobalObject*>(scope)->GetMembers().LookupHashed(name, hash) ? 1 : 0;
}

[[maybe_unused]] const bool kScopeTest =
    CyScriptRegisterScopeVariableTest(typeid(Cy_PlatformGlobal), &PlatformGlobalHasVariable);

}  // namespace

int32_t Cy_PlatformGlobal::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    const int32_t own = Cy_Object::SetVariable(name, value);
    if (!NotHere(own))
        return own;
    if (Cy_GlobalVariableContext* variables = GetGlobalVariableContext())
        if (variables->IsCookieVariable(name) && variables->SetVariable(name, value) == CY_OK)
            return CY_OK;
    Cy_Object* scope = GetScriptScope();
    return scope ? scope->SetVariable(name, value) : own;
}

int32_t Cy_PlatformGlobal::ReservedMethod(int kind, int, void*, void* out)
{
    if (!out)
        return 0;
    switch (kind) {
    case 0:
        *static_cast<uintptr_t**>(out) = m_reservedRecord;
        return 1;
    case 1:
        *static_cast<Cy_TransactionErrorRecord*>(out) =
            Cy_TransactionErrorRecord{m_transactionErrorCode, m_transactionErrorMessage};
        return 0;
    case 2:
        *static_cast<int32_t**>(out) = &m_defaultTheme;
        return 0;
    case 4:
        *static_cast<void**>(out) = nullptr;
        return 0;
    default:
        return 0;
    }
}
