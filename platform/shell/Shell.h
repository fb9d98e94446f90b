// Opening a document or an address with the program the desktop chooses
// for it (the role of ShellExecuteExW with the verb "open"): xdg-open, with
// the target as its one argument.
//
// This layer only hands the target over; which targets may be opened is the
// caller's decision. It refuses, with ERROR_INVALID_PARAMETER, what xdg-open
// could read as something other than one target: an empty text, one that
// starts with "-" (an option) and one holding a NUL or a line break.
#pragma once

#include "platform/process/Process.h"

#include <string>

namespace plat {

// Starts xdg-open on target and sets id to the started process, which the
// caller waits for or releases. searchPath as for StartProcess.
bool StartShellOpen(const std::string& target, const std::string* searchPath, ProcessId& id);

// The same, releasing the started process: the handler may run as long as
// the user keeps the document open, and nothing here waits for it.
bool ShellOpen(const std::string& target, const std::string* searchPath);

}  // namespace plat
