// A folder of documents served over HTTP on 127.0.0.1 by
// serve_folder.py (beside this header) under the system's Python
// (/usr/bin/python3), for tests that load an application's documents the
// way an application does: by URL from its server.
//
// The server (started by LoopbackPythonServer.h) picks its own port,
// which it writes to a file once it listens; the wait for it is bounded.
// The destructor stops the server and removes the folder.
//
//   plat_test::ServedFolder site;
//   std::string why;
//   if (!site.Start(why)) GTEST_SKIP() << why;
//   site.Write("td.xml", "<TypeDefinition>...");
//   site.Url("/td.xml");   // http://127.0.0.1:<port>/td.xml
#pragma once

#include "LoopbackPythonServer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace plat_test {

class ServedFolder {
public:
    ServedFolder()
    {
        if (!m_process.Folder().empty()) {
            std::filesystem::create_directories(Root());
            std::filesystem::create_directories(Private());
        }
    }
    ServedFolder(const ServedFolder&) = delete;
    ServedFolder& operator=(const ServedFolder&) = delete;

    // Starts the server; false with why filled when Python is missing or
    // the server never listened.
    bool Start(std::string& why)
    {
        const std::string portFile = m_process.Folder() + "/port";
        const std::vector<std::string> args = {"--root", Root(), "--port-file", portFile, "--log", LogPath()};
        std::string port;
        if (!m_process.Start(std::filesystem::absolute(LUM_SERVE_FOLDER).string(), args, portFile, "the folder server", port, why))
            return false;
        m_port = std::atoi(port.c_str());
        return m_port > 0;
    }

    void Stop() { m_process.Stop(); }

    // Writes a document into the served folder under name.
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(Root() + "/" + name, std::ios::binary) << text;
    }

    int Port() const { return m_port; }
    std::string Root() const { return m_process.Folder() + "/root"; }
    // A folder beside the served one, not served: an application's own
    // files (its base folder, its cache).
    std::string Private() const { return m_process.Folder() + "/private/"; }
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
    std::string LogPath() const { return m_process.Folder() + "/requests.log"; }

    plat_test::LoopbackPythonServer m_process{"served-site"};
    int m_port = 0;
};

}  // namespace plat_test
