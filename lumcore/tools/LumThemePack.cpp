// lumthemepack: packs a theme folder (its theme.css and images) into a
// theme package, as the build makes the engine's default theme:
//   lumthemepack FOLDER OUT.jtheme
// Every regular file below the folder becomes an entry under its relative
// path. An empty file is refused: the reader would take its entry for a
// file beside the package. The package is written beside OUT and renamed
// over it, so a failed run leaves the previous package.
#include "lumcore/PlatformLib/Style/Theme/CJThemeWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& text)
{
    std::fprintf(stderr, "lumthemepack: %s\n", text.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumthemepack FOLDER OUT.jtheme\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path out = argv[2];
    std::error_code error;
    std::vector<CJThemePackEntry> entries;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file())
            continue;
        if (it->file_size() == 0)
            return Fail("empty file " + it->path().string());
        std::string relative = it->path().lexically_relative(folder).generic_string();
        std::replace(relative.begin(), relative.end(), '/', '\\');
        entries.push_back({relative, std::string(), it->path().string()});
    }
    if (error)
        return Fail("cannot read the folder " + folder.string() + ": " + error.message());
    if (entries.empty())
        return Fail("no files in " + folder.string());
    const size_t count = entries.size();
    const CJThemeFile package = CJThemePack(std::move(entries));
    if (package.GetLength() == 0)
        return Fail("cannot pack " + folder.string());
    const std::string partial = out.string() + ".part";
    if (!package.SaveFile(partial.c_str()) || (fs::rename(partial, out, error), error)) {
        fs::remove(partial, error);
        return Fail("cannot write " + out.string());
    }
    std::printf("lumthemepack: %s: %zu files, %d bytes\n", out.string().c_str(), count, package.GetLength());
    return 0;
}
