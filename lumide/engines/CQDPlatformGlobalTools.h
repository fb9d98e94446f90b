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
//
// The default engine's life:
//   1. none (constructed, released);
//   2. held: made once and kept, whatever the project's files do, until
//      ReleasePlatformGlobal or new paths;
//   3. failed for a set of paths: no engine, the paths remembered; a
//      request with the same three paths (case ignored) gives null at
//      once, so the failure is told once. Any other path, or a release,
//      ends it.
// The first engine made switches the process's design mode on; nothing here
// switches it off.
#pragma once

#include "lumide/project/model/engines/DesignEngines.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "platform/module/Module.h"
#include "platform/window/WinDef.h"

#include <functional>
#include <string>
#include <vector>

class CBasicCompList;
class Cy_GlobalVariableContext;
class Cy_PlatformEventHandler;
class Cy_PlatformGlobal;
class Cy_TypeDefinitionContext;
struct _xmlNode;

class CQDPlatformGlobalTools {
public:
    // modules: the component modules (by name, from the module folder)
    // whose classes every engine registers.
    explicit CQDPlatformGlobalTools(std::vector<std::string> modules = lumide::project::DesignEngines::StudioModules());
    virtual ~CQDPlatformGlobalTools();
    CQDPlatformGlobalTools(const CQDPlatformGlobalTools&) = delete;
    CQDPlatformGlobalTools& operator=(const CQDPlatformGlobalTools&) = delete;

    // The default engine, made from the three paths when none is held
    // (null while the paths are those of a failed creation).
    virtual Cy_PlatformGlobal* GetPlatformGlobal();
    virtual const Cy_XString& GetApplicationPath() const { return m_applicationPath; }
    virtual const Cy_XString& GetTypeDefinitionPath() const { return m_typeDefinitionPath; }
    virtual const Cy_XString& GetGlobalVariablesPath() const { return m_globalVariablesPath; }
    // The default engine as held; made first (GetPlatformGlobal()) when
    // create is set and none is held.
    virtual Cy_PlatformGlobal* GetPlatformGlobal(int create);
    // Every engine torn down, the paths and the failed paths forgotten (the
    // project closed), the component list left without engine; 1.
    virtual int ReleasePlatformGlobal();

    // What every new engine is given: the IDE's install folder (the module
    // path; the default base library folder is EngineLibraryFolder()),
    // the main window (both host windows), the host callbacks (the tools'
    // own CQDPlatformEventHandler unless set) and the main frame's basic
    // component list, handed each engine made and the one held now (not
    // owned; may be null).
    void SetInstallFolder(const Cy_XString& folder) { m_installFolder = folder; }
    const Cy_XString& GetInstallFolder() const { return m_installFolder; }
    void SetMainWindow(HWND window) { m_mainWindow = window; }
    void SetEventHandler(Cy_PlatformEventHandler* handler);
    Cy_PlatformEventHandler* GetEventHandler() const { return m_eventHandler.Get(); }
    void SetBasicCompList(CBasicCompList* list);

    // The contexts of the project's type definition and global variables
    // in the engine (null: the default one); null when there is none.
    Cy_TypeDefinitionContext* GetTypeDefinitionContext(Cy_PlatformGlobal* global = nullptr);
    Cy_GlobalVariableContext* GetGlobalVariableContext(Cy_PlatformGlobal* global = nullptr);

    // One component of the project's type definition in the default
    // engine's context: added from its node, deleted by id, and modified:
    // without a node built again from the file, with one deleted and added
    // from it (0 when both succeed). -1 when it fails or there is no
    // context.
    int AddComponent(_xmlNode* component);
    int DeleteComponent(const char* id);
    int ModifyComponent(const char* id, _xmlNode* component);

    // The component classes the default engine knows, appended to classes
    // and sorted by name in byte order: mode 0 the non-visual ones but the
    // reserved names (dataset, image, variable, virtualKey, any case),
    // mode 1 the visual ones, any other mode both. The registered classes
    // first, then those of the type definition's components not listed
    // yet. The count, or -1 without an engine, or without a type
    // definition (the registered classes then stay, unsorted).
    int GetComponentClassList(Cy_ObjectArray& classes, int mode);
    // A module of the type definition loaded through the engine's module
    // agent from the install folder and kept in the agent's list under its
    // own name; version goes to the loader unchanged. 1 when it is listed
    // already, there is no agent or it was kept; 0 without an engine or
    // when it could not be kept.
    int LoadComponentModule(const char* name, const char* version, Cy_PlatformGlobal* global = nullptr);

    // The project's global items in the default engine: kind "Dataset",
    // "Image", "Variable" (any case) or a non-visual object's class. Add
    // and update answer 1, or 0 when refused (no node, kind, name or
    // context); delete answers 1 past the same refusal. A rename keeps the
    // entry's place in the context's list and in the application's list of
    // named objects.
    int AddGlobalItem(_xmlNode* node, const char* kind, const char* name);
    int DeleteGlobalItem(const char* kind, const char* name);
    int UpdateGlobalItem(_xmlNode* node, const char* kind, const char* property, const char* oldValue,
                         const char* newValue);
    // The global dataset's rows again from the node's first child, its
    // filter emptied first; 1, or 0 when it is not found.
    int ReloadGlobalDatasetContents(_xmlNode* node, const char* name);

    // The project's paths (full file paths; empty: none). The default
    // engine is rebuilt from them on its next use; a held one made from
    // the same three paths (compared exactly) is kept.
    void SetPaths(const Cy_XString& applicationPath, const Cy_XString& typeDefinitionPath,
                  const Cy_XString& globalVariablesPath);

    // One engine (null: the default one). Services: the type definition's
    // service list emptied and filled from a "Services" element; 0, also
    // without an engine or context. Modules: the engine's base library
    // path set, then the "Modules" section of its type-definition file
    // loaded again; 1 when that section loads, else 0.
    int ReloadServices(_xmlNode* services, Cy_PlatformGlobal* global);
    int ReloadModules(const Cy_XString& baseLibraryPath, Cy_PlatformGlobal* global = nullptr);

    // Broadcasts to every engine. Services: as above (-1 without an
    // element); a module: loaded by name from the module folder and its
    // classes registered (-1 when it cannot load); the library folder
    // (the option "baselibpath" changed): the modules reloaded from it.
    int ReloadServices(_xmlNode* services);
    int AddModule(const char* name);
    void SetLibraryFolder(const Cy_XString& folder);

    // The project model's port onto the default engine.
    lumide::project::DesignEngines& GetDesignTools() { return m_design; }

    // An engine none of the tools hold, for a view that needs its own: set
    // up as the default one is, with the project's type definition and
    // global variables and the project's files trusted as the project's
    // application definition lends them, but with no application loaded
    // but the definition at definitionPath, and that only when it exists
    // (a view may name one that is never written). Broadcasts do not
    // reach it and the component list stays with the engine it had. One
    // reference is the caller's, given back through
    // ReleaseStandaloneGlobal; null when it cannot be made.
    Cy_PlatformGlobal* MakeStandaloneGlobal(const Cy_XString& definitionPath);
    static void ReleaseStandaloneGlobal(Cy_PlatformGlobal* global) { DestroyPlatformGlobal(global); }

protected:
    // A new engine with the component modules' classes registered, one
    // reference held by the caller; null when it cannot be made.
    Cy_PlatformGlobal* NewPlatformGlobal();
    // The design-time set-up of a new engine from the three paths (empty:
    // that file is not read): design mode, the cache folder, the folders,
    // the handler, Init, the type definition, the global variables; the
    // application definition only lends its folder (the files beside it are
    // trusted) and is not loaded here. The engine, or null when a step
    // failed (the cache folder, the type definition and the global
    // variables are told in the output pane).
    Cy_PlatformGlobal* CreatePlatformGlobal(Cy_PlatformGlobal* global, const Cy_XString& applicationPath,
                                            const Cy_XString& typeDefinitionPath,
                                            const Cy_XString& globalVariablesPath,
                                            Cy_PlatformEventHandler* handler);
    // Tear-down of one engine: OnDestroy, no parent, released.
    static void DestroyPlatformGlobal(Cy_PlatformGlobal* global);
    // Every engine the tools hold, the default one first.
    virtual void ForEachPlatformGlobal(const std::function<void(Cy_PlatformGlobal*)>& visit);

private:
    bool IsFailedPaths() const;
    Cy_GlobalVariableContext* GlobalItemsOf(Cy_PlatformGlobal*& global);
    Cy_XString BaseLibraryPath();
    int RenameGlobalEntry(Cy_PlatformGlobal* global, Cy_ObjectHashArrayBase* list, const Cy_XString& oldName,
                          const Cy_XString& newName);

    std::vector<plat::ModuleHandle> m_modules;
    lumide::project::DesignEngines m_design;
    Cy_XString m_applicationPath;
    Cy_XString m_typeDefinitionPath;
    Cy_XString m_globalVariablesPath;
    Cy_XString m_libraryFolder;
    Cy_XString m_installFolder;
    HWND m_mainWindow = nullptr;
    Cy_ObjectPtrT<Cy_PlatformEventHandler> m_eventHandler;
    CBasicCompList* m_basicCompList = nullptr;
    // Lower-cased names of the classes no non-visual list offers.
    std::vector<std::string> m_reservedClassNames{"dataset", "image", "variable", "virtualkey"};
    bool m_failed = false;
    Cy_XString m_failedApplicationPath;
    Cy_XString m_failedTypeDefinitionPath;
    Cy_XString m_failedGlobalVariablesPath;
};
