// CQDPlatformGlobalTools: the IDE's default design-time engine and the
// three paths it is built from (application, type definition, global
// variables). The engine is made on first use in design mode, with the
// classes of the component modules registered, and is torn down when the
// project closes. The project model reaches the same default engine through
// its DesignGlobalTools port (GetDesignTools), so forms, item objects and
// the tools share one engine.
//
// Broadcasts (services, a new module, the library folder) apply to every
// engine the tools hold: the default one here, the screen engines in
// CQDMultiPlatformGlobalTools.
#pragma once

#include "lumide/project/model/engines/DesignEngines.h"

#include "lumbase/text/Cy_XString.h"
#include "platform/module/Module.h"

#include <functional>
#include <string>
#include <vector>

class Cy_PlatformGlobal;
struct _xmlNode;

class CQDPlatformGlobalTools {
public:
    // modules: the component modules (by name, from the module folder)
    // whose classes every engine registers.
    explicit CQDPlatformGlobalTools(std::vector<std::string> modules = {"lumwidgets"});
    virtual ~CQDPlatformGlobalTools();
    CQDPlatformGlobalTools(const CQDPlatformGlobalTools&) = delete;
    CQDPlatformGlobalTools& operator=(const CQDPlatformGlobalTools&) = delete;

    // The default engine as held now (never created here).
    virtual Cy_PlatformGlobal* GetPlatformGlobal();
    virtual const Cy_XString& GetApplicationPath() const { return m_applicationPath; }
    virtual const Cy_XString& GetTypeDefinitionPath() const { return m_typeDefinitionPath; }
    virtual const Cy_XString& GetGlobalVariablesPath() const { return m_globalVariablesPath; }
    // The default engine, made from the three paths when create is set and
    // none is held; null when it cannot be made.
    virtual Cy_PlatformGlobal* GetPlatformGlobal(int create);
    // Every engine torn down and the paths forgotten (the project closed); 1.
    virtual int ReleasePlatformGlobal();

    // The project's paths (full file paths; empty: none). The default
    // engine is rebuilt from them on its next use.
    void SetPaths(const Cy_XString& applicationPath, const Cy_XString& typeDefinitionPath,
                  const Cy_XString& globalVariablesPath);

    // Broadcasts to every engine. Services: the type definition's services
    // reloaded from a "Services" element; a module: loaded by name from the
    // module folder and its classes registered (-1 when it cannot load);
    // the library folder: the engines' base library path.
    int ReloadServices(_xmlNode* services);
    int AddModule(const char* name);
    void SetLibraryFolder(const Cy_XString& folder);

    // The project model's port onto the default engine.
    lumide::project::DesignEngines& GetDesignTools() { return m_design; }

protected:
    // A new design-mode engine built from the three paths (empty: none), one
    // reference held by the caller; null when it cannot be made.
    Cy_PlatformGlobal* CreatePlatformGlobal(const Cy_XString& applicationPath, const Cy_XString& typeDefinitionPath,
                                            const Cy_XString& globalVariablesPath);
    // Tear-down of one engine: destroyed, no parent, released.
    static void DestroyPlatformGlobal(Cy_PlatformGlobal* global);
    // Every engine the tools hold, the default one first.
    virtual void ForEachPlatformGlobal(const std::function<void(Cy_PlatformGlobal*)>& visit);

private:
    std::vector<plat::ModuleHandle> m_modules;
    lumide::project::DesignEngines m_design;
    Cy_XString m_applicationPath;
    Cy_XString m_typeDefinitionPath;
    Cy_XString m_globalVariablesPath;
    Cy_XString m_libraryFolder;
};
