// VcsTestLoader: loads one adaptor library from a given folder for the
// adaptors' headless tests, resolves every export of the interface by its
// name into a member of the export's own type (null when the library does
// not export it) and keeps a log of what it looked up and bound. It knows
// one library at a time and nothing of discovery, command routing or the
// IDE's options.
#pragma once

#include "vcs/api/VcsPluginApi.h"

#include "platform/module/Module.h"

#include <string>
#include <vector>

class VcsTestLoader {
public:
    VcsTestLoader() = default;
    ~VcsTestLoader() { Unload(); }
    VcsTestLoader(const VcsTestLoader&) = delete;
    VcsTestLoader& operator=(const VcsTestLoader&) = delete;

    // Loads module (a name such as "LUMVCSTest.dll") from folder and
    // resolves the exports; the process's module folder is left as it was.
    bool Load(const std::string& folder, const std::string& module);
    // Releases the adaptor (DeleteAdaptor with the held handle, when one is
    // held) and unloads the library.
    void Unload();
    // Unloads without DeleteAdaptor, as a failed binding does.
    void UnloadWithoutRelease();
    bool IsLoaded() const { return m_module != nullptr; }

    // The IDE's binding: CreateAdaptor with the tool name, then each export
    // that binding needs, in the interface's order. False at the first one
    // missing (or a null handle); the library is then unloaded without
    // DeleteAdaptor, as the IDE does with a library that fails to bind.
    bool Bind(const CString& toolName);
    void* Handle() const { return m_handle; }

    // The raw look-up of a name, logged.
    void* Find(const char* name);
    // "found NAME" or "missing NAME" for every look-up, "bind NAME" for
    // each export Bind needed, in order.
    const std::vector<std::string>& Log() const { return m_log; }

#define LUMVCS_LOADER_MEMBER(name, result, params, binding) PFN_##name name = nullptr;
    LUMVCS_EXPORTS(LUMVCS_LOADER_MEMBER)
#undef LUMVCS_LOADER_MEMBER

private:
    void Forget();

    plat::ModuleHandle m_module = nullptr;
    void* m_handle = nullptr;
    std::vector<std::string> m_log;
};
