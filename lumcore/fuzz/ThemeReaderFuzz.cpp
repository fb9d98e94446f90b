// Fuzzes the theme package reader over the bytes as a package file, hunting
// for crashes, leaks, undefined behaviour, runaway allocation and any file
// written outside the extraction folder. Each input is loaded, every item is
// looked up by its path (and by a few path forms), and the package is
// extracted into root/a/b/out; afterwards the three folders above out must
// hold nothing new, nothing below out may be a link, and DeleteDirectory
// must leave out gone.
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

const fs::path& Root()
{
    static const fs::path root = [] {
        if (!mkdtemp(g_root))
            std::abort();
        std::atexit(RemoveRoot);
        fs::create_directories(fs::path(g_root) / "a" / "b");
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
// the "." that lookups drop) must be found by that path.
void LookUpAll(CJThemeReader& reader, const CJThemeItemGroup& group, const std::string& folder, bool plain)
{
    for (int i = 0; i < group.GetItemCount(); ++i) {
        const Cy_XString& name = group.GetItem(i)->name;
        const std::string path = folder + name.GetString();
        Cy_Buffer out;
        if (!reader.GetItemEx(path.c_str(), out) && plain && IsPlain(name) && path[0] != '.')
            std::abort();
        (void)reader.GetItem(("./" + path).c_str(), out);
    }
    for (int i = 0; i < group.GetGroupCount(); ++i) {
        const Cy_XString& name = group.GetGroup(i)->name;
        LookUpAll(reader, *group.GetGroup(i), folder + name.GetString() + "\\", plain && IsPlain(name));
    }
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
    (void)reader.Load(package.c_str());
    (void)CJThemeReader::IsJTheme(package.c_str());
    LookUpAll(reader, reader.GetRoot(), "", true);
    unsigned char* block = nullptr;
    int32_t length = 0;
    if (reader.GetThemeInnerFileEx("IMAGES/A.PNG", &block, &length) && length > 0)
        CyMemFree(block);

    const fs::path out = root / "a" / "b" / "out";
    (void)reader.DecThemeFile(out.c_str());
    Expect(root, {"p.jtheme", "a"});
    Expect(root / "a", {"b"});
    Expect(root / "a" / "b", {"out"});
    std::error_code error;
    if (fs::exists(out, error)) {
        for (const auto& entry : fs::recursive_directory_iterator(out))
            if (entry.is_symlink())
                std::abort();
        if (!CJThemeReader::DeleteDirectory(out.c_str()) || fs::exists(fs::symlink_status(out)))
            std::abort();
    }
    return 0;
}
