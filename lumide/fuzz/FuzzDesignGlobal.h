// The design-time engine of the fuzz targets that put forms or contents on
// one: a platform global in design mode holding the classes of the named
// engine libraries, kept for the whole process (what it makes is never
// freed). Each call makes one; a target keeps it in a static.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "platform/debug/KeptForever.h"
#include "platform/module/Module.h"

#include <initializer_list>

namespace lumide_fuzz {

inline Cy_PlatformGlobal* MakeDesignGlobal(std::initializer_list<const char*> libraries = {"lumwidgets"})
{
    Cy_PlatformApp::SetDesignMode(1);
    Cy_PlatformGlobal* global = plat::KeptForever(new Cy_PlatformGlobal());
    global->AddRef();
    global->SetDesignMode(1);
    (void)global->InitClassRegistry();
    for (const char* library : libraries)
        if (plat::ModuleHandle module = plat::LoadModule(library))
            (void)global->RegisterModuleClasses(module);
    return global;
}

}  // namespace lumide_fuzz
