// The shared test pieces. The report host reads whole records (data word
// and 4636 bytes) from every connection, since the generator opens one per
// line, and answers each as the IDE does.
#include "tests/support/EmitTestSupport.h"

#include "lumemit/driver/EmitOptions.h"
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/templates/Templates.h"
#include "platform/codepage/CodePage.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. RunProgramAt starts from it to build the child's
// environment.
extern char** environ;

namespace EmitTestSupport {

TempFolder::TempFolder()
{
    // The process id keeps test processes apart, the counter the folders within one process;
    // atomic, so threads may create folders at the same time.
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("lumemit-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left a folder of this name behind.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    // The overload with an error code reports a failed removal instead of throwing, which would
    // end the program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// Reads four bytes, lowest first. The offset counts from after the data word, and offset + 3 must
// lie within the bytes.
uint32_t ArrivedRecord::Word(size_t offset) const
{
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
           uint32_t(bytes[offset + 3]) << 24;
}

std::u16string ArrivedRecord::Text() const
{
    const uint32_t length = Word(532);
    // A piece (103) counts its units exactly; any other record also counts a closing zero, so
    // length 6 gives 5 units. Length 0 is taken apart, as 0 - 1 would wrap to a huge count.
    const size_t units = dataWord == 103 ? length : (length == 0 ? 0 : length - 1);
    std::u16string text;
    // The cap keeps a wrong length inside the text field: unit 2047 ends at byte 4631, just before
    // the word at 4632.
    for (size_t i = 0; i < units && i < 2048; ++i)
        text += char16_t(bytes[536 + 2 * i] | bytes[537 + 2 * i] << 8);
    return text;
}

std::string ArrivedRecord::TextUtf8() const
{
    const std::u16string text = Text();
    // The first call measures, the second fills. An empty text gives size 0 and skips the second.
    const int size = plat::WideCharToMultiByte(plat::CP_UTF8, text.data(), int(text.size()), nullptr, 0);
    std::string out(size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        plat::WideCharToMultiByte(plat::CP_UTF8, text.data(), int(text.size()), out.data(), size);
    return out;
}

ReportHost::ReportHost(uint64_t number, bool answer) : m_answer(answer)
{
    // Read and copied before the setenv below replaces it; the flag tells an unset variable from
    // an empty one for the destructor.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    m_hadRuntime = runtime != nullptr;
    m_savedRuntime = runtime ? runtime : "";
    m_runtime = m_folder.Path().string();
    ::chmod(m_runtime.c_str(), 0700);
    std::filesystem::create_directory(m_folder.Path() / "lumetra");
    ::chmod((m_folder.Path() / "lumetra").c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    m_socketPath = (m_folder.Path() / "lumetra" / ("host-" + std::to_string(number) + ".sock")).string();
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the last byte is never written, so the path stays terminated.
    std::strncpy(address.sun_path, m_socketPath.c_str(), sizeof address.sun_path - 1);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        ::listen(m_listener, 16);
    // Started last: Serve needs the listening socket. As the socket already listens, a generator
    // started right after the constructor can connect even before the thread reaches accept.
    m_thread = std::thread([this] { Serve(); });
}

ReportHost::~ReportHost()
{
    // The thread uses the members, so it has to end before they are destroyed.
    Stop();
    if (m_hadRuntime)
        ::setenv("XDG_RUNTIME_DIR", m_savedRuntime.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

std::vector<ArrivedRecord> ReportHost::Stop()
{
    // The first call ends the host, later ones just return the same records. Shutdown wakes the
    // waiting accept, and the socket is closed only after the join, so the thread never uses a
    // closed descriptor. The join also waits for a connection still being served, which ends when
    // its peer closes it.
    if (!m_stopped) {
        m_stopped = true;
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }
    std::lock_guard<std::mutex> hold(m_lock);
    return m_arrived;
}

void ReportHost::Serve()
{
    for (;;) {
        // Connections are served one after another, so the records keep the order in which the
        // connections were accepted.
        const int peer = ::accept(m_listener, nullptr, nullptr);
        if (peer < 0)
            return;
        ServePeer(peer);
        ::close(peer);
    }
}

void ReportHost::ServePeer(int peer)
{
    std::vector<uint8_t> message(4 + 4636);
    for (;;) {
        size_t got = 0;
        // A stream socket may deliver a record in several parts, so reading goes on until all 4640
        // bytes are there. If the peer closes midway, the unfinished record is dropped.
        while (got < message.size()) {
            const ssize_t n = ::recv(peer, message.data() + got, message.size() - got, 0);
            if (n <= 0)
                return;
            got += size_t(n);
        }
        ArrivedRecord record;
        record.dataWord = uint32_t(message[0]) | uint32_t(message[1]) << 8 | uint32_t(message[2]) << 16 |
                          uint32_t(message[3]) << 24;
        record.bytes.assign(message.begin() + 4, message.end());
        {
            // Stored before the answer goes out: once the generator has its answer, the record is
            // in the list. The lock isn't held while sending.
            std::lock_guard<std::mutex> hold(m_lock);
            m_arrived.push_back(record);
        }
        if (m_answer) {
            // The number 1 as four bytes, lowest first. MSG_NOSIGNAL turns a peer that has already
            // gone into an error instead of a signal that would end the test.
            const uint8_t result[4] = {1, 0, 0, 0};
            ::send(peer, result, sizeof result, MSG_NOSIGNAL);
        }
    }
}

std::vector<std::string> JoinLines(const std::vector<ArrivedRecord>& records)
{
    std::vector<std::string> lines;
    std::string pending;
    for (const ArrivedRecord& record : records) {
        pending += record.TextUtf8();
        // Pieces gather until a record of another kind closes the line: pieces "ab" and "cd", then
        // "e", give "abcde". Pieces that no such record follows are left out.
        if (record.dataWord == 103)
            continue;
        lines.push_back(record.Word(4632) == 255 ? "<end>" : pending);
        pending.clear();
    }
    return lines;
}

void ResetGenerator()
{
    lumemit::ResetOptions();
    lumemit::ResetLogState();
    lumemit::ResetContext();
    lumemit::ClearTemplates();
}

ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment)
{
    return RunProgramAt(LUMEMIT_PROGRAM, arguments, environment);
}

ProgramRun RunProgramAt(const std::string& program, const std::vector<std::string>& arguments,
                        const std::map<std::string, std::string>& environment, const std::string& folder)
{
    // A map holds each name once, so a change replaces the inherited value instead of standing
    // beside it.
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const size_t equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : environment) {
        if (value == "\x01")
            variables.erase(name);
        else
            variables[name] = value;
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : variables)
        envText.push_back(name + "=" + value);
    // The pointers lead into envText, so it must be complete first; a later push_back could move
    // the strings. The same holds for argText and argv.
    std::vector<char*> envp;
    for (std::string& text : envText)
        envp.push_back(text.data());
    envp.push_back(nullptr);
    std::vector<std::string> argText{program};
    argText.insert(argText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argText)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    int outFds[2];
    int errFds[2];
    ProgramRun run;
    // On a failed pipe the run keeps its defaults: exit code -1 and no output.
    if (::pipe(outFds) != 0)
        return run;
    if (::pipe(errFds) != 0) {
        ::close(outFds[0]);
        ::close(outFds[1]);
        return run;
    }
    // The actions run in the child in the order added, before the program is loaded.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, outFds[0]);
    posix_spawn_file_actions_addclose(&actions, errFds[0]);
    // The change of folder comes before the program is looked up, so a relative program path then
    // counts from this folder.
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent's write ends are closed right after the start. While one stayed open, the reads
    // below would never meet the end of the stream.
    posix_spawn_file_actions_destroy(&actions);
    ::close(outFds[1]);
    ::close(errFds[1]);
    if (spawned == 0) {
        // Both streams at once, so that neither fills its pipe while the
        // other is read.
        pollfd streams[2] = {{outFds[0], POLLIN, 0}, {errFds[0], POLLIN, 0}};
        std::string* texts[2] = {&run.output, &run.errors};
        int open = 2;
        while (open > 0 && ::poll(streams, 2, -1) > 0) {
            for (int i = 0; i < 2; ++i) {
                // Any event leads to a read, a hang-up too, so output left in the pipe is taken
                // before the 0 that marks its end.
                if (streams[i].fd < 0 || !streams[i].revents)
                    continue;
                char buffer[4096];
                const ssize_t n = ::read(streams[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    texts[i]->append(buffer, size_t(n));
                } else {
                    // poll passes over negative descriptors. The real one stays in outFds or
                    // errFds, to be closed at the end.
                    streams[i].fd = -1;
                    --open;
                }
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child ended by a signal gives -1, the same as one that could not be started.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::close(outFds[0]);
    ::close(errFds[0]);
    return run;
}

// A file that can't be opened reads as the empty text, so it looks the same as an empty file.
std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    // Missing folders are made first, as an ofstream creates the file but not its folders. An
    // existing file is replaced.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string AbsolutePath(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? resolved : path;
}

std::vector<std::string> FilesBelow(const std::filesystem::path& root)
{
    std::vector<std::string> names;
    // A root that is missing or no folder gives an empty list. Linked folders are not entered.
    if (std::filesystem::is_directory(root))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                names.push_back(std::filesystem::relative(entry.path(), root).string());
    // The iteration order is unspecified; sorting makes lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string CommandOutput(const std::string& command, bool& succeeded)
{
    std::string said;
    FILE* pipe = ::popen(command.c_str(), "r");
    // Set before the early return, so a shell that can't be started counts as failed.
    succeeded = false;
    if (!pipe)
        return said;
    char buffer[1024];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        said.append(buffer, n);
    // pclose waits for the command and returns its wait status, which is 0 only for a normal end
    // with exit code 0.
    succeeded = ::pclose(pipe) == 0;
    return said;
}

}  // namespace EmitTestSupport
