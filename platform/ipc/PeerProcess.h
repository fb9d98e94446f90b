// What a process may ask about its peer on a link between processes: whether
// the peer still runs, and secret random numbers to greet it with.
#pragma once

#include <cstdint>

namespace plat {

// Whether a process with that id exists (one of another user counts too).
bool ProcessExists(uint32_t processId);

// A number from the system's random source, for nonces a peer must echo;
// false when the source gives nothing.
bool SecureRandom32(uint32_t& out);

}  // namespace plat
