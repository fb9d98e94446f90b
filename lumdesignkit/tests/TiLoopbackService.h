// The loopback Python service of the tests (tests/oracles/service_server.py),
// started in a child process for the fixture's lifetime: its port, its base
// URL and the request log it writes, byte for byte.
#pragma once

#include "tests/project/TiProjectTestFolder.h"

#include <csignal>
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
        char line[32] = {};
        ssize_t got = ::read(pipeEnds[0], line, sizeof line - 1);
        ::close(pipeEnds[0]);
        m_port = got > 0 ? std::atoi(line) : 0;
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
    std::string m_log;
    pid_t m_pid = -1;
    int m_port = 0;
};

