// A user's folders in a fresh temporary tree for the length of a test:
// HOME, the XDG data and configuration folders and the desktop and
// documents folders point into it, and are put back afterwards.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

// Base of the test fixtures. SetUp saves the five variables before it changes them, and TearDown
// restores them and removes the tree. A derived fixture calls this SetUp first, since its own
// paths are built from root and data, and this TearDown last.
class LauncherTree : public ::testing::Test {
public:
    void SetUp() override
    {
        // A writable array, because mkdtemp puts the folder's real name over the X characters in
        // place.
        char pattern[] = "/tmp/lumlaunch.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR", "XDG_DOCUMENTS_DIR"}) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from an empty one, so that TearDown can
            // unset it again.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // These paths end in a slash and the variables below do not. Only root itself is created
        // here.
        data = root + "/data/";
        config = root + "/config/";
        // The space catches code that passes a path on without quoting it.
        desktop = root + "/Desk top/";
        documents = root + "/docs/";
        setenv("HOME", root.c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_DESKTOP_DIR", (root + "/Desk top").c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (root + "/docs").c_str(), 1);
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // A missing file reads as empty text, so a test that needs the file has to check for it.
    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The command's standard output and its exit status.
    static std::pair<int, std::string> Run(const std::string& command)
    {
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return {-1, out};
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
    }
    // For the shell; the path must not contain a single quote.
    static std::string Quoted(const std::string& path) { return "'" + path + "'"; }

    std::string root, data, config, desktop, documents;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};
