// Writes the benchmarks' script (BenchScript.h) to the file named by its
// one argument, so that a peer outside this build loads the same bytes.
#include "BenchScript.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const std::string script = codeedit_bench::MakeBenchScript();
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(script.data(), 1, script.size(), file) != script.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
