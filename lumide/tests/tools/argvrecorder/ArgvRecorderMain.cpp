// argvrecorder: stands in for the runtime program in the IDE's tests. It
// writes the arguments it was started with (after its own name) to
// "<its own path>.argv", each followed by a NUL byte, so an argument that
// holds blanks, quotes or line breaks reads back exactly. The file is
// written whole to a temporary name and renamed, so a reader never sees a
// part of it. Exit code 0 when written, 1 otherwise.
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 1 || !argv[0])
        return 1;
    const std::string path = std::string(argv[0]) + ".argv";
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return 1;
    bool written = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        written = written && std::fwrite(arg.c_str(), 1, arg.size() + 1, file) == arg.size() + 1;
    }
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
