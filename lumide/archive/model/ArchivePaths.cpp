// ArchivePaths: see ArchivePaths.h.
#include "lumide/archive/model/ArchivePaths.h"

#include "lumdesignmodel/util/TiNames.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <strings.h>

namespace lumide::archive {

namespace {

// A backslash counts as a folder separator in every helper that goes through here, so "a\b.css"
// has the file name "b.css".
std::string Slashed(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

bool EqualsNoCase(const std::string& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

}  // namespace

std::string FileNameOf(const std::string& path)
{
    const std::string slashed = Slashed(path);
    const size_t slash = slashed.rfind('/');
    return slash == std::string::npos ? slashed : slashed.substr(slash + 1);
}

std::string FolderOf(const std::string& path)
{
    const std::string slashed = Slashed(path);
    const size_t slash = slashed.rfind('/');
    return slash == std::string::npos ? std::string() : slashed.substr(0, slash + 1);
}

std::string FileExtension(const std::string& path)
{
    const std::string name = FileNameOf(path);
    // The dot is sought in the file name alone, so "v1.2/readme" has no extension. A name that
    // ends in a dot gives "" as well, and ".css" gives "css".
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string WithSlash(const std::string& folder)
{
    std::string slashed = Slashed(folder);
    if (!slashed.empty() && slashed.back() != '/')
        slashed += '/';
    return slashed;
}

std::string ArchiveFilePath(const std::string& outputFolder, const std::string& name)
{
    std::string path = WithSlash(outputFolder) + name;
    // The name's own extension is tested, so "Menu.JZIP" stays as it is while "Menu.v2" becomes
    // "Menu.v2.jzip".
    if (!EqualsNoCase(FileExtension(name), "jzip"))
        path += ".jzip";
    return path;
}

bool IsValidOutputFolder(const std::string& folder)
{
    // The text is tested as given, without turning backslashes round: "\out" is refused for its
    // first character, and "/\" is listed because it would read as "//" once slashed. A lone "/"
    // passes.
    return !folder.empty() && folder[0] == '/' && folder.compare(0, 2, "//") != 0 && folder.compare(0, 2, "/\\") != 0;
}

std::string AbsolutePath(const std::string& path, const std::string& folder)
{
    namespace fs = std::filesystem;
    const std::string slashed = Slashed(path);
    // With the folder "/p/app", "../img/a.png" becomes "/p/img/a.png". An empty path is not joined
    // to the folder and stays "".
    const fs::path full = slashed.empty() || slashed[0] == '/' ? fs::path(slashed) : fs::path(Slashed(folder)) / slashed;
    return full.lexically_normal().generic_string();
}

std::string PathBelow(const std::string& source, const std::string& folder)
{
    namespace fs = std::filesystem;
    const std::string base = WithSlash(folder);
    const std::string path = Slashed(source);
    // The trailing "/" on base keeps "/p/app2/x" from counting as below "/p/app". The comparison
    // is case-sensitive and runs before dots are resolved, and the folder itself is not below
    // itself.
    if (base.empty() || path.size() <= base.size() || path.compare(0, base.size(), base) != 0)
        return {};
    const std::string rest = fs::path(path.substr(base.size())).lexically_normal().generic_string();
    // A source can begin with the folder and still climb out of it: below "/p/app/", "/p/app/../x"
    // leaves "../x" and is refused, while "/p/app/sub/../x.css" leaves "x.css". A rest that ends
    // in "/" names a folder, not a file.
    if (rest.empty() || rest == "." || rest == ".." || rest.compare(0, 3, "../") == 0 || rest[0] == '/' ||
        rest.back() == '/')
        return {};
    return rest;
}

std::string GeneratedPathFor(const std::string& relativeSource)
{
    const std::string extension = FileExtension(relativeSource);
    if (EqualsNoCase(extension, "jtheme"))
        return {};
    // The source extension is kept in front of the new one, so "forms/Main.jfdl" gives
    // "forms/Main.jfdl.js" and cannot collide with the result for "forms/Main.css".
    static const char* const kCompiledToScript[] = {"jadl", "jfdl", "jjs", "css"};
    for (const char* compiled : kCompiledToScript)
        if (EqualsNoCase(extension, compiled))
            return Slashed(relativeSource) + ".js";
    return Slashed(relativeSource);
}

std::string IndexAddress(const std::string& source, const std::string& generatedPath, const ServiceUrlOf& serviceUrl,
                         const std::string& activeApplication)
{
    // Calling an empty std::function throws, so a missing lookup is treated like a source that no
    // service owns.
    std::string address = serviceUrl ? serviceUrl(source) : std::string();
    if (address.empty() && EqualsNoCase(FileExtension(source), "css")) {
        namespace fs = std::filesystem;
        // The relative path is empty when the two cannot be related, for example an absolute
        // source and no active application. The file name is then used below.
        const std::string relative =
            fs::path(Slashed(source)).lexically_relative(fs::path(FolderOf(activeApplication))).generic_string();
        if (!relative.empty())
            address = "./" + relative;
    }
    if (address.empty())
        address = FileNameOf(source);
    address = Slashed(address);
    return address.empty() ? generatedPath : address;
}

bool FitsIndexLine(const std::string& address, const std::string& generated)
{
    return address.find_first_of("\r\n") == std::string::npos && generated.find_first_of("\r\n") == std::string::npos;
}

std::string IndexFileText(const std::vector<std::string>& addresses, const std::vector<std::string>& generated)
{
    std::string text = "\xEF\xBB\xBF";
    // Entries pair up by position; what the longer list has beyond the shorter one is left out.
    const size_t count = std::min(addresses.size(), generated.size());
    for (size_t i = 0; i < count; ++i) {
        if (i)
            text += '\n';
        text += addresses[i] + ", " + generated[i];
    }
    return text;
}

std::string NextArchiveName(const std::vector<std::string>& names)
{
    const std::set<std::string> taken(names.begin(), names.end());
    // The lowest gap is filled first: with "Archive00" and "Archive02" taken the result is
    // "Archive01". Two digits are only the minimum width, so "Archive99" is followed by
    // "Archive100".
    for (unsigned number = 0;; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "Archive%02u", number);
        if (!taken.count(name))
            return name;
    }
}

NameProblem ArchiveNameProblem(const std::string& name, const std::vector<std::string>& names, int skip)
{
    if (name.empty())
        return {"Archive name is empty. Enter a Archive name.", "Warning", true};
    const CString wide = CString::FromUtf8(name);
    CString message;
    if (!CheckValidIDString(wide, &message, 0))
        return {message.ToUtf8(), "Error", false};
    if (HasDblByteCharsInString(wide))
        return {"Archive file names cannot use double-byte character.", "Error", false};
    // The name becomes a file name in the output folder: it may not leave it.
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
        return {"( / ) is an invalid character in Archive file names.", "Error", false};
    // A skip of -1 equals no index, so a new name is compared with all the others. Names that
    // differ only in case count as different.
    for (size_t i = 0; i < names.size(); ++i)
        if (static_cast<int>(i) != skip && names[i] == name)
            return {"The name '" + name + "' is already exist.", "Error", false};
    return {};
}

void RemoveLaterDuplicates(std::vector<std::string>& list)
{
    std::set<std::string> seen;
    // insert reports false for an item already seen. The set is captured by reference, so copies
    // of the predicate made by the algorithm still share it.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const std::string& item) { return !seen.insert(item).second; }),
               list.end());
}

}  // namespace lumide::archive
