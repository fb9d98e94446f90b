// lumvcsvss_peer_install SYSTEM_FOLDER SERVER_LIBRARY: leaves in the
// machine keys under SYSTEM_FOLDER (a program's XDG_CONFIG_DIRS) what an
// installed SourceSafe leaves: the value "SCCServerPath" of the key
// HKEY_LOCAL_MACHINE "Software\Microsoft\SourceSafe" naming its server.
//
// The machine keys cannot be written through the registry calls. The value
// is set as a user's key in a staging folder, whose keys then become the
// machine's, laid out as the registry itself writes them.
#include "platform/error/LastError.h"
#include "platform/registry/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumvcsvss_peer_install SYSTEM_FOLDER SERVER_LIBRARY\n");
        return 2;
    }
    const fs::path system = fs::path(argv[1]) / "lumetra/registry/LocalMachine";
    const fs::path staging = fs::path(argv[1]) / "staging";
    const fs::path user = staging / "lumetra/registry/CurrentUser";
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::create_directories(user.parent_path(), ec);
    fs::create_directories(system.parent_path(), ec);
    if (fs::exists(system))
        fs::rename(system, user, ec);
    if (ec)
        return 1;
    setenv("XDG_CONFIG_HOME", staging.c_str(), 1);
    const std::string path = argv[2];
    const std::u16string text(path.begin(), path.end());
    plat::HKEY key = nullptr;
    bool done = plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, u"Software\\Microsoft\\SourceSafe", 0, nullptr, 0,
                                      plat::KEY_ALL_ACCESS, nullptr, &key, nullptr) == plat::ERROR_SUCCESS;
    if (done) {
        done = plat::RegSetValueExW(key, u"SCCServerPath", 0, plat::REG_SZ,
                                    reinterpret_cast<const uint8_t*>(text.c_str()),
                                    uint32_t((text.size() + 1) * sizeof(char16_t))) == plat::ERROR_SUCCESS;
        plat::RegCloseKey(key);
    }
    fs::rename(user, system, ec);
    fs::remove_all(staging, ec);
    return done && !ec ? 0 : 1;
}
