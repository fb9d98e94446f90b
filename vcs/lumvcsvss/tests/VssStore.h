// A SourceSafe store for the adaptor's tests: a temporary folder holding
// the database's srcsafe.ini and account table, with our own automation
// server registered and emptied for the time of the object.
#pragma once

#include "VssPeer.h"

#include "lumstrings/strings/CString.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        std::ofstream(m_folder + "/db/srcsafe.ini") << "Data_Path = data\n";
        std::ofstream(m_folder + "/db/accounts") << "alice secret\nbob hunter2\n";
        vsspeer::RegisterVssPeer();
    }
    ~VssStore()
    {
        EXPECT_EQ(vsspeer::LiveObjects(), 0) << "an automation object was not released";
        vsspeer::RevokeVssPeer();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    VssStore(const VssStore&) = delete;
    VssStore& operator=(const VssStore&) = delete;

    const std::string& Folder() const { return m_folder; }
    std::string IniPath() const { return m_folder + "/db/srcsafe.ini"; }
    static CString Text(const std::string& utf8) { return CString(std::u16string(utf8.begin(), utf8.end()).c_str()); }

private:
    std::string m_folder;
};
