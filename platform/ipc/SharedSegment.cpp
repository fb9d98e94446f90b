// Named shared segments on shm_open / mmap, with a process-shared robust
// mutex in the header guarding the count of open handles.
//
// Creating and opening race with each other and with the last close, across
// processes. The protocol that keeps them apart:
//  1. A creator wins the name with O_CREAT|O_EXCL, sizes the object, sets up
//     the header and the payload, and only then stores kReadyMagic (release).
//     Nobody uses a segment before reading that magic (acquire).
//  2. An opener may get the object while the creator is still at step 1; it
//     waits, bounded, for the size and then the magic.
//  3. Handles count themselves in openCount under the header mutex. The
//     closer that brings it to zero removes the name while still holding
//     the mutex, so an opener that got the object just before finds the
//     count at zero under the same mutex, knows the object is dead, and
//     starts over (Create then wins the name afresh).
//  4. A name may be removed while handles are still open (Remove, for an
//     object whose holders died without closing it), and then created anew.
//     Each handle knows the object it mapped by device and inode, and the
//     last close of the old object removes the name only while it still
//     leads to that object, never the new one's.
#include "ipc/SharedSegment_p.h"

#include "platform/clock/Clock.h"
#include "platform/error/LastError.h"
#include "platform/sync/EventCore.h"
#include "platform/sync/ThreadSafety.h"
#include "platform/thread/Thread.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

constexpr uint32_t kReadyMagic = 0x534D554C;  // "LUMS"

// The object name must fit NAME_MAX with the "lum.<uid>." prefix.
constexpr size_t kMaxNameChars = 200;
constexpr size_t kKeptNameChars = 180;

// How long an opener waits for a creator to finish setting a segment up.
// Setting up takes microseconds; a creator that died half-way leaves an
// object that never becomes ready.
constexpr uint64_t kReadyWaitMs = 2000;

// Bounds the create/open retries when the name keeps vanishing under us.
constexpr int kCreateAttempts = 100;

struct SegmentHeader {
    uint32_t ready;
    uint32_t kind;
    uint64_t payloadSize;
    uint32_t openCount LUM_GUARDED_BY(mutex);
    uint32_t reserved;
    PthreadMutex mutex;
};

constexpr size_t kPayloadOffset = (sizeof(SegmentHeader) + 63) / 64 * 64;

enum class Attach { Attached, Gone, Failed };

ObjectIdentity IdentityOf(const struct stat& st)
{
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

uint64_t Fnv1a(std::string_view text)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool IsNameChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

void FailWithErrno(int err)
{
    SetLastError(err == ENOSPC ? ERROR_NOT_ENOUGH_MEMORY : ErrorFromErrno(err));
}

// Fills the header and the payload of a freshly mapped segment and marks
// it ready (step 1). Nobody else uses the header yet, so its count is set
// without the mutex.
bool SetUp(void* base, SegmentKind kind, size_t payloadSize, const std::function<bool(void*)>& init)
    LUM_NO_THREAD_SAFETY_ANALYSIS
{
    auto* header = static_cast<SegmentHeader*>(base);
    header->kind = static_cast<uint32_t>(kind);
    header->payloadSize = payloadSize;
    header->openCount = 1;

    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    bool ok = pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
              pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
              pthread_mutex_init(&header->mutex.handle, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    if (!ok || (init && !init(static_cast<char*>(base) + kPayloadOffset))) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    __atomic_store_n(&header->ready, kReadyMagic, __ATOMIC_RELEASE);
    return true;
}

// Maps an object that another handle created and counts this handle in
// (steps 2 and 3). On Attached, *base and *payloadSize describe the mapping.
Attach AttachExisting(int fd, SegmentKind kind, void** base, size_t* payloadSize, ObjectIdentity* identity)
{
    struct stat st;
    if (fstat(fd, &st) != 0) {
        FailWithErrno(errno);
        return Attach::Failed;
    }
    // Anyone else able to open the object could have planted or changed it.
    if (st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return Attach::Failed;
    }

    void* head = MAP_FAILED;
    uint64_t start = GetTickCount64();
    for (;;) {
        if (head == MAP_FAILED && st.st_size >= static_cast<off_t>(kPayloadOffset)) {
            head = mmap(nullptr, kPayloadOffset, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (head == MAP_FAILED) {
                FailWithErrno(errno);
                return Attach::Failed;
            }
        }
        if (head != MAP_FAILED &&
            __atomic_load_n(&static_cast<SegmentHeader*>(head)->ready, __ATOMIC_ACQUIRE) == kReadyMagic)
            break;
        if (GetTickCount64() - start > kReadyWaitMs) {
            if (head != MAP_FAILED)
                munmap(head, kPayloadOffset);
            SetLastError(ERROR_TIMEOUT);
            return Attach::Failed;
        }
        Sleep(1);
        if (fstat(fd, &st) != 0) {
            FailWithErrno(errno);
            if (head != MAP_FAILED)
                munmap(head, kPayloadOffset);
            return Attach::Failed;
        }
    }

    auto* header = static_cast<SegmentHeader*>(head);
    uint32_t foundKind = header->kind;
    uint64_t size = header->payloadSize;
    munmap(head, kPayloadOffset);
    if (foundKind != static_cast<uint32_t>(kind)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return Attach::Failed;
    }
    // The header's size is believed only as far as the object really holds it.
    if (fstat(fd, &st) != 0 || size > static_cast<uint64_t>(st.st_size) - kPayloadOffset) {
        SetLastError(ERROR_INVALID_HANDLE);
        return Attach::Failed;
    }

    size_t total = kPayloadOffset + static_cast<size_t>(size);
    void* mapped = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) {
        FailWithErrno(errno);
        return Attach::Failed;
    }
    header = static_cast<SegmentHeader*>(mapped);
    if (!LockRobust(&header->mutex)) {
        munmap(mapped, total);
        SetLastError(ERROR_INVALID_HANDLE);
        return Attach::Failed;
    }
    bool alive = header->openCount > 0;
    if (alive)
        ++header->openCount;
    Unlock(&header->mutex);
    if (!alive) {
        munmap(mapped, total);
        return Attach::Gone;
    }
    *base = mapped;
    *payloadSize = static_cast<size_t>(size);
    *identity = IdentityOf(st);
    return Attach::Attached;
}

// Unnamed segments are small (an event's state) and short-lived: a load
// makes and drops a few of them every time. The mappings of closed ones are
// kept for the next ones, which saves a mapping, an unmapping (with the
// flush of every other thread's address cache it brings) and a first-touch
// fault each. Kept mappings are still shared anonymous memory, so a fork
// child sees them exactly as it would see a fresh one; but it shares them
// with its parent, so the child forgets them rather than hand the same
// pages out to segments of its own.
constexpr size_t kKeptMappingMax = 4096;
constexpr size_t kKeptMappings = 16;

struct KeptMappings {
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    void* base[kKeptMappings] = {};
    size_t size[kKeptMappings] = {};
    size_t count = 0;
};

KeptMappings& Kept()
{
    static KeptMappings* const kept = [] {
        auto* made = new KeptMappings;
        pthread_atfork([] { pthread_mutex_lock(&Kept().lock); }, [] { pthread_mutex_unlock(&Kept().lock); },
                       [] {
                           KeptMappings& child = Kept();
                           for (size_t i = 0; i < child.count; ++i)
                               munmap(child.base[i], child.size[i]);
                           child.count = 0;
                           pthread_mutex_unlock(&child.lock);
                       });
        return made;
    }();
    return *kept;
}

// A zero-filled private mapping of total bytes, kept or fresh; MAP_FAILED
// when none can be had.
void* MapUnnamed(size_t total)
{
    if (total <= kKeptMappingMax) {
        KeptMappings& kept = Kept();
        void* base = nullptr;
        pthread_mutex_lock(&kept.lock);
        for (size_t i = kept.count; i-- > 0;) {
            if (kept.size[i] == total) {
                base = kept.base[i];
                --kept.count;
                kept.base[i] = kept.base[kept.count];
                kept.size[i] = kept.size[kept.count];
                break;
            }
        }
        pthread_mutex_unlock(&kept.lock);
        if (base) {
            std::memset(base, 0, total);
            return base;
        }
    }
    return mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
}

void UnmapUnnamed(void* base, size_t total)
{
    if (total <= kKeptMappingMax) {
        KeptMappings& kept = Kept();
        pthread_mutex_lock(&kept.lock);
        const bool room = kept.count < kKeptMappings;
        if (room) {
            kept.base[kept.count] = base;
            kept.size[kept.count] = total;
            ++kept.count;
        }
        pthread_mutex_unlock(&kept.lock);
        if (room)
            return;
    }
    munmap(base, total);
}

// Removes the name while it still leads to the object of the identity
// (step 4).
void UnlinkIfSame(const std::string& objectName, ObjectIdentity identity)
{
    int fd = shm_open(objectName.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    struct stat st;
    bool same = fstat(fd, &st) == 0 && IdentityOf(st) == identity;
    close(fd);
    if (same)
        shm_unlink(objectName.c_str());
}

// Closes one handle (step 3) and unmaps it.
void Release(const std::string& objectName, ObjectIdentity identity, void* base, size_t mappedSize)
{
    auto* header = static_cast<SegmentHeader*>(base);
    if (objectName.empty()) {
        UnmapUnnamed(base, mappedSize);
        return;
    }
    if (LockRobust(&header->mutex)) {
        if (--header->openCount == 0)
            UnlinkIfSame(objectName, identity);
        Unlock(&header->mutex);
    }
    munmap(base, mappedSize);
}

}  // namespace

std::string SharedObjectName(const char* name)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string_view whole = name ? name : "";
    std::string escaped;
    for (unsigned char c : whole) {
        if (IsNameChar(c)) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    if (escaped.size() > kMaxNameChars) {
        // '~' is always escaped in a name, so a shortened name never equals
        // one that was not shortened.
        char tail[24];
        std::snprintf(tail, sizeof tail, "~%016llx", static_cast<unsigned long long>(Fnv1a(whole)));
        escaped.resize(kKeptNameChars);
        escaped += tail;
    }
    return "/lum." + std::to_string(geteuid()) + "." + escaped;
}

SharedSegment::SharedSegment(std::string&& objectName, ObjectIdentity identity, void* base, size_t mappedSize,
                             size_t payloadSize) noexcept
    : objectName_(std::move(objectName)),
      identity_(identity),
      base_(base),
      mappedSize_(mappedSize),
      payload_(static_cast<char*>(base) + kPayloadOffset),
      payloadSize_(payloadSize)
{
}

std::unique_ptr<SharedSegment> SharedSegment::Adopt(std::string&& objectName, ObjectIdentity identity, void* base,
                                                    size_t payloadSize)
{
    size_t mappedSize = kPayloadOffset + payloadSize;
    std::unique_ptr<SharedSegment> segment(
        new (std::nothrow) SharedSegment(std::move(objectName), identity, base, mappedSize, payloadSize));
    if (!segment) {
        Release(objectName, identity, base, mappedSize);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    return segment;
}

std::unique_ptr<SharedSegment> SharedSegment::Create(const char* name, SegmentKind kind, size_t payloadSize,
                                                     const std::function<bool(void*)>& init)
{
    if (payloadSize > static_cast<size_t>(LLONG_MAX) - kPayloadOffset) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    size_t total = kPayloadOffset + payloadSize;
    try {
        if (!name || !*name) {
            void* base = MapUnnamed(total);
            if (base == MAP_FAILED) {
                SetLastError(ERROR_NOT_ENOUGH_MEMORY);
                return nullptr;
            }
            if (!SetUp(base, kind, payloadSize, init)) {
                UnmapUnnamed(base, total);
                return nullptr;
            }
            std::unique_ptr<SharedSegment> segment = Adopt(std::string(), {}, base, payloadSize);
            if (segment)
                SetLastError(ERROR_SUCCESS);
            return segment;
        }

        std::string objectName = SharedObjectName(name);
        for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
            int fd = shm_open(objectName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0) {
                // fchmod because the umask may have taken bits from 0600.
                // The pages are reserved now: a shared-memory folder too
                // small for the size then fails here, with a number, rather
                // than later as SIGBUS on a write.
                void* base = MAP_FAILED;
                ObjectIdentity identity;
                struct stat st;
                int err = fchmod(fd, 0600) == 0 ? posix_fallocate(fd, 0, static_cast<off_t>(total)) : errno;
                if (err == 0 && fstat(fd, &st) != 0)
                    err = errno;
                if (err == 0) {
                    identity = IdentityOf(st);
                    base = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
                    if (base == MAP_FAILED)
                        err = errno;
                }
                close(fd);
                if (err != 0)
                    FailWithErrno(err);
                if (err != 0 || !SetUp(base, kind, payloadSize, init)) {
                    uint32_t error = GetLastError();
                    if (base != MAP_FAILED)
                        munmap(base, total);
                    shm_unlink(objectName.c_str());
                    SetLastError(error);
                    return nullptr;
                }
                std::unique_ptr<SharedSegment> segment = Adopt(std::move(objectName), identity, base, payloadSize);
                if (segment)
                    SetLastError(ERROR_SUCCESS);
                return segment;
            }
            if (errno != EEXIST) {
                FailWithErrno(errno);
                return nullptr;
            }

            fd = shm_open(objectName.c_str(), O_RDWR | O_CLOEXEC, 0);
            if (fd < 0) {
                if (errno == ENOENT)
                    continue;  // removed since: try to create it again
                FailWithErrno(errno);
                return nullptr;
            }
            void* base = nullptr;
            size_t existingSize = 0;
            ObjectIdentity identity;
            Attach result = AttachExisting(fd, kind, &base, &existingSize, &identity);
            close(fd);
            if (result == Attach::Failed)
                return nullptr;
            if (result == Attach::Attached) {
                std::unique_ptr<SharedSegment> segment = Adopt(std::move(objectName), identity, base, existingSize);
                if (segment)
                    SetLastError(ERROR_ALREADY_EXISTS);
                return segment;
            }
        }
        SetLastError(ERROR_TIMEOUT);
        return nullptr;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

std::unique_ptr<SharedSegment> SharedSegment::Open(const char* name, SegmentKind kind)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    try {
        std::string objectName = SharedObjectName(name);
        int fd = shm_open(objectName.c_str(), O_RDWR | O_CLOEXEC, 0);
        if (fd < 0) {
            FailWithErrno(errno);
            return nullptr;
        }
        void* base = nullptr;
        size_t size = 0;
        ObjectIdentity identity;
        Attach result = AttachExisting(fd, kind, &base, &size, &identity);
        close(fd);
        if (result == Attach::Gone)
            SetLastError(ERROR_FILE_NOT_FOUND);
        if (result != Attach::Attached)
            return nullptr;
        std::unique_ptr<SharedSegment> segment = Adopt(std::move(objectName), identity, base, size);
        if (segment)
            SetLastError(ERROR_SUCCESS);
        return segment;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

SharedSegment::~SharedSegment()
{
    Release(objectName_, identity_, base_, mappedSize_);
}

bool SharedSegment::Remove(const char* name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    try {
        if (shm_unlink(SharedObjectName(name).c_str()) != 0 && errno != ENOENT) {
            FailWithErrno(errno);
            return false;
        }
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    SetLastError(ERROR_SUCCESS);
    return true;
}

}  // namespace plat
