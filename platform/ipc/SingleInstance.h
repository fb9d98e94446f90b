// One running instance per name among this user's processes (the role of a
// named mutex held for the life of a process), and the signal a later
// start sends the instance that holds the name.
//
// The name is hashed (SHA-256, lower-case hex) into the user's runtime
// folder, $XDG_RUNTIME_DIR/lumetra/ (or /tmp/lumetra-<uid>/ without one),
// which must be a folder of this user that no one else may enter (made
// 0700 when missing). The lock on <hash>.lock is the instance; the socket
// <hash>.sock beside it carries the signal from a process of the same
// user, checked with SO_PEERCRED. A connection carries one record:
// 1. the signal: one fixed byte;
// 2. a text (a later start's command for the holder, such as a file to
//    open): another fixed byte, the count of UTF-16 units (4 bytes,
//    little-endian, at most kMaxTextUnits), the units (little-endian),
//    then the end of the connection. No NUL unit.
// Anything else, a record that is not whole within two seconds, or one
// longer than its count, is ignored. Larger things a later start hands
// over go through files of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class SingleInstance {
public:
    // The longest text record, in UTF-16 units.
    static constexpr size_t kMaxTextUnits = 32768;

    SingleInstance();
    // Stops listening and gives the name up.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the name: 0 when this object holds it now, ERROR_ALREADY_EXISTS
    // (183) while another process (or another object) holds it,
    // ERROR_ACCESS_DENIED (5) when the folder or its files are not safely
    // ours, another error code when they cannot be made. Once only.
    uint32_t Create(std::u16string_view name);
    // The holder: serves signals on a thread of its own, calling onSignal
    // there once for each valid one. False when the socket cannot be made.
    bool Listen(std::function<void()> onSignal);
    // The same, also calling onText (on that thread) with each valid text
    // record; onText may be empty (texts then count for nothing).
    bool Listen(std::function<void()> onSignal, std::function<void(std::u16string)> onText);
    // A later start: signals the holder; false when no holder answers.
    bool Signal();
    // A later start: hands the holder a text; false when it is longer than
    // kMaxTextUnits, holds a NUL unit, or no holder takes it.
    bool SignalText(std::u16string_view text);

    // The files of a name (for the tests): the folder, then the hash.
    static std::string Folder();
    static std::string Hash(std::u16string_view name);

private:
    bool SendRecord(const std::string& record);

    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace plat
