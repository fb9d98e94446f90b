// Finding and ending the processes that have files of one folder in use
// (the role of the tool-help process and module snapshots and of ending a
// process from outside).
//
// Only processes of this user are looked at, never this process itself. A
// process counts when its executable or one of its mapped files lies inside
// the folder after both are made canonical (a path that merely contains the
// folder's text elsewhere does not count) and the file's name is one of
// the names asked for, compared without regard to ASCII case.
//
// A process is ended through a pidfd taken after its start time was checked
// against the scan's, so a number the system has given to a new process
// since the scan is never signalled: first SIGTERM, then, when it has not
// ended within the grace time, SIGKILL.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plat {

struct RunningProcess {
    // The executable's file name without its folder.
    std::string name;
    // The start time the system keeps (clock ticks after boot), which tells
    // this process from a later one given the same number.
    uint64_t startTime = 0;
};

// The processes using files of folder, by ascending process number; none
// when the folder does not exist.
std::map<int32_t, RunningProcess> FindProcessesUsing(const std::string& folder, const std::vector<std::string>& names);

// Ends the process: 1 when it has ended (or is gone, or the number now
// belongs to another process), 0 when it could not be signalled or was
// still there after graceMs and a further graceMs after SIGKILL.
int EndRunningProcess(int32_t pid, const RunningProcess& process, int graceMs);

}  // namespace plat
