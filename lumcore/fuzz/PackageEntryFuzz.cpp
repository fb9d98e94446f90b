// Fuzzes the package road's address handling on arbitrary text: the file
// name a downloaded package is kept under, the entry path taken from an
// entry address and its lookup in an open package, and the address of an
// entry kept beside its package. Hunts for crashes, reads past the text,
// leaks and undefined behaviour. The input is "package URL\nentry URL". It
// aborts when a law breaks:
//   - a package file name is empty or a plain name (no "/", "\", ":", "?",
//     "#", control character, "." or "..") that stays inside its folder,
//     and the folder it is kept in is named by 16 hexadecimal digits;
//   - an entry path is empty exactly when the address has no "://", and
//     otherwise begins with "/";
//   - a beside address answers 0 with the output untouched, or 1 with an
//     address on the package's own server (the server itself or a path on
//     it).
#include "lumbase/io/Cy_Path.h"
#include "lumcore/PlatformLib/Resource/Cy_PackageAddress.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"
#include "lummempool/CyMemPool.h"

#include "../tests/PlatformLib/Style/Theme/ThemePackTestSupport_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPackageUrl = "http://SERVER/app/themes/blue.jtheme";
constexpr std::string_view kServer = "http://SERVER";

char g_root[] = "/tmp/packagefuzz.XXXXXX";

void RemoveRoot()
{
    std::error_code error;
    fs::remove_all(g_root, error);
}

// A small package with an entry that has bytes, an empty one kept beside
// the package, and one in a folder; opened once for the whole run.
CJThemeWrapInterface& Package()
{
    static CJThemeWrapInterface* reader = [] {
        if (!mkdtemp(g_root))
            std::abort();
        std::atexit(RemoveRoot);
        const fs::path path = fs::path(g_root) / "p.jtheme";
        std::ofstream(path, std::ios::binary)
            << themetest::Bytes(themetest::Pack({{"theme.css", "Button { color: red; }", ""},
                                                 {"images\\beside.png", "", ""},
                                                 {"images\\a.png", "PNG!", ""}}));
        auto* made = new CJThemeWrapInterface();
        if (made->Open(path.c_str()) != 1)
            std::abort();
        return made;
    }();
    return *reader;
}

std::string_view View(const Cy_XString& text)
{
    return text.GetString() ? std::string_view(text.GetString(), size_t(text.GetLength())) : std::string_view();
}

// The server itself, or a path on it.
bool OnServer(std::string_view url)
{
    return url == kServer || (url.substr(0, kServer.size()) == kServer && url.size() > kServer.size() &&
                              url[kServer.size()] == '/');
}

void CheckFileName(const Cy_XString& url)
{
    const Cy_XString ownFolder = CyPackageFolderName(url);
    const std::string_view own = View(ownFolder);
    if (own.size() != 16 || own.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        std::abort();
    const Cy_XString name = CyPackageFileName(url);
    const std::string_view text = View(name);
    if (text.empty())
        return;
    if (text == "." || text == "..")
        std::abort();
    for (const char c : text)
        if (std::strchr("/\\:?#", c) || static_cast<unsigned char>(c) < 0x20)
            std::abort();
    const std::string folder = "C:\\cache\\key";
    if (!Cy_Path::IsInsideFolder(folder.c_str(), (folder + "\\" + std::string(text)).c_str()))
        std::abort();
}

void CheckEntry(const Cy_XString& url)
{
    const Cy_XString path = CyPackageEntryPath(url);
    const bool scheme = View(url).find("://") != std::string_view::npos;
    if (View(path).empty() == scheme || (scheme && View(path)[0] != '/'))
        std::abort();
    if (!scheme)
        return;

    unsigned char* data = nullptr;
    int32_t length = -1;
    if (Package().GetThemeInnerFileEx(path.GetString(), &data, &length) && length > 0)
        CyMemFree(data);

    for (const Cy_XString& package : {Cy_XString(kPackageUrl), url}) {
        Cy_XString out("untouched");
        const int answer = CyPackageBesideUrl(package, path, out);
        if (answer == 0) {
            if (View(out) != "untouched")
                std::abort();
        } else if (answer != 1 || View(out).find("://") == std::string_view::npos) {
            std::abort();
        } else if (package == kPackageUrl && !OnServer(View(out))) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    const std::string_view package = input.substr(0, cut);
    const std::string_view entry = cut == std::string_view::npos ? input : input.substr(cut + 1);
    const Cy_XString packageUrl(package.data(), int(package.size()));
    const Cy_XString entryUrl(entry.data(), int(entry.size()));
    CheckFileName(packageUrl);
    CheckFileName(entryUrl);
    CheckEntry(entryUrl);
    return 0;
}
