// The folder services the command line and the platform global's settings
// use: the per-user application data folder, folder aliases, the user's own
// folders and the engine's in-process component search path.
//
// Paths are engine text: backslashes may stand beside slashes and are
// turned into slashes at the system call.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

namespace Cy_AppFolders {

// $XDG_DATA_HOME, else $HOME/.local/share, with a trailing backslash; made
// when missing. Read from the environment on every call, so a host (or a
// test) that points XDG_DATA_HOME elsewhere is followed at once. Empty when
// no home folder is known.
Cy_XString GetAppFolderPath();

// Expands the first %ALIAS% and repeats until no pair of '%' is left:
// INSTALLROOT, COMPONENT (base when not empty), USERAPP, THEME, CACHE,
// MYDOCUMENT and DOCUMENT, EXECUTE; any other name stands for the engine's
// own data folder. A relative result is made absolute against base (empty:
// the executable's folder). Expansion stops after a bounded number of
// rounds, so a folder whose own name holds '%' cannot make it loop.
Cy_XString ConvertRealPath(const Cy_XString& path, const Cy_XString& base);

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

}  // namespace Cy_AppFolders
