// Records that are good only inside the process that wrote them: project
// items on the clipboard and in drags carry tree item handles, which mean
// nothing (or something dangerous) in another program. A record is the
// payload behind a small header naming the writing process:
//
//   offset 0   4 bytes  "LDR1"
//   offset 4   4 bytes  process id, little-endian
//   offset 8   8 bytes  a random value drawn once per process, little-endian
//   offset 16  4 bytes  payload size in bytes, little-endian
//   offset 20           the payload
//
// A reader takes the payload only when the whole header matches this
// process (the id alone could be reused by a later process) and the size
// fits the bytes given (bytes beyond it are ignored, as a clipboard block
// may be larger than asked). Anything else reads as absent.
#pragma once

#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace lum {

inline constexpr size_t kDropRecordHeader = 20;
// The largest payload a record carries.
inline constexpr size_t kMaxDropRecordPayload = size_t(1) << 24;

// The header and payload; empty when the payload is too large.
std::string WriteDropRecord(const void* payload, size_t size);
// False, payload untouched, unless the bytes are a whole record of this
// process.
bool ReadDropRecord(const void* bytes, size_t size, std::string* payload);

// The same over global memory blocks (the clipboard's and data objects'
// medium): a new block the caller owns (null on failure); the payload of a
// block holding this process's record.
HGLOBAL NewDropRecordBlock(const void* payload, size_t size);
bool ReadDropRecordBlock(HGLOBAL block, std::string* payload);

// What this process's records start with (tests forge others' from it).
std::string DropRecordTag();

}  // namespace lum
