// DesignEngines: the design-time engines of an open project, one
// design-mode Cy_PlatformGlobal per screen of the active application and
// one without screen name, each with the component classes of the
// component modules registered. Forms opened in design mode and the
// project tree's item objects are built on them; the global variables,
// images and objects of the project are registered with every one. The
// engines are released when the project closes (Release) or rebuilt when
// the active application changes (Setup); the engines a rebuild replaces
// stay alive until the project closes, as item objects made before it
// still refer to them.
//
// Design mode is the process's: it is set while the engines exist.
#pragma once

#include "lumide/project/model/ports/DesignGlobalTools.h"

#include "lumbase/text/Cy_XString.h"
#include "platform/module/Module.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Cy_PlatformGlobal;

namespace lumide::project {

class DesignEngines : public DesignGlobalTools {
public:
    // One system error as an engine reported it.
    struct SystemError {
        int32_t code = 0;
        std::string unit;
        int line = 0;
        std::string text; // the message arguments, joined by blanks
    };

    // The modules the IDE's engines register: the standard components and
    // the device objects, so a project's local-database connections and
    // statements get their objects with no module named for them in the
    // project's type definition.
    static std::vector<std::string> StudioModules() { return {"lumwidgets", "lumdevice"}; }

    // modules: the component modules (by name) whose classes each engine
    // registers.
    explicit DesignEngines(std::vector<std::string> modules = StudioModules());
    ~DesignEngines() override;
    DesignEngines(const DesignEngines&) = delete;
    DesignEngines& operator=(const DesignEngines&) = delete;

    // The engine of a screen (null or empty: the screenless one), started
    // when create is set and it is missing; null when it cannot start.
    Cy_PlatformGlobal* GetPlatformGlobal(const char* screen, bool create) override;
    // Run on the screenless engine as it starts, after its classes are
    // registered: false tears it down again and the start gives null. The
    // design-time tools make their default engine this way.
    void SetScreenlessSetup(std::function<bool(Cy_PlatformGlobal*)> setup) { m_screenlessSetup = std::move(setup); }
    // Every engine set aside, then one started per screen name (the
    // screenless one is started on first use).
    void Setup(const std::vector<Cy_XString>& screens);
    // The screenless engine loads the application file at path (a full
    // path); 0, or -1 when it could not be started or loaded.
    int LoadApplication(const char* adlPath);
    // Every engine torn down, those set aside too (the project closed).
    void Release();
    // The screens of the engines started, in order ("" the screenless).
    std::vector<Cy_XString> GetScreens() const;

    // Global items in every engine's context: datasets ("Dataset"),
    // variables ("Variable"), images ("Image") and global objects (any
    // other element name). Rename is delete and add under the new name.
    void AddGlobalItem(_xmlNode* element, const char* elementName, const char* itemName) override;
    void DeleteGlobalItem(const char* elementName, const char* itemName) override;
    void UpdateGlobalItem(_xmlNode* element, const char* elementName, const char* oldName,
                          const char* newName) override;
    // The dataset's filter text cleared and its rows shown again.
    void ClearDatasetFilter(const char* id) override;

    int AddComponent(_xmlNode* component) override;
    Cy_ObjectPtr CreateItemObject(int type, _xmlNode* element, Cy_Object* parent) override;
    void SetupForApplication(const char* adlPath) override;
    void ReleaseEngines() override { Release(); }

    // The system errors the engines reported since they were last
    // released, oldest first.
    const std::vector<SystemError>& GetSystemErrors() const { return m_errors; }
    void RecordSystemError(SystemError error) { m_errors.push_back(std::move(error)); }
    // Forgets what was reported so far, the engines kept.
    void ClearSystemErrors() { m_errors.clear(); }

private:
    struct Engine {
        Cy_XString screen;
        Cy_PlatformGlobal* global = nullptr;
    };
    Cy_PlatformGlobal* Start();
    static void TearDown(Cy_PlatformGlobal* global);
    Cy_ObjectPtr CreateGlobalObject(Cy_PlatformGlobal* global, _xmlNode* element);
    void ReportError(Cy_PlatformGlobal* global, int32_t code, int line, const char* name);

    std::vector<std::string> m_moduleNames;
    std::vector<plat::ModuleHandle> m_modules;
    std::vector<Engine> m_engines;
    std::vector<Cy_PlatformGlobal*> m_retired;
    std::vector<SystemError> m_errors;
    std::function<bool(Cy_PlatformGlobal*)> m_screenlessSetup;

public:
    // The module loaded once, its classes registered with the engines
    // started and with those started later; true when it is loaded.
    bool LoadComponentModule(const char* name) override;
};

} // namespace lumide::project
