// A folder of documents served over HTTP on 127.0.0.1 by
// tests/oracles/serve_folder.py under the system's Python
// (/usr/bin/python3), for tests that load an application's documents the
// way an application does: by URL from its server.
//
// The server is started through an argument vector and picks its own
// port, which it writes to a file once it listens; the waits are bounded
// loops over that file and over the request log, never fixed sleeps. The
// destructor stops the server and removes the folder.
//
//   tyrse_test::ServedFolder site;
//   std::string why;
//   if (!site.Start(why)) GTEST_SKIP() << why;
//   site.Write("td.xml", "<TypeDefinition>...");
//   site.Url("/td.xml");   // http://127.0.0.1:<port>/td.xml
#pragma once

#include "platform/process/Process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace tyrse_test {

inline std::string OraclePath(const char* name)
{
    return (std::filesystem::absolute(TYRSE_ORACLES) / name).string();
}

class ServedFolder {
public:
    ServedFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tyrse-site-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            m_folder = pattern;
            std::filesystem::create_directories(Root());
            std::filesystem::create_directories(Private());
        }
    }
    ~ServedFolder()
    {
        Stop();
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    ServedFolder(const ServedFolder&) = delete;
    ServedFolder& operator=(const ServedFolder&) = delete;

    // Starts the server; false with why filled when Python is missing or
    // the server never listened.
    bool Start(std::string& why)
    {
        const std::string python = "/usr/bin/python3";
        if (m_folder.empty()) {
            why = "no temporary folder";
            return false;
        }
        if (access(python.c_str(), X_OK) != 0) {
            why = "/usr/bin/python3 is not installed";
            return false;
        }
        const std::string portFile = m_folder + "/port";
        const std::vector<std::string> args = {OraclePath("serve_folder.py"), "--root", Root(), "--port-file",
                                               portFile, "--log", LogPath()};
        if (!plat::StartProcess(python, args, nullptr, m_server)) {
            why = "the folder server did not start";
            return false;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            std::ifstream file(portFile);
            const std::string port((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            if (!port.empty()) {
                m_port = std::atoi(port.c_str());
                return m_port > 0;
            }
            if (waitpid(m_server, nullptr, WNOHANG) == m_server) {
                m_server = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        why = "the folder server never listened";
        return false;
    }

    void Stop()
    {
        if (m_server <= 0)
            return;
        (void)kill(m_server, SIGTERM);
        int32_t code = 0;
        (void)plat::WaitProcess(m_server, code);
        m_server = 0;
    }

    // Writes a document into the served folder under name.
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(Root() + "/" + name, std::ios::binary) << text;
    }

    int Port() const { return m_port; }
    std::string Root() const { return m_folder + "/root"; }
    // A folder beside the served one, not served: an application's own
    // files (its base folder, its cache).
    std::string Private() const { return m_folder + "/private/"; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    // The request targets noted so far, in order.
    std::vector<std::string> Targets() const
    {
        std::vector<std::string> targets;
        std::ifstream log(LogPath());
        const std::string key = "\"target\": \"";
        for (std::string line; std::getline(log, line);) {
            const size_t at = line.find(key);
            if (at == std::string::npos)
                continue;
            const size_t from = at + key.size();
            targets.push_back(line.substr(from, line.find('"', from) - from));
        }
        return targets;
    }

private:
    std::string LogPath() const { return m_folder + "/requests.log"; }

    std::string m_folder;
    plat::ProcessId m_server = 0;
    int m_port = 0;
};

}  // namespace tyrse_test
