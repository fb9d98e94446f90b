// Process and module snapshots over /proc, limited to the user's own
// processes, and the two searches the update code runs on them: which
// processes run a program or have a library loaded, and ending them.
//
// A process's modules are read by a worker thread under a 3-second
// deadline: a listing that stalls skips its process, and every later
// search skips processes of that executable name without waiting. No
// thread is ever killed; a stalled worker is left to finish and a fresh
// one serves the next request.
#pragma once

#include "lumv8base/text/Cy_XString.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace lumrt {

// One entry of a process list: the id and the executable's file name
// upper-cased, without folder.
struct _PROCESSINFO {
    virtual ~_PROCESSINFO() = default;
    uint32_t pid = 0;
    Cy_XString name;
};

class Cy_Tlhelp32 {
public:
    static constexpr uint32_t TH32CS_SNAPPROCESS = 0x2;
    static constexpr uint32_t TH32CS_SNAPMODULE = 0x8;

    struct Entry {
        uint32_t pid = 0;
        std::string path;  // the executable's, or the module's file
    };

    Cy_Tlhelp32() = default;
    virtual ~Cy_Tlhelp32() = default;

    // Takes a snapshot: the user's processes (flags TH32CS_SNAPPROCESS) or
    // the files mapped into process pid (TH32CS_SNAPMODULE); an earlier
    // snapshot goes first. 1 when made.
    int CreateSnapshot(uint32_t flags, uint32_t pid);
    int First(Entry& entry);
    int Next(Entry& entry);
    void Close();

    // Appends the processes whose executable is program (a folder part,
    // "\" or "/", is ignored; case is not compared) or that have a module
    // of that name loaded. 1 when the process list could be read.
    static int CheckRunningProcess(const Cy_XString& program, std::vector<_PROCESSINFO>& found);
    // Ends each listed process still running that is the user's own, is
    // not this process and still runs the listed executable: SIGTERM,
    // SIGKILL after a grace, then waits until it has ended. 1 when every
    // such process ended; entries gone already pass.
    static int KillProcesses(const std::vector<_PROCESSINFO>& list);

    // Called by the module worker before it reads a process's maps (tests
    // stall it here); null normally. Atomic: an abandoned worker may still
    // read it while a test puts it back.
    using ModuleReadHook = void (*)(uint32_t pid);
    static std::atomic<ModuleReadHook> s_beforeModuleRead;
    // The executable names whose module listing once timed out.
    static std::vector<std::u16string> TimedOutNames();
    static void ForgetTimedOutNames();

private:
    std::vector<Entry> m_entries;
    size_t m_next = 0;
};

}  // namespace lumrt
