// Named shared segments: the one mechanism behind NamedEvent and
// SharedMemory, private to the library.
//
// A segment is a POSIX shared-memory object holding a header and then the
// payload (an event's state, or the caller's bytes):
//
//   [ SegmentHeader | padding to 64 | payload ... ]
//
// Names are made per user, so users never meet each other's objects, and an
// existing object is trusted only when this user owns it and nobody else may
// open it. Lifetime follows Windows: the object lives while any handle in
// any process is open (openCount in the header), and the last close removes
// the name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {

// Windows keeps events and mappings in one namespace; opening a name as the
// wrong kind fails with ERROR_INVALID_HANDLE.
enum class SegmentKind : uint32_t {
    Event = 1,
    Memory = 2,
};

// The shared-memory object name for a caller's name: "/lum.<uid>.<name>".
// Characters outside [A-Za-z0-9._-] are written as %XX, so distinct names
// stay distinct; a name too long for the system keeps its head and gets a
// hash of the whole name in place of its tail.
std::string SharedObjectName(const char* name);

// Which object a handle mapped: the name may lead elsewhere by now.
struct ObjectIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const ObjectIdentity&) const = default;
};

class SharedSegment {
public:
    // Creates a segment of payloadSize bytes (zero-filled; init prepares
    // them before any other process can see the segment) with last error
    // ERROR_SUCCESS, or opens the one that exists with ERROR_ALREADY_EXISTS,
    // whatever its size. A null or empty name gives a segment private to
    // this process. Null with the last error set on failure. init must not
    // throw: only running out of memory is caught here.
    static std::unique_ptr<SharedSegment> Create(const char* name, SegmentKind kind, size_t payloadSize,
                                                 const std::function<bool(void* payload)>& init);
    // Opens an existing segment; ERROR_FILE_NOT_FOUND when there is none.
    static std::unique_ptr<SharedSegment> Open(const char* name, SegmentKind kind);

    // Closes this handle; the last handle anywhere removes the name, unless
    // the name was removed and made anew since.
    ~SharedSegment();

    // Removes the name (of either kind) at once: the next Create makes a new
    // object, and handles open on the old one keep it to themselves. For
    // objects whose holders died without closing them, whose count never
    // comes down. True also when nothing had the name.
    static bool Remove(const char* name);
    SharedSegment(const SharedSegment&) = delete;
    SharedSegment& operator=(const SharedSegment&) = delete;

    void* Payload() const { return payload_; }
    size_t PayloadSize() const { return payloadSize_; }

private:
    SharedSegment(std::string&& objectName, ObjectIdentity identity, void* base, size_t mappedSize,
                  size_t payloadSize) noexcept;
    // Wraps a mapping this handle has counted itself into; on failure to
    // allocate, the handle is closed again and null returned.
    static std::unique_ptr<SharedSegment> Adopt(std::string&& objectName, ObjectIdentity identity, void* base,
                                                size_t payloadSize);

    std::string objectName_;  // empty for a private segment
    ObjectIdentity identity_;
    void* base_;
    size_t mappedSize_;
    void* payload_;
    size_t payloadSize_;
};

}  // namespace plat
