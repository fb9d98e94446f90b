// getFileList's path texts, search expressions and options through the
// folder they name, the access check and the listing, over one documents
// folder made once (a file, a folder, a link leading out of it) beside a
// folder outside it. No application: only the documents folder may be
// listed.
//
// Laws, per input: the folder named has no final separator; a text
// holding a zero byte is refused; a folder that may be listed really lies
// in the documents folder (a link out, "..", a rooted path elsewhere are
// refused); its list has at most the folder's entries, each of the kind
// the option asks for, sorted byte for byte. A pattern's cost stays
// bounded (libFuzzer's time limit watches that); nothing is written.
//
// Input: byte 0 the option; byte 1 the expression's length (modulo 32),
// then the expression; the rest is the path text.
#include "lumdevice/File/Cy_AsyncFileList.h"

#include "lumbase/text/Cy_XString.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

struct Folders {
    std::string root;
    std::string docs;
    size_t entries = 0;
};

const Folders& MadeOnce()
{
    static const Folders folders = [] {
        Folders made;
        char pattern[] = "/tmp/lumfilelistfuzz.XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        const std::string root = std::filesystem::canonical(pattern).string();
        made.root = root;
        made.docs = root + "/docs";
        std::filesystem::create_directories(made.docs + "/sub");
        std::filesystem::create_directories(root + "/out/far");
        std::ofstream(made.docs + "/a.txt") << "a";
        std::ofstream(made.docs + "/sub/b.txt") << "b";
        std::filesystem::create_directory_symlink(root + "/out", made.docs + "/door");
        made.entries = 3;
        ::setenv("XDG_DOCUMENTS_DIR", made.docs.c_str(), 1);
        return made;
    }();
    static const bool cleanup = std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(MadeOnce().root, error);
    }) == 0;
    (void)cleanup;
    return folders;
}

bool IsBelow(const std::string& inner, const std::string& outer)
{
    return inner.compare(0, outer.size(), outer) == 0 && (inner.size() == outer.size() || inner[outer.size()] == '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Folders& folders = MadeOnce();
    const int32_t option = size > 0 ? int32_t(data[0]) : 0;
    const size_t patternLength = size > 1 ? std::min<size_t>(data[1] % 32, size - 2) : 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const std::string expression = size > 2 ? std::string(bytes + 2, patternLength) : std::string();
    const size_t textAt = std::min(size, 2 + patternLength);
    const Cy_XString text(bytes + textAt, int(size - textAt));

    const Cy_XString folder = cy_async_file::ListedFolder(text, Cy_XString((folders.docs + "/").c_str()));
    // One final separator is dropped: only a root written with more of
    // them ("\\\\", a network root) keeps one.
    const std::string named(folder.GetString() ? folder.GetString() : "");
    if (!named.empty() && (named.back() == '\\' || named.back() == '/'))
        Check(named.find_first_not_of("\\/") == std::string::npos);

    const std::string real = cy_async_file::PermittedListingFolder(nullptr, text);
    if (std::memchr(bytes + textAt, 0, size - textAt))
        Check(real.empty());
    if (real.empty())
        return 0;
    Check(IsBelow(real, folders.docs));

    const auto list = cy_async_file::BuildFileList(Cy_XString(real.c_str()),
                                                   Cy_XString(expression.c_str(), int(expression.size())), option);
    Check(list && size_t(list->GetCount()) <= folders.entries);
    const int32_t kinds = cy_async_file::ListingOption(option);
    for (int i = 0; i < list->GetCount(); ++i) {
        const Cy_FileAttribute* record = list->GetRecordAt(i);
        const bool isFolder = (record->GetFlags() & Cy_FileAttribute::kDirectory) != 0;
        Check((kinds & (isFolder ? cy_async_file::kListFolders : cy_async_file::kListFiles)) != 0);
        if (i > 0)
            Check(std::strcmp(list->GetRecordAt(i - 1)->GetFileName().GetString(), record->GetFileName().GetString()) <
                  0);
    }
    return 0;
}
