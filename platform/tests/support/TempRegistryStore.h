// A registry store in a fresh temporary folder for the length of a test:
// the user's keys (HKEY_CURRENT_USER, HKEY_CLASSES_ROOT) under home/ and
// the read-only machine keys (HKEY_LOCAL_MACHINE and the other system
// roots) under system/, with XDG_CONFIG_HOME and XDG_CONFIG_DIRS pointing
// there until the store goes, when they are put back and the folder is
// removed. Any library's tests may use it.
//
// The system roots cannot be written through the registry calls, as
// programs find them. SetSystemValue writes them the only way the store
// allows: the root's folder is moved under the user's folder of a staging
// home, the value set there as a user's key, and the folder moved back,
// so the files are laid out exactly as the registry itself writes them.
#pragma once

#include "platform/error/LastError.h"
#include "platform/registry/Registry.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace plat_test {

class TempRegistryStore {
public:
    TempRegistryStore()
    {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        char pattern[] = "/tmp/lumreg.XXXXXX";
        if (!mkdtemp(pattern))
            return;
        root_ = pattern;
        setenv("XDG_CONFIG_HOME", (root_ + "/home").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (root_ + "/system").c_str(), 1);
    }
    ~TempRegistryStore()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        if (!root_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(root_, ec);
        }
    }
    TempRegistryStore(const TempRegistryStore&) = delete;
    TempRegistryStore& operator=(const TempRegistryStore&) = delete;

    // False when the temporary folder could not be made (nothing changed).
    bool Ready() const { return !root_.empty(); }
    const std::string& Root() const { return root_; }

    // Sets a value of a key of a read-only root (HKEY_LOCAL_MACHINE,
    // HKEY_USERS or HKEY_CURRENT_CONFIG), making the key as needed. False
    // for another root or when a registry call fails.
    bool SetSystemValue(plat::HKEY root, const char16_t* path, const char16_t* name, uint32_t type,
                        const void* bytes, uint32_t size)
    {
        const char* folder = SystemFolder(root);
        if (!folder || !Ready())
            return false;
        namespace fs = std::filesystem;
        const fs::path system = fs::path(root_) / "system/lumetra/registry" / folder;
        const fs::path staging = fs::path(root_) / "staging";
        const fs::path user = staging / "lumetra/registry/CurrentUser";
        std::error_code ec;
        fs::remove_all(staging, ec);
        fs::create_directories(user.parent_path(), ec);
        fs::create_directories(system.parent_path(), ec);
        if (fs::exists(system))
            fs::rename(system, user, ec);
        if (ec)
            return false;
        const char* home = std::getenv("XDG_CONFIG_HOME");
        const std::string savedHome = home ? home : "";
        setenv("XDG_CONFIG_HOME", staging.c_str(), 1);
        plat::HKEY key = nullptr;
        bool done = plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, path, 0, nullptr, 0, plat::KEY_ALL_ACCESS, nullptr,
                                          &key, nullptr) == plat::ERROR_SUCCESS;
        if (done) {
            done = plat::RegSetValueExW(key, name, 0, type, static_cast<const uint8_t*>(bytes), size) ==
                   plat::ERROR_SUCCESS;
            plat::RegCloseKey(key);
        }
        setenv("XDG_CONFIG_HOME", savedHome.c_str(), 1);
        fs::rename(user, system, ec);
        fs::remove_all(staging, ec);
        return done && !ec;
    }
    // A REG_SZ value, terminator included, as the registry keeps text.
    bool SetSystemText(plat::HKEY root, const char16_t* path, const char16_t* name, const std::u16string& text)
    {
        return SetSystemValue(root, path, name, plat::REG_SZ, text.c_str(),
                              uint32_t((text.size() + 1) * sizeof(char16_t)));
    }

private:
    static const char* SystemFolder(plat::HKEY root)
    {
        if (root == plat::HKEY_LOCAL_MACHINE)
            return "LocalMachine";
        if (root == plat::HKEY_USERS)
            return "Users";
        if (root == plat::HKEY_CURRENT_CONFIG)
            return "CurrentConfig";
        return nullptr;
    }

    std::string root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace plat_test
