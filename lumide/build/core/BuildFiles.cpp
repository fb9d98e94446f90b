// File helpers of the build core.
#include "lumide/build/core/BuildFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace lumide::build {

bool ReadWholeFile(const std::string& path, std::string& bytes, uint64_t limit)
{
    // Clearing first means a refused file leaves the caller with an empty buffer, not old content.
    bytes.clear();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const uint64_t size = std::filesystem::file_size(path, error);
    // A file of exactly limit bytes is still accepted. The size is checked before the buffer is
    // allocated.
    if (error || size > limit)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.resize(size);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // If the file shrank after its size was taken, the buffer is cut to the bytes actually read.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return !in.bad();
}

bool WriteWholeFile(const std::string& path, const std::string& bytes)
{
    // The temporary file sits beside the target so that the rename stays in one folder. Until that
    // rename the target keeps its old content, and a failed write leaves it untouched.
    const std::string temporary = path + ".lumtmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the check brings out write errors, such as a full disk, that buffering
        // would hide until the stream closes. The block then closes the file before the rename.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool IsFile(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

bool Exists(const std::string& path)
{
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still exists here,
    // while IsFile and IsFolder say false for it.
    return !path.empty() && std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string ExtensionOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder name: "a.b/c" has no extension, whereas
    // "a/b.tar.gz" gives "gz", without the dot.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot + 1);
}

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    // Equal sizes are checked first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string LowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    // "a/b/c.txt" gives "a/b"; a bare file name gives "".
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string StemOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // Only the last extension is cut: "a/b.tar.gz" gives "b.tar".
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string Slashed(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string AbsoluteAgainst(const std::string& folder, const std::string& relative)
{
    const std::string slashed = Slashed(relative);
    // A path that starts with a slash after conversion ignores the folder. Otherwise "/p/q" with
    // "..\r\s.js" gives "/p/r/s.js". The dots are resolved in the text alone, without looking at
    // the disk, so links are not followed.
    std::filesystem::path path = !slashed.empty() && slashed[0] == '/' ? std::filesystem::path(slashed)
                                                                        : std::filesystem::path(folder) / slashed;
    return path.lexically_normal().string();
}

std::string WithoutBom(const std::string& bytes)
{
    // Fewer than three bytes cannot compare equal, so substr(3) runs only when the mark is there.
    return bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
}

}  // namespace lumide::build
