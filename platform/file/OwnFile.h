// Bounded reads of the small files a program keeps for itself (profiles,
// value files, records of what it made), for every library that reads them,
// the engine's and the installer's alike.
//
// A file another process of this user may have left is read only when it is
// a regular file reached without a link, owned by this user and writable by
// no one else: a link planted in its place, or a file others could have
// written, is never taken for ours.
#pragma once

#include <cstddef>
#include <string>

namespace plat {

// The bytes of a regular file of at most limit bytes, replacing out: 1 read
// (possibly none), 0 missing, -1 unreadable, not a regular file or larger.
[[nodiscard]] int ReadSmallFile(const std::string& path, size_t limit, std::string& out);
// The same under the own-file checks above; any of them failing is -1.
[[nodiscard]] int ReadOwnSmallFile(const std::string& path, size_t limit, std::string& out);

}  // namespace plat
