// A scratch folder per test and the outside oracles the tests compare with:
// the system Python's sqlite3 module and the sqlite3 command-line shell,
// both started with an argument vector.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

class SqliteTestDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumsqlite-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }

    // Runs argv, answering its standard output; fails the test on a
    // non-zero exit.
    static std::string Run(std::vector<std::string> argv)
    {
        const std::string out = std::filesystem::temp_directory_path() / ("lumsqlite-out-" + std::to_string(getpid()));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0)
            waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(status, 0) << argv[0];
        std::ifstream file(out);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::filesystem::remove(out);
        return text;
    }
    static std::string Python(const std::string& program) { return Run({"/usr/bin/python3", "-c", program}); }
    static std::string Shell(const std::string& path, const std::string& sql)
    {
        return Run({"/usr/bin/sqlite3", path, sql});
    }

    std::filesystem::path m_dir;
};
