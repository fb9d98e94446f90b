// Programs started through posix_spawn, waited for with waitpid; a child
// nobody waits for is reaped by a small thread of its own. The start time
// of each child is noted until it is waited for, so that ending one never
// reaches a process that took its number afterwards.
#include "platform/process/Process.h"

#include "platform/error/LastError.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// Starts child programs, notes each one's kernel start time under its process number, and uses
// that pair later to tell the child from a stranger with the same number. StartProcessWith does
// the work for the other start functions: it checks the texts, finds the file, builds arguments
// and environment, then goes through forkpty for a terminal or Spawn for the rest.
// IsProcessRunning and EndProcess accept only noted children. A note lasts until WaitProcess reaps
// the child, so each started process should end in WaitProcess or ReleaseProcess. Failures are
// reported through SetLastError.
extern char** environ;

namespace plat {

// Splits at blanks outside quotes, with backslashes special only in front of a quote. The text a
// "b c" d gives three arguments: a, b c and d. A quote left open runs to the end of the text.
std::vector<std::string> SplitCommandLine(std::string_view text)
{
    std::vector<std::string> args;
    const size_t n = text.size();
    size_t i = 0;
    auto isBlank = [&text](size_t at) { return text[at] == ' ' || text[at] == '\t'; };
    for (;;) {
        while (i < n && isBlank(i))
            ++i;
        if (i >= n)
            break;
        // Pushed even when it stays empty, so a bare pair of quotes yields an empty argument.
        std::string arg;
        bool quoted = false;
        while (i < n) {
            size_t backslashes = 0;
            while (i < n && text[i] == '\\') {
                ++backslashes;
                ++i;
            }
            if (i < n && text[i] == '"') {
                // Each pair of backslashes before a quote becomes one, and an odd one left over
                // makes the quote literal: three backslashes and a quote give one backslash and a
                // quote character.
                arg.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    arg += '"';
                    // Inside quotes, a doubled quote stands for one quote character and the
                    // quoting goes on.
                    ++i;
                } else if (quoted && i + 1 < n && text[i + 1] == '"') {
                    arg += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
                continue;
            }
            // No quote follows here, so the backslashes are ordinary characters, as in a folder
            // path, and are all kept.
            arg.append(backslashes, '\\');
            if (i >= n || (!quoted && isBlank(i)))
                break;
            arg += text[i++];
        }
        args.push_back(std::move(arg));
    }
    return args;
}

namespace {

bool HoldsNul(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}

bool IsProgramFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The file a program name stands for: the name itself when it holds a "/",
// else the first program of that name in the search folders.
std::string FindProgram(const std::string& program, const std::string& searchPath)
{
    // Returned without a look at the disk; a wrong path shows up only when the start itself fails.
    if (program.find('/') != std::string::npos)
        return program;
    size_t start = 0;
    while (start <= searchPath.size()) {
        size_t end = searchPath.find(':', start);
        if (end == std::string::npos)
            end = searchPath.size();
        const std::string folder = searchPath.substr(start, end - start);
        // Empty and relative entries are skipped, so the search never depends on the current
        // folder.
        if (!folder.empty() && folder[0] == '/') {
            const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + program;
            if (IsProgramFile(candidate))
                return candidate;
        }
        // When the last entry ends at the text's end, this steps one past it and ends the loop.
        start = end + 1;
    }
    return std::string();
}

// The pointers lead into the strings' own buffers, so texts must stay alive and unchanged while
// the result is in use. The closing null is what exec expects at the end of argv and envp.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> out;
    out.reserve(texts.size() + 1);
    for (std::string& text : texts)
        out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

// The standard handles and the folder a child is given before it runs:
// each of in, out and err is a descriptor of the caller (-1: the caller's
// own handle stays).
struct ChildSetup {
    int in = -1;
    int out = -1;
    int err = -1;
    const char* folder = nullptr;
};

// Spawns with the start-up state a new process should have: no descriptor
// beyond the standard three, default signal handling, nothing blocked.
int Spawn(pid_t& pid, const std::string& file, std::vector<char*>& argv, char** envp, const ChildSetup& setup)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return ENOMEM;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return ENOMEM;
    }
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    int result = 0;
    const int targets[3] = {0, 1, 2};
    const int sources[3] = {setup.in, setup.out, setup.err};
    // File actions run in the child in the order they are added, so the handles must be put in
    // place before the closing step below shuts their sources.
    for (int i = 0; i < 3 && result == 0; ++i)
        if (sources[i] >= 0)
            result = posix_spawn_file_actions_adddup2(&actions, sources[i], targets[i]);
    // The folder changes before the program is executed, so a relative program path with a slash
    // in it is looked up from the new folder.
    if (result == 0 && setup.folder)
        result = posix_spawn_file_actions_addchdir_np(&actions, setup.folder);
    if (result == 0)
        result = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (result == 0)
        result = posix_spawnattr_setsigmask(&attributes, &none);
    if (result == 0)
        result = posix_spawnattr_setsigdefault(&attributes, &all);
    // Without these flags the mask and the default set stored above would be ignored.
    if (result == 0)
        result = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    if (result == 0)
        result = posix_spawn(&pid, file.c_str(), &actions, &attributes, argv.data(), envp);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

// The text of /proc/<id>/stat after the command's closing parenthesis and
// its blank (field 3, the state, on); "" when it cannot be read.
std::string StatFieldsOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may itself hold parentheses and blanks, so the last one is sought: from "42
    // (a) b) S 1" the result is "S 1".
    const size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 > text.size() ? std::string() : text.substr(close + 2);
}

// The kernel's start time of a process (field 22 of its stat); 0 when it
// cannot be read.
unsigned long long StartTimeOf(pid_t pid)
{
    const std::string text = StatFieldsOf(pid);
    if (text.empty())
        return 0;
    size_t at = 0;
    // Fields 3 to 21 come before it.
    for (int field = 3; field < 22 && at < text.size(); ++field) {
        at = text.find(' ', at);
        if (at == std::string::npos)
            return 0;
        ++at;
    }
    return std::strtoull(text.c_str() + at, nullptr, 10);
}

// Guards the map below; Children itself takes no lock, so its callers hold this one.
std::mutex g_childrenLock;
std::map<pid_t, unsigned long long>& Children()
{
    // Never deleted, so the detached threads of ReleaseProcess can still reach it while the
    // process is shutting down.
    static auto* children = new std::map<pid_t, unsigned long long>;
    return *children;
}

void NoteChild(pid_t pid)
{
    // A child that has already finished keeps its number and its stat entry until it is waited
    // for, so the time can still be read here. This has to run before anyone reaps the child.
    const unsigned long long start = StartTimeOf(pid);
    const std::lock_guard<std::mutex> hold(g_childrenLock);
    Children()[pid] = start;
}

void ForgetChild(pid_t pid)
{
    const std::lock_guard<std::mutex> hold(g_childrenLock);
    Children().erase(pid);
}

bool NotedStartTime(pid_t pid, unsigned long long& start)
{
    const std::lock_guard<std::mutex> hold(g_childrenLock);
    const auto found = Children().find(pid);
    // A noted 0 means the start time could not be read; such a child cannot be told from another
    // process and is treated as unknown.
    if (found == Children().end() || found->second == 0)
        return false;
    start = found->second;
    return true;
}

// On failure errno holds the reason, which EndProcess reads.
bool SignalThrough(int pidfd, int signal)
{
    return ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0) == 0;
}

// A pidfd becomes readable when its process ends, so this watches without reaping; the exit status
// is still there for WaitProcess. A negative wait counts as 0, a single look.
bool EndsWithin(int pidfd, int waitMs)
{
    pollfd entry{pidfd, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, waitMs < 0 ? 0 : waitMs);
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

}  // namespace

namespace {

bool IsVariableName(const std::string& name)
{
    return !name.empty() && name.find('=') == std::string::npos && !HoldsNul(name);
}

// The caller's environment with the overrides applied, PATH last when a
// search path is given.
std::vector<std::string> ChildEnvironment(const StartOptions& options)
{
    auto overridden = [&](const char* entry) {
        if (options.searchPath && std::strncmp(entry, "PATH=", 5) == 0)
            return true;
        // The "=" is checked as well as the name, so an override of LANG leaves LANGUAGE alone.
        for (const auto& [name, value] : options.environment)
            if (std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=')
                return true;
        return false;
    };
    std::vector<std::string> out;
    for (char** entry = environ; entry && *entry; ++entry)
        if (!overridden(*entry))
            out.emplace_back(*entry);
    // An override without a value only removes the inherited variable.
    for (const auto& [name, value] : options.environment)
        if (value)
            out.push_back(name + "=" + *value);
    if (options.searchPath)
        out.push_back("PATH=" + *options.searchPath);
    return out;
}

// A descriptor reading the bytes from their start: a memory file, so a
// child that reads slowly or not at all never blocks the caller.
int InputFile(const std::string& bytes)
{
    // Close-on-exec keeps the file out of other children started meanwhile; the copy made as the
    // child's standard input does not carry that flag.
    const int fd = ::memfd_create("lum-stdin", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    size_t done = 0;
    // A write may take only part of the bytes, so it goes on from where the last one stopped.
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            ::close(fd);
            return -1;
        }
        done += size_t(wrote);
    }
    // The child shares this descriptor's position, so without the rewind it would start reading at
    // the end and find nothing.
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A line-mode terminal that neither echoes what is typed (a password
// written to it never comes back in the output) nor rewrites line ends.
termios QuietTerminal()
{
    termios settings {};
    // A carriage return written to the terminal reaches the child as a newline.
    settings.c_iflag = ICRNL | IXON;
    settings.c_oflag = 0;
    settings.c_cflag = CS8 | CREAD;
    // Input is handed to the child a line at a time, and control characters act: byte 3 raises
    // SIGINT, and byte 4 on an empty line is end of input.
    settings.c_lflag = ICANON | ISIG | IEXTEN;
    settings.c_cc[VINTR] = 003;
    settings.c_cc[VQUIT] = 034;
    settings.c_cc[VERASE] = 0177;
    settings.c_cc[VKILL] = 025;
    settings.c_cc[VEOF] = 004;
    settings.c_cc[VSTART] = 021;
    settings.c_cc[VSTOP] = 023;
    settings.c_cc[VSUSP] = 032;
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    cfsetispeed(&settings, B38400);
    cfsetospeed(&settings, B38400);
    return settings;
}

// forkpty's child: only calls that are safe between fork and exec in a
// process with threads.
[[noreturn]] void RunOnTerminal(const char* folder, const char* file, char** argv, char** envp)
{
    // The signal mask and ignored signals survive exec, so both are reset here as Spawn does
    // through its attributes.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    // SIGKILL and SIGSTOP refuse a new action; their failure does not matter.
    for (int signal = 1; signal < NSIG; ++signal)
        sigaction(signal, &byDefault, nullptr);
    // _exit leaves without running the exit handlers and stream buffers copied from the parent. By
    // now the caller has been told the start succeeded, so a bad folder or program appears only as
    // exit code 127.
    if (folder && ::chdir(folder) != 0)
        ::_exit(127);
    ::syscall(SYS_close_range, 3u, ~0u, 0u);
    ::execve(file, argv, envp);
    ::_exit(127);
}

}  // namespace

bool StartProcessWith(const std::string& program, const std::vector<std::string>& args, const StartOptions& options,
                      ProcessId& id, int& outputRead)
{
    // Stays -1 unless a terminal or pipe is opened, so the caller can tell whether there is
    // something to read and close.
    outputRead = -1;
    // A NUL inside a text would cut it short once it is passed on as a C string, so such texts are
    // refused up front.
    bool bad = program.empty() || HoldsNul(program) || (options.searchPath && HoldsNul(*options.searchPath)) ||
               HoldsNul(options.workingFolder) ||
               (options.output == StartOptions::Output::ToFile && options.outputFile < 0);
    for (const std::string& arg : args)
        bad = bad || HoldsNul(arg);
    for (const auto& [name, value] : options.environment)
        bad = bad || !IsVariableName(name) || (value && HoldsNul(*value));
    if (bad) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const char* processPath = std::getenv("PATH");
    // A given search path serves twice: it finds the program here and becomes the child's PATH in
    // ChildEnvironment.
    const std::string path = options.searchPath ? *options.searchPath : std::string(processPath ? processPath : "");
    const std::string file = FindProgram(program, path);
    if (file.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    std::vector<std::string> argvTexts;
    argvTexts.reserve(args.size() + 1);
    // The child sees the name as the caller gave it, not the path it was found at.
    argvTexts.push_back(program);
    argvTexts.insert(argvTexts.end(), args.begin(), args.end());
    // Taken only once the list is complete, since growing it could move the strings. The lists
    // live to the end of this function, past the start of the child.
    std::vector<char*> argv = Pointers(argvTexts);
    std::vector<std::string> envTexts = ChildEnvironment(options);
    std::vector<char*> envp = Pointers(envTexts);
    const char* folder = options.workingFolder.empty() ? nullptr : options.workingFolder.c_str();

    // All that allocates was done above, because the forked child may not allocate in a process
    // with threads.
    if (options.output == StartOptions::Output::Terminal) {
        int master = -1;
        termios settings = QuietTerminal();
        const pid_t pid = ::forkpty(&master, nullptr, &settings, nullptr);
        if (pid < 0) {
            SetLastError(ErrorFromErrno(errno));
            return false;
        }
        // Never returns: the child either becomes the program or exits.
        if (pid == 0)
            RunOnTerminal(folder, file.c_str(), argv.data(), envp.data());
        ::fcntl(master, F_SETFD, FD_CLOEXEC);
        NoteChild(pid);
        id = ProcessId(pid);
        // The terminal's master side reads the child's output and also takes its input; the caller
        // now owns it.
        outputRead = master;
        return true;
    }

    ChildSetup setup;
    setup.folder = folder;
    int input = -1;
    int pipeEnds[2] = {-1, -1};
    // For the failure paths: closes only what was opened here, never the caller's outputFile.
    auto closeAll = [&] {
        for (int fd : {input, pipeEnds[0], pipeEnds[1]})
            if (fd >= 0)
                ::close(fd);
    };
    if (options.input != StartOptions::Input::Inherit) {
        input = options.input == StartOptions::Input::Bytes ? InputFile(options.inputBytes)
                                                            : ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (input < 0) {
            SetLastError(ErrorFromErrno(errno));
            return false;
        }
    }
    setup.in = input;
    if (options.output == StartOptions::Output::ToFile) {
        // Both streams share one descriptor, so output and errors land in the order they are
        // written.
        setup.out = setup.err = options.outputFile;
    } else if (options.output == StartOptions::Output::ToPipe) {
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
            // The error is noted before the clean-up, whose close calls could change errno.
            SetLastError(ErrorFromErrno(errno));
            closeAll();
            return false;
        }
        setup.out = setup.err = pipeEnds[1];
    }
    pid_t pid = 0;
    const int result = Spawn(pid, file, argv, envp.data(), setup);
    if (result != 0) {
        SetLastError(ErrorFromErrno(result));
        closeAll();
        return false;
    }
    NoteChild(pid);
    id = ProcessId(pid);
    if (input >= 0)
        ::close(input);
    // While this copy of the write end stayed open, a reader of the pipe would never see the end
    // of the output.
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    outputRead = pipeEnds[0];
    return true;
}

bool StartProcess(const std::string& program, const std::vector<std::string>& args, const std::string* searchPath,
                  ProcessId& id)
{
    StartOptions options;
    options.searchPath = searchPath;
    int unused = -1;
    return StartProcessWith(program, args, options, id, unused);
}

bool StartProcessIn(const std::string& folder, const std::string& program, const std::vector<std::string>& args,
                    const std::string* searchPath, ProcessId& id)
{
    struct stat status {};
    // Checked ahead so that a bad folder gets its own error instead of a general start failure. An
    // empty folder passes and leaves the child in the caller's.
    if (!folder.empty() && (HoldsNul(folder) || ::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))) {
        SetLastError(ERROR_DIRECTORY);
        return false;
    }
    StartOptions options;
    options.workingFolder = folder;
    options.searchPath = searchPath;
    int unused = -1;
    return StartProcessWith(program, args, options, id, unused);
}

bool IsProcessRunning(ProcessId id)
{
    unsigned long long start = 0;
    if (id <= 0 || !NotedStartTime(pid_t(id), start))
        return false;
    const std::string fields = StatFieldsOf(pid_t(id));
    // Z is a child that has finished but is not yet waited for, and X a dead one. The start time
    // is compared so that another process with the same number does not count.
    return !fields.empty() && fields[0] != 'Z' && fields[0] != 'X' && StartTimeOf(pid_t(id)) == start;
}

// Asks with SIGTERM, then sends SIGKILL if the process is still there after waitMs. True means the
// signals were delivered; the child still has to be reaped through WaitProcess or ReleaseProcess.
bool EndProcess(ProcessId id, int waitMs)
{
    unsigned long long start = 0;
    if (id <= 0 || !NotedStartTime(pid_t(id), start)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(id), 0));
    if (pidfd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    // The pidfd holds the process it was opened for: checked once here, the
    // start time stays its own while the signals go.
    if (StartTimeOf(pid_t(id)) != start) {
        ::close(pidfd);
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    bool ended = SignalThrough(pidfd, SIGTERM);
    if (ended && !EndsWithin(pidfd, waitMs))
        ended = SignalThrough(pidfd, SIGKILL);
    // Saved before the close below, which could overwrite it.
    const int error = errno;
    ::close(pidfd);
    if (!ended)
        SetLastError(ErrorFromErrno(error));
    return ended;
}

// Blocks until the child ends and reaps it, so it succeeds once per child; exitCode is left
// untouched on failure.
bool WaitProcess(ProcessId id, int32_t& exitCode)
{
    if (id <= 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    int status = 0;
    for (;;) {
        const pid_t got = ::waitpid(pid_t(id), &status, 0);
        if (got == pid_t(id))
            break;
        if (got < 0 && errno == EINTR)
            continue;
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    // Once reaped, the number is free for another process, so the note must go.
    ForgetChild(pid_t(id));
    // The status byte is read as signed: exit status 255 becomes -1 and 3 stays 3. Death by a
    // signal gives a code with the top bits set, 0xC0000009 for signal 9.
    if (WIFEXITED(status))
        exitCode = int32_t(static_cast<int8_t>(WEXITSTATUS(status)));
    else if (WIFSIGNALED(status))
        exitCode = int32_t(0xC0000000u | uint32_t(WTERMSIG(status)));
    else
        exitCode = 0;
    return true;
}

// Hands the waiting to a detached thread, which then owns the reaping; the caller should not wait
// for this id as well.
void ReleaseProcess(ProcessId id)
{
    if (id <= 0)
        return;
    try {
        std::thread([id] {
            int32_t ignored = 0;
            (void)WaitProcess(id, ignored);
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread the child is reaped by nobody: it stays a
        // finished entry until this process ends, which harms nothing else.
    }
}

}  // namespace plat
