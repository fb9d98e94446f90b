// Starting programs (the role of CreateProcessW, WaitForSingleObject on a
// process, GetExitCodeProcess and CloseHandle on it).
//
// A program is started with an argument vector through posix_spawn, never
// through a shell, so no text a caller passes is read as a command. Where a
// caller holds one command-line text, SplitCommandLine cuts it as a Windows
// program's C run time cuts its own command line, so the child gets the
// arguments it would have been given there.
//
// The child gets none of the caller's descriptors beyond 0, 1 and 2,
// default signal handling and an empty signal mask, as a new Windows
// process starts with no inherited handles. Failures return false and set
// the last error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

using ProcessId = int32_t;

// The arguments of a command-line text, by the rules a Windows program's C
// run time applies to its arguments:
//  1. Blanks and tabs outside double quotes separate arguments; runs of
//     them count as one, and none at either end makes an empty argument.
//  2. A double quote starts or ends a quoted part, which may sit inside an
//     argument ("a"b is ab); inside one, a doubled quote ("") gives one
//     literal quote and the part goes on.
//  3. 2n backslashes before a double quote give n backslashes and the quote
//     acts as in 2; 2n+1 give n backslashes and a literal quote.
//  4. Backslashes before anything else, and single quotes, are plain
//     characters ("x 'y'" is x and 'y').
std::vector<std::string> SplitCommandLine(std::string_view text);

// Starts program with args after it (the child's argv[0] is program). A
// program without "/" is looked for in the folders of searchPath (folders
// joined by ":"; null: the process's PATH), skipping empty and relative
// entries so that the working folder never supplies a program; the child's
// PATH is then searchPath too. ERROR_FILE_NOT_FOUND when no such program is
// found, ERROR_INVALID_PARAMETER for an empty program or a text holding a
// NUL.
bool StartProcess(const std::string& program, const std::vector<std::string>& args, const std::string* searchPath,
                  ProcessId& id);

// How StartProcessWith sets the child up (the parts of CreateProcess's
// start-up information and redirected handles a tool run needs). The
// defaults give what StartProcess gives: StartProcess is StartProcessWith
// with only the search path set.
struct StartOptions {
    // The child's working folder; empty: the caller's.
    std::string workingFolder;
    // Where the child's standard output and standard error go.
    enum class Output {
        Inherit,   // the caller's own
        ToFile,    // both to outputFile, an open descriptor of the caller
        ToPipe,    // both to one pipe; its read end comes back in outputRead
        Terminal,  // a new pseudo-terminal is the child's terminal and all
                   // three standard handles; its master end in outputRead.
                   // It reads lines, does not echo them (a password typed
                   // into it never comes back) and leaves line ends as
                   // written
    } output = Output::Inherit;
    int outputFile = -1;
    // What the child reads on its standard input: the caller's own, nothing
    // (/dev/null) or inputBytes and then end of file. Ignored with
    // Output::Terminal, where input is the terminal's.
    enum class Input { Inherit, Null, Bytes } input = Input::Inherit;
    std::string inputBytes;
    // Variables set (a value) or removed (none) in the child's environment
    // only; the caller's own environment is never changed.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    // As StartProcess's searchPath.
    const std::string* searchPath = nullptr;
};

// StartProcess with the set-up of options. With Output::ToPipe or
// Output::Terminal, outputRead receives a descriptor the caller reads (and
// closes; it is close-on-exec); it is -1 otherwise and on failure. Never
// through a shell. ERROR_INVALID_PARAMETER also for a variable name that
// is empty or holds "=", or ToFile without a descriptor.
bool StartProcessWith(const std::string& program, const std::vector<std::string>& args, const StartOptions& options,
                      ProcessId& id, int& outputRead);

// StartProcess with folder as the child's working folder: a folder that is
// not an existing directory fails with ERROR_DIRECTORY and starts nothing;
// an empty folder keeps the caller's.
bool StartProcessIn(const std::string& folder, const std::string& program, const std::vector<std::string>& args,
                    const std::string* searchPath, ProcessId& id);

// Blocks until the started process ends and sets its exit code: what the
// child passed to exit, as the signed byte the system keeps of it (exit(-5)
// gives -5, exit(3) gives 3); a child ended by signal n gives 0xC0000000 + n,
// negative as a Windows process that crashed. False, with the process left
// alone, when it is no child of this process or was already waited for.
bool WaitProcess(ProcessId id, int32_t& exitCode);

// Ends a process StartProcess started and nobody has waited for yet (the
// role of TerminateProcess): SIGTERM, up to waitMs for it to end, then
// SIGKILL. The process is reached through a pidfd and its start time is
// checked against the one noted when it started, so a number the system
// has given another process since is never signalled. The ended child is
// left for WaitProcess. False, with nothing signalled, for any other number
// (ERROR_INVALID_HANDLE) or when the system refuses the signal.
bool EndProcess(ProcessId id, int waitMs);
// True while a process StartProcess started has not ended (a finished
// child nobody waited for yet has ended); false for any other number.
bool IsProcessRunning(ProcessId id);
// Lets a started process run on unwaited: it is reaped in the background
// when it ends, so no finished child stays behind.
void ReleaseProcess(ProcessId id);

}  // namespace plat
