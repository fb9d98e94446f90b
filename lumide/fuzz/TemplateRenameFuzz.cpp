// Hunts for crashes, leaks, undefined behaviour and writes outside the
// project when the new project wizard's renaming walk meets an unpacked
// template from outside. The input is a small tree: records split at zero
// bytes, each one file whose first byte picks its folder (up to three
// levels, one of them a link back to the top and one a link out of the
// project) and its extension, the rest its bytes. After the walk the
// folder beside the project is as it was, no link was replaced, and the
// project file the walk names lies inside the project and parses.
#include "lumide/wizards/core/project/NewProject.h"

#include "lumide/fuzz/FuzzScratch.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const kFolders[] = {"", "sub/", "sub/deep/", "loop/", "out/", "sub/deep/more/"};
const char* const kExtensions[] = {".jprj", ".jadl", ".xml", ".txt"};

std::string Listing(const fs::path& folder)
{
    std::string text;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        text += it->path().string() + "\n";
        if (it->is_regular_file(error)) {
            std::ifstream in(it->path(), std::ios::binary);
            text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path root = fs::path(lumide_fuzz::ScratchFolder()) / "rename";
    const fs::path project = root / "project";
    const fs::path outside = root / "outside";
    std::error_code error;
    fs::remove_all(root, error);
    fs::create_directories(project / "sub" / "deep", error);
    fs::create_directories(outside, error);
    std::ofstream(outside / "Old.jadl") << "<ADL><Application id=\"Old\"/></ADL>";
    fs::create_directory_symlink(project, project / "loop", error);
    fs::create_directory_symlink(outside, project / "out", error);

    size_t start = 0;
    for (int record = 0; start < size && record < 32; ++record) {
        size_t end = start;
        while (end < size && data[end] != 0)
            ++end;
        if (end > start) {
            const uint8_t pick = data[start];
            const fs::path file = project / kFolders[pick % std::size(kFolders)] /
                                  ("f" + std::to_string(record) + kExtensions[(pick >> 4) % std::size(kExtensions)]);
            fs::create_directories(file.parent_path(), error);
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(data + start + 1), std::streamsize(end - start - 1));
        }
        start = end + 1;
    }
    const std::string before = Listing(outside);
    const Cy_XString renamed = lumide::wizards::RenameTemplateFiles(Cy_XString((project.string() + "/").c_str()), "App1");
    if (Listing(outside) != before)
        std::abort();
    if (!fs::is_symlink(project / "loop") || !fs::is_symlink(project / "out"))
        std::abort();
    if (!renamed.IsEmpty()) {
        if (!CTiFile::IsInsideProject(project.string().c_str(), renamed.GetString()))
            std::abort();
        Cy_Buffer bytes;
        Cy_XmlDoc document;
        if (CTiFile::ReadFile(renamed.GetString(), bytes) < 0 || !document.Load(bytes))
            std::abort();
    }
    return 0;
}
