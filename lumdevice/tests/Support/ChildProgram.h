// Runs a program for a test, the Python oracles among them: started with an
// argument vector (no shell), given a text on its standard input, its
// standard output and error read back, and ended when it overruns its time.
//
//   device_test::ChildResult run = device_test::RunChild(
//       {"/usr/bin/python3", script}, "3911 3912\n", device_test::OracleEnvironment());
//   EXPECT_EQ(run.status, 0) << run.output;
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace device_test {

struct ChildResult {
    // The exit status; -1 when it could not start, overran or was killed.
    int status = -1;
    // Standard output and standard error, in the order they came.
    std::string output;
};

// The environment a Python oracle loading the built library needs: this
// process's own, and under a sanitizer build its run-time preloaded (the
// library refers to it; a plain interpreter does not bring it) with leak
// reports off (the interpreter keeps its memory to the end).
inline std::vector<std::string> OracleEnvironment()
{
    std::vector<std::string> env;
    for (char** entry = environ; entry && *entry; ++entry)
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0 && std::strncmp(*entry, "ASAN_OPTIONS=", 13) != 0)
            env.emplace_back(*entry);
#ifdef LUMDEVICE_SANITIZER_RUNTIME
    if (*LUMDEVICE_SANITIZER_RUNTIME) {
        env.emplace_back(std::string("LD_PRELOAD=") + LUMDEVICE_SANITIZER_RUNTIME);
        env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    }
#endif
    return env;
}

// Runs argv[0] (a path) with argv and env, input on its standard input;
// waits at most limitMs.
inline ChildResult RunChild(const std::vector<std::string>& argv, const std::string& input,
                            const std::vector<std::string>& env, int limitMs = 60000)
{
    ChildResult result;
    int in[2];
    int out[2];
    if (argv.empty() || pipe2(in, O_CLOEXEC) != 0)
        return result;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> vars;
    for (const std::string& var : env)
        vars.push_back(const_cast<char*>(var.c_str()));
    vars.push_back(nullptr);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), vars.data());
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (started != 0) {
        close(in[1]);
        close(out[0]);
        result.output = std::string("cannot start ") + argv[0] + ": " + std::strerror(started);
        return result;
    }
    // The inputs here are small: they fit the pipe, so writing first
    // cannot wait on the child's reading.
    size_t written = 0;
    while (written < input.size()) {
        const ssize_t n = write(in[1], input.data() + written, input.size() - written);
        if (n <= 0)
            break;
        written += size_t(n);
    }
    close(in[1]);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    bool overran = false;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            overran = true;
            break;
        }
        pollfd ready{out[0], POLLIN, 0};
        const int polled = poll(&ready, 1, int(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        result.output.append(buffer, size_t(n));
    }
    close(out[0]);
    if (overran)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!overran && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    if (overran)
        result.output += "\n(overran its time and was stopped)";
    return result;
}

}  // namespace device_test
