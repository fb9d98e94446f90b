// Opening and saving a project of 500 form files of 100 components each
// through the form items, beside xmllint --format parsing and writing the
// same files, in interleaved rounds. Each round checks that both wrote the
// same document (ours carries a byte-order mark in front). Reported per
// form: the median time of a round divided by the forms, the heap one open
// form holds in our process, and xmllint's peak resident size per file.
#include "lumdesignmodel/project/CTiFDLItem.h"

#include "Cy_BenchKit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using cy_bench::Samples;

constexpr int kForms = 500;
constexpr int kComponents = 100;
constexpr int kRounds = 5;

std::string FormText(int form)
{
    std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"1.3\">\n  <Form id=\"f" +
                       std::to_string(form) + "\" width=\"800\" height=\"600\">\n    <Layout>\n";
    for (int i = 0; i < kComponents; ++i)
        text += "      <Button id=\"btn" + std::to_string(i) + "\" left=\"" + std::to_string(i % 10 * 80) +
                "\" top=\"" + std::to_string(i / 10 * 30) + "\" width=\"80\" height=\"24\" text=\"Button " +
                std::to_string(i) + "\" style=\"color:#ff0000; :focused {color:#0000ff;}\"/>\n";
    text += "    </Layout>\n    <Script type=\"vexlang5.0\"><![CDATA[this.btn0_onclick = function(obj, e) {};]]>"
            "</Script>\n  </Form>\n</FDL>\n";
    return text;
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t HeapInUse()
{
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Ours: every form opened through its item and saved over itself.
double OursRound(const fs::path& folder, size_t& heapPerForm)
{
    size_t heap = 0;
    double ms = cy_bench::Millis([&] {
        for (int i = 0; i < kForms; ++i) {
            const std::string path = (folder / ("f" + std::to_string(i) + ".jfdl")).string();
            Cy_ObjectPtrT<CTiFDLItem> item(new CTiFDLItem);
            const size_t before = HeapInUse();
            if (!item->Open(Cy_XString(path.c_str()), 127))
                cy_bench::Fail("open", i);
            heap = std::max(heap, HeapInUse() - before);
            if (!item->Save(0))
                cy_bench::Fail("save", i);
        }
    });
    heapPerForm = heap;
    return ms;
}

// The peer: one xmllint --format per file, its output beside the file.
double PeerRound(const fs::path& folder, long& peakKiB)
{
    long peak = 0;
    double ms = cy_bench::Millis([&] {
        for (int i = 0; i < kForms; ++i) {
            const std::string in = (folder / ("f" + std::to_string(i) + ".jfdl")).string();
            const std::string out = (folder / ("f" + std::to_string(i) + ".lint")).string();
            pid_t child = ::fork();
            if (child == 0) {
                ::execlp("xmllint", "xmllint", "--format", in.c_str(), "-o", out.c_str(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            int status = 0;
            struct rusage usage {};
            if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
                cy_bench::Fail("xmllint", i);
            peak = std::max(peak, usage.ru_maxrss);
        }
    });
    peakKiB = peak;
    return ms;
}

} // namespace

int main()
{
    const fs::path folder = fs::temp_directory_path() / ("tiprojectbench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int i = 0; i < kForms; ++i)
        std::ofstream(folder / ("f" + std::to_string(i) + ".jfdl"), std::ios::binary) << FormText(i);

    Samples ours, peer;
    size_t heap = 0;
    long peakKiB = 0;
    for (int round = 0; round < kRounds; ++round) {
        ours.values.push_back(OursRound(folder, heap));
        peer.values.push_back(PeerRound(folder, peakKiB));
        for (int i = 0; i < kForms; ++i) {
            const std::string saved = Read(folder / ("f" + std::to_string(i) + ".jfdl"));
            const std::string linted = Read(folder / ("f" + std::to_string(i) + ".lint"));
            if (saved.compare(0, 3, "\xEF\xBB\xBF") != 0 || saved.substr(3) != linted)
                cy_bench::Fail("the two writers disagree", i);
        }
    }
    std::printf("%d forms of %d components, %d rounds\n", kForms, kComponents, kRounds);
    std::printf("  form items open+save : median %.3f ms/form (min %.3f), heap of one open form %zu bytes\n",
                ours.Median() / kForms, ours.Min() / kForms, heap);
    std::printf("  xmllint --format     : median %.3f ms/form (min %.3f), peak resident %ld KiB per file\n",
                peer.Median() / kForms, peer.Min() / kForms, peakKiB);
    fs::remove_all(folder);
    return 0;
}
