// The scratch repositories (SvnFixture.h).
#include "SvnFixture.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace svntest {

std::string Quote(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string Shell(const std::string& line, bool* ok)
{
    std::string out;
    std::FILE* pipe = ::popen((line + " 2>&1").c_str(), "r");
    if (!pipe) {
        if (ok)
            *ok = false;
        return out;
    }
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, got);
    const int status = ::pclose(pipe);
    const bool fine = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ok)
        *ok = fine;
    return fine || ok ? out : std::string();
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

ScratchFolder::ScratchFolder()
{
    char folder[] = "/tmp/lumvcssvn.XXXXXX";
    if (::mkdtemp(folder))
        m_path = folder;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

Repository::Repository(const ScratchFolder& scratch, const std::string& name) : m_scratch(scratch)
{
    const std::string root = scratch / name;
    m_url = "file://" + root;
    const std::string seed = scratch / (name + "-seed");
    WriteFile(seed + "/a.js", "a\n");
    WriteFile(seed + "/b.js", "b\n");
    WriteFile(seed + "/sub/c.js", "c\n");
    Shell("svnadmin create " + Quote(root) + " && " + kSvn + " import -q -m seed " + Quote(seed) + " " +
          Quote(m_url));
}

std::string Repository::Checkout(const std::string& name) const
{
    const std::string folder = m_scratch / name;
    Shell(std::string(kSvn) + " checkout -q " + Quote(m_url) + " " + Quote(folder));
    return folder;
}

namespace {

int FreePort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(socket);
    return port;
}

bool Accepts(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    const bool done = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return done;
}

}  // namespace

Server::Server(const ScratchFolder& scratch) : m_scratch(scratch)
{
    const std::string root = scratch / "root";
    Repository seeded(scratch, "root/repo");
    WriteFile(root + "/repo/conf/svnserve.conf",
              "[general]\nanon-access = none\nauth-access = write\npassword-db = passwd\n");
    WriteFile(root + "/repo/conf/passwd", "[users]\ntester = s3cret word\nother = pw2\n");
    const std::string pidFile = scratch / "svnserve.pid";
    for (int attempt = 0; attempt < 5 && m_pid <= 0; ++attempt) {
        m_port = FreePort();
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string port = std::to_string(m_port);
            ::execlp("svnserve", "svnserve", "-d", "--foreground", "--listen-host", "127.0.0.1", "--listen-port",
                     port.c_str(), "-r", root.c_str(), "--pid-file", pidFile.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int wait = 0; wait < 200; ++wait) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child)
                break;  // it ended: the port was taken after all
            if (Accepts(m_port)) {
                m_pid = child;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

Server::~Server()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}

void Server::AddUser(const std::string& user, const std::string& password)
{
    const std::string path = m_scratch / "root/repo/conf/passwd";
    WriteFile(path, ReadFile(path) + user + " = " + password + "\n");
}

lumvcssvn::SvnSession Session(const std::string& user, const std::string& password)
{
    return lumvcssvn::SvnSession{CString::FromUtf8(kSvn), CString::FromUtf8(user), CString::FromUtf8(password)};
}

}  // namespace svntest
