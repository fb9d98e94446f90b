// Local paths of the adaptors: joining, containment and the per-user
// folders their temporary and retrieved files go to. Local paths are
// POSIX paths; texts of the repository side keep their own separators.
#pragma once

#include <string>
#include <string_view>

namespace lumvcs {

// folder + "/" + name, with one "/" between them; either alone when the
// other is empty.
std::string JoinLocal(std::string_view folder, std::string_view name);

// Whether path lies strictly inside folder: both are made absolute and
// normalised ("." and ".." taken away), links are followed as far as the
// path exists, and the rest, not yet existing, is judged by its normalised
// text under the folder's real path. The folder itself is not inside it;
// a folder that does not exist holds nothing.
bool IsInsideFolder(std::string_view folder, std::string_view path);

// The adaptors' folder of that name ("SVNTempFiles", "CVSTempFiles",
// "Harvest", "SourceSafe") under $XDG_CACHE_HOME/lumetra/ ($HOME/.cache
// when unset or not absolute), made 0700 when missing; empty when it
// cannot be made or is not this account's alone (the "lumetra" folder
// above it may be readable by others, never writable by them).
std::string AdaptorUserFolder(std::string_view name);

}  // namespace lumvcs
