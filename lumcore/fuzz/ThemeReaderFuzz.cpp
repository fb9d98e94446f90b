// Fuzzes the theme package reader over the bytes as a package file, hunting
// for crashes, leaks, undefined behaviour, runaway allocation and any file
// written outside the extraction folder. Each input is loaded, every item is
// looked up by its path (and by a few path forms), and the package is
// extracted twice under limits lowered to keep each run cheap: into
// root/a/b/out, which it makes; afterwards the three folders above out must
// hold nothing new, nothing below out may be a link, out may hold no more
// than the byte limit, a failed extraction must leave no out, and
// DeleteDirectory must leave out gone. Then into root/a/b/pre, made
// beforehand with links to root/a/b/victim where a package would put
// "images", "theme.css" and "a.txt": the victim folder must stay as it was.
#include "lumcore/PlatformLib/Style/Theme/CJThemeItemGroup.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The folder this process works in, removed when the fuzzer exits.
char g_root[] = "/tmp/themefuzz.XXXXXX";

void RemoveRoot()
{
    std::error_code error;
    fs::remove_all(g_root, error);
}

constexpr int64_t kMaxBytes = 1 << 20;
constexpr int32_t kMaxItems = 256;

const fs::path& Root()
{
    static const fs::path root = [] {
        if (!mkdtemp(g_root))
            std::abort();
        std::atexit(RemoveRoot);
        const fs::path victim = fs::path(g_root) / "a" / "b" / "victim";
        fs::create_directories(victim);
        std::ofstream(victim / "theme.css") << "victim";
        return fs::path(g_root);
    }();
    return root;
}

// Only the named entries may be in folder.
void Expect(const fs::path& folder, std::initializer_list<const char*> names)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        bool known = false;
        for (const char* name : names)
            known = known || entry.path().filename() == name;
        if (!known)
            std::abort();
    }
}

// A name that reads back as itself inside a path: not empty, free of
// separators, and split as a path into just itself (a quote starts a quoted
// part, which keeps separators and loses its quotes).
bool IsPlain(const Cy_XString& name)
{
    if (name.IsEmpty() || std::strpbrk(name.GetString(), "\\/"))
        return false;
    Cy_XStrArrayBase parts;
    return SplitJThemePath(name.GetString(), parts) == 1 && parts.GetAt(0) == name;
}

// Every item whose path is made of plain names (and does not begin with
// the "." that lookups drop) must be found by that path, unless it is
// larger than the reader inflates.
void LookUpAll(CJThemeReader& reader, const CJThemeItemGroup& group, const std::string& folder, bool plain)
{
    for (int i = 0; i < group.GetItemCount(); ++i) {
        const Cy_XString& name = group.GetItem(i)->name;
        const std::string path = folder + name.GetString();
        Cy_Buffer out;
        if (!reader.GetItemEx(path.c_str(), out) && plain && IsPlain(name) && path[0] != '.' &&
            group.GetItem(i)->size <= reader.GetMaxExtractBytes())
            std::abort();
        (void)reader.GetItem(("./" + path).c_str(), out);
    }
    for (int i = 0; i < group.GetGroupCount(); ++i) {
        const Cy_XString& name = group.GetGroup(i)->name;
        LookUpAll(reader, *group.GetGroup(i), folder + name.GetString() + "\\", plain && IsPlain(name));
    }
}

// Bytes of the regular files below folder.
uintmax_t TreeBytes(const fs::path& folder)
{
    uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    return bytes;
}

// Extracts into a folder that holds links where package files would go;
// nothing may reach the victim folder through them.
void ExtractOverLinks(CJThemeWrapInterface& reader, const fs::path& root)
{
    const fs::path pre = root / "a" / "b" / "pre";
    const fs::path victim = root / "a" / "b" / "victim";
    fs::create_directories(pre);
    fs::create_directory_symlink(victim, pre / "images");
    fs::create_symlink(victim / "theme.css", pre / "theme.css");
    fs::create_symlink(victim / "a.txt", pre / "a.txt");
    (void)reader.DecThemeFile(pre.c_str());
    Expect(victim, {"theme.css"});
    std::ifstream in(victim / "theme.css");
    if (std::string(std::istreambuf_iterator<char>(in), {}) != "victim")
        std::abort();
    std::error_code error;
    fs::remove_all(pre, error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    const fs::path& root = Root();
    const fs::path package = root / "p.jtheme";
    std::ofstream(package, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    CJThemeWrapInterface reader;
    reader.SetExtractLimits(kMaxBytes, kMaxItems);
    const int loaded = reader.Load(package.c_str());
    (void)CJThemeReader::IsJTheme(package.c_str());
    LookUpAll(reader, reader.GetRoot(), "", true);
    unsigned char* block = nullptr;
    int32_t length = 0;
    if (reader.GetThemeInnerFileEx("IMAGES/A.PNG", &block, &length) && length > 0)
        CyMemFree(block);

    const fs::path out = root / "a" / "b" / "out";
    const int extracted = reader.DecThemeFile(out.c_str());
    Expect(root, {"p.jtheme", "a"});
    Expect(root / "a", {"b"});
    Expect(root / "a" / "b", {"out", "victim"});
    std::error_code error;
    const bool made = fs::exists(out, error);
    if (made != (extracted == 1) || (extracted == 1 && loaded != 1))
        std::abort();
    if (made) {
        for (const auto& entry : fs::recursive_directory_iterator(out))
            if (entry.is_symlink())
                std::abort();
        if (TreeBytes(out) > uintmax_t(kMaxBytes))
            std::abort();
        if (!CJThemeReader::DeleteDirectory(out.c_str()) || fs::exists(fs::symlink_status(out)))
            std::abort();
    }
    ExtractOverLinks(reader, root);
    return 0;
}
