// The folder-bound VFS of the cache's temporary files (see the header).
#include "PlatformLib/Cache/Cy_CacheTempVfs_p.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include <sqlite3.h>

namespace {

struct TempVfs {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    std::string folder;
    std::string name;
    int realFileSize = 0;  // where the kept name starts in a file object
    int users = 0;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<TempVfs>> byName;
    int next = 0;
};

Registry& Vfses()
{
    static Registry* registry = new Registry();  // outlives every connection
    return *registry;
}

sqlite3_vfs* Real(sqlite3_vfs* vfs)
{
    return static_cast<TempVfs*>(vfs->pAppData)->real;
}

// The default VFS keeps the name it was given for as long as the file is
// open, so the name lives in the tail of the file object itself.
int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    TempVfs* self = static_cast<TempVfs*>(vfs->pAppData);
    if (name || !(flags & SQLITE_OPEN_DELETEONCLOSE))
        return self->real->xOpen(self->real, name, file, flags, outFlags);
    char* path = reinterpret_cast<char*>(file) + self->realFileSize;
    const size_t room = size_t(self->real->mxPathname) + 8;
    std::memset(path, 0, room);
    unsigned char random[8];
    sqlite3_randomness(int(sizeof random), random);
    char suffix[17];
    for (int i = 0; i < 8; ++i)
        std::snprintf(suffix + 2 * i, 3, "%02x", random[i]);
    const int written = std::snprintf(path, room - 4, "%scache_%s", self->folder.c_str(), suffix);
    if (written <= 0 || size_t(written) >= room - 4)
        return self->real->xOpen(self->real, nullptr, file, flags, outFlags);
    return self->real->xOpen(self->real, path, file, flags, outFlags);
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir)
{
    return Real(vfs)->xDelete(Real(vfs), name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out)
{
    return Real(vfs)->xAccess(Real(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    return Real(vfs)->xFullPathname(Real(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name)
{
    return Real(vfs)->xDlOpen(Real(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out)
{
    Real(vfs)->xDlError(Real(vfs), size, out);
}
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void)
{
    return Real(vfs)->xDlSym(Real(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle)
{
    Real(vfs)->xDlClose(Real(vfs), handle);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out)
{
    return Real(vfs)->xRandomness(Real(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds)
{
    return Real(vfs)->xSleep(Real(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out)
{
    return Real(vfs)->xCurrentTime(Real(vfs), out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out)
{
    return Real(vfs)->xGetLastError ? Real(vfs)->xGetLastError(Real(vfs), size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out)
{
    return Real(vfs)->xCurrentTimeInt64(Real(vfs), out);
}

}  // namespace

std::string CyAcquireCacheTempVfs(const std::string& folder)
{
    if (folder.empty() || folder.back() != '/' || sqlite3_initialize() != SQLITE_OK)
        return std::string();
    Registry& registry = Vfses();
    std::lock_guard<std::mutex> lock(registry.mutex);
    for (auto& [name, entry] : registry.byName) {
        if (entry->folder == folder) {
            ++entry->users;
            return name;
        }
    }
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    if (!real || real->iVersion < 2 || !real->xCurrentTimeInt64 ||
        folder.size() + 32 > size_t(real->mxPathname))
        return std::string();
    auto entry = std::make_unique<TempVfs>();
    entry->real = real;
    entry->folder = folder;
    entry->name = "lumcache-temp-" + std::to_string(++registry.next);
    entry->realFileSize = (real->szOsFile + 7) & ~7;
    sqlite3_vfs& vfs = entry->vfs;
    vfs.iVersion = 2;
    vfs.szOsFile = entry->realFileSize + real->mxPathname + 8;
    vfs.mxPathname = real->mxPathname;
    vfs.zName = entry->name.c_str();
    vfs.pAppData = entry.get();
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK)
        return std::string();
    entry->users = 1;
    std::string name = entry->name;
    registry.byName.emplace(name, std::move(entry));
    return name;
}

void CyReleaseCacheTempVfs(const std::string& name)
{
    if (name.empty())
        return;
    Registry& registry = Vfses();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto found = registry.byName.find(name);
    if (found == registry.byName.end() || --found->second->users > 0)
        return;
    sqlite3_vfs_unregister(&found->second->vfs);
    registry.byName.erase(found);
}
