// The upload tests' loopback server, peers/upload_peer.py: it reads each
// upload as multipart/form-data with Python's MIME parser and keeps every
// part's bytes as received, and serves a stored file back by its name.
#pragma once

#include "platform/tests/support/LoopbackPythonServer.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace lumrt::testapi {

// One part as the server stored it.
struct UploadedPart {
    int request = 0;
    std::string name;
    std::string filename;
    std::string type;
    std::string bytes;
};

class UploadPeer {
public:
    UploadPeer() : m_server("lum-upload-peer") {}

    // False with why when the server could not start (the test skips).
    bool Start(std::string& why)
    {
        std::string port;
        const std::string folder = m_server.Folder();
        if (!m_server.Start(std::string(LUMSCRIPTAPI_PEERS) + "/upload_peer.py",
                            {"--port-file", folder + "/port", "--store", folder + "/store"}, folder + "/port",
                            "the upload peer", port, why))
            return false;
        m_url = "http://127.0.0.1:" + port;
        return true;
    }
    std::string Url(const std::string& target) const { return m_url + target; }

    // Every part received so far, in order.
    std::vector<UploadedPart> Parts() const
    {
        std::vector<UploadedPart> parts;
        std::ifstream log(m_server.Folder() + "/store/parts.log");
        for (std::string line; std::getline(log, line);) {
            std::vector<std::string> fields;
            std::istringstream split(line);
            for (std::string field; std::getline(split, field, '\t');)
                fields.push_back(field);
            if (fields.size() != 5)
                continue;
            std::ifstream stored(fields[4], std::ios::binary);
            parts.push_back({std::stoi(fields[0]), fields[1], fields[2], fields[3],
                             std::string(std::istreambuf_iterator<char>(stored), {})});
        }
        return parts;
    }

private:
    plat_test::LoopbackPythonServer m_server;
    std::string m_url;
};

}  // namespace lumrt::testapi
