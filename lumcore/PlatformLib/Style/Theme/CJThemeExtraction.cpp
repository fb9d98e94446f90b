// Extraction of a theme package's tree as one unit, in three passes over the
// tree, each opening every folder from its parent without following links:
//
//   1. stage:  make the missing folders, write each file under a temporary
//              name in its folder (created exclusively);
//   2. commit: rename each temporary file to its name;
//   3. undo:   (after a failure in 1 or 2) remove the temporary files, the
//              files that were new, then the folders this extraction made.
//
// Before a folder's files are staged, the temporaries of those names that
// an extraction which never ended left there (its process killed between
// staging and commit) are removed.
//
// What each folder of the tree got is kept by group, so that the undo pass
// removes exactly that and nothing that was there before.
#include "PlatformLib/Style/Theme/CJThemeExtraction_p.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int kTemporaryAttempts = 16;

struct StagedFile {
    std::string name;
    std::string temporary;
    bool existed = false;    // a file of that name was there before
    bool committed = false;  // renamed to its name
};

struct FolderState {
    bool created = false;
    std::vector<StagedFile> files;
};

// A folder descriptor closed with its scope.
class FolderHandle {
public:
    explicit FolderHandle(int fd) : m_fd(fd) {}
    ~FolderHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

bool WriteAll(int fd, const unsigned char* bytes, size_t count)
{
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= size_t(written);
    }
    return true;
}

constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuv";
constexpr size_t kSuffixLength = 6;
constexpr char kTemporaryEnd[] = ".part";

// The part of a name its temporary keeps, so that the temporary's name
// stays a valid name.
std::string TemporaryStem(const std::string& name)
{
    return name.substr(0, NAME_MAX - 16);
}

// The stem of the name whose temporary entry is ("." stem "." six digits
// ".part"), or false.
bool TemporaryOf(const std::string& entry, std::string& stem)
{
    const size_t end = sizeof kTemporaryEnd - 1;
    const size_t fixed = 2 + kSuffixLength + end;
    if (entry.size() <= fixed || entry[0] != '.' || entry.compare(entry.size() - end, end, kTemporaryEnd) != 0)
        return false;
    const size_t suffix = entry.size() - end - kSuffixLength;
    if (entry[suffix - 1] != '.')
        return false;
    for (size_t i = suffix; i < suffix + kSuffixLength; ++i) {
        const char c = entry[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'v')))
            return false;
    }
    stem = entry.substr(1, suffix - 2);
    return true;
}

// Removes the temporaries of the group's file names that an extraction
// which never ended left in the folder.
void RemoveStaleTemporaries(int folder, const CJThemeItemGroup& group)
{
    if (group.GetItemCount() == 0)
        return;
    std::unordered_set<std::string> stems;
    for (int i = 0; i < group.GetItemCount(); ++i)
        stems.insert(TemporaryStem(group.GetItem(i)->name.GetString()));
    const int listed = ::openat(folder, ".", kFolderFlags);
    if (listed < 0)
        return;
    DIR* entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    std::vector<std::string> stale;
    std::string stem;
    while (const dirent* entry = ::readdir(entries))
        if (TemporaryOf(entry->d_name, stem) && stems.count(stem))
            stale.emplace_back(entry->d_name);
    ::closedir(entries);
    for (const std::string& name : stale)
        (void)::unlinkat(folder, name.c_str(), 0);
}

// A new file beside name in folder, created exclusively under a name nobody
// can guess ahead; its descriptor (name in temporary), or -1.
int CreateTemporary(int folder, const std::string& name, std::string& temporary)
{
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        unsigned char noise[kSuffixLength];
        if (::getrandom(noise, sizeof noise, 0) != ssize_t(sizeof noise))
            return -1;
        std::string suffix;
        for (const unsigned char byte : noise)
            suffix += kDigits[byte & 31];
        temporary = "." + TemporaryStem(name) + "." + suffix + kTemporaryEnd;
        const int fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

class Extraction {
public:
    explicit Extraction(int64_t maxBytes) : m_maxBytes(maxBytes) {}

    bool Stage(int folder, const CJThemeItemGroup& group);
    bool Commit(int folder, const CJThemeItemGroup& group);
    void Undo(int folder, const CJThemeItemGroup& group);

private:
    bool StageFile(int folder, const CJThemeItem& item, FolderState& state);

    std::unordered_map<const CJThemeItemGroup*, FolderState> m_states;
    int64_t m_maxBytes;
    int64_t m_written = 0;
};

bool Extraction::Stage(int folder, const CJThemeItemGroup& group)
{
    FolderState& state = m_states[&group];
    for (int i = 0; i < group.GetGroupCount(); ++i) {
        const CJThemeItemGroup& child = *group.GetGroup(i);
        const char* name = child.name.GetString();
        if (::mkdirat(folder, name, 0777) == 0)
            m_states[&child].created = true;
        else if (errno != EEXIST)
            return false;
        // A link where the folder belongs, or a file, is refused here.
        const FolderHandle sub(::openat(folder, name, kFolderFlags));
        if (!sub.IsOpen() || !Stage(sub.Get(), child))
            return false;
    }
    RemoveStaleTemporaries(folder, group);
    for (int i = 0; i < group.GetItemCount(); ++i)
        if (!StageFile(folder, *group.GetItem(i), state))
            return false;
    return true;
}

bool Extraction::StageFile(int folder, const CJThemeItem& item, FolderState& state)
{
    StagedFile staged;
    staged.name = item.name.GetString();
    struct stat existing {};
    if (::fstatat(folder, staged.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        // Only a plain file is replaced; a link, folder or device is not.
        if (!S_ISREG(existing.st_mode))
            return false;
        staged.existed = true;
    } else if (errno != ENOENT) {
        return false;
    }
    if (item.size > m_maxBytes - m_written)
        return false;
    Cy_Buffer bytes;
    if (!item.Decompress(bytes))
        return false;
    m_written += bytes.GetLength();

    const int fd = CreateTemporary(folder, staged.name, staged.temporary);
    if (fd < 0)
        return false;
    state.files.push_back(staged);
    bool written = WriteAll(fd, bytes.GetData(), size_t(bytes.GetLength()));
    written = ::close(fd) == 0 && written;
    return written;
}

bool Extraction::Commit(int folder, const CJThemeItemGroup& group)
{
    for (int i = 0; i < group.GetGroupCount(); ++i) {
        const CJThemeItemGroup& child = *group.GetGroup(i);
        const FolderHandle sub(::openat(folder, child.name.GetString(), kFolderFlags));
        if (!sub.IsOpen() || !Commit(sub.Get(), child))
            return false;
    }
    for (StagedFile& file : m_states[&group].files) {
        if (::renameat(folder, file.temporary.c_str(), folder, file.name.c_str()) != 0)
            return false;
        file.committed = true;
    }
    return true;
}

void Extraction::Undo(int folder, const CJThemeItemGroup& group)
{
    const auto found = m_states.find(&group);
    if (found == m_states.end())
        return;
    for (int i = 0; i < group.GetGroupCount(); ++i) {
        const CJThemeItemGroup& child = *group.GetGroup(i);
        const auto childState = m_states.find(&child);
        if (childState == m_states.end())
            continue;
        {
            const FolderHandle sub(::openat(folder, child.name.GetString(), kFolderFlags));
            if (sub.IsOpen())
                Undo(sub.Get(), child);
        }
        // Removed only when empty: what someone else put there stays.
        if (childState->second.created)
            (void)::unlinkat(folder, child.name.GetString(), AT_REMOVEDIR);
    }
    for (const StagedFile& file : found->second.files) {
        if (!file.committed)
            (void)::unlinkat(folder, file.temporary.c_str(), 0);
        else if (!file.existed)
            (void)::unlinkat(folder, file.name.c_str(), 0);
    }
}

}  // namespace

int CJThemeExtractTree(const char* folder, const CJThemeItemGroup& root, int64_t maxBytes)
{
    if (!folder || !*folder)
        return 0;
    const FolderHandle base(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!base.IsOpen())
        return 0;
    Extraction extraction(maxBytes);
    if (extraction.Stage(base.Get(), root) && extraction.Commit(base.Get(), root))
        return 1;
    extraction.Undo(base.Get(), root);
    return 0;
}
