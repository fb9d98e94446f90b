// A SourceSafe store for the adaptor's tests: a temporary folder holding
// the database's srcsafe.ini and account table, with our own automation
// server registered and emptied for the time of the object.
#pragma once

#include "VssPeer.h"

#include "lumstrings/strings/CString.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include <gtest/gtest.h>

class VssStore {
public:
    VssStore()
    {
        char folder[] = "/tmp/lumvcsvss.XXXXXX";
        if (mkdtemp(folder))
            m_folder = folder;
        std::filesystem::create_directories(m_folder + "/db/users/alice");
        std::filesystem::create_directories(m_folder + "/w/p");
        // The user's registry, data and runtime folders (the data folder
        // keeps the key that protects passwords) inside the scratch.
        std::filesystem::create_directories(m_folder + "/XDG_RUNTIME_DIR");
        std::filesystem::create_directories(m_folder + "/XDG_DATA_HOME/lumetra");
        std::filesystem::permissions(m_folder + "/XDG_RUNTIME_DIR", std::filesystem::perms::owner_all);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
            const char* previous = std::getenv(name);
            m_saved.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
            setenv(name, (m_folder + "/" + name).c_str(), 1);
        }
        std::ofstream(m_folder + "/db/srcsafe.ini") << "Data_Path = data\n";
        std::ofstream(m_folder + "/db/accounts") << "alice secret\nbob hunter2\n";
        vsspeer::RegisterVssPeer();
    }
    ~VssStore()
    {
        EXPECT_EQ(vsspeer::LiveObjects(), 0) << "an automation object was not released";
        vsspeer::RevokeVssPeer();
        for (const auto& [name, value] : m_saved)
            value ? (void)setenv(name, value->c_str(), 1) : (void)unsetenv(name);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    VssStore(const VssStore&) = delete;
    VssStore& operator=(const VssStore&) = delete;

    const std::string& Folder() const { return m_folder; }
    std::string IniPath() const { return m_folder + "/db/srcsafe.ini"; }
    std::string Path(const std::string& relative) const { return m_folder + "/" + relative; }
    void WriteFile(const std::string& relative, const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(Path(relative)).parent_path());
        std::ofstream(Path(relative), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& relative) const
    {
        std::ifstream in(Path(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static CString Text(const std::string& utf8) { return CString(std::u16string(utf8.begin(), utf8.end()).c_str()); }

private:
    std::string m_folder;
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};
