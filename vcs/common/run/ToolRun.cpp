// The tool runners (ToolRun.h).
#include "vcs/common/run/ToolRun.h"

#include "vcs/common/paths/LocalPaths.h"

#include "platform/process/Process.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lumvcs {

namespace {

constexpr int kTickMs = 100;
constexpr size_t kReadSize = 4096;
// RunPiped while the output flows: the wait between two drains of the pipe,
// and the most reads in one (256 KiB), so the cancel flag is still looked at.
constexpr int kFlowingMs = 2;
constexpr int kReadsPerPass = 64;
constexpr int kEndWaitMs = 1000;

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

bool Cancelled(const RunSetup& setup)
{
    return setup.cancel && setup.cancel->load();
}

plat::StartOptions OptionsOf(const RunSetup& setup)
{
    plat::StartOptions options;
    options.workingFolder = setup.workingFolder;
    options.input = setup.input ? plat::StartOptions::Input::Bytes : plat::StartOptions::Input::Null;
    options.inputBytes = setup.input.value_or(std::string());
    options.environment = setup.environment;
    return options;
}

bool Start(const CommandLine& line, plat::StartOptions& options, plat::ProcessId& id, int& outputRead)
{
    return plat::StartProcessWith(line.Program().ToUtf8(), line.Arguments(), options, id, outputRead);
}

bool WaitInTicks(plat::ProcessId id, const RunSetup& setup);

// Ends the child (when asked to, or when the run is cancelled while it
// still runs) and reaps it; result.ended tells whether it ended by itself.
void Finish(plat::ProcessId id, bool endIt, const RunSetup& setup, RunResult& result)
{
    if (!endIt && !WaitInTicks(id, setup))
        endIt = true;
    if (endIt)
        (void)plat::EndProcess(id, kEndWaitMs);
    int32_t code = 0;
    if (plat::WaitProcess(id, code)) {
        result.exitCode = code;
        result.ended = !endIt;
    }
}

// Waits for the child in ticks, looking at the cancel flag on each; false
// when it was cancelled.
bool WaitInTicks(plat::ProcessId id, const RunSetup& setup)
{
    Descriptor pidfd(int(::syscall(SYS_pidfd_open, pid_t(id), 0)));
    while (pidfd.fd >= 0) {
        pollfd entry{pidfd.fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, kTickMs);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            break;
        if (Cancelled(setup))
            return false;
    }
    return !Cancelled(setup);
}

// Reads what is there now; 0 at the end, -1 when nothing is there yet.
ssize_t ReadSome(int fd, char* buffer, size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0)
            return got;
        if (errno == EINTR)
            continue;
        // A terminal whose other side has closed answers EIO: its end.
        return errno == EAGAIN || errno == EWOULDBLOCK ? -1 : 0;
    }
}

}  // namespace

CString Utf8Chunks::Take(const char* bytes, size_t size)
{
    m_pending.append(bytes, size);
    size_t cut = m_pending.size();
    for (size_t back = 1; back <= 4 && back <= m_pending.size(); ++back) {
        const unsigned char byte = static_cast<unsigned char>(m_pending[m_pending.size() - back]);
        if (byte < 0x80)
            break;
        if (byte >= 0xC0) {
            const size_t need = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            if (need > back)
                cut = m_pending.size() - back;
            break;
        }
    }
    CString text = CString::FromUtf8(std::string_view(m_pending).substr(0, cut));
    m_pending.erase(0, cut);
    return text;
}

CString Utf8Chunks::Finish()
{
    CString text = CString::FromUtf8(m_pending);
    m_pending.clear();
    return text;
}

std::string DefaultReportPath(const RunSetup& setup)
{
    const std::string folder = AdaptorUserFolder(setup.reportFolder);
    return folder.empty() ? folder : JoinLocal(folder, "report.txt");
}

bool RunCaptured(const CommandLine& line, const RunSetup& setup, const std::string& reportPath, RunResult& result)
{
    result = RunResult();
    const std::string path = reportPath.empty() ? DefaultReportPath(setup) : reportPath;
    if (path.empty())
        return false;
    // Made anew and never through a link someone left at its name.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return false;
    Descriptor report(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (report.fd < 0)
        return false;
    plat::StartOptions options = OptionsOf(setup);
    options.output = plat::StartOptions::Output::ToFile;
    options.outputFile = report.fd;
    plat::ProcessId id = 0;
    int unused = -1;
    if (!Start(line, options, id, unused))
        return false;
    result.started = true;
    Finish(id, false, setup, result);
    struct stat info {};
    if (::fstat(report.fd, &info) != 0)
        return false;
    size_t size = size_t(info.st_size);
    if (size > setup.outputLimit) {
        size = setup.outputLimit;
        result.cut = true;
    }
    std::string bytes(size, '\0');
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(report.fd, bytes.data() + done, size - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += size_t(got);
    }
    bytes.resize(done);
    result.output = CString::FromUtf8(bytes);
    return true;
}

bool RunPiped(const CommandLine& line, const RunSetup& setup, const std::function<void(const CString&)>& onChunk,
              RunResult& result)
{
    result = RunResult();
    plat::StartOptions options = OptionsOf(setup);
    options.output = plat::StartOptions::Output::ToPipe;
    plat::ProcessId id = 0;
    int outputRead = -1;
    if (!Start(line, options, id, outputRead))
        return false;
    result.started = true;
    Descriptor output(outputRead);
    Descriptor pidfd(int(::syscall(SYS_pidfd_open, pid_t(id), 0)));
    ::fcntl(output.fd, F_SETFL, ::fcntl(output.fd, F_GETFL) | O_NONBLOCK);
    Utf8Chunks decoder;
    size_t kept = 0;
    bool endIt = false;
    auto deliver = [&](const CString& text) {
        if (text.IsEmpty())
            return;
        result.output += text;
        if (onChunk)
            onChunk(text);
    };
    char buffer[kReadSize];
    // Reads one chunk; false at the end of the output or past the limit.
    auto readChunk = [&](bool& more) {
        const ssize_t got = ReadSome(output.fd, buffer, sizeof buffer);
        more = got > 0;
        if (got == 0)
            return false;
        if (got < 0)
            return true;
        kept += size_t(got);
        if (kept > setup.outputLimit) {
            result.cut = true;
            endIt = true;
            return false;
        }
        deliver(decoder.Take(buffer, size_t(got)));
        return true;
    };
    bool open = true;
    bool childEnded = false;
    bool flowing = false;
    while (open && !childEnded) {
        // While the output flows, the wait is for the child's end alone, a
        // short while, and then the pipe is drained: a wait on the pipe
        // itself is woken by each of the child's writes, which costs a tool
        // that prints a line at a time (cvs status: one write per file)
        // more than the reading. Once a pass finds nothing, the next waits
        // for the output again.
        pollfd entries[2] = {{output.fd, POLLIN, 0}, {pidfd.fd, POLLIN, 0}};
        pollfd* waited = entries;
        nfds_t count = pidfd.fd >= 0 ? 2 : 1;
        int timeout = kTickMs;
        if (flowing && pidfd.fd >= 0) {
            waited = entries + 1;
            count = 1;
            timeout = kFlowingMs;
        }
        const int ready = ::poll(waited, count, timeout);
        if (ready < 0 && errno != EINTR)
            break;
        if (Cancelled(setup)) {
            endIt = true;
            break;
        }
        bool found = false;
        bool more = true;
        for (int reads = 0; open && more && reads < kReadsPerPass; ++reads) {
            open = readChunk(more);
            found = found || more;
        }
        flowing = found;
        childEnded = pidfd.fd >= 0 && ready > 0 && (entries[1].revents & POLLIN);
    }
    // The last pass: what the child wrote before it ended, without waiting
    // on anything it may have left holding the pipe.
    for (bool more = true; open && !endIt && more;)
        open = readChunk(more);
    deliver(decoder.Finish());
    Finish(id, endIt, setup, result);
    return true;
}

bool RunAnswering(const CommandLine& line, const RunSetup& setup, const CString& prompt, const CString& answer,
                  int timeoutMs, RunResult& result, bool* answered)
{
    result = RunResult();
    if (answered)
        *answered = false;
    plat::StartOptions options = OptionsOf(setup);
    options.output = plat::StartOptions::Output::Terminal;
    plat::ProcessId id = 0;
    int master = -1;
    if (!Start(line, options, id, master))
        return false;
    result.started = true;
    Descriptor terminal(master);
    ::fcntl(terminal.fd, F_SETFL, ::fcntl(terminal.fd, F_GETFL) | O_NONBLOCK);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Utf8Chunks decoder;
    CString seen;
    bool didAnswer = false;
    bool endIt = false;
    size_t kept = 0;
    char buffer[kReadSize];
    for (;;) {
        if (Cancelled(setup) || std::chrono::steady_clock::now() >= deadline) {
            endIt = true;
            break;
        }
        pollfd entry{terminal.fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, kTickMs);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        const ssize_t got = ReadSome(terminal.fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0)
            continue;
        kept += size_t(got);
        if (kept > setup.outputLimit) {
            result.cut = true;
            endIt = true;
            break;
        }
        seen += decoder.Take(buffer, size_t(got));
        if (!didAnswer) {
            const int at = seen.Find(prompt.GetString());
            if (at < 0 || prompt.IsEmpty())
                continue;
            seen = seen.Mid(at + prompt.GetLength());
            std::string reply = answer.ToUtf8() + "\n";
            const bool wrote = ::write(terminal.fd, reply.data(), reply.size()) == ssize_t(reply.size());
            for (char& c : reply)
                c = 0;
            if (!wrote) {
                endIt = true;
                break;
            }
            didAnswer = true;
        }
    }
    seen += decoder.Finish();
    result.output = seen;
    if (answered)
        *answered = didAnswer;
    Finish(id, endIt, setup, result);
    return true;
}

}  // namespace lumvcs
