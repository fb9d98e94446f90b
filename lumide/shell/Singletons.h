// The shell's singletons (the configuration and line-marker items, the
// project environment item, the file-lock manager): their one exit handler,
// also called by the tests between cases.
#pragma once

namespace lumide {

void DeleteShellSingletons();

} // namespace lumide
