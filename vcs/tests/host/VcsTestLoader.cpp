// The adaptors' test loader (VcsTestLoader.h).
#include "VcsTestLoader.h"

bool VcsTestLoader::Load(const std::string& folder, const std::string& module)
{
    Unload();
    m_log.clear();
    const std::string previous = plat::ModuleFolder();
    plat::SetModuleFolder(folder.c_str());
    m_module = plat::LoadModule(module.c_str());
    plat::SetModuleFolder(previous.c_str());
    if (!m_module)
        return false;
#define LUMVCS_LOADER_RESOLVE(name, result, params, binding) name = reinterpret_cast<PFN_##name>(Find(#name));
    LUMVCS_EXPORTS(LUMVCS_LOADER_RESOLVE)
#undef LUMVCS_LOADER_RESOLVE
    return true;
}

void* VcsTestLoader::Find(const char* name)
{
    void* found = m_module ? plat::GetProcAddress(m_module, name) : nullptr;
    m_log.push_back(std::string(found ? "found " : "missing ") + name);
    return found;
}

bool VcsTestLoader::Bind(const CString& toolName)
{
    if (!m_module || !CreateAdaptor)
        return false;
    m_log.push_back("bind CreateAdaptor");
    m_handle = CreateAdaptor(toolName);
    if (!m_handle) {
        UnloadWithoutRelease();
        return false;
    }
    bool anyClose = false;
    for (const lumvcs::ExportRow& row : lumvcs::kExports) {
        if (row.binding != lumvcs::Binding::Required && row.binding != lumvcs::Binding::Optional &&
            row.binding != lumvcs::Binding::OneOfClose)
            continue;
        if (std::string_view(row.name) == "CreateAdaptor")
            continue;
        m_log.push_back(std::string("bind ") + row.name);
        const bool present = plat::GetProcAddress(m_module, row.name) != nullptr;
        if (row.binding == lumvcs::Binding::OneOfClose)
            anyClose = anyClose || present;
        if (row.binding == lumvcs::Binding::Required && !present) {
            UnloadWithoutRelease();
            return false;
        }
    }
    if (!anyClose) {
        UnloadWithoutRelease();
        return false;
    }
    return true;
}

void VcsTestLoader::Forget()
{
#define LUMVCS_LOADER_FORGET(name, result, params, binding) name = nullptr;
    LUMVCS_EXPORTS(LUMVCS_LOADER_FORGET)
#undef LUMVCS_LOADER_FORGET
    m_handle = nullptr;
}

void VcsTestLoader::UnloadWithoutRelease()
{
    if (m_module)
        plat::FreeModule(m_module);
    m_module = nullptr;
    Forget();
}

void VcsTestLoader::Unload()
{
    if (m_module && m_handle && DeleteAdaptor)
        DeleteAdaptor(m_handle);
    UnloadWithoutRelease();
}
