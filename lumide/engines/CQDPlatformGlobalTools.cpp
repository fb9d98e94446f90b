// The default design-time engine. It is the project model's screenless
// engine (DesignEngines), so that the forms and item objects the project
// tree makes and the engine the tools broadcast to are one and the same;
// the tools add the project's paths and the broadcasts. Screen engines of
// the derived class are made by the same road (CreatePlatformGlobal).
#include "lumide/engines/CQDPlatformGlobalTools.h"

#include "lumide/project/model/paths/FileUrls.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

namespace {

Cy_XString FileUrlOf(const Cy_XString& path)
{
    Cy_XString url;
    (void)lumide::project::MakeFileUrl(path.GetString(), url, 1);
    return url;
}

} // namespace

CQDPlatformGlobalTools::CQDPlatformGlobalTools(std::vector<std::string> modules) : m_design(modules)
{
    for (const std::string& name : modules) {
        if (plat::ModuleHandle module = plat::LoadModule(name.c_str()))
            m_modules.push_back(module);
    }
}

CQDPlatformGlobalTools::~CQDPlatformGlobalTools()
{
    m_design.Release();
    for (plat::ModuleHandle module : m_modules)
        plat::FreeModule(module);
}

Cy_PlatformGlobal* CQDPlatformGlobalTools::GetPlatformGlobal()
{
    return m_design.GetPlatformGlobal(nullptr, false);
}

Cy_PlatformGlobal* CQDPlatformGlobalTools::GetPlatformGlobal(int create)
{
    if (Cy_PlatformGlobal* global = GetPlatformGlobal())
        return global;
    if (!create)
        return nullptr;
    Cy_PlatformGlobal* global = m_design.GetPlatformGlobal(nullptr, true);
    if (!global)
        return nullptr;
    if (!m_libraryFolder.IsEmpty())
        global->SetBaseLibPath(m_libraryFolder);
    if (!m_typeDefinitionPath.IsEmpty())
        (void)global->BuildTypeDefinitionContext(FileUrlOf(m_typeDefinitionPath), nullptr);
    if (!m_globalVariablesPath.IsEmpty())
        (void)global->BuildGlobalVariableContext(FileUrlOf(m_globalVariablesPath), nullptr);
    if (!m_applicationPath.IsEmpty())
        (void)m_design.LoadApplication(m_applicationPath.GetString());
    return global;
}

int CQDPlatformGlobalTools::ReleasePlatformGlobal()
{
    m_design.Release();
    m_applicationPath = Cy_XString();
    m_typeDefinitionPath = Cy_XString();
    m_globalVariablesPath = Cy_XString();
    return 1;
}

void CQDPlatformGlobalTools::SetPaths(const Cy_XString& applicationPath, const Cy_XString& typeDefinitionPath,
                                      const Cy_XString& globalVariablesPath)
{
    m_design.Release();
    m_applicationPath = applicationPath;
    m_typeDefinitionPath = typeDefinitionPath;
    m_globalVariablesPath = globalVariablesPath;
}

Cy_PlatformGlobal* CQDPlatformGlobalTools::CreatePlatformGlobal(const Cy_XString& applicationPath,
                                                                const Cy_XString& typeDefinitionPath,
                                                                const Cy_XString& globalVariablesPath)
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
    if (!m_libraryFolder.IsEmpty())
        global->SetBaseLibPath(m_libraryFolder);
    if (!typeDefinitionPath.IsEmpty())
        (void)global->BuildTypeDefinitionContext(FileUrlOf(typeDefinitionPath), nullptr);
    if (!globalVariablesPath.IsEmpty())
        (void)global->BuildGlobalVariableContext(FileUrlOf(globalVariablesPath), nullptr);
    if (!applicationPath.IsEmpty())
        (void)global->LoadADL(FileUrlOf(applicationPath));
    return global;
}

void CQDPlatformGlobalTools::DestroyPlatformGlobal(Cy_PlatformGlobal* global)
{
    if (!global)
        return;
    global->Close();
    global->SetParentObject(nullptr);
    global->Release();
}

void CQDPlatformGlobalTools::ForEachPlatformGlobal(const std::function<void(Cy_PlatformGlobal*)>& visit)
{
    if (Cy_PlatformGlobal* global = GetPlatformGlobal())
        visit(global);
}

int CQDPlatformGlobalTools::ReloadServices(_xmlNode* services)
{
    if (!services)
        return -1;
    const Cy_XmlNode node(services);
    int result = 0;
    ForEachPlatformGlobal([&](Cy_PlatformGlobal* global) {
        Cy_TypeDefinitionContext* context = global->GetTypeDefinitionContext(Cy_XString(global->GetName()));
        if (!context || context->LoadServices(node, global) < 0)
            result = -1;
    });
    return result;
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
    ForEachPlatformGlobal([&](Cy_PlatformGlobal* global) { global->SetBaseLibPath(folder); });
}
