// A fixture that points the application data folder ($XDG_DATA_HOME) at a
// fresh temporary folder for one test, and reads files back from it.
#pragma once

#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

class AppDataFolderTest : public ::testing::Test {
protected:
    TempFolder folder{"lum-appdata"};

    void SetUp() override
    {
        if (const char* old = getenv("XDG_DATA_HOME"))
            m_saved = old;
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    }
    void TearDown() override
    {
        if (m_saved)
            setenv("XDG_DATA_HOME", m_saved->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    std::string ProfilePath() const { return folder.Path() + "/lumetra/lumetra/14/lumetra.xml"; }
    // The file's bytes, or "<missing>".
    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return "<missing>";
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    std::optional<std::string> m_saved;
};
