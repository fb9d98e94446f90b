// Test support for sessions with the runtime (DebugRuntime.h).
#include "DebugRuntime.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <thread>

// POSIX leaves this declaration to the program; Spawn passes it on so that the child gets the
// test's environment.
extern char** environ;

namespace lumdebugctl::test {

namespace fs = std::filesystem;

// Binds to port 0, for which the system picks a free port, and reads the number back. The socket
// is closed before the return so that the runtime can listen there. The result is 0 when a step
// fails.
int FreeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::string& logFile)
{
    // The pointers lead into argv's own strings, which must stay unchanged until posix_spawn
    // returns; the list has to end with a null.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: output goes to the log first, then errors are
    // joined to it. Appending keeps the text of earlier runs.
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // args[0] is taken as a path, with no search through PATH. A failure gives -1, which
    // EndProgram ignores.
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void EndProgram(pid_t pid)
{
    // kill would take 0 as the caller's process group and -1 as every process it may signal, so
    // neither may get through.
    if (pid <= 0)
        return;
    ::kill(pid, SIGKILL);
    // Waiting reaps the child, so it is gone, its sockets closed, when the function returns.
    int status = 0;
    ::waitpid(pid, &status, 0);
}

const GeneratedFixture& Fixture(const std::string& name)
{
    // The scratch folder goes with the test program.
    static struct Scratch {
        // Runs at program exit. The error code overload keeps a failed removal from throwing out
        // of the destructor.
        ~Scratch()
        {
            std::error_code error;
            fs::remove_all(fs::temp_directory_path() / ("lumdebugctl-" + std::to_string(::getpid())), error);
        }
    } scratch;
    // Each name is generated once per program, and a failed attempt is kept too, as an empty
    // fixture. References to map entries stay valid when others are added.
    static std::map<std::string, GeneratedFixture> made;
    auto known = made.find(name);
    if (known != made.end())
        return known->second;
    GeneratedFixture& fixture = made[name];
    fixture = [&name] {
        GeneratedFixture f;
        const fs::path scratch = fs::temp_directory_path() / ("lumdebugctl-" + std::to_string(::getpid()));
        const fs::path project = scratch / name;
        std::error_code error;
        fs::remove_all(project, error);
        fs::create_directories(scratch);
        fs::copy(fs::path(LUM_DEBUG_FIXTURE) / "my prj", project, fs::copy_options::recursive, error);
        const fs::path out = project / "gen";
        const pid_t emit = Spawn({LUMEMIT_PROGRAM, "-A", (project / "start.jadl").string(), "-O", out.string()},
                                 (scratch / "emit.log").string());
        // Stays -1 when the generator could not be spawned, so the check below fails in that case
        // too.
        int status = -1;
        if (emit > 0)
            ::waitpid(emit, &status, 0);
        const fs::path start = out / "start" / "start.json";
        // folder is still empty here, which is how the tests know to skip.
        if (status != 0 || !fs::exists(start))
            return f;
        f.folder = project.string();
        f.startFile = start.string();
        f.calcScript = (out / "start" / "forms" / "calc.jfdl.js").string();
        f.calcUrl = "file://" + f.calcScript;
        // Ends because "%20" holds no space; "my prj" becomes "my%20prj".
        for (size_t at; (at = f.calcUrl.find(' ')) != std::string::npos;)
            f.calcUrl.replace(at, 1, "%20");
        std::ifstream in(f.calcScript);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (line.find("this.registerScript(") != std::string::npos) {
                f.calcOffset = n;
                break;
            }
        }
        return f;
    }();
    return fixture;
}

pid_t StartRuntime(const GeneratedFixture& fixture, int port)
{
    const std::string library = LUM_DEBUG_LIBRARY;
    return Spawn({LUMETRA_PROGRAM, "--backend", "headless", "-K", "start", "-S", "file://" + fixture.startFile, "-FJ",
                  library + "/framework/", "-CJ", library + "/component/", "-D", std::to_string(port)},
                 (fs::path(fixture.folder).parent_path() / "runtime.log").string());
}

std::string WaitReply(CTiDebugControl& control, std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        // The reply is fetched before the end is checked, so one still queued when the run ends is
        // returned. An empty result means either the end or a time-out.
        const std::string reply = control.GetDebugMessage();
        if (!reply.empty())
            return reply;
        if (control.IsTerminate())
            break;
        control.RunDebug();
    }
    return std::string();
}

bool WaitTerminate(CTiDebugControl& control, std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    // Replies are read and dropped while waiting, so a test must fetch those it needs beforehand.
    while (std::chrono::steady_clock::now() < deadline) {
        (void)control.GetDebugMessage();
        control.RunDebug();
        if (control.IsTerminate())
            return true;
    }
    return false;
}

} // namespace lumdebugctl::test
