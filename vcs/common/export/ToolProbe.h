// Finding an adaptor's tool, for IsQdSCMAdaptor: the registry value the
// tool's installer leaves names its folder or its program file; where the
// value is missing or names nothing, the program is looked for in the
// absolute folders of PATH. Program names are given without ".exe".
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/registry/Registry.h"

#include <string>

namespace lumvcs {

enum class ToolValue {
    Folder,  // the value names the folder holding the program
    File,    // the value names the program file itself
};

// The program's full path, or empty when it is nowhere.
std::string ProbeTool(plat::HKEY root, const CString& keyPath, const CString& valueName, ToolValue kind,
                      const std::string& program);

// The first executable file of that name in PATH's absolute folders.
std::string FindInPath(const std::string& program);

}  // namespace lumvcs
