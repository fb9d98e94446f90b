// The XML oracle of the tests: xmllint, run on a text the code under test
// wrote, tells whether it is well-formed XML. Tests skip its checks where
// xmllint is not installed (HaveXmlLint).
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

namespace lum_xml_oracle {

// 0 when xmllint finds text well-formed, its exit status otherwise; -1
// when xmllint cannot be run.
inline int XmlLint(const std::string& text)
{
    char path[] = "/tmp/lumxmlXXXXXX";
    const int file = mkstemp(path);
    if (file < 0)
        return -1;
    const bool written = write(file, text.data(), text.size()) == ssize_t(text.size());
    close(file);
    int status = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char program[] = "xmllint", quiet[] = "--noout";
    char* argv[] = {program, quiet, path, nullptr};
    pid_t pid = -1;
    if (written && posix_spawnp(&pid, program, &actions, nullptr, argv, environ) == 0 &&
        waitpid(pid, &status, 0) == pid)
        status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    else
        status = -1;
    posix_spawn_file_actions_destroy(&actions);
    std::remove(path);
    return status;
}

inline bool HaveXmlLint()
{
    return XmlLint("<a/>") == 0;
}

}  // namespace lum_xml_oracle
