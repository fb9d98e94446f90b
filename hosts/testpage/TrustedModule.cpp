// Finding an element's library in the trusted folder only.
#include "BrowserRoad.h"

#include <climits>
#include <cstdlib>

namespace lumrt::lumpage {

namespace {

std::string RealPath(const std::string& path)
{
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

}  // namespace

std::string TrustedModuleName(const std::string& library, const std::string& folder)
{
    if (library.find('/') == std::string::npos)
        return plat::ModuleFileName(library.c_str()).empty() ? std::string() : library;
    // A path: it must name a module file of the folder itself, after every
    // link and "..", and be named as the loader would name it.
    const std::string real = RealPath(library);
    const std::string home = RealPath(folder);
    if (real.empty() || home.empty())
        return {};
    const size_t slash = real.rfind('/');
    if (real.substr(0, slash) != home)
        return {};
    const std::string file = real.substr(slash + 1);
    if (file.size() <= 6 || file.compare(0, 3, "lib") != 0 || file.compare(file.size() - 3, 3, ".so") != 0)
        return {};
    const std::string name = file.substr(3, file.size() - 6);
    return plat::ModuleFileName(name.c_str()) == file ? name : std::string();
}

plat::ModuleHandle LoadTrustedModule(const std::string& library, std::string* moduleName)
{
    const std::string folder = plat::ModuleFolder();
    const std::string name = TrustedModuleName(library, folder);
    if (name.empty()) {
        LogLine("road: refused " + library + " (not a module of " + folder + ")");
        return nullptr;
    }
    plat::ModuleHandle module = plat::LoadModule(name.c_str());
    if (!module) {
        LogLine("road: cannot load " + name + " from " + folder);
        return nullptr;
    }
    if (moduleName)
        *moduleName = name;
    return module;
}

}  // namespace lumrt::lumpage
