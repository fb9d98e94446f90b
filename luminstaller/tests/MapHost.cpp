// A program the running-engine tests start in place of a browser: it maps
// each file named on its command line, as a browser maps a plug-in it
// loads, writes "ready" to the file $LUM_HOST_READY and waits to be ended.
// With $LUM_HOST_STUBBORN set it ignores SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (std::getenv("LUM_HOST_STUBBORN"))
        std::signal(SIGTERM, SIG_IGN);
    for (int i = 1; i < argc; ++i) {
        const int fd = open(argv[i], O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0 || info.st_size == 0 ||
            mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0) == MAP_FAILED)
            return 2;
        close(fd);
    }
    if (const char* ready = std::getenv("LUM_HOST_READY")) {
        const std::string temporary = std::string(ready) + ".tmp";
        if (FILE* file = std::fopen(temporary.c_str(), "w")) {
            std::fputs("ready\n", file);
            std::fclose(file);
            std::rename(temporary.c_str(), ready);
        }
    }
    for (;;)
        pause();
}
