// Reading a type-definition document: services, modules and their
// description files, components and update items; user script modules of
// SCRIPT components.
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_BuiltinComponents.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Update/Cy_UpdateEngine.h"
#include "lumjson/TiJsonObject.h"

#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>

CY_IMPLEMENT_TYPE(Cy_XmlComponent, Cy_Object, "XmlComponent")
CY_IMPLEMENT_TYPE(Cy_TypeDefinitionContext, Cy_ContextObject, "TypeDefinitionContext")

namespace {

constexpr _MAP_OBJPROP_INFO ReadOnly(_MAP_OBJPROP_INFO row)
{
    row.info.flags |= CY_PROPFLAG_READONLY;
    return row;
}

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

}  // namespace

template <>
struct Cy_ScriptTable<Cy_XmlComponent> {
    static const _MAP_OBJPROP_INFO properties[5];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_XmlComponent>::properties[5] = {
    ReadOnly(CyPropRow<CyReadMember<&Cy_XmlComponent::m_id>>("name", -1)),
    ReadOnly(CyPropRow<&Cy_XmlComponent::get_type>("type", -1)),
    ReadOnly(CyPropRow<CyReadMember<&Cy_XmlComponent::m_className>>("classname", -1)),
    ReadOnly(CyPropRow<CyReadMember<&Cy_XmlComponent::m_module>>("module", -1)),
    ReadOnly(CyPropRow<CyReadMember<&Cy_XmlComponent::m_version>>("version", -1)),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_XmlComponent, Cy_Object, Cy_ScriptTable<Cy_XmlComponent>::properties, kNoMethods)

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_TypeDefinitionContext";

bool IsElement(const Cy_XmlNode& node, const char* name)
{
    return cy_stricmp(node.GetName(), name) == 0;
}

Cy_XString Attr(const Cy_XmlNode& node, const char* name)
{
    return Cy_XString(node.GetAttrStr(name));
}

// Calls fn for every child element of node.
template <class Fn>
void ForEachChild(const Cy_XmlNode& node, Fn&& fn)
{
    for (Cy_XmlNode child(node.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        fn(child);
}

// A file name taken from the document must stay inside the component
// folder: relative, without "..", and without a drive or scheme.
bool IsContainedFileName(const Cy_XString& name)
{
    const char* text = name.GetString();
    if (!text || !*text || text[0] == '/' || text[0] == '\\' || std::strchr(text, ':'))
        return false;
    const char* segment = text;
    for (const char* p = text;; ++p) {
        if (*p == '/' || *p == '\\' || *p == 0) {
            if (p - segment == 2 && segment[0] == '.' && segment[1] == '.')
                return false;
            if (*p == 0)
                return true;
            segment = p + 1;
        }
    }
}

// The folder of the running program, with a trailing backslash.
Cy_XString ExecuteFolderPath()
{
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return Cy_XString();
    std::string path(buffer, static_cast<size_t>(length));
    path.erase(path.find_last_of('/') + 1);
    return Cy_XString(path.c_str());
}

}  // namespace

// --- component types and description files -------------------------------------------

int CyComponentTypeFromText(const char* text)
{
    static constexpr struct {
        const char* text;
        int type;
    } kTypes[] = {{"JAVASCRIPT", CY_COMPTYPE_JAVASCRIPT}, {"BIN", CY_COMPTYPE_BIN},
                  {"SCRIPT", CY_COMPTYPE_SCRIPT},         {"COMPOSITE", CY_COMPTYPE_COMPOSITE},
                  {"USERFORM", CY_COMPTYPE_USERFORM},     {"PROTOCOL", CY_COMPTYPE_PROTOCOL}};
    if (text && *text)
        for (const auto& row : kTypes)
            if (cy_stricmp(row.text, text) == 0)
                return row.type;
    return CY_COMPTYPE_UNKNOWN;
}

const char* CyComponentTypeToText(int type)
{
    static constexpr const char* kTexts[] = {"", "BIN", "SCRIPT", "COMPOSITE", "USERFORM", "PROTOCOL"};
    return type >= 1 && type <= 5 ? kTexts[type] : "";
}

std::vector<const char*> CyGetDescriptionModules(const char* description)
{
    static constexpr struct {
        const char* description;
        const char* modules[5];
    } kDescriptions[] = {
        {"CompBase.json", {"lumrecords", "lumengine", "lumwidgets", "", ""}},
        {"ComComp.json", {"lumwidgets", "lumolehost", "lumolewidgets", "lumexport", ""}},
        {"Grid.json", {"lumsheet", "", "", "", ""}},
        {"Chart.json", {"lumplot", "", "", "", ""}},
        {"DeviceAPI.json", {"lumdevice", "lumolehost", "lumjavahost", "lumsqlite", ""}},
    };
    std::vector<const char*> modules;
    for (const auto& row : kDescriptions)
        if (cy_stricmp(row.description, description) == 0) {
            for (const char* module : row.modules)
                if (*module)
                    modules.push_back(module);
            break;
        }
    return modules;
}

// --- Cy_XmlComponent -------------------------------------------------------------

Cy_XmlComponent::~Cy_XmlComponent() = default;

const char* Cy_XmlComponent::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_XmlComponent::get_type(Cy_Variant& out) const
{
    out.Set(Cy_XString(CyComponentTypeToText(m_type)));
    return 0;
}

int32_t Cy_XmlComponent::Fail(const char* format)
{
    m_errorText.Format(format, m_id.GetString() ? m_id.GetString() : "");
    return -1;
}

int32_t Cy_XmlComponent::BuildContent(const Cy_XmlNode& node)
{
    m_id = Attr(node, "id");
    if (m_id.IsEmpty()) {
        m_errorText = "undefined component-id";
        return -1;
    }
    const Cy_XString typeText = Attr(node, "type");
    if (typeText.IsEmpty())
        return Fail("undefined component-type [id=%s]");
    m_type = CyComponentTypeFromText(typeText.GetString());
    if (m_type == CY_COMPTYPE_UNKNOWN)
        return Fail("unknown component-type [id=%s]");
    m_className = Attr(node, "classname");
    if (m_className.IsEmpty())
        return Fail("undefined component-classname [id=%s]");

    if (m_type == CY_COMPTYPE_JAVASCRIPT) {
        // A framework class that a built-in module provides becomes that
        // module's class; the prefix test is exact.
        const char* name = m_className.GetString();
        if (std::strncmp(name, "lumetra.", 8) == 0)
            name += 8;
        const char* shortened = CanonicalBuiltinComponentName(name);
        const char* module = FindBuiltinComponentModule(shortened);
        m_module = module;
        if (*module) {
            m_className = shortened;
            m_type = CY_COMPTYPE_BIN;
        }
        return 0;
    }
    if (m_type == CY_COMPTYPE_PROTOCOL) {
        m_module = Attr(node, "module");
        m_version = Attr(node, "version");
        return 0;
    }
    m_module = Attr(node, "module");
    if (m_module.IsEmpty())
        return Fail("undefined component-module [id=%s]");
    m_version = Attr(node, "version");
    return 0;
}

// --- Cy_TypeDefinitionContext ----------------------------------------------------------

Cy_TypeDefinitionContext::Cy_TypeDefinitionContext() = default;

Cy_TypeDefinitionContext::~Cy_TypeDefinitionContext()
{
    if (GetName()[0])
        CyGetApp()->RemoveModuleAgent(GetName());
    for (auto& module : m_scriptModules) {
        module->OnDestroy();
        module->SetParentObject(nullptr);
    }
}

const char* Cy_TypeDefinitionContext::GetTypeName() const
{
    return _TypeName();
}

void Cy_TypeDefinitionContext::Report(Cy_PlatformGlobal* global, uint32_t code, int line,
                                      const Cy_XString& argument) const
{
    if (!global)
        return;
    const Cy_FmtArg args[] = {argument};
    global->OnSystemError(0, int32_t(code), this, kUnit, line, args);
}

int32_t Cy_TypeDefinitionContext::LoadContextUrl(Cy_XString url, Cy_PlatformGlobal* global,
                                                 const Cy_Service* service)
{
    SetName(url.GetString());
    Cy_XmlDocPtr document;
    if (GetXmlDocFromUrl(url, global, service, document) < 0 || !document)
        return -1;
    Cy_XmlNode root(document->GetRootNode());
    return LoadContextNode(root, global);
}

int32_t Cy_TypeDefinitionContext::LoadContextNode(const Cy_XmlNode& root, Cy_PlatformGlobal* global)
{
    if (root.IsNull() || !IsElement(root, "TypeDefinition"))
        return 0;

    Cy_XmlNode services, modules, components, update;
    ForEachChild(root, [&](Cy_XmlNode& child) {
        if (IsElement(child, "Services"))
            services = child;
        else if (IsElement(child, "Modules"))
            modules = child;
        else if (IsElement(child, "Components"))
            components = child;
        else if (IsElement(child, "Update"))
            update = child;
    });

    if (services.IsNull())
        Report(global, CY_ERR_TAG_NOT_FOUND, 939, "Services");
    else if (LoadServices(services, global) < 0)
        Report(global, CY_ERR_TAG_NOT_LOADED, 936, "Services");

    if (!modules.IsNull() && LoadModules(modules, global) < 0)
        Report(global, CY_ERR_TAG_NOT_LOADED, 946, "Modules");

    if (components.IsNull()) {
        Report(global, CY_ERR_TAG_NOT_FOUND, 973, "Components");
        return -1;
    }
    m_componentPath = Attr(components, "componentpath");
    m_componentVersion = Attr(components, "version");
    if (LoadComponents(components, global) < 0) {
        Report(global, CY_ERR_TAG_NOT_LOADED, 966, "Components");
        return -1;
    }

    if (!update.IsNull() && LoadUpdate(update, global) < 0)
        Report(global, CY_ERR_TAG_NOT_LOADED, 984, "Update");
    return 0;
}

int32_t Cy_TypeDefinitionContext::LoadServices(const Cy_XmlNode& node, Cy_PlatformGlobal*)
{
    if (!node.IsHaveChild())
        return -1;
    ForEachChild(node, [&](Cy_XmlNode& child) {
        if (!IsElement(child, "Service"))
            return;
        Cy_ObjectPtrT<Cy_Service> service = new Cy_Service();
        if (service && service->BuildService(child) == 0)
            (void)m_services.Add(service->GetName(), service.Get());
    });
    return 0;
}

Cy_XString Cy_TypeDefinitionContext::ComponentFolder(Cy_PlatformGlobal* global)
{
    // A base library path written with backslashes ends in one as well as
    // one written with slashes ends in a slash; what is added is a path of
    // this system's.
    const bool hasBase = global && !global->GetBaseLibPath().IsEmpty();
    Cy_XString folder = hasBase ? global->GetBaseLibPath() : ExecuteFolderPath();
    const int32_t length = folder.GetLength();
    if (length > 0 && folder.GetString()[length - 1] != '\\' && folder.GetString()[length - 1] != '/')
        folder += "/";
    folder += hasBase ? "component/" : "lumetra14lib/component/";
    return folder;
}

void Cy_TypeDefinitionContext::ReadDescription(const Cy_XString& folder, const Cy_XString& url,
                                               Cy_PlatformGlobal* global)
{
    Cy_XString path = folder;
    path += url;
    if (!IsContainedFileName(url) || !Cy_Dir::IsExist(path.GetString())) {
        Report(global, CY_ERR_FILE_NOT_FOUND, 1074, path);
        return;
    }
    CTiJsonObject description(path.GetString());
    if (!description.IsLoaded())
        return;
    const std::string value = description.GetValue("objInfo");
    if (value.empty() || value == "undefined")
        return;
    Cy_XString list(value.c_str());
    list.Trim();
    Cy_XStrArrayBase infoFiles;
    if (infoFiles.Parse(list.GetString(), list.GetLength(), ",", 0, 0, 1, 1, 1, 0) <= 0)
        return;
    for (int i = 0; i < infoFiles.GetCount(); ++i) {
        Cy_XString infoFile = infoFiles.GetAt(i);
        infoFile.Trim();
        Cy_XString infoPath = folder;
        infoPath += infoFile;
        if (!IsContainedFileName(infoFile) || !Cy_Dir::IsExist(infoPath.GetString())) {
            Report(global, CY_ERR_FILE_NOT_FOUND, 1110, infoPath);
            continue;
        }
        Cy_XString text;
        if (Cy_File::ReadFile(infoPath.GetString(), text, 65001) < 0) {
            Report(global, CY_ERR_FILE_NOT_READ, 1119, infoPath);
            continue;
        }
        if (global)
            (void)global->LoadObjectInfo(text, infoPath);
    }
}

int32_t Cy_TypeDefinitionContext::LoadModules(const Cy_XmlNode& node, Cy_PlatformGlobal* global)
{
    if (!node.IsHaveChild())
        return -1;
    const Cy_XString folder = ComponentFolder(global);
    ForEachChild(node, [&](Cy_XmlNode& child) {
        if (!IsElement(child, "Module"))
            return;
        const Cy_XString url = Attr(child, "url");
        if (url.IsEmpty()) {
            Report(global, CY_ERR_COMPONENT_TAG, 1037, "module name is empty");
            return;
        }
        const std::vector<const char*> names = CyGetDescriptionModules(url.GetString());
        if (!names.empty() && global) {
            Cy_ModuleAgent* agent = global->GetModuleAgent(Cy_XString());
            if (!agent)
                agent = global->GetContextModuleAgent(this);
            if (agent)
                for (const char* name : names)
                    (void)agent->AddModule(name, global);
        }
        ReadDescription(folder, url, global);
    });
    return 0;
}

int32_t Cy_TypeDefinitionContext::AddModule(const Cy_XmlNode& node, Cy_PlatformGlobal* global)
{
    if (!global)
        return -1;
    const Cy_XString url = Attr(node, "url");
    if (url.IsEmpty())
        return -1;
    Cy_ModuleAgent* agent = global->GetModuleAgent(Cy_XString());
    if (!agent)
        return -1;
    for (const char* name : CyGetDescriptionModules(url.GetString()))
        if (agent->AddModule(name, global))
            if (Cy_Module* module = agent->GetModule(name))
                (void)global->RegisterInnerClasses(module->GetHandle());
    return 0;
}

int32_t Cy_TypeDefinitionContext::LoadComponents(const Cy_XmlNode& node, Cy_PlatformGlobal* global)
{
    if (!node.IsHaveChild())
        return -1;
    ForEachChild(node, [&](Cy_XmlNode& child) {
        if (IsElement(child, "Component"))
            (void)AddComponent(&child, global);
    });
    return 0;
}

int32_t Cy_TypeDefinitionContext::AddComponent(const Cy_XmlNode* node, Cy_PlatformGlobal* global)
{
    if (!node || node->IsNull() || !IsElement(*node, "Component"))
        return -1;
    const Cy_XString className = Attr(*node, "classname");
    if (className.IsEmpty()) {
        Report(global, CY_ERR_COMPONENT_TAG, 1158, "classname property is empty");
        return -1;
    }
    // An id or a class listed already keeps its first component.
    const Cy_XString id = Attr(*node, "id");
    if (m_components.IndexOf(id.GetString()) >= 0 || GetXmlComponentByName(className.GetString()))
        return -1;
    Cy_ObjectPtrT<Cy_XmlComponent> component = new Cy_XmlComponent();
    if (!component)
        return -1;
    if (component->BuildContent(*node) < 0) {
        Report(global, CY_ERR_COMPONENT_TAG, 1178, component->GetErrorText());
        return -1;
    }
    return m_components.Add(component->GetName(), component.Get()) >= 0 ? 0 : -1;
}

int32_t Cy_TypeDefinitionContext::DeleteComponent(const Cy_XString& id, Cy_PlatformGlobal*)
{
    return !id.IsEmpty() && m_components.Remove(id.GetString()) ? 0 : -1;
}

int32_t Cy_TypeDefinitionContext::ModifyComponent(const Cy_XString& id, Cy_PlatformGlobal* global)
{
    if (id.IsEmpty() || m_components.IndexOf(id.GetString()) < 0)
        return -1;
    // The component as the definition file holds it now.
    Cy_XmlDocPtr document;
    if (GetXmlDocFromUrl(Cy_XString(GetName()), global, nullptr, document) < 0 || !document)
        return -1;
    const Cy_XmlNode root(document->GetRootNode());
    Cy_XmlNode found;
    ForEachChild(root, [&](Cy_XmlNode& child) {
        if (!found.IsNull() || !IsElement(child, "Components"))
            return;
        ForEachChild(child, [&](Cy_XmlNode& component) {
            if (found.IsNull() && IsElement(component, "Component") && Attr(component, "id") == id)
                found = component;
        });
    });
    if (found.IsNull())
        return -1;
    // Built aside first, so that a component that no longer builds keeps
    // the entry it had.
    Cy_ObjectPtrT<Cy_XmlComponent> component = new Cy_XmlComponent();
    if (!component)
        return -1;
    if (component->BuildContent(found) < 0) {
        Report(global, CY_ERR_COMPONENT_TAG, 1178, component->GetErrorText());
        return -1;
    }
    const int index = m_components.IndexOf(id.GetString());
    return m_components.SetAt(index, component->GetName(), component.Get()) ? 0 : -1;
}

int32_t Cy_TypeDefinitionContext::LoadUpdate(const Cy_XmlNode& node, Cy_PlatformGlobal*)
{
    ForEachChild(node, [&](Cy_XmlNode& child) {
        if (!IsElement(child, "Item"))
            return;
        Cy_ObjectPtrT<Cy_UpdateItem> item = new Cy_UpdateItem();
        if (!item)
            return;
        // Kept whatever its loading answered, as its OS items and devices
        // are: a resource that failed deep down leaves only itself out.
        (void)item->OnCreate(this, &child, nullptr, 0);
        if (!m_updateItems)
            m_updateItems = new Cy_UpdateItemArrayObject();
        if (m_updateItems)
            (void)m_updateItems->Add(Cy_ObjectPtr(item.Get()));
    });
    return 0;
}

Cy_XmlComponent* Cy_TypeDefinitionContext::GetXmlComponent(const char* id) const
{
    return static_cast<Cy_XmlComponent*>(m_components.LookupObject(id));
}

Cy_XmlComponent* Cy_TypeDefinitionContext::GetXmlComponentAt(int index) const
{
    return static_cast<Cy_XmlComponent*>(m_components.GetObjectAt(index));
}

Cy_Service* Cy_TypeDefinitionContext::GetServiceAt(int index) const
{
    return static_cast<Cy_Service*>(m_services.GetObjectAt(index));
}

Cy_XmlComponent* Cy_TypeDefinitionContext::GetXmlComponentByName(const char* name) const
{
    for (int i = 0; i < m_components.GetCount(); ++i) {
        Cy_XmlComponent* component = GetXmlComponentAt(i);
        if (component && component->GetClassName().CompareNoCase(name) == 0)
            return component;
    }
    return nullptr;
}

const Cy_XString& Cy_TypeDefinitionContext::GetClassNameOfComponent(const char* id) const
{
    static const Cy_XString kEmpty;
    const Cy_XmlComponent* component = GetXmlComponent(id);
    return component ? component->GetClassName() : kEmpty;
}

Cy_Service* Cy_TypeDefinitionContext::GetService(Cy_XString prefixId) const
{
    return static_cast<Cy_Service*>(m_services.LookupObject(prefixId.GetString()));
}

int Cy_TypeDefinitionContext::GetServiceUrl(Cy_XString prefixId, Cy_XString& url) const
{
    const Cy_Service* service = GetService(prefixId);
    if (!service)
        return 0;
    url = service->GetUrl();
    return 1;
}

Cy_UpdateItem* Cy_TypeDefinitionContext::FindUpdateItem(const char* systemType) const
{
    return m_updateItems ? m_updateItems->FindUpdateItem(systemType) : nullptr;
}

int32_t Cy_TypeDefinitionContext::GetUpdatePath(Cy_XString& path) const
{
    if (GetUpdateItemCount() == 0)
        return -1;
    const Cy_UpdateItem* item = FindUpdateItem("win32");
    if (!item)
        return 0;
    const Cy_OSItem* entry = item->FindOSItem(CyUpdateOsVersion());
    if (!entry || entry->GetUrl().IsEmpty())
        entry = item->FindOSItem("default");
    path = entry && !entry->GetUrl().IsEmpty() ? entry->GetUrl() : item->GetUrl();
    return 0;
}

int32_t Cy_TypeDefinitionContext::GetEngineUpdateInfo(Cy_XString& version, Cy_XString& url,
                                                      Cy_XString& setupKey) const
{
    const Cy_UpdateItem* item = FindUpdateItem("win32");
    if (!item)
        return -1;
    auto fill = [&](const Cy_OSItem* entry) {
        if (!entry)
            return;
        if (version.IsEmpty())
            version = entry->GetEngineVersion();
        if (url.IsEmpty())
            url = entry->GetEngineUrl();
        if (setupKey.IsEmpty())
            setupKey = entry->GetEngineSetupKey();
    };
    const Cy_OSItem* entry = item->FindOSItem(CyUpdateOsVersion());
    fill(entry);
    if (!entry || version.IsEmpty() || url.IsEmpty() || setupKey.IsEmpty())
        fill(item->FindOSItem("default"));
    return !version.IsEmpty() && !url.IsEmpty() && !setupKey.IsEmpty() ? 0 : -1;
}

int32_t Cy_TypeDefinitionContext::ApplyToPlatformGlobal(Cy_PlatformGlobal* global)
{
    if (!global)
        return -1;
    if (!m_updateDone) {
        m_updateDone = 1;
        // Copies an earlier run put off go first, while no module of this
        // definition is loaded; then the files are brought up to date.
        (void)Cy_UpdateComponents::ApplyPendingMoves(global);
        Cy_XString path;
        if (!global->IsDesignMode() && global->IsRunTime() && GetUpdatePath(path) == 0) {
            Cy_UpdateComponents updater(this);
            (void)updater.Update(path, global);
        }
    }
    return global->GetContextModuleAgent(this) ? 0 : -1;
}

int32_t Cy_TypeDefinitionContext::LoadUserScriptModule(Cy_PlatformGlobal* global, const Cy_XString& url,
                                                       const Cy_XString& text)
{
    if (!global)
        return -1;
    Cy_ObjectPtrT<Cy_ScriptModule> module = new Cy_ScriptModule();
    if (!module)
        return -1;
    module->SetScriptInfo(url, text.GetString(), text.GetLength(), 0, 0);
    const int32_t parsed = module->ParseScript(global);
    if (parsed < 0) {
        const Cy_Variant error = CyLastManagedErrorValue();
        Cy_Object* object = error.GetObjectRaw();
        if (object && object->IsInstanceOf(Cy_ParseErrorObject::_TypeCode())) {
            const auto* parse = static_cast<const Cy_ParseErrorObject*>(object);
            const uint32_t code = static_cast<uint32_t>(parse->m_code);
            const Cy_Variant empty;
            if (code == 0x85000024u || code == 0x85000026u || code == 0x85000106u || code == 0x85000108u ||
                code == 0x85000124u)
                global->OnScriptErrorVV(parse->m_code, parse->m_fileName.GetString(), parse->m_line, "TypeError",
                                        empty, Cy_Variant(parse->m_token), 0);
            else
                global->OnScriptErrorV(parse->m_code, parse->m_fileName.GetString(), parse->m_line, "TypeError",
                                       empty, 0);
        } else {
            global->OnScriptErrorV(parsed, kUnit, __LINE__, Cy_XString(), Cy_Variant(), 0);
        }
        return parsed;
    }
    int32_t result = module->RegisterLocalVariables(global);
    if (result < 0)
        return result;
    result = module->ExecuteClassScript(global);
    if (result < 0)
        return result;
    m_scriptModules.push_back(module);
    return 0;
}
