// Files a script asks the engine to write, such as a component's picture:
// where a name really leads, whether that is inside the user's own
// documents, and writing the bytes so that neither a half-written file nor
// a link standing in the way can do harm. The decision is taken on the
// folder as the system resolves it, since a name's text says nothing
// about the links on the way. Beside them: deleting a file, the resources
// compiled into the engine and the lists of method texts.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumcore/PlatformLib/Embedded/Cy_EngineResource.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <span>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The folder and the last name of an absolute system path; false when it
// names no file (a folder, "." or "..").
bool SplitLeaf(const std::string& path, std::string& folder, std::string& leaf)
{
    const size_t slash = path.rfind('/');
    if (path.empty() || path[0] != '/' || slash == std::string::npos)
        return false;
    folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    leaf = path.substr(slash + 1);
    return !leaf.empty() && leaf != "." && leaf != "..";
}

// The folder with every link followed; empty when it does not exist.
std::string RealFolder(const std::string& folder)
{
    char* real = ::realpath(folder.c_str(), nullptr);
    if (!real)
        return std::string();
    std::string out(real);
    std::free(real);
    return out;
}

bool IsInside(const std::string& inner, const std::string& outer)
{
    if (outer.empty() || inner.size() < outer.size() || inner.compare(0, outer.size(), outer) != 0)
        return false;
    return inner.size() == outer.size() || outer == "/" || inner[outer.size()] == '/';
}

std::string SystemText(const Cy_XString& path)
{
    return path.GetString() ? std::string(Cy_File::ToSystemPath(path.GetString()).GetString()) : std::string();
}

bool WriteAll(int fd, const unsigned char* data, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        length -= size_t(written);
    }
    return true;
}

}  // namespace

Cy_XString Cy_SystemUtil::GetNormalFilePath(const Cy_XString& path)
{
    Cy_XString engine;
    if (path.IsEmpty() || !Cy_File::ResolveName(path.GetString(), engine))
        return Cy_XString();
    std::filesystem::path system(SystemText(engine));
    if (system.empty())
        return Cy_XString();
    std::error_code error;
    if (system.is_relative())
        system = std::filesystem::current_path(error) / system;
    if (error)
        return Cy_XString();
    const std::string normal = system.lexically_normal().string();
    return Cy_XString(normal.c_str(), int(normal.size()));
}

Cy_XString Cy_SystemUtil::GetRealFilePath(const Cy_XString& path)
{
    std::string folder, leaf;
    if (!SplitLeaf(SystemText(GetNormalFilePath(path)), folder, leaf))
        return Cy_XString();
    const std::string real = RealFolder(folder);
    if (real.empty())
        return Cy_XString();
    const std::string out = (real == "/" ? real : real + "/") + leaf;
    return Cy_XString(out.c_str(), int(out.size()));
}

int Cy_SystemUtil::IsPersonalPath(const Cy_XString& path)
{
    std::string folder, leaf;
    if (!SplitLeaf(SystemText(GetNormalFilePath(path)), folder, leaf))
        return 0;
    const std::string documents = RealFolder(GetMyDocumentPath().GetString());
    const std::string real = RealFolder(folder);
    return !real.empty() && IsInside(real, documents) ? 1 : 0;
}

int32_t Cy_SystemUtil::SaveFileFromBuffer(const Cy_XString& path, const Cy_Buffer& data)
{
    std::string folder, leaf;
    if (!SplitLeaf(SystemText(GetNormalFilePath(path)), folder, leaf))
        return -1;
    // The folder as it was checked; the last name is written in it below,
    // never opened through a link.
    const std::string real = RealFolder(folder);
    if (real.empty())
        return -1;
    const int dir = ::open(real.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return -1;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        unsigned char noise[6];
        if (::getrandom(noise, sizeof noise, 0) != ssize_t(sizeof noise))
            break;
        static const char kDigits[] = "0123456789abcdefghijklmnopqrstuv";
        std::string suffix;
        for (unsigned char byte : noise)
            suffix += kDigits[byte & 31];
        // Long names are cut so that the temporary name stays valid.
        temporary = "." + leaf.substr(0, NAME_MAX - 16) + "." + suffix + ".tmp";
        fd = ::openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        ::close(dir);
        return -1;
    }
    bool written = WriteAll(fd, data.GetData(), size_t(data.GetLength() > 0 ? data.GetLength() : 0));
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    written = written && ::renameat(dir, temporary.c_str(), dir, leaf.c_str()) == 0;
    if (!written)
        (void)::unlinkat(dir, temporary.c_str(), 0);
    ::close(dir);
    return written ? 0 : -1;
}

int32_t Cy_SystemUtil::DeleteFileW(const Cy_XString& path)
{
    return path.IsEmpty() ? 0 : Cy_File::Delete(path.GetString());
}

int32_t Cy_SystemUtil::LoadResourceBuffer(void* module, int id, const char* type, Cy_Buffer& out)
{
    if (module || !type)
        return 0;
    const std::span<const uint8_t> bytes = CyFindEngineResource(type, id, kCyResourceLanguageNeutral);
    if (bytes.empty())
        return 0;
    if (bytes.size() > size_t(INT_MAX))
        return -1;
    Cy_Buffer copy;
    if (!copy.Append(bytes.data(), int(bytes.size())))
        return -1;
    out = copy;
    return 1;
}

int32_t Cy_SystemUtil::SetMethodStream(Cy_XString& text, Cy_XStrArray& out, int)
{
    text.Trim();
    if (!text.IsEmpty())
        (void)out.Parse(text.GetString(), text.GetLength(), ",", '\\', 1, 1, 0, 1, 0);
    return 0;
}
