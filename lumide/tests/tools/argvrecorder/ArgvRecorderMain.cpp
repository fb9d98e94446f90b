// argvrecorder: stands in for the runtime program in the IDE's tests, and
// for a tool in the source-control runs' tests. It writes the arguments it
// was started with (after its own name) to "<its own path>.argv", each
// followed by a NUL byte, so an argument that holds blanks, quotes or line
// breaks reads back exactly. Beside it, "<its own path>.cwd" gets its
// working folder, ".stdin" the bytes of its standard input (read to its
// end only when $ARGV_RECORD_STDIN is "1": an input held open by whoever
// started it would otherwise never end) and ".env" "NAME=value" (NUL-ended) of
// each variable named in $ARGV_RECORD_ENV (names separated by ":"), "NAME"
// alone for one that is unset. Each file is written whole to a temporary
// name and renamed, so a reader never sees a part of it; ".argv" comes
// last. Exit code 0 when written, 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

bool WriteWhole(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 1 || !argv[0])
        return 1;
    const std::string self = argv[0];
    std::string args;
    for (int i = 1; i < argc; ++i) {
        args += argv[i];
        args += '\0';
    }
    char folder[4096];
    bool written = WriteWhole(self + ".cwd", getcwd(folder, sizeof folder) ? folder : "");

    std::string input;
    const char* readInput = std::getenv("ARGV_RECORD_STDIN");
    if (readInput && std::string(readInput) == "1") {
        char buffer[4096];
        for (ssize_t got; (got = read(0, buffer, sizeof buffer)) > 0;)
            input.append(buffer, size_t(got));
    }
    written = WriteWhole(self + ".stdin", input) && written;

    std::string environment;
    const char* names = std::getenv("ARGV_RECORD_ENV");
    const std::string list = names ? names : "";
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string name = list.substr(start, end - start);
        start = end + 1;
        if (name.empty())
            continue;
        const char* value = std::getenv(name.c_str());
        environment += value ? name + "=" + value : name;
        environment += '\0';
    }
    written = WriteWhole(self + ".env", environment) && written;
    // The arguments last: a test that waits for them finds the other files
    // written and the recorder done with its folder.
    written = WriteWhole(self + ".argv", args) && written;
    return written ? 0 : 1;
}
