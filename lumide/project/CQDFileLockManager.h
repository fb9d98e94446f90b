// CQDFileLockManager: while a project file is open in a view the IDE holds
// an open descriptor on it with a write lock (an open-file-description
// lock, as CTiFile takes), so our other programs do not change it behind
// the editor's back. The manager counts the users of each file, reports
// the lock state of any file and saves a file item through its own lock.
// With a source-control tool configured it locks nothing and only reports.
//
// An entry's life:
//   lock (0)     first time: descriptor opened, count 0; later: count + 1;
//                after a suspend: descriptor opened again, count kept
//   unlock (1)   count - 1; at 0 as release
//   release (2)  descriptor closed, entry forgotten
//   suspend (3)  descriptor closed, entry and count kept (the IDE writes)
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <memory>
#include <vector>

class CTiFileItem;

// Lock states, the results of GetLockState and of refused operations.
enum : int {
    kLockFree = 0,
    kLockLocked = 1,
    kLockInUse = 2,     // another process of ours holds the lock
    kLockMissing = 3,   // the file's attributes cannot be read
    kLockReadOnly = 4,  // not writable for this user
};
enum : int { kLockOpLock = 0, kLockOpUnlock = 1, kLockOpRelease = 2, kLockOpSuspend = 3 };

struct _QdFileLockerItem {
    Cy_XString path;
    int fd = -1;
    uint32_t count = 0;
};

class CQDFileLockManager {
public:
    CQDFileLockManager() = default;
    // The descriptors close with the process: the list only frees itself.
    ~CQDFileLockManager() = default;
    CQDFileLockManager(const CQDFileLockManager&) = delete;
    CQDFileLockManager& operator=(const CQDFileLockManager&) = delete;

    static CQDFileLockManager* GetInstance();

    int Lock(const Cy_XString& path, int operation);
    int IsLocked(const Cy_XString& path) const { return Find(path) ? 1 : 0; }
    int GetLockState(const Cy_XString& path) const;
    // The same, with the file's stamp (CTiFile::GetFileStamp) taken from
    // the same reading of its attributes; "" when they cannot be read.
    int GetLockState(const Cy_XString& path, Cy_XString& stamp) const;
    // Saves the item with its lock suspended around the write; with release
    // set, a lock no view needs any more is released after a good save.
    int UpdateLock(CTiFileItem* item, int release);
    // Why the last UpdateLock's save failed: the system's error number
    // (errno), or 0 when it saved or failed for no system reason.
    int LastSaveError() const { return m_lastSaveError; }
    // Closes and forgets every entry; 0.
    int ReleaseAll();

    int GetCount() const { return static_cast<int>(m_items.size()); }
    const _QdFileLockerItem* GetEntry(const Cy_XString& path) const { return Find(path); }
    // Whether a source-control tool decides instead (the tool's in-use flag);
    // the option items' by default.
    void SetSourceControlled(const int32_t* inUse) { m_sourceControlled = inUse; }

private:
    _QdFileLockerItem* Find(const Cy_XString& path) const;
    bool SourceControlled() const;
    void Erase(_QdFileLockerItem* item);

    std::vector<std::unique_ptr<_QdFileLockerItem>> m_items;
    const int32_t* m_sourceControlled = nullptr;
    int m_lastSaveError = 0;
};
