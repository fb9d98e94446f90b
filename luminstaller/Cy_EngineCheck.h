// The running-engine check before any file is replaced: the processes of
// this user that have one of the payload's files in use from the
// installation folder are listed, the user is asked once (text 313, Yes or
// No, also in a silent run), and after Yes they are looked for again and
// ended, each given a bounded time to end before it is killed.
#pragma once

#include "platform/shell/ProcessScan.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Cy_EngineCheck {

using Found = std::map<int32_t, plat::RunningProcess>;

// How long an asked process may take to end before it is killed.
inline constexpr int kGraceMs = 10000;

// The processes using payload files from the folder.
Found Scan(const std::string& installFolder);

// One line per process, by ascending number: "\t* <name> ( PID: <n> )\n".
std::string ProcessLines(const Found& found);

// Scans, asks (the question's text in, true for Yes) when something was
// found, scans again and ends what is found. False when the user said No:
// nothing was ended then.
bool Run(const std::string& installFolder, const std::function<bool(const std::string& question)>& ask,
         int graceMs = kGraceMs);

}  // namespace Cy_EngineCheck
