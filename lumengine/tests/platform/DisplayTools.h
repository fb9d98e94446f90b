// Outside programs the display tests run (xclip, xrandr): found on the
// path, started with an argument vector, their output read back, and, for
// a program that asks this process for something over the display (the
// clipboard's owner), the thread's messages served while it runs.
#pragma once

#include "platform/window/WinUser.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace lumrt::testtools {

inline bool HasTool(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string folder = rest.substr(0, colon);
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0)
            return true;
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return false;
}

// Starts a program with stdin from /dev/null and stdout into *out (or to
// /dev/null); -1 when it cannot be started.
inline pid_t Start(const std::vector<std::string>& args, int* out)
{
    int pipeEnds[2] = {-1, -1};
    if (out && pipe2(pipeEnds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (out) {
        close(pipeEnds[1]);
        *out = pipeEnds[0];
    }
    return pid;
}

inline std::string ReadAll(int fd)
{
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, size_t(got));
    close(fd);
    return text;
}

// Runs a program that needs nothing of this process; its output.
inline std::string Run(const std::vector<std::string>& args)
{
    int out = -1;
    const pid_t pid = Start(args, &out);
    if (pid < 0)
        return "";
    std::string text = ReadAll(out);
    waitpid(pid, nullptr, 0);
    return text;
}

// Runs a program that asks this process for something over the display
// (the clipboard's owner): the thread serves the display while it waits,
// through its message queue, for at most `rounds` turns of a 10 ms timer.
inline std::string RunServing(const std::vector<std::string>& args, int rounds = 1000)
{
    int out = -1;
    const pid_t pid = Start(args, &out);
    if (pid < 0)
        return "";
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, nullptr);
    int status = 0;
    bool ended = false;
    MSG msg{};
    for (int i = 0; i < rounds && !ended && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i) {
        DispatchMessageW(&msg);
        ended = waitpid(pid, &status, WNOHANG) == pid;
    }
    KillTimer(nullptr, timer);
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    return ReadAll(out);
}

}  // namespace lumrt::testtools
