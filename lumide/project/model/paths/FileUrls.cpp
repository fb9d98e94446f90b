// The path helpers of FileUrls.h. Extensions and image names compare
// without case.
#include "lumide/project/model/paths/FileUrls.h"

#include "lumide/base/IdeState.h"
#include "lumide/datafiles/DataFiles.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace lumide::project {

namespace {

constexpr std::string_view kFileScheme = "file://";

// What follows the last dot of the text, null when it has none.
const char* ExtensionOf(const char* text)
{
    // Searches the whole text, not just the file name: "/a.b/c" gives "b/c", which equals no known
    // extension. A text ending in a dot gives "", not null.
    const char* dot = text ? std::strrchr(text, '.') : nullptr;
    return dot ? dot + 1 : nullptr;
}

void Report(uint32_t id, const char* format, const std::string& path)
{
    IdeOutputLines* output = IdeState::Get().output;
    // Without an output pane the message is dropped and the deletion carries on.
    if (!output)
        return;
    Cy_XString text;
    text.Format(format, path.c_str());
    output->AddMessage(0, id, text);
}

int DeleteFolderTreeAt(const std::filesystem::path& folder, int deleteFiles, int depth)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is not taken for a folder here.
    // Something else under that name gives 0, and nothing at all gives 1.
    if (!fs::is_directory(fs::symlink_status(folder, ec)))
        return fs::exists(fs::symlink_status(folder, ec)) ? 0 : 1;
    // The entries are collected before any is removed, because it is unspecified whether a running
    // directory_iterator notices changes to its folder.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    bool empty = true;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const fs::path& entry = it->path();
        fs::file_status status = it->symlink_status(ec);
        if (fs::is_directory(status)) {
            // The depth test comes first, so a sub-folder at the limit is not entered and counts
            // as content. The top folder has depth 0.
            if (depth >= kMaxProjectFolderDepth || !DeleteFolderTreeAt(entry, deleteFiles, depth + 1))
                empty = false;
            continue;
        }
        if (!deleteFiles) {
            // The walk goes on after a kept file, so that empty sub-folders beside it are still
            // removed.
            empty = false;
            continue;
        }
        if (!fs::remove(entry, ec) || ec)
            Report(kIdsFailToDeleteFile, kFailToDeleteFileText, entry.string());
    }
    if (!deleteFiles && !empty)
        return 0;
    // fs::remove takes a folder only when it is empty, so anything left inside makes this fail and
    // be reported.
    if (!fs::remove(folder, ec) || ec)
        Report(kIdsFailToDeleteFolder, kFailToDeleteFolderText, folder.string());
    return 1;
}

} // namespace

int MakeFileUrl(const char* path, Cy_XString& out, int slashes)
{
    std::string text = path ? path : "";
    // Searching the whole text keeps an address from getting a second scheme.
    if (text.find(kFileScheme) == std::string::npos)
        text.insert(0, kFileScheme);
    if (slashes)
        for (char& c : text)
            if (c == '\\')
                c = '/';
    out = text.c_str();
    return 1;
}

int MakeRuntimeStartUrl(const char* path, Cy_XString& out)
{
    const std::string text = path ? path : "";
    // An address may carry escapes already; escaping again would turn "%20" into "%2520".
    if (text.find(kFileScheme) != std::string::npos)
        return MakeFileUrl(text.c_str(), out, 1);
    std::string escaped;
    escaped.reserve(text.size());
    // "/p/50%/a.js" becomes "/p/50%25/a.js", which the runtime decodes back to the real path.
    for (const char c : text) {
        if (c == '%')
            escaped += "%25";
        else
            escaped += c;
    }
    return MakeFileUrl(escaped.c_str(), out, 1);
}

int StripFileUrl(const char* url, Cy_XString& out)
{
    std::string text = url ? url : "";
    // compare stops at the end of a shorter text, so "file" or "" simply differs and nothing is
    // erased.
    if (text.compare(0, kFileScheme.size(), kFileScheme) == 0)
        text.erase(0, kFileScheme.size());
    for (char& c : text)
        if (c == '\\')
            c = '/';
    if (text.empty())
        return 0;
    out = text.c_str();
    return 1;
}

int GetProjectFileKind(const char* path)
{
    struct Row {
        const char* extension;
        int kind;
    };
    static constexpr Row kRows[] = {
        {"jprj", kFileKindProject}, {"jadl", kFileKindApplication}, {"jtheme", kFileKindTheme},
        {"jfdl", kFileKindForm},    {"js", kFileKindScript},        {"jjs", kFileKindScript},
        {"css", kFileKindStyleSheet}, {"xml", kFileKindText},       {"txt", kFileKindText},
    };
    const char* extension = ExtensionOf(path);
    if (!extension)
        return -1;
    for (const Row& row : kRows)
        if (CompareStrNoCase(extension, row.extension) == 0)
            return row.kind;
    return -1;
}

Cy_XString GetFileTitleFromPath(const char* path, int keepExtension)
{
    std::string_view text = path ? path : "";
    size_t separator = text.find_last_of("/\\");
    std::string_view name = separator == std::string_view::npos ? text : text.substr(separator + 1);
    if (!keepExtension) {
        // The dot is sought in the name alone, so dots in folder names do not count. "a.b.js"
        // gives "a.b", and ".js" gives "".
        size_t dot = name.rfind('.');
        name = dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
    }
    // The length must be passed, since the view is not ended by a NUL where the title stops.
    return Cy_XString(name.data(), int(name.size()));
}

bool IsImageFileName(const char* path, int withPng)
{
    static constexpr const char* kImageExtensions[] = {"BMP", "JPG", "JPEG", "JPE", "JFIF", "GIF"};
    const char* extension = ExtensionOf(path);
    if (!extension)
        return false;
    for (const char* image : kImageExtensions)
        if (CompareStrNoCase(extension, image) == 0)
            return true;
    return withPng && CompareStrNoCase(extension, "PNG") == 0;
}

int DeleteFolderTree(const char* folder, int deleteFiles)
{
    // No folder named counts as nothing to remove, which is success.
    if (!folder || !*folder)
        return 1;
    return DeleteFolderTreeAt(std::filesystem::path(folder), deleteFiles, 0);
}

int CheckThemeFolderFiles()
{
    Cy_XString folder;
    // A theme folder that cannot be found gives 0, the same result as a folder without invalid
    // packages.
    if (!ExpandThemeFolder(folder, 1) || folder.IsEmpty())
        return 0;
    std::vector<std::string> invalid;
    std::error_code ec;
    // The forms taking ec do not throw; a folder that cannot be read ends the loop, and what was
    // found so far is still shown.
    for (std::filesystem::directory_iterator it(folder.GetString(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        size_t dot = name.rfind('.');
        if (dot == std::string::npos || CompareStrNoCase(name.c_str() + dot + 1, "jtheme") != 0)
            continue;
        // Kept apart from ec, which the loop tests: a failed query on one entry must not end the
        // whole walk.
        std::error_code kindError;
        if (it->is_directory(kindError))
            continue;
        if (!CJThemeReader::IsJTheme(it->path().c_str()))
            invalid.push_back(it->path().string());
    }
    // The listing's order is the file system's; the user reads a sorted one.
    std::sort(invalid.begin(), invalid.end());
    if (invalid.size() == 1) {
        std::string text = std::string(kInvalidThemeFileText) + "\n\"" + invalid[0] + "\"";
        MsgBox(CString(text.c_str()), u"Error", MB_OK | MB_ICONERROR);
    } else if (invalid.size() > 1) {
        Cy_XStrArray list;
        for (const std::string& path : invalid)
            (void)list.Add(Cy_XString(path.c_str()));
        MsgListBox(CString(kInvalidThemeFilesText), list, u"Error", MB_OK | MB_ICONERROR);
    }
    return int(invalid.size());
}

bool EndsWithNoCase(const char* text, const char* suffix)
{
    const size_t length = text ? std::strlen(text) : 0, tail = suffix ? std::strlen(suffix) : 0;
    // The length test comes first so that the pointer cannot fall before the text. For "a.js" and
    // ".js", 4 - 3 compares from offset 1.
    return length >= tail && CompareStrNoCase(text + length - tail, suffix) == 0;
}

} // namespace lumide::project
