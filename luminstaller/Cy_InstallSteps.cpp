// The copy phase of Cy_InstallSteps.h.
#include "Cy_InstallSteps.h"

#include "Cy_InstallRegistration.h"
#include "Cy_InstallVersion.h"
#include "Cy_Payload.h"
#include "Cy_PayloadTable.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Cy_InstallSteps {

namespace {

// The name the system goes by for rows bound to one system: never one of
// the names such a row asks for.
constexpr const char kSystemName[] = "Linux";

std::string Canonical(const std::string& path)
{
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

bool RealFolderOfOurs(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

bool Failed(std::string& error, int code)
{
    error = ErrorText(code);
    return false;
}

// Copies source over folder/name through a new file beside the target,
// renamed into place.
bool ReplaceFile(const std::string& source, const std::string& folder, const std::string& name, mode_t mode,
                 std::string& error)
{
    const int in = open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return Failed(error, errno);
    struct stat info {};
    if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode) || uint64_t(info.st_size) > Cy_Payload::kMaxBytes) {
        close(in);
        return Failed(error, EINVAL);
    }
    std::string temporary = folder + "/." + name + ".XXXXXX";
    const int out = mkostemp(temporary.data(), O_CLOEXEC);
    if (out < 0) {
        const int code = errno;
        close(in);
        return Failed(error, code);
    }
    int code = 0;
    std::vector<char> buffer(size_t(1) << 16);
    for (;;) {
        const ssize_t n = read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            code = errno;
            break;
        }
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = write(out, buffer.data() + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                code = w < 0 ? errno : EIO;
                break;
            }
            done += w;
        }
        if (code)
            break;
    }
    close(in);
    if (!code && (fchmod(out, mode) != 0 || fsync(out) != 0))
        code = errno;
    if (close(out) != 0 && !code)
        code = errno;
    if (!code && rename(temporary.c_str(), (folder + "/" + name).c_str()) != 0)
        code = errno;
    if (code) {
        (void)unlink(temporary.c_str());
        return Failed(error, code);
    }
    return true;
}

// Removes the file of a row that does not stay (the plug-in text); a file
// that is not there counts as removed.
void DeleteTarget(const std::string& path)
{
    (void)unlink(path.c_str());
}

}  // namespace

std::string ErrorText(int code)
{
    const char* message = code ? std::strerror(code) : nullptr;
    return "* " + std::to_string(code) + ": " + (message && *message ? message : "Unknown error.");
}

bool PrepareInstallFolder(const std::string& prefix, std::string& folder, std::string& error)
{
    if (prefix.empty() || prefix[0] != '/')
        return Failed(error, EINVAL);
    folder = Cy_InstallRegistration::InstallFolder(prefix);
    const int32_t made = Cy_QJLauncherUtil::CreateFolder(folder);
    if (made != 0)
        return Failed(error, int(uint32_t(made) & 0xffffu));
    const std::string top = folder.substr(0, folder.size() - std::strlen("/lib/lumetra/14"));
    for (const char* part : {"/lib", "/lib/lumetra", "/lib/lumetra/14"})
        if (!RealFolderOfOurs(top + part))
            return Failed(error, ELOOP);
    const std::string base = Canonical(top);
    if (base.empty() || Canonical(folder) != (base == "/" ? std::string() : base) + "/lib/lumetra/14")
        return Failed(error, ELOOP);
    return true;
}

namespace {

// One row into the folder by its mode: false with error set when a file
// that was to be replaced could not be.
bool CopyRow(const std::string& sourceFolder, const std::string& folder, const Cy_PayloadRow& row,
             std::string& error)
{
    if (row.mode[1] == 'o' && row.condition != std::string(kSystemName))
        return true;
    bool replace = true;
    if (row.mode[1] == 'v' || row.mode[1] == 'b')
        replace = Cy_InstallVersion::ReplacesByVersion(sourceFolder, folder, row.name);
    if (replace &&
        !ReplaceFile(sourceFolder + "/" + row.name, folder, row.name, row.kind == 64 ? 0644 : 0755, error))
        return false;
    if (row.mode[2] == '+')
        (void)Cy_InstallRegistration::RegisterComServer(folder, row.name);
    if (row.kind == 64) {
        Cy_InstallRegistration::WritePluginTable(folder);
        DeleteTarget(folder + "/" + row.name);
        Cy_InstallRegistration::FixPluginPaths(folder);
    }
    return true;
}

}  // namespace

int CopyPhase(const std::string& sourceFolder, const std::string& prefix, const Link& link, std::string& error)
{
    const int count = int(kPayloadTable.size());
    std::string folder;
    for (int i = 0; i < count; ++i) {
        const Cy_PayloadRow& row = kPayloadTable[size_t(i)];
        if (row.mode[0] != 'U')
            continue;
        if (link.wait)
            link.wait(100);
        if (link.cancelled && link.cancelled())
            return kCancelled;
        if (link.progress)
            link.progress(row.name, i + 1, count);
        if (folder.empty()) {
            if (!PrepareInstallFolder(prefix, folder, error))
                return kFailed;
            // What the programs and libraries link goes in before them.
            for (const Cy_PayloadRow& library : kLinkedLibraryTable)
                if (!CopyRow(sourceFolder, folder, library, error))
                    return kFailed;
        }
        if (IsSkippedPayloadRow(size_t(i)))
            continue;
        if (!CopyRow(sourceFolder, folder, row, error))
            return kFailed;
    }
    if (folder.empty() && !PrepareInstallFolder(prefix, folder, error))
        return kFailed;
    (void)Cy_InstallRegistration::FinishRegistration(folder);
    return kDone;
}

}  // namespace Cy_InstallSteps
