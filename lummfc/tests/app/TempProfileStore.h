// A fresh per-user registry store for a test: XDG_CONFIG_HOME points into a
// temporary folder while the object lives, and is put back after.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <stdlib.h>

namespace lummfc_test {

class TempProfileStore {
public:
    TempProfileStore()
    {
        const char* value = std::getenv("XDG_CONFIG_HOME");
        if (value)
            m_saved = value;
        char templ[] = "/tmp/lummfc-profile.XXXXXX";
        if (mkdtemp(templ))
            m_root = templ;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
    }
    ~TempProfileStore()
    {
        if (m_saved)
            setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    TempProfileStore(const TempProfileStore&) = delete;
    TempProfileStore& operator=(const TempProfileStore&) = delete;

    const std::string& Root() const { return m_root; }

private:
    std::string m_root;
    std::optional<std::string> m_saved;
};

}  // namespace lummfc_test
