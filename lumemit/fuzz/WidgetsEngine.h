// The design-mode engine global the fuzz targets over whole forms run
// against: the standard components' classes registered, made once for
// the process and never freed.
#pragma once

#include "lumemit/driver/GenerationContext.h"
#include "lumemit/engine/EngineStart.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "platform/module/Module.h"

#include <cstdlib>

namespace lumemit {

inline GenerationContext& WidgetsEngineContext()
{
    static GenerationContext* context = [] {
        Cy_PlatformApp::SetDesignMode(1);
        auto* global = new Cy_PlatformGlobal();
        global->AddRef();
        global->SetDesignMode(1);
        if (global->InitClassRegistry() != 0)
            std::abort();
        plat::ModuleHandle widgets = plat::LoadModule("lumwidgets");
        if (!widgets || global->RegisterModuleClasses(widgets) != 0)
            std::abort();
        auto* made = new GenerationContext();
        Engine(*made).global = global;
        return made;
    }();
    return *context;
}

}  // namespace lumemit
