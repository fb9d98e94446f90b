// Fresh per-user folders for a test: an environment variable
// (XDG_CONFIG_HOME for the registry store, XDG_RUNTIME_DIR for the
// single-instance files) points into a new private folder while the object
// lives, and is put back after; and the text of a registry value.
#pragma once

#include "platform/registry/Registry.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <stdlib.h>

namespace lummfc_test {

class ScopedEnvFolder {
public:
    explicit ScopedEnvFolder(const char* variable) : m_variable(variable)
    {
        if (const char* value = std::getenv(variable))
            m_saved = value;
        char templ[] = "/tmp/lummfc-env.XXXXXX";
        // mkdtemp makes the folder 0700, as the runtime folder must be.
        if (mkdtemp(templ))
            m_root = templ;
        setenv(variable, m_root.c_str(), 1);
    }
    ~ScopedEnvFolder()
    {
        if (m_saved)
            setenv(m_variable.c_str(), m_saved->c_str(), 1);
        else
            unsetenv(m_variable.c_str());
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    ScopedEnvFolder(const ScopedEnvFolder&) = delete;
    ScopedEnvFolder& operator=(const ScopedEnvFolder&) = delete;

    const std::string& Root() const { return m_root; }

private:
    std::string m_variable;
    std::string m_root;
    std::optional<std::string> m_saved;
};

// The registry store of the profile tests.
class TempProfileStore : public ScopedEnvFolder {
public:
    TempProfileStore() : ScopedEnvFolder("XDG_CONFIG_HOME") {}
};

// The text value `name` of key `path` under HKEY_CURRENT_USER; nothing when
// the key or a text value is not there.
inline std::optional<std::u16string> ReadRegistryText(const char16_t* path, const char16_t* name)
{
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER, path, 0, plat::KEY_READ, &key) != 0)
        return std::nullopt;
    char16_t text[512] = {};
    uint32_t size = sizeof(text) - sizeof(char16_t), type = 0;
    const uint32_t error =
        plat::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(text), &size);
    plat::RegCloseKey(key);
    if (error != 0 || type != plat::REG_SZ)
        return std::nullopt;
    return std::u16string(text);
}

}  // namespace lummfc_test
