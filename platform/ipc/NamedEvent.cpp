// Named events: an EventCore in a shared segment, with process-shared
// primitives.
#include "platform/ipc/NamedEvent.h"

#include "ipc/SharedSegment_p.h"
#include "platform/error/LastError.h"
#include "platform/sync/EventCore.h"

#include <new>

namespace plat {

namespace {

// Every operation goes through this cast; it relies on the segment having been made with kind
// Event, which both Create and Open ask for.
EventCore* Core(SharedSegment* segment)
{
    return static_cast<EventCore*>(segment->Payload());
}

}  // namespace

NamedEvent::NamedEvent(std::unique_ptr<SharedSegment> segment) : segment_(std::move(segment)) {}

// Defined here, where SharedSegment is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
NamedEvent::~NamedEvent() = default;

std::unique_ptr<NamedEvent> NamedEvent::Create(const char* name, bool manualReset, bool initialState)
{
    try {
        // The reset mode and initial state reach the event only through this callback.
        auto segment = SharedSegment::Create(name, SegmentKind::Event, sizeof(EventCore), [&](void* payload) {
            return EventCoreInit(static_cast<EventCore*>(payload), manualReset, initialState, true);
        });
        if (!segment)
            return nullptr;
        // Keep the segment's last error (0 or 183) past the allocation.
        uint32_t error = GetLastError();
        std::unique_ptr<NamedEvent> event(new NamedEvent(std::move(segment)));
        SetLastError(error);
        return event;
    } catch (const std::bad_alloc&) {
        // Callers get null and a last error instead of the exception; a segment already obtained
        // is released on the way out.
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

std::unique_ptr<NamedEvent> NamedEvent::Open(const char* name)
{
    try {
        auto segment = SharedSegment::Open(name, SegmentKind::Event);
        // The last error stays as the segment call left it.
        if (!segment)
            return nullptr;
        return std::unique_ptr<NamedEvent>(new NamedEvent(std::move(segment)));
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

bool NamedEvent::Set()
{
    return EventCoreSet(Core(segment_.get()));
}

bool NamedEvent::Reset()
{
    return EventCoreReset(Core(segment_.get()));
}

uint32_t NamedEvent::Wait(uint32_t timeoutMs)
{
    return EventCoreWait(Core(segment_.get()), timeoutMs);
}

// Only the name is passed, without a segment kind, exactly as SharedMemory::Remove does.
bool NamedEvent::Remove(const char* name) { return SharedSegment::Remove(name); }

}  // namespace plat
