// The design-mode engine inside the generator: one engine global for the
// run, configured from the application unit's three files and started in
// design mode (alert and confirm answer at once and show nothing), the
// engine's libraries, the standard component libraries and the other
// component modules the type definition's components name loaded by plain
// name from the module folder, the
// application object of the definition, and the engine's script errors
// reported into the log.
#pragma once

#include "lumemit/driver/GenerationContext.h"

#include "lumbase/text/Cy_XString.h"

#include <array>
#include <vector>

class Cy_ApplicationObject;
class Cy_PlatformEventHandler;
class Cy_PlatformGlobal;
class Cy_Variant;

namespace plat {
struct ModuleTag;
}

namespace lumemit {

// The component modules, in load order, by the names the loader maps to
// the files of the module folder ("Tyrse.dll" is libTyrse.so). The
// engine's libraries and lumwidgets, lumsheet and lumplot load for every
// run; the others only when a component of the type definition names them
// by its module attribute (any case, with or without ".dll"), or a class
// of them is asked for (LoadModuleOfClass).
extern const std::array<const char*, 15> kComponentModules;

// What the engine steps keep for the run.
struct EngineState {
    Cy_PlatformGlobal* global = nullptr;
    Cy_ApplicationObject* application = nullptr;
    // The host the engine calls; none of its callbacks does anything.
    Cy_PlatformEventHandler* eventHandler = nullptr;
    // The modules that speak the class protocol, kept loaded for the run.
    std::vector<plat::ModuleTag*> modules;
    // The modules of the list tried so far, loaded or not.
    std::vector<const char*> triedModules;

    ~EngineState();
};

// The run's engine state, made on first use.
EngineState& Engine(GenerationContext& context);
// The engine global, or null before StartEngine succeeded.
Cy_PlatformGlobal* EngineGlobal(GenerationContext& context);

// 1 started, 0 failed (a missing file path, a cache folder that cannot be
// made, a failed Init or context build; the global is then torn down).
int StartEngine(GenerationContext& context);
// Loads the component module of a standard class the engine does not
// know yet, as a form may name a class whose module the type definition
// does not; true when a module was loaded (each is tried once a run).
bool LoadModuleOfClass(Cy_PlatformGlobal* global, const char* className);
// 1, or 0 without an engine or when the definition is refused.
int CreateApplicationObject(GenerationContext& context);
// Logs the engine's error for a failed script pre-compilation (see the
// .cpp); 0x85000116 and 0 only set the last managed error.
void ReportScriptError(int32_t code, const Cy_Variant& errorInfo, GenerationContext& context);
// Releases the application object, then tears the engine global down; the
// modules stay loaded. Safe to call more than once.
void StopEngine(GenerationContext& context);

}  // namespace lumemit
