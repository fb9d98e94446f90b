// The test component library (tests/component_lib), loaded once for the
// process as the module agent keeps the modules it loads: class objects it
// made may outlive a test's registry. Null when it cannot be loaded.
#pragma once

#include "platform/module/Module.h"

#include <filesystem>

inline plat::ModuleHandle CyTestGaugeLibrary()
{
    static const plat::ModuleHandle module = [] {
        plat::SetModuleFolder(std::filesystem::absolute(LUM_TEST_PLUGIN_DIR).string().c_str());
        plat::ModuleHandle loaded = plat::LoadModule("lumtestgauges.dll");
        plat::SetModuleFolder(nullptr);
        return loaded;
    }();
    return module;
}
