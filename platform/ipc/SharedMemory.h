// Memory shared between processes by name (the role of CreateFileMapping on
// the paging file, OpenFileMapping and MapViewOfFile).
//
// The same Windows rules as NamedEvent: Create on a name that exists opens
// it with ERROR_ALREADY_EXISTS, mapping the size its creator gave whatever
// size is asked; Open of a name nobody holds fails with ERROR_FILE_NOT_FOUND;
// the memory lives while any process holds it open. New memory is zeroed.
#pragma once

#include <cstddef>
#include <memory>

namespace plat {

class SharedSegment;

class SharedMemory {
public:
    // A null or empty name gives memory private to this process. Null on
    // failure: ERROR_INVALID_PARAMETER for size 0, ERROR_NOT_ENOUGH_MEMORY
    // when the system cannot back the size, ERROR_ACCESS_DENIED for an
    // object this user may not trust, ERROR_INVALID_HANDLE for a name that
    // is an event.
    static std::unique_ptr<SharedMemory> Create(const char* name, size_t size);
    static std::unique_ptr<SharedMemory> Open(const char* name);
    // Removes the name at once, whoever holds it open: the next Create
    // makes a new object, and the old one stays with its holders until they
    // close it. For names left by processes that died holding them. True
    // also when nothing had the name.
    static bool Remove(const char* name);

    ~SharedMemory();
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    void* Data() const;
    size_t Size() const;

private:
    explicit SharedMemory(std::unique_ptr<SharedSegment> segment);

    std::unique_ptr<SharedSegment> segment_;
};

}  // namespace plat
