// Hunts for crashes, leaks and escapes in the theme view's files: any
// bytes as a theme package, extracted through the reader's checks, read as
// the view's tree, its first item renamed to a name from the input, then
// packed again. A rename that lands outside the work folder, or a package
// the reader refuses after a save, aborts. The package and the work folder
// are one pair of paths for the whole run.
//
// Input: the new name up to the first line feed, then the package bytes.
#include "lumide/fuzz/FuzzFlags.h"
#include "lumide/fuzz/FuzzScratch.h"
#include "lumide/views/theme/ThemeFolderItems.h"
#include "lumide/views/theme/ThemeSave.h"
#include "lumide/views/theme/ThemeWorkFolder.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// In the scratch folder, which lies in memory where the machine has one:
// every input writes, extracts and packs a handful of files.
const fs::path& Folder()
{
    static const fs::path folder = fs::path(lumide_fuzz::ScratchFolder()) / "theme";
    return folder;
}

bool Inside(const fs::path& root, const fs::path& path)
{
    const fs::path relative = path.lexically_normal().lexically_relative(root.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (size_t(1) << 20))
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const char* feed = static_cast<const char*>(std::memchr(bytes, '\n', size));
    const std::string name = feed != nullptr ? std::string(bytes, size_t(feed - bytes)) : std::string();
    const size_t start = feed != nullptr ? size_t(feed - bytes) + 1 : 0;

    const fs::path package = Folder() / "in.jtheme", saved = Folder() / "out.jtheme", work = Folder() / "work";
    std::error_code error;
    fs::remove_all(Folder(), error);
    fs::create_directories(Folder(), error);
    std::ofstream(package, std::ios::binary).write(bytes + start, std::streamsize(size - start));

    CJThemeReader reader;
    if (reader.Load(package.c_str()) == 1 && reader.ExtractFiles(work.c_str(), 0) == 1) {
        bool hasExtern = false;
        std::vector<lumide::theme::ThemeItem> items =
            lumide::theme::LoadThemeItems(work.string(), (Folder() / "extern").string(), false, hasExtern);
        if (!items.empty()) {
            const fs::path old = items.front().path;
            const std::string renamed =
                lumide::theme::ChildPathInside(work.string(), old.parent_path().string(), name);
            if (!renamed.empty()) {
                if (!Inside(work, renamed) || fs::path(renamed).lexically_normal() == work.lexically_normal())
                    std::abort();
                fs::rename(old, renamed, error);
            }
            (void)lumide::theme::RefusedExtensionChange(items.front().name, name);
        }
        if (lumide::theme::WriteThemeFolderPackage(work.string(), saved.string())) {
            CJThemeReader again;
            if (again.Load(saved.c_str()) != 1)
                std::abort();
        }
    }
    fs::remove_all(Folder(), error);
    return 0;
}
