// Line reads over a 100 MB text file through the virtual file, beside
// Python reading the same file line by line, in the same run. Both sides
// count the lines; rounds alternate, and the min and median of each are
// printed (the peer times itself, without its start-up).
//
//   lumengine_readline_bench [rounds]
#include "lumengine/device/file/Cy_VirtualFile.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace lumrt;
using lum_bench::Now;
using lum_bench::Samples;

// 100u << 20 is 104,857,600 bytes; the file passes this by less than one line, because the size is
// tested between whole lines.
constexpr size_t kBytes = 100u << 20;

// Passes each path through unchanged and answers 0 to both questions, so no path mapping of the
// host's own adds to the measured time.
class AllowAll : public Cy_DeviceAccessHost {
public:
    int ConvertRealPath(const Cy_XString& path, Cy_XString& out) override
    {
        out = path;
        return 0;
    }
    int CheckFileAccess(const Cy_XString&) override { return 0; }
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const std::string folder = "/tmp/lumreadline_bench_" + std::to_string(getpid());
    std::system(("mkdir -p '" + folder + "'").c_str());
    const std::string path = folder + "/lines.txt";
    const std::string script = folder + "/peer.py";
    size_t lines = 0;
    {
        // The inner scope destroys the stream before the rounds start, which flushes the last
        // lines to disk for both readers.
        std::ofstream out(path, std::ios::binary);
        std::string line;
        for (size_t written = 0; written < kBytes; written += line.size(), ++lines) {
            line = "line " + std::to_string(lines) + " of some ordinary text, " + std::string(lines % 60, 'x') + "\r\n";
            out << line;
        }
    }
    // The temporary stream closes at the end of this statement, so the script is complete before
    // python3 runs it. Its clock starts after the import, and newline='\r\n' splits at that pair
    // alone without translating it.
    std::ofstream(script) << "import sys, time\n"
                             "start = time.perf_counter()\n"
                             "n = 0\n"
                             "with open(sys.argv[1], encoding='utf-8', newline='\\r\\n') as f:\n"
                             "    for line in f:\n"
                             "        n += 1\n"
                             "print(time.perf_counter() - start, n)\n";
    AllowAll host;
    Samples ours;
    Samples peer;
    Cy_XString name;
    name.SetUtf8(path.c_str());
    for (int round = 0; round < rounds; ++round) {
        Cy_ObjectPtrT<Cy_VirtualFile> file(new Cy_VirtualFile);
        file->SetAccessHost(&host);
        int ok = 0;
        // Open and Close fall inside the measured time, matching the peer, whose clock also spans
        // its with block.
        const double start = Now();
        file->Open(name, 1, ok);
        size_t count = 0;
        Cy_XString line;
        // An empty line ends the loop as well as a non-zero result, so this count only suits a
        // file without empty lines.
        while (file->ReadLine(Cy_XString(), Cy_XString(), line) == 0 && !line.IsEmpty())
            ++count;
        file->Close(ok);
        ours.seconds.push_back(Now() - start);
        if (count != lines) {
            std::fprintf(stderr, "line count %zu, expected %zu\n", count, lines);
            return 1;
        }
        FILE* pipe = popen(("python3 '" + script + "' '" + path + "'").c_str(), "r");
        double seconds = -1;
        size_t theirs = 0;
        // Both numbers must parse and the counts agree before the peer's own time is accepted.
        if (!pipe || std::fscanf(pipe, "%lf %zu", &seconds, &theirs) != 2 || theirs != lines) {
            std::fprintf(stderr, "peer failed\n");
            return 1;
        }
        pclose(pipe);
        peer.seconds.push_back(seconds);
    }
    std::printf("ReadLine over %zu MB, %zu lines, %d rounds\n", kBytes >> 20, lines, rounds);
    std::printf("  Cy_VirtualFile::ReadLine  min %.1f ms  median %.1f ms\n", ours.Min() * 1e3, ours.Median() * 1e3);
    std::printf("  python3 line reading      min %.1f ms  median %.1f ms\n", peer.Min() * 1e3, peer.Median() * 1e3);
    std::system(("rm -rf '" + folder + "'").c_str());
    return 0;
}
