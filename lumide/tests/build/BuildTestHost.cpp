// The build core's test host and scratch helpers.
#include "BuildTestHost.h"

#include "platform/process/Process.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace lumide::build::test {

ScratchFolder::ScratchFolder()
{
    // mkdtemp needs a name ending in six X's and overwrites them in place, so after the call this
    // string holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "lumbuildXXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp");
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // A destructor must not throw, so the filesystem calls report into this code. The walk yields
    // a folder before opening it, so a locked folder has its rights back before the descent.
    std::error_code error;
    // Read-only files and folders a test made are writable again first.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(m_path, error);
}

std::string ScratchFolder::Write(const std::string& relative, const std::string& bytes) const
{
    const std::filesystem::path path = std::filesystem::path(m_path) / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string ReadFileBytes(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> RecordedArguments(const std::string& program)
{
    const std::string bytes = ReadFileBytes(program + ".argv");
    std::vector<std::string> args;
    size_t start = 0;
    while (start < bytes.size()) {
        // A NUL ends each argument, so the bytes a, NUL, NUL, b, NUL give "a", "" and "b"; empty
        // arguments are kept.
        const size_t end = bytes.find('\0', start);
        args.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

void InstallRecorder(const std::string& path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::copy_file(LUM_ARGV_RECORDER, path, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

std::string RunTool(const std::vector<std::string>& args, int* exitCode)
{
    std::string command;
    for (const std::string& arg : args) {
        // Single quotes keep the shell from expanding anything; a quote inside closes, escapes and
        // reopens them, so it's becomes 'it'\''s'.
        std::string quoted = "'";
        for (char c : arg)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += quoted + "' ";
    }
    command += "2>&1";
    std::string output;
    // The tests' own oracle commands, whose arguments the test builds.
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), n);
        const int status = ::pclose(pipe);
        // pclose gives a wait status, not an exit code. A tool ended by a signal reports -1, and
        // if popen fails the caller's value stays untouched.
        if (exitCode)
            *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return output;
}

}  // namespace lumide::build::test
