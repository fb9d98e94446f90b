// Loading the modules of a type definition in their dependency order, making
// class objects and protocol adaptors from them.
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/error/Cy_DebugMsg.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_UserClassCreator.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

#include <cstring>
#include <mutex>
#include <set>
#include <string>

CY_IMPLEMENT_TYPE(Cy_Module, Cy_Object, "Module")
CY_IMPLEMENT_TYPE(Cy_ProtocolAdaptor, Cy_Object, "ProtocolAdaptor")
CY_IMPLEMENT_TYPE(Cy_ProtocolAdaptorFunction, Cy_ProtocolAdaptor, "ProtocolAdaptorFunction")
CY_IMPLEMENT_TYPE(Cy_ModuleAgent, Cy_Object, "ModuleAgent")

namespace {

constexpr const char* kUnit = "Cy_ModuleAgent";
// The standard component library: an application cannot run without it.
constexpr const char* kStandardModule = "lumwidgets";

// Class objects keep their name as a pointer they do not own; the names
// given to class objects made by modules live as long as the process.
const char* InternClassName(const Cy_XString& name)
{
    static std::mutex lock;
    static std::set<std::string> names;
    std::lock_guard<std::mutex> guard(lock);
    return names.insert(name.GetString() ? name.GetString() : "").first->c_str();
}

bool EndsWithDll(const char* name, size_t length)
{
    return length >= 4 && cy_stricmp(name + length - 4, ".dll") == 0;
}

}  // namespace

// --- Cy_Module --------------------------------------------------------------------

Cy_Module::Cy_Module(plat::ModuleHandle handle, const Cy_XString& name, const Cy_XString& path)
    : m_handle(handle), m_name(name), m_path(path)
{
}

Cy_Module::~Cy_Module()
{
    if (m_handle)
        plat::FreeModule(m_handle);
}

const char* Cy_Module::GetTypeName() const
{
    return _TypeName();
}

// --- protocol adaptors -------------------------------------------------------------

const char* Cy_ProtocolAdaptor::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_ProtocolAdaptor::Init(Cy_XString, Cy_Object*, Cy_PlatformGlobal*)
{
    return -2;
}

void Cy_ProtocolAdaptor::SetUsingProtocol(Cy_XString) {}

Cy_XString Cy_ProtocolAdaptor::GetUsingProtocol()
{
    return Cy_XString("http");
}

const char* Cy_ProtocolAdaptorFunction::GetTypeName() const
{
    return _TypeName();
}

Cy_VariableArrayObject* Cy_ProtocolAdaptorFunction::GetHTTPHeader()
{
    return nullptr;
}

int32_t Cy_ProtocolAdaptorFunction::Encode(const Cy_Buffer&, Cy_Buffer&)
{
    return -1;
}

int32_t Cy_ProtocolAdaptorFunction::Decode(const Cy_Buffer&, Cy_Buffer&)
{
    return -1;
}

int32_t Cy_ProtocolAdaptorFunction::ReservedMethod(int, void*, int, void**)
{
    return -1;
}

int32_t CyProtocolEncode(Cy_ProtocolAdaptorFunction* adaptor, Cy_Buffer& body)
{
    if (!adaptor)
        return -1;
    Cy_Buffer output;
    const int32_t result = adaptor->Encode(body, output);
    if (result < 0)
        return result;
    body = output;
    return 0;
}

int32_t CyProtocolDecode(Cy_ProtocolAdaptorFunction* adaptor, Cy_Buffer& body)
{
    if (!adaptor)
        return -1;
    Cy_Buffer output;
    const int32_t result = adaptor->Decode(body, output);
    if (result < 0)
        return result;
    body = output;
    return 0;
}

// --- Cy_ModuleAgent -----------------------------------------------------------------

Cy_ModuleAgent::Cy_ModuleAgent() = default;

Cy_ModuleAgent::~Cy_ModuleAgent() = default;

const char* Cy_ModuleAgent::GetTypeName() const
{
    return _TypeName();
}

bool Cy_ModuleAgent::IsCoreModuleName(const char* name)
{
    static constexpr const char* kCore[] = {"lumv8base", "lumrecords", "lumwire", "lumengine"};
    for (const char* core : kCore)
        if (cy_stricmp(core, name) == 0)
            return true;
    return false;
}

bool Cy_ModuleAgent::IsPlainModuleName(const char* name)
{
    if (!name || !*name)
        return false;
    size_t length = std::strlen(name);
    if (EndsWithDll(name, length))
        length -= 4;
    if (length == 0)
        return false;
    for (size_t i = 0; i < length; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

Cy_XString Cy_ModuleAgent::ModuleFileName(const char* name)
{
    std::string file(name ? name : "");
    if (EndsWithDll(file.c_str(), file.size())) {
        for (char& c : file)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
    } else {
        file += ".dll";
    }
    return Cy_XString(file.c_str());
}

Cy_ModulePtr Cy_ModuleAgent::LoadModule(const char* name, const char*, const char*, Cy_PlatformGlobal*)
{
    if (!IsPlainModuleName(name))
        return Cy_ModulePtr();
    const Cy_XString file = ModuleFileName(name);
    plat::ModuleHandle handle = plat::LoadModule(file.GetString());
    if (!handle)
        return Cy_ModulePtr();
    const std::string path = plat::ModuleFolder() + "/" + plat::ModuleFileName(file.GetString());
    Cy_ModulePtr module = new Cy_Module(handle, Cy_XString(name), Cy_XString(path.c_str()));
    if (!module)
        plat::FreeModule(handle);
    return module;
}

int Cy_ModuleAgent::AddLoaded(const char* name, const char* version, Cy_PlatformGlobal* global)
{
    Cy_ModulePtr module = LoadModule(name, m_folder.GetString(), version, global);
    if (!module)
        return 0;
    return m_modules.Add(name, module.Get()) >= 0 ? 1 : 0;
}

int Cy_ModuleAgent::AddModule(const char* name, Cy_PlatformGlobal* global)
{
    if (!name || !*name)
        return 0;
    if (m_modules.IndexOf(name) >= 0 || IsCoreModuleName(name))
        return 1;
    return AddLoaded(name, "", global);
}

int Cy_ModuleAgent::AddModule(const Cy_XmlComponent* component, Cy_PlatformGlobal* global)
{
    if (!component)
        return 0;
    const char* name = component->GetModule().GetString();
    if (name && *name && (m_modules.IndexOf(name) >= 0 || IsCoreModuleName(name)))
        return 1;
    switch (component->GetType()) {
    case CY_COMPTYPE_BIN:
    case CY_COMPTYPE_PROTOCOL:
        if (!name || !*name)
            return 0;
        return AddLoaded(name, component->GetVersion().GetString(), global);
    case CY_COMPTYPE_SCRIPT:
    case CY_COMPTYPE_COMPOSITE:
    case CY_COMPTYPE_USERFORM:
        return 1;
    case CY_COMPTYPE_JAVASCRIPT:
        // A script class that no built-in module provides has nothing to
        // load; reporting it would name an empty module.
        return name && *name ? 0 : 1;
    default:
        return 0;
    }
}

int Cy_ModuleAgent::AddLoadedModule(Cy_Module* module)
{
    if (!module || !*module->GetName())
        return 0;
    if (Cy_Module* listed = GetModule(module->GetName()))
        return listed == module ? 1 : 0;
    return m_modules.Add(module->GetName(), module) >= 0 ? 1 : 0;
}

Cy_Module* Cy_ModuleAgent::GetModule(const char* name) const
{
    return static_cast<Cy_Module*>(m_modules.LookupObject(name));
}

Cy_Module* Cy_ModuleAgent::GetModule(const Cy_XmlComponent* component) const
{
    return component ? GetModule(component->GetModule().GetString()) : nullptr;
}

Cy_ClassObjectBase* Cy_ModuleAgent::GetClassObject(const char* className, Cy_PlatformGlobal* global)
{
    Cy_ClassLookup* classes = Cy_ClassLookupOf(global);
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (!className || !*className || !classes || !urls)
        return nullptr;
    Cy_TypeDefinitionContext* context = classes->GetTypeDefinitionContext(Cy_XString());
    const Cy_XmlComponent* component = context ? context->GetXmlComponentByName(className) : nullptr;
    if (component && component->GetType() == CY_COMPTYPE_JAVASCRIPT)
        return Cy_DummyClassObject::GetClassObjectFromObjectInfo(component, global, this);
    if (component && component->GetType() == CY_COMPTYPE_SCRIPT) {
        // The class itself comes with the script that declares it later.
        auto* creator = new Cy_UserClassCreator(component->GetClassName().GetString());
        creator->SetStatus(1);
        creator->SetOwningManager(&classes->GetClassObjectManager());
        return creator;
    }
    if (component &&
        (component->GetType() == CY_COMPTYPE_COMPOSITE || component->GetType() == CY_COMPTYPE_USERFORM)) {
        // A form definition at the URL the component names, read into a
        // class of the component's id.
        auto* made = new Cy_ClassObject;
        made->SetClassName(InternClassName(component->GetId()));
        made->SetAccessWord(1);
        made->SetComponentType(component->GetType());
        made->SetModuleAgent(this);
        made->SetOwningManager(&classes->GetClassObjectManager());
        Cy_XString full;
        Cy_Service* service = nullptr;
        if (urls->TransUrlIntoFullUrl(Cy_XString(), Cy_XString(context->GetName()), component->GetModule(), full,
                                      service) <= 0) {
            const Cy_ObjectPtrT<Cy_ClassObject> dropped(made);
            return nullptr;
        }
        (void)made->Build(full, nullptr, service, global);
        return made;
    }
    if (!component || component->GetType() != CY_COMPTYPE_BIN)
        return nullptr;
    const Cy_Module* module = GetModule(component);
    if (!module)
        return nullptr;
    auto create = reinterpret_cast<CyCreateClassObjectFn>(module->GetProc("CreateClassObject"));
    if (!create) {
        CyDebugMsg("[%s] no CreateClassObject for %s", kUnit, className);
        return nullptr;
    }
    Cy_ClassObjectBase* made = create(component->GetClassName().GetString());
    if (!made)
        return nullptr;
    made->SetClassName(InternClassName(component->GetClassName()));
    return made->GetCloneObj();
}

Cy_Module* Cy_ModuleAgent::ProtocolModule(const char* id, Cy_XString* className) const
{
    if (!id || !*id || !m_context)
        return nullptr;
    // Only what the type definition declares a protocol may rewrite
    // requests: a URL's scheme must not reach any other component's module.
    const Cy_XmlComponent* component = m_context->GetXmlComponent(id);
    if (!component || component->GetType() != CY_COMPTYPE_PROTOCOL)
        return nullptr;
    if (className)
        *className = component->GetClassName();
    return GetModule(component);
}

Cy_ProtocolAdaptor* Cy_ModuleAgent::CreateProtocolModule(const char* id)
{
    Cy_XString className;
    const Cy_Module* module = ProtocolModule(id, &className);
    if (!module)
        return nullptr;
    auto create = reinterpret_cast<CyCreateProtocolAdaptorFn>(module->GetProc("CreateProtocolAdaptor"));
    Cy_ProtocolAdaptor* adaptor = create ? create() : nullptr;
    if (adaptor)
        adaptor->SetUsingProtocol(className);
    return adaptor;
}

void Cy_ModuleAgent::FreeProtocolModule(const char* id, Cy_ProtocolAdaptor* adaptor)
{
    const Cy_Module* module = ProtocolModule(id, nullptr);
    if (!module || !adaptor)
        return;
    if (auto release = reinterpret_cast<CyFreeProtocolAdaptorFn>(module->GetProc("FreeProtocolAdaptor")))
        release(adaptor);
}

Cy_ProtocolAdaptorFunction* Cy_ModuleAgent::OpenProtocolAdaptor(const char* scheme, const Cy_XString& url,
                                                                Cy_Object* form, Cy_PlatformGlobal* global)
{
    Cy_ProtocolAdaptor* adaptor = CreateProtocolModule(scheme);
    if (!adaptor)
        return nullptr;
    if (!adaptor->IsInstanceOf(Cy_ProtocolAdaptorFunction::_TypeName()) || adaptor->Init(url, form, global) < 0) {
        FreeProtocolModule(scheme, adaptor);
        return nullptr;
    }
    return static_cast<Cy_ProtocolAdaptorFunction*>(adaptor);
}

int Cy_ModuleAgent::DeleteModule(const char* name, const char*, Cy_PlatformGlobal*)
{
    return name && *name ? 1 : 0;
}

int Cy_ModuleAgent::Initialize(Cy_TypeDefinitionContext* context, const Cy_XString& folder,
                               Cy_PlatformGlobal* global)
{
    if (!context)
        return 0;
    m_name = context->GetName();
    m_folder = folder;
    m_context = context;

    const int count = context->GetXmlComponentCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XmlComponent* component = context->GetXmlComponentAt(i);
        if (!component)
            continue;
        // The spreadsheet export module needs the grid module loaded first.
        if (component->GetModule().CompareNoCase("lumexport") == 0 && m_modules.IndexOf("lumsheet") < 0)
            for (int j = i; j < count; ++j) {
                const Cy_XmlComponent* other = context->GetXmlComponentAt(j);
                if (other && other->GetModule().CompareNoCase("lumsheet") == 0) {
                    (void)AddModule(other, global);
                    break;
                }
            }
        if (AddModule(component, global))
            continue;
        const Cy_XString& module = component->GetModule();
        if (Cy_ErrorReporter* errors = Cy_ErrorReporterOf(global)) {
            // The text names the module; the class goes along for hosts
            // that word their own line.
            const Cy_FmtArg args[] = {module, component->GetId()};
            const bool standard = module.CompareNoCase(kStandardModule) == 0;
            errors->OnSystemError(0, int32_t(CY_ERR_COMPONENT_DLL_LOAD), this, kUnit, standard ? 153 : 166, args);
        }
        if (module.CompareNoCase(kStandardModule) == 0)
            return 0;
    }
    return 1;
}
