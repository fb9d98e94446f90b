// A scratch module folder holding a copy of one test-adaptor variant, so
// each test loads a library of its own and reads its own record.
#pragma once

#include "lumstrings/strings/CString.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

class ScratchModules {
public:
    explicit ScratchModules(const std::string& variant)
    {
        char folder[] = "/tmp/lumvcsmodules.XXXXXX";
        if (mkdtemp(folder))
            m_folder = folder;
        std::filesystem::copy_file(std::string(LUMVCS_TEST_MODULES) + "/" + variant + "/libLUMVCSTest.so",
                                   m_folder + "/libLUMVCSTest.so");
    }
    ~ScratchModules()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    ScratchModules(const ScratchModules&) = delete;
    ScratchModules& operator=(const ScratchModules&) = delete;

    const std::string& Folder() const { return m_folder; }
    // The test adaptor's record, a line a call.
    std::vector<std::string> Record() const
    {
        std::ifstream in(m_folder + "/LUMVCSTest.record");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    void ClearRecord() const { std::filesystem::remove(m_folder + "/LUMVCSTest.record"); }

private:
    std::string m_folder;
};
