// Runs script texts on Node.js under the oracle harness (harness.js): the
// texts go to a fresh temporary folder, node is started with an argument
// vector (no shell) and bounded in time, and the printed lines come back per
// text.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace node_oracle {

inline const char kNode[] = "/usr/bin/node";

struct Run {
    bool ok = false;        // ran to its end without an exception
    std::string error;      // the exception's message otherwise
    std::vector<std::string> printed;
};

inline bool NodeAvailable()
{
    return access(kNode, X_OK) == 0;
}

inline std::string PercentDecoded(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Runs argv (argv[0] a path) with this process's environment; its output
// and errors are collected into log. The exit status, or -1 when it could
// not start or overran limitMs and was killed.
inline int RunProgram(const std::vector<std::string>& argv, std::string& log, int limitMs)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    bool overran = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            overran = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd fd{pipeFds[0], POLLIN, 0};
        if (poll(&fd, 1, int(left)) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        log.append(buffer, size_t(got));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (overran || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Runs every text (name → script text; names end in ".js") under the
// harness in one node process. Empty with a message in log when node could
// not run the harness.
inline std::map<std::string, Run> RunAll(const std::map<std::string, std::string>& texts, std::string& log)
{
    std::map<std::string, Run> runs;
    char pattern[] = "/tmp/lumscripttool_oracle_XXXXXX";
    if (!mkdtemp(pattern)) {
        log = "no temporary folder";
        return runs;
    }
    const std::filesystem::path folder(pattern);
    for (const auto& [name, text] : texts)
        std::ofstream(folder / name, std::ios::binary) << text;
    const std::filesystem::path results = folder / "results.txt";
    const std::string harness = std::string(LUM_ORACLE_DIR) + "/harness.js";
    const int status = RunProgram({kNode, harness, folder.string(), results.string()}, log, 120000);
    if (status == 0) {
        std::ifstream in(results);
        std::string line;
        Run* current = nullptr;
        while (std::getline(in, line)) {
            if (line.rfind("> ", 0) == 0) {
                current = &runs[line.substr(2)];
            } else if (current && line.rfind("| ", 0) == 0) {
                current->printed.push_back(PercentDecoded(line.substr(2)));
            } else if (current && line.rfind("= ", 0) == 0) {
                current->ok = line == "= ok";
                if (!current->ok)
                    current->error = line.substr(2);
            }
        }
    } else {
        log += "\nnode ended with status " + std::to_string(status);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return runs;
}

// The "//! out:" lines of a script, in order.
inline std::vector<std::string> ExpectedLines(const std::string& text, bool& expectsFailure)
{
    std::vector<std::string> lines;
    expectsFailure = false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("//! out:", 0) == 0) {
            std::string value = line.substr(8);
            if (!value.empty() && value[0] == ' ')
                value.erase(0, 1);
            lines.push_back(value);
        } else if (line.rfind("//! code:", 0) == 0 || line.rfind("//! report:", 0) == 0) {
            expectsFailure = true;
        }
    }
    return lines;
}

}  // namespace node_oracle
