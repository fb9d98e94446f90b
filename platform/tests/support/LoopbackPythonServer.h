// A test's own loopback server: a Python script run under the system's
// Python (/usr/bin/python3) with a fresh temporary folder for its files.
// The script picks its port and writes it (or a list of ports) to a file
// once it listens; Start waits for that file in a bounded loop, never a
// fixed sleep, and gives its text to the caller to read. Any library's
// tests may use it for the servers their end-to-end tests talk to.
//
// The script starts through an argument vector, never a shell. A missing
// Python is reported so that a test can skip. Stop, and the destructor,
// end the server with SIGTERM and reap it; the destructor then removes the
// folder. A test program that dies without either (a crash, an abort)
// takes its servers with it: each is started with the parent-death signal
// SIGKILL, so none is left holding the test runner's output pipe. The
// signal follows the thread that started the server: start servers from
// the test's own thread, which lives until the program ends.
//
//   plat_test::LoopbackPythonServer server("lum-site");
//   std::string portText, why;
//   if (!server.Start(script, {"--port-file", server.Folder() + "/port"},
//                     server.Folder() + "/port", "the site server", portText, why))
//       GTEST_SKIP() << why;
#pragma once

#include "platform/process/Process.h"

#include <sys/prctl.h>
#include <sys/syscall.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace plat_test {

class LoopbackPythonServer {
public:
    // The folder is made under the system's temporary folder, its name
    // starting with prefix; Folder() is empty when it could not be made.
    explicit LoopbackPythonServer(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()))
            m_folder = pattern;
    }
    ~LoopbackPythonServer()
    {
        Stop();
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    LoopbackPythonServer(const LoopbackPythonServer&) = delete;
    LoopbackPythonServer& operator=(const LoopbackPythonServer&) = delete;

    const std::string& Folder() const { return m_folder; }

    // Runs script with args and waits (10 s at most) until portFile holds
    // text: true with that text, else false with why ("no temporary
    // folder", Python missing, or name "did not start" / "never
    // listened", the latter also when the script ended first).
    bool Start(const std::string& script, const std::vector<std::string>& args, const std::string& portFile,
               const std::string& name, std::string& portText, std::string& why)
    {
        if (m_folder.empty()) {
            why = "no temporary folder";
            return false;
        }
        const std::string python = "/usr/bin/python3";
        if (access(python.c_str(), X_OK) != 0) {
            why = "/usr/bin/python3 is not installed";
            return false;
        }
        std::vector<std::string> argv = {python, script};
        argv.insert(argv.end(), args.begin(), args.end());
        if (!Spawn(python, argv)) {
            why = name + " did not start";
            return false;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            std::ifstream file(portFile);
            portText.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            if (!portText.empty())
                return true;
            // The server ended before it listened (a bad script, say).
            if (waitpid(m_server, nullptr, WNOHANG) == m_server) {
                m_server = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        why = name + " never listened";
        return false;
    }

    // Ends the server; its connections close with it.
    void Stop()
    {
        if (m_server <= 0)
            return;
        (void)kill(m_server, SIGTERM);
        int32_t code = 0;
        (void)plat::WaitProcess(m_server, code);
        m_server = 0;
    }

private:
    // fork and exec with the parent-death signal set in the child, which
    // starts as plat::StartProcess's children do: no descriptor beyond the
    // standard three, no signal blocked, every signal's default action.
    // Between fork and exec only calls that are safe in the child of a
    // threaded program (everything the child needs is made before).
    bool Spawn(const std::string& program, const std::vector<std::string>& args)
    {
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        const pid_t parent = getpid();
        const pid_t child = fork();
        if (child < 0)
            return false;
        if (child == 0) {
            // The parent may have died before the signal was set.
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
                _exit(127);
            sigset_t none;
            sigemptyset(&none);
            (void)sigprocmask(SIG_SETMASK, &none, nullptr);
            struct sigaction byDefault {};
            byDefault.sa_handler = SIG_DFL;
            for (int signal = 1; signal < NSIG; ++signal)
                (void)sigaction(signal, &byDefault, nullptr);
            (void)syscall(SYS_close_range, 3u, ~0u, 0u);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        m_server = plat::ProcessId(child);
        return true;
    }

    std::string m_folder;
    plat::ProcessId m_server = 0;
};

}  // namespace plat_test
