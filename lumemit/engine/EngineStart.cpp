// The engine start-up of a generation run, the application object and the
// script error report.
#include "lumemit/engine/EngineStart.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Registry/Cy_BuiltinComponents.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/services/ServiceFolders.h"
#include "platform/module/Module.h"

#include <dlfcn.h>
#include <link.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumemit {

const std::array<const char*, 15> kComponentModules = {
    "lumbase.dll",   "lumdata.dll",    "lumnet.dll",      "lumcore.dll",     "lumwidgets.dll",
    "Tyrse.dll",     "lumexport.dll",  "lumsqlite.dll",   "lumplot.dll",     "lumolehost.dll",
    "lumplotole.dll", "lumjavahost.dll", "lumsheet.dll", "lumdevice.dll", "lumolewidgets.dll",
};

namespace {

// The class protocol a component module exports.
constexpr const char* kClassExports[] = {"GetInnerClassMapCount", "GetInnerClassName", "CreateInnerClass",
                                         "GetInnerClassStatEx", "GetInnerClassGroup"};

// The parse codes whose message names the offending text and the line.
constexpr uint32_t kTextAndLineCodes[] = {0x85000024u, 0x85000026u, 0x85000106u, 0x85000108u, 0x85000124u};
// The code that is kept as the last managed error instead of logged.
constexpr uint32_t kQuietCode = 0x85000116u;
// Where an error without parse information is said to come from.
constexpr const char* kOwnSource = "SystemMain";
constexpr int kOwnSourceLine = 915;

// Makes the folder and its parents, the new ones private (0700).
bool MakeFolder(const std::string& path)
{
    if (path.empty())
        return false;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    const size_t slash = path.find_last_of('/', path.size() > 1 ? path.size() - 2 : 0);
    if (slash != std::string::npos && slash > 0 && !MakeFolder(path.substr(0, slash)))
        return false;
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// Whether the module defines the export itself: a lookup through a module
// handle also finds what the module's own dependencies export (a library
// linking the base library would seem to speak its class protocol).
bool ExportsItself(plat::ModuleHandle module, const char* symbol)
{
    void* address = plat::GetProcAddress(module, symbol);
    if (!address)
        return false;
    Dl_info info {};
    struct link_map* map = nullptr;
    if (!dladdr(address, &info) || !info.dli_fname || dlinfo(static_cast<void*>(module), RTLD_DI_LINKMAP, &map) != 0 ||
        !map || !map->l_name)
        return false;
    return std::string_view(info.dli_fname) == std::string_view(map->l_name);
}

void SetRunning(EngineState* engine, bool running);

void TearDownGlobal(EngineState& engine)
{
    SetRunning(&engine, false);
    if (!engine.global)
        return;
    engine.global->OnDestroy();
    engine.global->SetParentObject(nullptr);
    engine.global->Release();
    engine.global = nullptr;
}

// Loaded for every run: the engine's own libraries, which the process maps
// already, and the standard component libraries, whose classes the shipped
// theme styles, so that a theme's style rows are typed as with every
// library loaded.
constexpr std::string_view kAlwaysLoaded[] = {"lumbase.dll",    "lumdata.dll",  "lumnet.dll", "lumcore.dll",
                                              "lumwidgets.dll", "lumsheet.dll", "lumplot.dll"};

bool AlwaysLoaded(const char* module)
{
    for (std::string_view name : kAlwaysLoaded)
        if (name == module)
            return true;
    return false;
}

// Whether a module of the list is the one a component's module attribute
// names: the name without its ".dll", in any case.
bool NamesModule(const char* listed, const Cy_XString& attribute)
{
    const char* named = attribute.GetString();
    if (!named || !*named)
        return false;
    const std::string_view stem(listed, std::strlen(listed) - 4);
    std::string_view wanted(named);
    if (wanted.size() > 4 && strcasecmp(named + wanted.size() - 4, ".dll") == 0)
        wanted.remove_suffix(4);
    return wanted.size() == stem.size() && strncasecmp(wanted.data(), stem.data(), stem.size()) == 0;
}

// Whether a component of the type definition lives in the module: a
// module no component names holds no class the run could need, and
// mapping it would only cost memory.
bool NamedByTypeDefinition(const Cy_TypeDefinitionContext* definition, const char* module)
{
    if (!definition)
        return false;
    for (int i = 0; i < definition->GetXmlComponentCount(); ++i) {
        const Cy_XmlComponent* component = definition->GetXmlComponentAt(i);
        if (component && NamesModule(module, component->GetModule()))
            return true;
    }
    return false;
}

// Loads one module of the list unless it was tried before; one that lacks
// a class export is freed at once, the others stay and register their
// classes with the engine. An absent module is passed over silently.
bool LoadComponentModule(EngineState& engine, const char* name)
{
    for (const char* tried : engine.triedModules)
        if (tried == name)
            return false;
    engine.triedModules.push_back(name);
    plat::ModuleHandle module = plat::LoadModule(name);
    if (!module)
        return false;
    bool complete = true;
    for (const char* symbol : kClassExports)
        complete = complete && ExportsItself(module, symbol);
    if (!complete) {
        plat::FreeModule(module);
        return false;
    }
    (void)engine.global->RegisterModuleClasses(module);
    engine.modules.push_back(module);
    return true;
}

// Loads, in list order, the libraries of every run and the other component
// modules the type definition names, from the module folder.
void LoadComponentModules(EngineState& engine, const Cy_TypeDefinitionContext* definition)
{
    for (const char* name : kComponentModules)
        if (AlwaysLoaded(name) || NamedByTypeDefinition(definition, name))
            (void)LoadComponentModule(engine, name);
}

// The engines that run, by their global, for the class lookups that know
// only the global.
struct RunningEngines {
    std::mutex lock;
    std::vector<EngineState*> engines;
};

RunningEngines& Running()
{
    static auto* running = new RunningEngines;  // outlives the static destructors of callers
    return *running;
}

void SetRunning(EngineState* engine, bool running)
{
    RunningEngines& list = Running();
    std::lock_guard hold(list.lock);
    std::erase(list.engines, engine);
    if (running)
        list.engines.push_back(engine);
}

// Whether the module folder holds any of the component modules: without
// them the engine knows no class and no form could be generated.
bool HasComponentModules(const std::string& folder)
{
    for (const char* name : kComponentModules) {
        const std::string file = plat::ModuleFileName(name);
        if (!file.empty() && ::access((folder + "/" + file).c_str(), F_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace

EngineState::~EngineState()
{
    SetRunning(this, false);
    // Modules stay loaded until the process ends: the engine's classes
    // point into them.
}

EngineState& Engine(GenerationContext& context)
{
    if (!context.engine)
        context.engine = std::make_shared<EngineState>();
    return *context.engine;
}

Cy_PlatformGlobal* EngineGlobal(GenerationContext& context)
{
    return context.engine ? context.engine->global : nullptr;
}

int StartEngine(GenerationContext& context)
{
    const ApplicationDocument& application = context.application;
    if (application.path.IsEmpty() || application.typeDefinitionPath.IsEmpty() ||
        application.globalVariablesPath.IsEmpty())
        return 0;
    const std::string moduleFolder = plat::ModuleFolder();
    if (!HasComponentModules(moduleFolder)) {
        LogRefusal(kLogCritical, "Not exist Component Modules : %s\n", moduleFolder.c_str());
        return 0;
    }
    EngineState& engine = Engine(context);
    if (!engine.global) {
        engine.global = new Cy_PlatformGlobal();
        engine.global->AddRef();
    }
    Cy_PlatformGlobal& global = *engine.global;
    const Cy_XString applicationUrl = ToFileUrl(application.path, 1);
    const Cy_XString typeDefinitionUrl = ToFileUrl(application.typeDefinitionPath, 1);
    const Cy_XString globalVariablesUrl = ToFileUrl(application.globalVariablesPath, 1);

    const Cy_XString cacheFolder = Cy_SystemUtil::ConvertRealPath(Cy_XString("%CACHE%"), Cy_XString());
    if (!MakeFolder(cacheFolder.GetString())) {
        TearDownGlobal(engine);
        return 0;
    }
    Cy_PlatformApp::SetDesignMode(1);
    global.SetDesignMode(1);
    global.SetMessageDialogFlag(1);
    // The application's own folder is where its definitions may be read
    // from, as for a loaded application.
    global.SetADLUrl(applicationUrl);
    global.SetTypeDefinitionName(typeDefinitionUrl);
    global.SetModulePath(Cy_XString(moduleFolder.c_str()));
    if (!engine.eventHandler) {
        engine.eventHandler = new Cy_PlatformEventHandler();
        engine.eventHandler->AddRef();
    }
    global.SetPlatformEventHandler(engine.eventHandler);
    if (!Options().libraryFolder.IsEmpty())
        global.SetBaseLibPath(Options().libraryFolder);
    if (global.Init(cacheFolder, Cy_XString(""), applicationUrl) < 0) {
        TearDownGlobal(engine);
        return 0;
    }
    if (global.BuildTypeDefinitionContext(typeDefinitionUrl, nullptr) < 0 ||
        global.BuildGlobalVariableContext(globalVariablesUrl, nullptr) < 0) {
        TearDownGlobal(engine);
        return 0;
    }
    LoadComponentModules(engine, global.GetTypeDefinitionContext(Cy_XString()));
    SetRunning(&engine, true);
    return 1;
}

bool LoadModuleOfClass(Cy_PlatformGlobal* global, const char* className)
{
    if (!global || !className || !*className || global->GetClassObjectManager().Find(className))
        return false;
    const char* name = std::strncmp(className, "lumetra.", 8) == 0 ? className + 8 : className;
    const Cy_XString module(FindBuiltinComponentModule(CanonicalBuiltinComponentName(name)));
    if (module.IsEmpty())
        return false;
    RunningEngines& list = Running();
    std::lock_guard hold(list.lock);
    for (EngineState* engine : list.engines) {
        if (engine->global != global)
            continue;
        for (const char* listed : kComponentModules)
            if (NamesModule(listed, module))
                return LoadComponentModule(*engine, listed);
    }
    return false;
}

int CreateApplicationObject(GenerationContext& context)
{
    Cy_PlatformGlobal* global = EngineGlobal(context);
    if (!global)
        return 0;
    EngineState& engine = Engine(context);
    if (!engine.application) {
        engine.application = new Cy_ApplicationObject();
        engine.application->AddRef();
        engine.application->SetPlatformGlobal(global);
    }
    Cy_XmlNode root = context.application.Root();
    if (engine.application->RunOnCreate(nullptr, root.IsNull() ? nullptr : &root, nullptr, 0) < 0) {
        engine.application->SetParentObject(nullptr);
        engine.application->Release();
        engine.application = nullptr;
        return 0;
    }
    return 1;
}

void ReportScriptError(int32_t code, const Cy_Variant& errorInfo, GenerationContext& context)
{
    const uint32_t bits = uint32_t(code);
    if (code == 0) {
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return;
    }
    const char* source = kOwnSource;
    int line = kOwnSourceLine;
    std::vector<Cy_FmtArg> arguments;
    Cy_Object* info = errorInfo.ToObject();
    auto* parse = info && info->IsInstanceOf(Cy_ParseErrorObject::_TypeCode()) ? static_cast<Cy_ParseErrorObject*>(info)
                                                                               : nullptr;
    if (parse) {
        source = parse->m_fileName.GetString();
        line = parse->m_line;
        bool textAndLine = false;
        for (uint32_t listed : kTextAndLineCodes)
            textAndLine = textAndLine || bits == listed;
        if (textAndLine)
            arguments.emplace_back(parse->m_token);
        arguments.emplace_back(int32_t(line));
    } else {
        arguments.emplace_back(int32_t(0));
    }
    if (bits == kQuietCode) {
        const Cy_FmtArg& first = arguments.front();
        CySetLastManagedError(code, first.kind == Cy_FmtArg::Str ? Cy_Variant(Cy_XString(first.s.c_str()))
                                                                 : Cy_Variant(int32_t(first.i)));
        return;
    }
    Cy_PlatformGlobal* global = EngineGlobal(context);
    Cy_ErrorAgent* catalogue = global ? &global->GetErrorAgent() : nullptr;
    Cy_XString message;
    int level = 0;
    if (catalogue)
        (void)catalogue->GetScriptMsg(Cy_XString(), code, source, line, arguments, message, level);
    if (message.IsEmpty())
        message.Format("[%s][line:%d] error 0x%08X", source, line, bits);
    LogMessage(kLogWarning, "%s\n", message.GetString());
}

void StopEngine(GenerationContext& context)
{
    if (!context.engine)
        return;
    EngineState& engine = *context.engine;
    if (engine.application) {
        engine.application->SetParentObject(nullptr);
        engine.application->Release();
        engine.application = nullptr;
    }
    TearDownGlobal(engine);
    if (engine.eventHandler) {
        engine.eventHandler->Release();
        engine.eventHandler = nullptr;
    }
}

}  // namespace lumemit
