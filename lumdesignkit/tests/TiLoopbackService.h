// The loopback Python service of the tests (tests/oracles/service_server.py),
// started in a child process for the fixture's lifetime: its port, its base
// URL and the request log it writes, byte for byte.
#pragma once

#include "tests/project/TiProjectTestFolder.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class TiLoopbackService {
public:
    explicit TiLoopbackService(const std::string& log) : m_log(log)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(pipeEnds[1], 1);
            ::close(pipeEnds[0]);
            const char* script = LUM_DESIGNKIT_FIXTURES "/../oracles/service_server.py";
            ::execlp("python3", "python3", script, log.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        // The port line, read whole: a read cut short by a signal is retried.
        std::string line;
        char ch = 0;
        while (line.size() < 16) {
            ssize_t got = ::read(pipeEnds[0], &ch, 1);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0 || ch == '\n')
                break;
            line += ch;
        }
        ::close(pipeEnds[0]);
        m_port = std::atoi(line.c_str());
        if (m_port > 0 && !Ready())
            m_port = 0;
    }
    ~TiLoopbackService()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    int Port() const { return m_port; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::string Log() const { return TiProjectTestFolder::Read(m_log); }

private:
    // One plain request answered: the server is serving, not only bound.
    bool Ready() const
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(m_port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            bool answered = false;
            if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                const char request[] = "GET /ready HTTP/1.0\r\n\r\n";
                char reply[64];
                answered = ::send(fd, request, sizeof request - 1, 0) > 0 && ::recv(fd, reply, sizeof reply, 0) > 0;
            }
            if (fd >= 0)
                ::close(fd);
            if (answered)
                return true;
            ::usleep(20000);
        }
        return false;
    }

    std::string m_log;
    pid_t m_pid = -1;
    int m_port = 0;
};

