// Named shared memory: the payload of a shared segment is the caller's.
#include "platform/ipc/SharedMemory.h"

#include "ipc/SharedSegment_p.h"
#include "platform/error/LastError.h"

#include <new>

namespace plat {

SharedMemory::SharedMemory(std::unique_ptr<SharedSegment> segment) : segment_(std::move(segment)) {}

// Kept out of the header because deleting the segment needs its complete type.
SharedMemory::~SharedMemory() = default;

std::unique_ptr<SharedMemory> SharedMemory::Create(const char* name, size_t size)
{
    // Refused before any segment call, so size 0 fails even for a name that already exists.
    if (size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    try {
        // The object is zero-filled when made; nothing more to set up.
        auto segment = SharedSegment::Create(name, SegmentKind::Memory, size, nullptr);
        if (!segment)
            return nullptr;
        // Carries the segment's last error past the allocation, so the caller can still tell new
        // memory from an existing object.
        uint32_t error = GetLastError();
        std::unique_ptr<SharedMemory> memory(new SharedMemory(std::move(segment)));
        SetLastError(error);
        return memory;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

std::unique_ptr<SharedMemory> SharedMemory::Open(const char* name)
{
    try {
        auto segment = SharedSegment::Open(name, SegmentKind::Memory);
        if (!segment)
            return nullptr;
        // The caller learns the size from Size(), since Open takes none.
        return std::unique_ptr<SharedMemory>(new SharedMemory(std::move(segment)));
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

// The pointer belongs to the segment and must not be used after this object is destroyed.
void* SharedMemory::Data() const
{
    return segment_->Payload();
}

// May differ from the size passed to Create when the name already existed.
size_t SharedMemory::Size() const
{
    return segment_->PayloadSize();
}

bool SharedMemory::Remove(const char* name) { return SharedSegment::Remove(name); }

}  // namespace plat
