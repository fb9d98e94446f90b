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
// folder.
//
//   plat_test::LoopbackPythonServer server("lum-site");
//   std::string portText, why;
//   if (!server.Start(script, {"--port-file", server.Folder() + "/port"},
//                     server.Folder() + "/port", "the site server", portText, why))
//       GTEST_SKIP() << why;
#pragma once

#include "platform/process/Process.h"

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
        std::vector<std::string> argv = {script};
        argv.insert(argv.end(), args.begin(), args.end());
        if (!plat::StartProcess(python, argv, nullptr, m_server)) {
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
    std::string m_folder;
    plat::ProcessId m_server = 0;
};

}  // namespace plat_test
