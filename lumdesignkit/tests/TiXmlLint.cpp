// The xmllint oracle of TiXmlLint.h, started with an argument vector.
#include "tests/TiXmlLint.h"

#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Both entry points end in one child process: the text form writes a scratch file, lints it by
// path and removes it.
extern char** environ;

int TiXmlLint(const std::string& path)
{
    const char* argv[] = {"xmllint", "--noout", "--nonet", path.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xmllint", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    // A child ended by a signal has no exit status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int TiXmlLintText(const std::string& text)
{
    std::string path = "/tmp/tixmllint-" + std::to_string(::getpid()) + ".xml";
    {
        // The inner scope closes the stream, so the text is written out before xmllint opens it.
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    int status = TiXmlLint(path);
    std::remove(path.c_str());
    return status;
}
