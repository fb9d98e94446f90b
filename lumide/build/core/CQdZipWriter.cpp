// The zip writer over minizip.
#include "lumide/build/core/CQdZipWriter.h"

#include "lumide/build/core/BuildFiles.h"
#include "lumide/build/core/BuildHost.h"
#include "lumide/project/CQDFileLockManager.h"

#include <minizip/zip.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace lumide::build {

namespace {

constexpr size_t kReadBlock = 64 * 1024;
constexpr unsigned long kUtf8NameFlag = 1u << 11;
constexpr unsigned long kAttributeArchive = 0x20;
constexpr unsigned long kAttributeReadOnly = 0x01;

bool HasNonAscii(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

ZipTime ClampZipTime(const std::tm& local)
{
    const int year = local.tm_year + 1900;
    if (year < 1980)
        return {1980, 0, 1, 0, 0, 0};
    if (year > 2107)
        return {2107, 11, 31, 23, 59, 58};
    return {year, local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string ZipEntryName(const std::string& path, const std::string& base)
{
    std::string folder = Slashed(base);
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    const std::string slashed = Slashed(path);
    if (slashed.size() <= folder.size() || slashed.compare(0, folder.size(), folder) != 0)
        return {};
    std::string rest = slashed.substr(folder.size());
    rest.erase(0, rest.find_first_not_of('/'));
    const std::string name = std::filesystem::path(rest).lexically_normal().generic_string();
    if (name.empty() || name == "." || name == ".." || name.compare(0, 3, "../") == 0 || name.back() == '/')
        return {};
    return name;
}

CQdZipWriter::~CQdZipWriter()
{
    Close();
}

int CQdZipWriter::Close()
{
    if (!m_zip)
        return 0;
    const bool closed = zipClose(static_cast<zipFile>(m_zip), nullptr) == ZIP_OK;
    m_zip = nullptr;
    m_base.clear();
    std::error_code error;
    if (closed)
        std::filesystem::rename(m_temporary, m_archive, error);
    if (!closed || error)
        std::filesystem::remove(m_temporary, error);
    return closed && !error ? 1 : 0;
}

int CQdZipWriter::Open(const std::string& archive, const std::string& base, int append)
{
    Close();
    if (archive.empty())
        return 0;
    m_archive = archive;
    m_temporary = archive + ".part" + std::to_string(::getpid());
    std::error_code error;
    int mode = APPEND_STATUS_CREATE;
    if (append && IsFile(archive)) {
        std::filesystem::copy_file(archive, m_temporary, std::filesystem::copy_options::overwrite_existing, error);
        if (error)
            return 0;
        mode = APPEND_STATUS_CREATEAFTER;
    }
    m_zip = zipOpen(m_temporary.c_str(), mode);
    if (!m_zip) {
        std::filesystem::remove(m_temporary, error);
        return 0;
    }
    m_base = Slashed(base);
    if (m_base.empty() || m_base.back() != '/')
        m_base += '/';
    return 1;
}

int CQdZipWriter::AddFile(const std::string& path)
{
    if (!m_zip)
        return 0;
    CQDFileLockManager* locks = CQDFileLockManager::GetInstance();
    const Cy_XString lockPath(path.c_str());
    if (locks->IsLocked(lockPath))
        locks->Lock(lockPath, kLockOpSuspend);
    bool written = false;
    const std::string name = ZipEntryName(path, m_base);
    const int fd = name.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        zip_fileinfo entry{};
        std::tm local{};
        const time_t seconds = info.st_mtim.tv_sec;
        if (!::localtime_r(&seconds, &local)) {
            local = std::tm{};
            local.tm_mday = 1;
            local.tm_year = 80;
        }
        const ZipTime time = ClampZipTime(local);
        entry.tmz_date.tm_sec = static_cast<uInt>(time.second);
        entry.tmz_date.tm_min = static_cast<uInt>(time.minute);
        entry.tmz_date.tm_hour = static_cast<uInt>(time.hour);
        entry.tmz_date.tm_mday = static_cast<uInt>(time.day);
        entry.tmz_date.tm_mon = static_cast<uInt>(time.month);
        entry.tmz_date.tm_year = static_cast<uInt>(time.year);
        entry.external_fa = kAttributeArchive | ((info.st_mode & S_IWUSR) ? 0 : kAttributeReadOnly);
        zipFile zip = static_cast<zipFile>(m_zip);
        if (zipOpenNewFileInZip4(zip, name.c_str(), &entry, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                 Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                 0, HasNonAscii(name) ? kUtf8NameFlag : 0) == ZIP_OK) {
            std::vector<char> block(kReadBlock);
            written = true;
            for (;;) {
                const ssize_t n = ::read(fd, block.data(), block.size());
                if (n < 0)
                    written = false;
                if (n <= 0)
                    break;
                if (zipWriteInFileInZip(zip, block.data(), static_cast<unsigned>(n)) != ZIP_OK) {
                    written = false;
                    break;
                }
            }
            if (zipCloseFileInZip(zip) != ZIP_OK)
                written = false;
        }
    }
    if (fd >= 0)
        ::close(fd);
    if (locks->IsLocked(lockPath))
        locks->Lock(lockPath, kLockOpLock);
    return written ? 1 : 0;
}

int CQdZipWriter::AddFiles(const std::vector<std::string>& files, const std::string& base,
                           const std::string& archive, int failIfExists)
{
    if (failIfExists && Exists(archive))
        return 0;
    if (!Open(archive, base, 0))
        return 0;
    // Sorted by entry name, so that a path spelt with "." or ".." sorts
    // where its entry lands; a name given twice is written once.
    std::vector<std::pair<std::string, std::string>> taken;
    for (const std::string& file : files) {
        std::string name = file.empty() ? std::string() : ZipEntryName(file, m_base);
        if (!name.empty())
            taken.emplace_back(std::move(name), file);
    }
    std::stable_sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                                            [](char x, char y) {
                                                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                            });
    });
    taken.erase(std::unique(taken.begin(), taken.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                taken.end());
    for (const auto& entry : taken)
        AddFile(entry.second);
    return 1;
}

int MakeZipFromList(BuildHost& host, const std::vector<std::string>& files, const std::string& base,
                    const std::string& archive)
{
    CQdZipWriter writer;
    const bool done = writer.AddFiles(files, base, archive, 1) && writer.Close();
    if (done)
        host.AddOutputLine(kLinePlain, "Successfully created file : \"" + archive + "\"");
    else
        host.MessageBox(BoxKind::Error, "Error", "Fail to create.\n\"" + archive + "\"");
    return done ? 1 : 0;
}

}  // namespace lumide::build
