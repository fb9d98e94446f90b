// The folder and file services the command line and the platform global's
// settings use beside Cy_SystemUtil's: the user's own folders, the engine's
// in-process component search path and the bounded read of the small
// files they keep (profile, global values).
//
// Paths are engine text: backslashes may stand beside slashes and are
// turned into slashes at the system call.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Cy_AppFolders {

// 1 when the folder lies, after normalisation, inside the user's home
// folder or the application data folder.
int32_t IsPersonalPath(const Cy_XString& folder);

// Puts the folder in front of the engine's own component search list. The
// process environment (PATH, LD_LIBRARY_PATH) is never touched: what other
// programs and the dynamic loader see must not follow a command line.
// Non-zero on success, 0 for an empty folder.
int32_t SetEnvironmentPath(const Cy_XString& folder);
// The search list, folders joined by ";", most recent first.
Cy_XString GetEnvironmentPath();

// The bytes of a regular file of at most limit bytes, replacing out: 1 read
// (possibly none), 0 missing, -1 unreadable, not a regular file or larger.
[[nodiscard]] int ReadSmallFile(const std::string& path, size_t limit, std::string& out);
// The same for a file another process of this user left: a link, a file
// of another user or one others may write is refused (-1).
[[nodiscard]] int ReadOwnSmallFile(const std::string& path, size_t limit, std::string& out);

// 1 when the name names a file in a folder itself: not empty, no "/", "\"
// or ":" in it, and neither "." nor "..". Names that come from outside
// (a hand-over file, a theme package) are held to it before they are
// joined to the folder they belong in.
int32_t IsPlainFileName(const Cy_XString& name);
// 1 when one of the path's segments ("/" and "\\" alike) is "..".
int32_t HasParentSegment(std::string_view path);

}  // namespace Cy_AppFolders
