// Events shared between processes by name (the role of CreateEvent and
// OpenEvent with a name).
//
// They behave as Event does (auto or manual reset, timed waits) and follow
// the Windows rules for names: Create on a name that exists opens that event,
// keeping its reset mode and state, and reports ERROR_ALREADY_EXISTS; Open of
// a name nobody holds fails with ERROR_FILE_NOT_FOUND. An event lives while
// any process holds it open. Names are private to the user.
#pragma once

#include <cstdint>
#include <memory>

namespace plat {

class SharedSegment;

class NamedEvent {
public:
    // Last error ERROR_SUCCESS for a new event, ERROR_ALREADY_EXISTS when it
    // existed; null on failure (ERROR_ACCESS_DENIED for an object this user
    // may not trust, ERROR_INVALID_HANDLE for a name that is shared memory).
    // A null or empty name gives an event private to this process.
    static std::unique_ptr<NamedEvent> Create(const char* name, bool manualReset, bool initialState);
    // Null with ERROR_FILE_NOT_FOUND when no event has the name.
    static std::unique_ptr<NamedEvent> Open(const char* name);
    // Removes the name at once, whoever holds it open: the next Create
    // makes a new object, and the old one stays with its holders until they
    // close it. For names left by processes that died holding them. True
    // also when nothing had the name.
    static bool Remove(const char* name);

    ~NamedEvent();
    NamedEvent(const NamedEvent&) = delete;
    NamedEvent& operator=(const NamedEvent&) = delete;

    bool Set();
    bool Reset();
    // WAIT_OBJECT_0 or WAIT_TIMEOUT, as Event::Wait.
    uint32_t Wait(uint32_t timeoutMs);

private:
    explicit NamedEvent(std::unique_ptr<SharedSegment> segment);

    std::unique_ptr<SharedSegment> segment_;
};

}  // namespace plat
