// A 50 MB binary dataset stream converted to SSV text by the runtime's
// converter, beside the dataset library converting the same bytes its own
// way (reading the stream into datasets, then writing their SSV stream) in
// its program lumdsconv, which times itself without its file reading and
// writing. Rounds alternate between the sides; each side's text is
// checked against the other's once (the library writes "SSV:utf-8" and
// upper-case row letters), and the min and median of each are printed.
//
//   lumengine_dataset_convert_bench [rounds] [megabytes]
#include "lumengine/data/Cy_DatasetStreamConvert.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

extern char** environ;

namespace {

using namespace lumrt;
using lum_bench::Now;
using lum_bench::Samples;

// Rows of a string, an integer, a decimal and a blob column.
Cy_XString Source(size_t megabytes)
{
    std::u16string text = u"SSV\x1e" u"Dataset:bench\x1e_Const_\x1fkind=bench\x1e"
                          u"_RowType_\x1fname:STRING(40)\x1fcount:INT(4)\x1f"
                          u"amount:BIGDECIMAL(20)\x1fdata:BLOB(0)\x1e";
    const size_t goal = megabytes << 20;
    // About three bytes of the binary form for every four characters.
    for (size_t row = 0; text.size() < goal / 3 * 4; ++row) {
        const std::string n = std::to_string(row);
        const std::u16string digits(n.begin(), n.end());
        text += (row % 7 == 0 ? u"u" : u"n");
        text += u"\x1f" u"customer name " + digits + u"\x1f" + digits + u"\x1f" + digits + u".25\x1f" u"AAECAwQFBgc=\x1e";
        if (row % 7 == 0)
            text += u"o\x1f" u"old name\x1f" u"0\x1f" u"0.5\x1f" u"AA==\x1e";
    }
    text += u"\x1e\x1e";
    return Cy_XString(text.data(), int32_t(text.size()));
}

// The peer's seconds for one conversion of in into out.
double Peer(const std::string& in, const std::string& out, const std::string& times)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, times.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const char* argv[] = {LUMENGINE_LUMDSCONV, "time", in.c_str(), out.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, LUMENGINE_LUMDSCONV, &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", LUMENGINE_LUMDSCONV);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    double seconds = -1;
    if (FILE* f = std::fopen(times.c_str(), "r")) {
        if (std::fscanf(f, "%lf", &seconds) != 1)
            seconds = -1;
        std::fclose(f);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || seconds < 0) {
        std::fprintf(stderr, "the peer failed\n");
        std::exit(1);
    }
    return seconds;
}

// The runtime's text in the library's layout: its header record and
// upper-case row letters.
std::string LibraryLayout(const Cy_XString& text)
{
    std::string utf8 = text.ToUtf8String();
    utf8.replace(0, 4, "SSV:utf-8\x1e");
    for (size_t at = 0; (at = utf8.find('\x1e', at)) != std::string::npos; ++at)
        if (at + 2 < utf8.size() && (utf8[at + 1] == 'n' || utf8[at + 1] == 'u' || utf8[at + 1] == 'o') &&
            utf8[at + 2] == '\x1f')
            utf8[at + 1] = char(utf8[at + 1] - 32);
    return utf8;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
    const size_t megabytes = argc > 2 ? size_t(std::atoi(argv[2])) : 50;
    Cy_Buffer stream;
    ConvertStreamData_SSVtoBIN(Source(megabytes), stream);
    char folder[] = "/tmp/dsconvbench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string in = std::string(folder) + "/in.bin", out = in + ".ssv", times = in + ".time";
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(stream.GetData()), stream.GetLength());
    std::printf("stream: %.1f MB\n", stream.GetLength() / 1048576.0);

    Samples runtime, library;
    Cy_XString text;
    for (int round = 0; round < rounds; ++round) {
        const double start = Now();
        Cy_XString fresh;
        ConvertStreamData_BINtoSSV(stream, fresh);
        runtime.seconds.push_back(Now() - start);
        text = fresh;
        library.seconds.push_back(Peer(in, out, times));
    }
    std::ifstream peer(out, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(peer)), std::istreambuf_iterator<char>());
    const bool same = LibraryLayout(text) == expected;
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(times.c_str());
    rmdir(folder);
    std::printf("runtime BIN->SSV: min %.1f ms, median %.1f ms\n", runtime.Min() * 1e3, runtime.Median() * 1e3);
    std::printf("library load+SSV save: min %.1f ms, median %.1f ms\n", library.Min() * 1e3, library.Median() * 1e3);
    std::printf("texts %s\n", same ? "agree" : "DIFFER");
    return same ? 0 : 1;
}
