// Small file services: the program search path, unique new files (the
// cache's content files, the global-value hand-over) and writing a buffer
// to a file.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilFd_p.h"
#include "platform/Cy_SystemUtilText_p.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace lumrt {

using namespace sysutil;

namespace Cy_SystemUtil {

int SetEnvironmentPath(const Cy_XString& folder)
{
    constexpr size_t kMaxPath = 32767;
    const char* old = std::getenv("PATH");
    std::string value = ToUtf8(folder);
    if (old && *old)
        value += std::string(":") + old;
    if (value.size() > kMaxPath)
        return -1;
    return setenv("PATH", value.c_str(), 1) == 0 ? 0 : -1;
}

int MakeUniqueFile(const Cy_XString& folder, const char* prefix, Cy_XString* name, int* fd)
{
    const std::string base = WithSlash(ToUtf8(folder));
    if (base.empty() || base.find('\0') != std::string::npos)
        return -1;
    std::string pattern = base + (prefix ? prefix : "") + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkstemp opens with O_CREAT | O_EXCL and mode 0600.
    const int opened = mkstemp(buffer.data());
    if (opened < 0)
        return -1;
    if (fd)
        *fd = opened;
    else
        (void)close(opened);
    if (name)
        *name = FromUtf8(std::string(buffer.data() + base.size()));
    return 0;
}

int GetRandomFileName(const Cy_XString& folder, const Cy_XString&, Cy_XString* out)
{
    return MakeUniqueFile(folder, "lum", out, nullptr);
}

int SaveFileFromBuffer(const Cy_XString& path, const void* bytes, int32_t length)
{
    const std::string file = ToUtf8(path);
    if (file.empty() || length < 0 || (length > 0 && !bytes))
        return -1;
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (!WriteAllBytes(fd, bytes, size_t(length))) {
        (void)close(fd);
        return -1;
    }
    return close(fd) == 0 ? 0 : -1;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
