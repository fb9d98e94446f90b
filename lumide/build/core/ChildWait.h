// The one wait for a started generator or compressor: the thread's
// messages pumped while the stored id is held and the child lives. The
// child's end record (handled in a dispatch) sets the id to -1. A child
// that ended without it is given a short grace for a record still on its
// way, then reaped, the id cleared and one error line written, so a child
// that crashed never leaves the IDE waiting.
#pragma once

#include "platform/process/Process.h"

#include <string>

namespace lumide::build {

class BuildHost;

// What: the program's name for the line ("generator", "compressor").
void WaitForChildReport(plat::ProcessId& id, BuildHost& host, const std::string& what);

}  // namespace lumide::build
