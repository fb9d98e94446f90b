// A scratch project folder for the item tests: files written into it, read
// back byte for byte, and what another process of ours sees of a lock.
#pragma once

#include "lumdesignmodel/project/CTiFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class TiProjectTestFolder {
public:
    explicit TiProjectTestFolder(const std::string& tag)
        : m_root(std::filesystem::temp_directory_path() / (tag + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    ~TiProjectTestFolder() { std::filesystem::remove_all(m_root); }

    std::string Path(const std::string& name) const { return (m_root / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories((m_root / name).parent_path());
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // 1 when another process of ours finds the file locked, 0 when free.
    static int LockSeenFromChild(const std::string& path)
    {
        pid_t child = ::fork();
        if (child == 0) {
            CTiFile other;
            other.SetPath(path.c_str());
            ::_exit(other.IsLockFile());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::filesystem::path m_root;
};
