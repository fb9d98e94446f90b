// One running instance per name among this user's processes (the role of a
// named mutex held for the life of a process), and the signal a later
// start sends the instance that holds the name.
//
// The name is hashed (SHA-256, lower-case hex) into the user's runtime
// folder, $XDG_RUNTIME_DIR/lumetra/ (or /tmp/lumetra-<uid>/ without one),
// which must be a folder of this user that no one else may enter (made
// 0700 when missing). The lock on <hash>.lock is the instance; the socket
// <hash>.sock beside it carries the signal: one fixed byte from a process
// of the same user, checked with SO_PEERCRED. Nothing else crosses: what a
// later start hands over goes through files of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class SingleInstance {
public:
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
    // A later start: signals the holder; false when no holder answers.
    bool Signal();

    // The files of a name (for the tests): the folder, then the hash.
    static std::string Folder();
    static std::string Hash(std::u16string_view name);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace plat
