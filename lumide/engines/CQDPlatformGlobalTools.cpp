// The default design-time engine. It is the project model's screenless
// engine (DesignEngines), so that the forms and item objects the project
// tree makes and the engine the tools broadcast to are one and the same:
// the model starts it, the tools set it up for design time (the folders,
// the host callbacks, the project's three files) through the model's
// screenless set-up, whoever asks first. Screen engines of the derived
// class are made by the same road (NewPlatformGlobal, CreatePlatformGlobal).
#include "lumide/engines/CQDPlatformGlobalTools.h"

#include "lumide/base/IdeState.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/formdesigner/engine/CQDPlatformEventHandler.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/FileUrls.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

constexpr uint32_t kIdsFailToLoad = 16624;
constexpr const char* kFailToLoadText = "Fail to load %s : \"%s\"";
constexpr const char* kCacheFolderFailText =
    "Fail to get available invisible component list. (Fail to make directory) : \"%s\", %s";
constexpr int kErrorLine = 0;

// The file URL of a path, made absolute against the current folder first:
// "file://../a.jadl" would name host "..", and the application's folder,
// from which its forms and sheets may load, would be none.
Cy_XString FileUrlOf(const Cy_XString& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path.GetString() ? path.GetString() : "", error);
    Cy_XString url;
    (void)lumide::project::MakeFileUrl(error ? path.GetString() : full.lexically_normal().c_str(), url, 1);
    return url;
}

bool SameText(const Cy_XString& a, const Cy_XString& b)
{
    return CompareStrNoCase(a.GetString() ? a.GetString() : "", b.GetString() ? b.GetString() : "") == 0;
}

bool IsKind(const char* kind, const char* name)
{
    return CompareStrNoCase(kind, name) == 0;
}

bool IsEmptyText(const char* text)
{
    return !text || !*text;
}

void TellFailedLoad(const char* what, const Cy_XString& url)
{
    Cy_XString line;
    line.Format(kFailToLoadText, what, url.GetString());
    lumide::project::AddOutputLine(kErrorLine, kIdsFailToLoad, line);
}

// The name of a class object of the list (only class objects are put in).
const char* ClassNameOf(Cy_Object* object)
{
    const char* name = object ? static_cast<Cy_ClassObjectBase*>(object)->GetClassName() : nullptr;
    return name ? name : "";
}

_xmlNode* FirstElementChild(_xmlNode* node)
{
    for (_xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            return child;
    }
    return nullptr;
}

} // namespace

CQDPlatformGlobalTools::CQDPlatformGlobalTools(std::vector<std::string> modules)
    : m_design(modules), m_eventHandler(new CQDPlatformEventHandler)
{
    for (const std::string& name : modules) {
        if (plat::ModuleHandle module = plat::LoadModule(name.c_str()))
            m_modules.push_back(module);
    }
    m_design.SetScreenlessSetup([this](Cy_PlatformGlobal* global) {
        return CreatePlatformGlobal(global, m_applicationPath, m_typeDefinitionPath, m_globalVariablesPath,
                                    m_eventHandler.Get()) != nullptr;
    });
}

CQDPlatformGlobalTools::~CQDPlatformGlobalTools()
{
    m_design.Release();
    m_design.SetScreenlessSetup(nullptr);
    for (plat::ModuleHandle module : m_modules)
        plat::FreeModule(module);
}

void CQDPlatformGlobalTools::SetBasicCompList(CBasicCompList* list)
{
    m_basicCompList = list;
    if (Cy_PlatformGlobal* held = list ? GetPlatformGlobal(0) : nullptr)
        (void)list->SetPlatformGlobal(held);
}

void CQDPlatformGlobalTools::SetEventHandler(Cy_PlatformEventHandler* handler)
{
    m_eventHandler = handler ? handler : new CQDPlatformEventHandler;
}

bool CQDPlatformGlobalTools::IsFailedPaths() const
{
    return m_failed && SameText(GetApplicationPath(), m_failedApplicationPath) &&
           SameText(GetTypeDefinitionPath(), m_failedTypeDefinitionPath) &&
           SameText(GetGlobalVariablesPath(), m_failedGlobalVariablesPath);
}

Cy_PlatformGlobal* CQDPlatformGlobalTools::GetPlatformGlobal()
{
    if (Cy_PlatformGlobal* global = m_design.GetPlatformGlobal(nullptr, false))
        return global;
    if (IsFailedPaths())
        return nullptr;
    Cy_PlatformGlobal* global = m_design.GetPlatformGlobal(nullptr, true);
    if (!global) {
        m_failed = true;
        m_failedApplicationPath = GetApplicationPath();
        m_failedTypeDefinitionPath = GetTypeDefinitionPath();
        m_failedGlobalVariablesPath = GetGlobalVariablesPath();
    }
    return global;
}

Cy_PlatformGlobal* CQDPlatformGlobalTools::GetPlatformGlobal(int create)
{
    if (Cy_PlatformGlobal* global = m_design.GetPlatformGlobal(nullptr, false))
        return global;
    return create ? GetPlatformGlobal() : nullptr;
}

int CQDPlatformGlobalTools::ReleasePlatformGlobal()
{
    // The list lets go of the engine that goes.
    if (m_basicCompList)
        (void)m_basicCompList->SetPlatformGlobal(nullptr);
    m_design.Release();
    m_applicationPath = Cy_XString();
    m_typeDefinitionPath = Cy_XString();
    m_globalVariablesPath = Cy_XString();
    m_failed = false;
    m_failedApplicationPath = Cy_XString();
    m_failedTypeDefinitionPath = Cy_XString();
    m_failedGlobalVariablesPath = Cy_XString();
    return 1;
}

void CQDPlatformGlobalTools::SetPaths(const Cy_XString& applicationPath, const Cy_XString& typeDefinitionPath,
                                      const Cy_XString& globalVariablesPath)
{
    // A held engine was made from the paths held now: the same three
    // again keep it (and what was loaded into it since).
    const auto same = [](const Cy_XString& a, const Cy_XString& b) {
        return std::strcmp(a.GetString() ? a.GetString() : "", b.GetString() ? b.GetString() : "") == 0;
    };
    if (m_design.GetPlatformGlobal(nullptr, false) && same(applicationPath, m_applicationPath) &&
        same(typeDefinitionPath, m_typeDefinitionPath) && same(globalVariablesPath, m_globalVariablesPath))
        return;
    m_design.Release();
    m_applicationPath = applicationPath;
    m_typeDefinitionPath = typeDefinitionPath;
    m_globalVariablesPath = globalVariablesPath;
}

Cy_PlatformGlobal* CQDPlatformGlobalTools::NewPlatformGlobal()
{
    auto* global = new Cy_PlatformGlobal;
    global->AddRef();
    bool made = global->InitClassRegistry() == 0;
    for (plat::ModuleHandle module : m_modules)
        made = made && global->RegisterModuleClasses(module) == 0;
    if (!made) {
        global->Close();
        global->Release();
        return nullptr;
    }
    return global;
}

// The engines' base library folder: the broadcast one, else the option
// "baselibpath", else the library folder shipped with the IDE's programs
// (not beside the component modules), which then becomes the option.
Cy_XString CQDPlatformGlobalTools::BaseLibraryPath()
{
    if (!m_libraryFolder.IsEmpty())
        return m_libraryFolder;
    CQDOptionsFileItem* options = CQDOptionsFileItem::GetInstance();
    Cy_XString path;
    (void)GetFileItemOption(options, Cy_XString("baselibpath"), &path, Cy_XString());
    if (path.IsEmpty()) {
        path = lumide::EngineLibraryFolder();
        (void)SetFileItemOption(options, Cy_XString("baselibpath"), path);
    }
    return path;
}

Cy_PlatformGlobal* CQDPlatformGlobalTools::CreatePlatformGlobal(Cy_PlatformGlobal* global,
                                                                const Cy_XString& applicationPath,
                                                                const Cy_XString& typeDefinitionPath,
                                                                const Cy_XString& globalVariablesPath,
                                                                Cy_PlatformEventHandler* handler)
{
    if (!global)
        return nullptr;
    Cy_PlatformApp::SetDesignMode(1);
    Cy_XString cacheFolder;
    if (!lumide::ExpandCacheFolder(cacheFolder, 1)) {
        const int error = errno;
        Cy_XString line;
        line.Format(kCacheFolderFailText, Cy_SystemUtil::ConvertRealPath(Cy_XString("%CACHE%"), Cy_XString()).GetString(),
                    CySysErrorStr(error).GetString());
        lumide::project::AddOutputLine(kErrorLine, 0, line);
        return nullptr;
    }
    const Cy_XString applicationUrl = applicationPath.IsEmpty() ? Cy_XString() : FileUrlOf(applicationPath);
    const Cy_XString typeDefinitionUrl = typeDefinitionPath.IsEmpty() ? Cy_XString() : FileUrlOf(typeDefinitionPath);
    const Cy_XString globalVariablesUrl =
        globalVariablesPath.IsEmpty() ? Cy_XString() : FileUrlOf(globalVariablesPath);

    global->SetDesignMode(Cy_PlatformApp::IsDesignMode());
    global->SetHostWindowHandle(m_mainWindow);
    // The project's files are trusted as the application's own: they lie
    // beside its definition.
    if (!applicationUrl.IsEmpty())
        global->SetADLUrl(applicationUrl);
    if (!m_installFolder.IsEmpty())
        global->SetModulePath(m_installFolder);
    global->SetBaseLibPath(BaseLibraryPath());
    if (handler)
        global->SetPlatformEventHandler(handler);
    // Init takes the folder with its separator (its theme folder lies below).
    if (global->Init(cacheFolder + "/", Cy_XString(), applicationUrl) < 0)
        return nullptr;
    // The engine names the shared type definition it holds a share of, so
    // that its tear-down (or a definition loaded later) gives it back.
    if (!typeDefinitionUrl.IsEmpty()) {
        global->SetTypeDefinitionName(typeDefinitionUrl);
        if (global->BuildTypeDefinitionContext(typeDefinitionUrl, nullptr) < 0) {
            global->SetTypeDefinitionName(Cy_XString());
            TellFailedLoad("Typedefinition", typeDefinitionUrl);
            return nullptr;
        }
    }
    if (!globalVariablesUrl.IsEmpty() && global->BuildGlobalVariableContext(globalVariablesUrl, nullptr) < 0) {
        TellFailedLoad("GlobalVariables", globalVariablesUrl);
        return nullptr;
    }
    if (m_basicCompList)
        (void)m_basicCompList->SetPlatformGlobal(global);
    return global;
}

Cy_PlatformGlobal* CQDPlatformGlobalTools::MakeStandaloneGlobal(const Cy_XString& definitionPath)
{
    // The creation hands every new engine the component list; this one
    // does not take it.
    CBasicCompList* list = std::exchange(m_basicCompList, nullptr);
    Cy_PlatformGlobal* made = NewPlatformGlobal();
    Cy_PlatformGlobal* global = CreatePlatformGlobal(made, GetApplicationPath(), GetTypeDefinitionPath(),
                                                     GetGlobalVariablesPath(), GetEventHandler());
    m_basicCompList = list;
    if (!global) {
        DestroyPlatformGlobal(made);
        return nullptr;
    }
    std::error_code error;
    if (!definitionPath.IsEmpty() && std::filesystem::is_regular_file(definitionPath.GetString(), error))
        (void)global->LoadADL(FileUrlOf(definitionPath));
    return global;
}

void CQDPlatformGlobalTools::DestroyPlatformGlobal(Cy_PlatformGlobal* global)
{
    if (!global)
        return;
    global->OnDestroy();
    global->SetParentObject(nullptr);
    global->Release();
}

void CQDPlatformGlobalTools::ForEachPlatformGlobal(const std::function<void(Cy_PlatformGlobal*)>& visit)
{
    if (Cy_PlatformGlobal* global = m_design.GetPlatformGlobal(nullptr, false))
        visit(global);
}

Cy_TypeDefinitionContext* CQDPlatformGlobalTools::GetTypeDefinitionContext(Cy_PlatformGlobal* global)
{
    if (!global)
        global = GetPlatformGlobal(1);
    if (!global)
        return nullptr;
    return global->GetTypeDefinitionContext(m_typeDefinitionPath.IsEmpty() ? Cy_XString()
                                                                           : FileUrlOf(m_typeDefinitionPath));
}

Cy_GlobalVariableContext* CQDPlatformGlobalTools::GetGlobalVariableContext(Cy_PlatformGlobal* global)
{
    if (!global)
        global = GetPlatformGlobal(1);
    return global ? global->GetGlobalVariableContext() : nullptr;
}

int CQDPlatformGlobalTools::ReloadServices(_xmlNode* services, Cy_PlatformGlobal* global)
{
    if (!global)
        global = GetPlatformGlobal(1);
    Cy_TypeDefinitionContext* context = global ? GetTypeDefinitionContext(global) : nullptr;
    if (!context)
        return 0;
    // The first service of a prefix wins, so the old list goes first.
    context->ReleaseServices();
    if (services)
        (void)context->LoadServices(Cy_XmlNode(services), global);
    return 0;
}

int CQDPlatformGlobalTools::ReloadServices(_xmlNode* services)
{
    if (!services)
        return -1;
    ForEachPlatformGlobal([&](Cy_PlatformGlobal* global) { (void)ReloadServices(services, global); });
    return 0;
}

int CQDPlatformGlobalTools::ReloadModules(const Cy_XString& baseLibraryPath, Cy_PlatformGlobal* global)
{
    if (!global)
        global = GetPlatformGlobal(1);
    if (!global)
        return 0;
    global->SetBaseLibPath(baseLibraryPath);
    Cy_TypeDefinitionContext* context = GetTypeDefinitionContext(global);
    Cy_XmlDocPtr document;
    const Cy_XString url = global->GetTypeDefinitionName();
    if (!context || url.IsEmpty() || Cy_ContextObject::GetXmlDocFromUrl(url, global, nullptr, document) < 0 ||
        !document)
        return 0;
    const Cy_XmlNode root(document->GetRootNode());
    _xmlNode* modules = root.IsNull() ? nullptr : root.GetChild("Modules", 0);
    return modules && context->LoadModules(Cy_XmlNode(modules), global) == 0 ? 1 : 0;
}

int CQDPlatformGlobalTools::LoadComponentModule(const char* name, const char* version, Cy_PlatformGlobal* global)
{
    if (!global)
        global = GetPlatformGlobal(1);
    if (!global)
        return 0;
    Cy_ModuleAgent* agent = global->GetModuleAgent(Cy_XString());
    if (!agent || (name && agent->GetModule(name)))
        return 1;
    Cy_ModulePtr module = agent->LoadModule(name, m_installFolder.GetString(), version, global);
    return agent->AddLoadedModule(module.Get());
}

int CQDPlatformGlobalTools::AddModule(const char* name)
{
    plat::ModuleHandle module = name ? plat::LoadModule(name) : nullptr;
    if (!module)
        return -1;
    m_modules.push_back(module);
    int result = 0;
    ForEachPlatformGlobal([&](Cy_PlatformGlobal* global) {
        if (global->RegisterModuleClasses(module) != 0)
            result = -1;
    });
    return result;
}

void CQDPlatformGlobalTools::SetLibraryFolder(const Cy_XString& folder)
{
    m_libraryFolder = folder;
    ForEachPlatformGlobal([&](Cy_PlatformGlobal* global) { (void)ReloadModules(folder, global); });
}

// --- type-definition components ------------------------------------------------------------

int CQDPlatformGlobalTools::AddComponent(_xmlNode* component)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal(1);
    Cy_TypeDefinitionContext* context = global ? GetTypeDefinitionContext(global) : nullptr;
    if (!context || !component)
        return -1;
    const Cy_XmlNode node(component);
    return context->AddComponent(&node, global) < 0 ? -1 : 0;
}

int CQDPlatformGlobalTools::DeleteComponent(const char* id)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal(1);
    Cy_TypeDefinitionContext* context = global ? GetTypeDefinitionContext(global) : nullptr;
    if (!context || IsEmptyText(id))
        return -1;
    return context->DeleteComponent(Cy_XString(id), global) < 0 ? -1 : 0;
}

int CQDPlatformGlobalTools::ModifyComponent(const char* id, _xmlNode* component)
{
    if (component) {
        const bool deleted = DeleteComponent(id) == 0;
        const bool added = AddComponent(component) == 0;
        return deleted && added ? 0 : -1;
    }
    Cy_PlatformGlobal* global = GetPlatformGlobal(1);
    Cy_TypeDefinitionContext* context = global ? GetTypeDefinitionContext(global) : nullptr;
    if (!context || IsEmptyText(id))
        return -1;
    return context->ModifyComponent(Cy_XString(id), global) < 0 ? -1 : 0;
}

// --- the component class list --------------------------------------------------------------

int CQDPlatformGlobalTools::GetComponentClassList(Cy_ObjectArray& classes, int mode)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal(1);
    if (!global)
        return -1;
    const auto isReserved = [this](Cy_ClassObjectBase* classObject) {
        std::string name = ClassNameOf(classObject);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return std::find(m_reservedClassNames.begin(), m_reservedClassNames.end(), name) !=
               m_reservedClassNames.end();
    };
    const auto keeps = [&](Cy_ClassObjectBase* classObject) {
        if (!classObject)
            return false;
        const bool visible = IsVisibleObject(classObject) != 0;
        if (mode == 0)
            return !visible && !isReserved(classObject);
        if (mode == 1)
            return visible;
        return visible || !isReserved(classObject);
    };
    const auto listed = [&](Cy_ClassObjectBase* classObject) {
        for (int i = 0; i < (classes.Get() ? classes->GetCount() : 0); ++i) {
            if (classes.GetAt(i) == classObject)
                return true;
        }
        return false;
    };

    // A class the registry knows under two names (the device library's
    // "CameraUtil" and "Camera") is listed once.
    Cy_ClassObjectManager& manager = global->GetClassObjectManager();
    for (int i = 0; i < manager.GetClassObjectCount(); ++i) {
        Cy_ClassObjectBase* classObject = manager.Find(i);
        if (keeps(classObject) && !listed(classObject))
            (void)classes.Add(classObject);
    }
    Cy_TypeDefinitionContext* context = GetTypeDefinitionContext(global);
    if (!context)
        return -1;
    const Cy_XString typeDefinition = global->GetTypeDefinitionName();
    for (int i = 0; i < context->GetXmlComponentCount(); ++i) {
        Cy_XmlComponent* component = context->GetXmlComponentAt(i);
        Cy_ClassObjectBase* classObject =
            component ? GetClassObjectBase(component->GetId().GetString(), typeDefinition.GetString(), global, 1)
                      : nullptr;
        if (keeps(classObject) && !listed(classObject))
            (void)classes.Add(classObject);
    }

    const int count = classes.Get() ? classes->GetCount() : 0;
    if (count == 0)
        return 0;
    std::vector<Cy_ObjectPtr> sorted;
    for (int i = 0; i < count; ++i)
        sorted.emplace_back(classes.GetAt(i));
    std::stable_sort(sorted.begin(), sorted.end(), [](const Cy_ObjectPtr& a, const Cy_ObjectPtr& b) {
        return std::strcmp(ClassNameOf(a.Get()), ClassNameOf(b.Get())) < 0;
    });
    classes->RemoveAll();
    for (const Cy_ObjectPtr& classObject : sorted)
        (void)classes.Add(classObject.Get());
    return count;
}

// --- global items ---------------------------------------------------------------------------

// The default engine (made when needed) and its global-variable context;
// null without either.
Cy_GlobalVariableContext* CQDPlatformGlobalTools::GlobalItemsOf(Cy_PlatformGlobal*& global)
{
    global = GetPlatformGlobal(1);
    return global ? GetGlobalVariableContext(global) : nullptr;
}

int CQDPlatformGlobalTools::AddGlobalItem(_xmlNode* node, const char* kind, const char* name)
{
    if (!node || IsEmptyText(kind) || IsEmptyText(name))
        return 0;
    Cy_PlatformGlobal* global = nullptr;
    Cy_GlobalVariableContext* context = GlobalItemsOf(global);
    if (!context)
        return 0;
    Cy_XmlNode element(node);
    if (IsKind(kind, "Dataset")) {
        (void)context->BuildDataset(element, global);
    } else if (IsKind(kind, "Image")) {
        Cy_ObjectPtrT<Cy_Image> image(new Cy_Image);
        if (!image || image->OnCreate(nullptr, &element, nullptr, 0) != 0)
            return 0;
        (void)context->GetImageUrlList().Add(image->GetName(), image.Get());
    } else if (IsKind(kind, "Variable")) {
        (void)context->BuildVariable(element);
    } else {
        (void)context->BuildObject(element);
    }
    return 1;
}

int CQDPlatformGlobalTools::DeleteGlobalItem(const char* kind, const char* name)
{
    if (IsEmptyText(kind) || IsEmptyText(name))
        return 0;
    Cy_PlatformGlobal* global = nullptr;
    Cy_GlobalVariableContext* context = GlobalItemsOf(global);
    if (!context)
        return 0;
    const Cy_XString itemName(name);
    int deleted = 0;
    if (IsKind(kind, "Dataset"))
        deleted = context->DeleteNormalDatasetObject(itemName);
    else if (IsKind(kind, "Image"))
        deleted = context->DeleteImageUrl(itemName);
    else if (IsKind(kind, "Variable"))
        deleted = context->DeleteVariable(itemName);
    else
        deleted = context->DeleteInvisibleObject(itemName);
    if (deleted == 1) {
        if (Cy_ApplicationObject* application = CyApplicationOf(global))
            (void)application->RemoveAllList(name);
    }
    return 1;
}

// The entry of oldName in list and in the application's named objects
// takes newName in its place; 1, or 0 when it is not in list.
int CQDPlatformGlobalTools::RenameGlobalEntry(Cy_PlatformGlobal* global, Cy_ObjectHashArrayBase* list,
                                              const Cy_XString& oldName, const Cy_XString& newName)
{
    const int index = list ? list->IndexOf(oldName.GetString()) : -1;
    if (index < 0)
        return 0;
    (void)list->SetAt(index, newName.GetString(), list->GetObjectAt(index));
    if (Cy_ApplicationObject* application = CyApplicationOf(global))
        (void)application->RenameAllList(oldName.GetString(), newName.GetString());
    return 1;
}

int CQDPlatformGlobalTools::UpdateGlobalItem(_xmlNode* node, const char* kind, const char* property,
                                             const char* oldValue, const char* newValue)
{
    if (!node || IsEmptyText(kind) || IsEmptyText(property))
        return 0;
    Cy_PlatformGlobal* global = nullptr;
    Cy_GlobalVariableContext* context = GlobalItemsOf(global);
    if (!context)
        return 0;
    Cy_XString lookupName;
    Cy_XString newName;
    if (std::strcmp(property, "id") != 0) {
        lookupName = lumide::project::AttributeOf(node, "id").c_str();
        if (lookupName.IsEmpty())
            return 0;
        newName = lookupName;
    } else {
        lookupName = !IsEmptyText(oldValue) ? oldValue : (newValue ? newValue : "");
        newName = newValue ? newValue : "";
    }
    const bool renamed = CompareStr(lookupName, newName) != 0;
    Cy_XmlNode element(node);

    if (IsKind(kind, "Dataset")) {
        Cy_Object* dataset = context->FindDatasetObject(lookupName);
        if (!dataset)
            return 0;
        SetPropertiesByAttr(dataset, element);
        if (_xmlNode* first = FirstElementChild(node)) {
            Cy_XmlNode child(first);
            (void)dataset->LoadChildItem("", child);
        }
        (void)dataset->LoadContents(element);
        (void)dataset->RunOnCreated();
        if (renamed)
            (void)RenameGlobalEntry(global, context->GetDatasetList().Get(), lookupName, newName);
        return 1;
    }
    if (IsKind(kind, "Image") || IsKind(kind, "Variable")) {
        if (!renamed)
            return 1;
        if (IsKind(kind, "Variable")) {
            Cy_Variant value;
            (void)context->GetVariable(lookupName, value, 0);
            const Cy_Variant& held = value.Deref();
            const bool usable =
                held.GetTag() == CY_VT_STRING || (held.GetTag() == CY_VT_OBJECT && held.ToObject() != nullptr);
            if (!usable)
                return 0;
        }
        (void)DeleteGlobalItem(kind, lookupName.GetString());
        (void)AddGlobalItem(node, kind, newName.GetString());
        return 1;
    }
    Cy_Object* object = context->FindInvisibleObject(lookupName);
    if (!object)
        return 0;
    (void)object->RunOnCreate(global->GetApplicationObject(), &element, nullptr, 0);
    if (renamed)
        (void)RenameGlobalEntry(global, context->GetInVisibleObjectList().Get(), lookupName, newName);
    return 1;
}

int CQDPlatformGlobalTools::ReloadGlobalDatasetContents(_xmlNode* node, const char* name)
{
    Cy_GlobalVariableContext* context = GetGlobalVariableContext();
    Cy_Object* dataset = context && name ? context->FindDatasetObject(Cy_XString(name)) : nullptr;
    if (!dataset)
        return 0;
    Cy_Variant empty;
    empty.Set(Cy_XString(""));
    (void)dataset->SetProperty(Cy_XString("filterstr"), empty);
    if (_xmlNode* first = FirstElementChild(node)) {
        Cy_XmlNode child(first);
        (void)dataset->LoadChildItem("", child);
    }
    return 1;
}
