// Cy_TestProxyPeer: writes a peer's configuration, starts it with
// posix_spawn and waits, within bounds, until its port accepts connections.
#include "Cy_TestProxyPeers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

constexpr const char* kTinyproxy = "/usr/bin/tinyproxy";
constexpr const char* kSquid = "/usr/sbin/squid";
constexpr const char* kPython = "/usr/bin/python3";

// A port the kernel has just handed out, so very likely still free.
int FreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

bool Accepts(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Replace(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string Cy_TestProxyPeer::StartTinyproxy(const TinyproxyOptions& options)
{
    if (access(kTinyproxy, X_OK) != 0)
        return std::string("not installed: ") + kTinyproxy;
    std::string config =
        "Port @PORT@\n"
        "Listen 127.0.0.1\n"
        "Timeout 30\n"
        "MaxClients 20\n"
        "Allow 127.0.0.1\n"
        "LogLevel Info\n"
        "LogFile \"@DIR@/tinyproxy.log\"\n";
    if (!options.basicUser.empty())
        config += "BasicAuth " + options.basicUser + " " + options.basicPassword + "\n";
    return Start(kTinyproxy, {"-d", "-c", "@DIR@/tinyproxy.conf"}, "tinyproxy.conf", config);
}

std::string Cy_TestProxyPeer::StartSquidNtlm(const std::string& password)
{
    if (access(kSquid, X_OK) != 0 || access(kPython, X_OK) != 0)
        return std::string("not installed: ") + kSquid + " or " + kPython;
    const std::string config =
        "http_port 127.0.0.1:@PORT@\n"
        "pid_filename none\n"
        "cache_log @DIR@/cache.log\n"
        "access_log stdio:@DIR@/access.log\n"
        "cache deny all\n"
        "cache_mem 8 MB\n"
        "coredump_dir @DIR@\n"
        "shutdown_lifetime 0 seconds\n"
        "auth_param ntlm program " +
        std::string(kPython) + " @DIR@/ntlm_test_auth.py " + password +
        " @DIR@/ntlm.log\n"
        "auth_param ntlm children 2\n"
        "auth_param ntlm keep_alive on\n"
        "acl authed proxy_auth REQUIRED\n"
        "http_access allow localhost authed\n"
        "http_access deny all\n";
    // The helper runs as squid's own user: it gets a copy it can read.
    return Start(kSquid, {"-N", "-f", "@DIR@/squid.conf"}, "squid.conf", config,
                 std::string(LUM_NET_PEERS) + "/ntlm_test_auth.py");
}

std::string Cy_TestProxyPeer::Start(const std::string& program, const std::vector<std::string>& arguments,
                                    const std::string& configName, const std::string& config,
                                    const std::string& companion)
{
    Stop();
    char pattern[] = "/tmp/lumproxypeerXXXXXX";
    if (!mkdtemp(pattern))
        return "cannot make a temporary folder";
    m_folder = pattern;
    // A peer started as root drops to its own user, which must still write
    // its logs here.
    chmod(m_folder.c_str(), 0777);
    if (!companion.empty()) {
        const std::string copy = m_folder + "/" + std::filesystem::path(companion).filename().string();
        std::error_code ec;
        if (!std::filesystem::copy_file(companion, copy, ec))
            return "cannot copy " + companion;
        chmod(copy.c_str(), 0755);
    }

    std::string why;
    // The port may be taken between choosing and binding: a few tries.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int port = FreePort();
        if (port == 0)
            return "no free port";
        std::string text = config;
        Replace(text, "@PORT@", std::to_string(port));
        Replace(text, "@DIR@", m_folder);
        std::ofstream(m_folder + "/" + configName) << text;

        std::vector<std::string> argv = {program};
        for (std::string argument : arguments) {
            Replace(argument, "@DIR@", m_folder);
            argv.push_back(argument);
        }
        std::vector<char*> pointers;
        for (std::string& argument : argv)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string output = m_folder + "/output.log";
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0)
            return "cannot start " + program;

        // Up to ten seconds for the port to accept, or until the peer quits.
        for (int wait = 0; wait < 200; ++wait) {
            if (Accepts(port)) {
                m_pid = pid;
                m_port = port;
                return std::string();
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        why = program + " did not start: " + ReadFile(output);
    }
    return why;
}

std::string Cy_TestProxyPeer::Log() const
{
    if (m_folder.empty())
        return std::string();
    std::string text;
    for (const char* name : {"tinyproxy.log", "access.log", "ntlm.log", "cache.log", "output.log"})
        text += ReadFile(m_folder + "/" + name);
    return text;
}

void Cy_TestProxyPeer::Stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        bool gone = false;
        for (int wait = 0; wait < 100 && !gone; ++wait) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid)
                gone = true;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!gone) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    m_pid = -1;
    m_port = 0;
    if (!m_folder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
        m_folder.clear();
    }
}
