// The file-lock manager (CQDFileLockManager.h).
#include "lumide/project/CQDFileLockManager.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/options/ConfigFile.h"
#include "platform/file/File.h"

#include <cerrno>
#include <algorithm>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void CloseDescriptor(_QdFileLockerItem& item)
{
    if (item.fd != -1) {
        ::close(item.fd);
        item.fd = -1;
    }
}

} // namespace

_QdFileLockerItem* CQDFileLockManager::Find(const Cy_XString& path) const
{
    for (const auto& item : m_items)
        if (item->path.CompareNoCase(path) == 0)
            return item.get();
    return nullptr;
}

bool CQDFileLockManager::SourceControlled() const
{
    const int32_t* inUse = m_sourceControlled ? m_sourceControlled : &GetOptionItems().scm.inUse;
    return *inUse != 0;
}

void CQDFileLockManager::Erase(_QdFileLockerItem* item)
{
    CloseDescriptor(*item);
    std::erase_if(m_items, [&](const auto& held) { return held.get() == item; });
}

int CQDFileLockManager::GetLockState(const Cy_XString& path) const
{
    Cy_XString stamp;
    return GetLockState(path, stamp);
}

int CQDFileLockManager::GetLockState(const Cy_XString& path, Cy_XString& stamp) const
{
    std::string system = plat::SystemPath(path);
    struct stat info {};
    stamp = Cy_XString();
    if (path.IsEmpty() || ::stat(system.c_str(), &info) != 0)
        return kLockMissing;
    stamp = CTiFile::GetFileStamp(info);
    // Read-only as Windows keeps it: no write bit at all, or none for us.
    // Of a file we hold open for writing and own, the owner's write bit is
    // the whole answer (its volume took the open; no access list takes
    // the owner's bits away), so the system is not asked again.
    const _QdFileLockerItem* held = Find(path);
    const bool ownedWritable = held && held->fd != -1 && info.st_uid == ::geteuid() && (info.st_mode & S_IWUSR);
    if ((info.st_mode & 0222) == 0 || (!ownedWritable && ::access(system.c_str(), W_OK) != 0))
        return kLockReadOnly;
    if (held)
        return kLockLocked;
    int fd = CTiFile::OpenLockedDescriptor(path);
    if (fd < 0)
        return kLockInUse;
    ::close(fd);
    return kLockFree;
}

int CQDFileLockManager::Lock(const Cy_XString& path, int operation)
{
    if (SourceControlled())
        return GetLockState(path);
    _QdFileLockerItem* item = Find(path);
    if (operation == kLockOpLock) {
        if (!item) {
            int state = GetLockState(path);
            if (state == kLockInUse || state == kLockMissing || state == kLockReadOnly)
                return state;
            auto made = std::make_unique<_QdFileLockerItem>();
            made->path = path;
            // Taken between the check and now: the entry stays, closed.
            made->fd = CTiFile::OpenLockedDescriptor(path);
            item = made.get();
            m_items.push_back(std::move(made));
        }
        if (item->fd != -1)
            ++item->count;
        else if (item->count > 0)
            item->fd = CTiFile::OpenLockedDescriptor(path);
        return kLockLocked;
    }
    if (!item || operation < 0 || operation > kLockOpSuspend)
        return GetLockState(path);
    switch (operation) {
    case kLockOpUnlock:
        if (item->count > 0 && --item->count > 0)
            return kLockLocked;
        [[fallthrough]];
    case kLockOpRelease:
        Erase(item);
        return kLockFree;
    default:  // suspend
        CloseDescriptor(*item);
        return kLockLocked;
    }
}

int CQDFileLockManager::UpdateLock(CTiFileItem* item, int release)
{
    if (!item || !item->GetFile())
        return 0;
    Cy_XString path = item->GetFile()->GetFileFullPath();
    bool locked = IsLocked(path) != 0;
    if (locked)
        Lock(path, kLockOpSuspend);
    errno = 0;
    int saved = item->Save(0);
    // Kept before the lock is taken again, which may set errno itself.
    m_lastSaveError = saved ? 0 : errno;
    if (release && saved) {
        if (!locked)
            return saved;
        if (item->GetLinkedViewCount() == 0 && !item->GetSourceView()) {
            Lock(path, kLockOpRelease);
            return saved;
        }
    }
    if (locked)
        Lock(path, kLockOpLock);
    return saved;
}

int CQDFileLockManager::ReleaseAll()
{
    while (!m_items.empty()) {
        CloseDescriptor(*m_items.back());
        m_items.pop_back();
    }
    return 0;
}
