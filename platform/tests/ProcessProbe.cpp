// A program the process tests start: it writes what it was given to the
// file $LUM_PROBE_OUT (written beside it and renamed, so a reader never
// sees half of it) and ends as asked.
//
// The file holds the number of arguments, each argument on its own line,
// "PATH=" and the PATH it saw, and, when $LUM_PROBE_FD names a descriptor,
// "fd=open" or "fd=closed". It ends with the exit code $LUM_PROBE_EXIT
// (0 when unset), or by SIGTERM when $LUM_PROBE_EXIT is "signal".
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>

int main(int argc, char** argv)
{
    // Asked before this program opens anything that could take the number.
    const char* fd = std::getenv("LUM_PROBE_FD");
    const bool fdOpen = fd && fcntl(std::atoi(fd), F_GETFD) != -1;
    if (const char* out = std::getenv("LUM_PROBE_OUT")) {
        const std::string temporary = std::string(out) + ".tmp";
        if (FILE* file = std::fopen(temporary.c_str(), "w")) {
            std::fprintf(file, "%d\n", argc - 1);
            for (int i = 1; i < argc; ++i)
                std::fprintf(file, "%s\n", argv[i]);
            const char* path = std::getenv("PATH");
            std::fprintf(file, "PATH=%s\n", path ? path : "");
            if (fd)
                std::fprintf(file, "fd=%s\n", fdOpen ? "open" : "closed");
            std::fclose(file);
            std::rename(temporary.c_str(), out);
        }
    }
    const char* code = std::getenv("LUM_PROBE_EXIT");
    if (code && std::strcmp(code, "signal") == 0)
        std::raise(SIGTERM);
    return code ? std::atoi(code) : 0;
}
