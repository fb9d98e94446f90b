// The status of a large working copy, side by side: `svn status --verbose`
// run directly, and the adaptor's RefreshStatusAll followed by one bulk
// RefreshStatus per file, as the IDE refreshes a project tree. A working
// copy of 10,000 files in 100 folders, 2 % modified, 1 % unversioned and
// 1 % added; the two roads run interleaved, seven rounds, and the medians
// are compared (goal: the adaptor at most 1.2 times the client). The
// single-file road (RefreshStatus without bulk) is timed over 100 files.
//
//   lumvcssvn_status_bench [files-per-folder]
#include "core/CSvnProc.h"

#include "vcs/common/run/ToolRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The bench's only dialog is the login, any user for file://; the status
// reads it times open no other.
class BenchDialogs : public lumvcssvn::SvnDialogs {
public:
    int Authenticate(const CString& url, lumvcssvn::AuthAnswer& answer) override
    {
        answer = {url, u"bench", u"bench", false};
        return IDOK;
    }
    // The dialogs from here to Revert answer IDCANCEL, so an unexpected call changes nothing in
    // the working copy and cannot leave the bench waiting for a person.
    int Import(const CString&, lumvcssvn::ImportAnswer&) override { return IDCANCEL; }
    int Lock(const std::vector<CString>&, lumvcssvn::PathsAnswer&) override { return IDCANCEL; }
    int Unlock(const std::vector<CString>&, lumvcssvn::PathsAnswer&) override { return IDCANCEL; }
    int Add(const std::vector<CString>&, lumvcssvn::PathsAnswer&) override { return IDCANCEL; }
    int Delete(const CString&, lumvcssvn::PathsAnswer&) override { return IDCANCEL; }
    int Commit(const std::vector<CString>&, int, lumvcssvn::PathsAnswer&) override { return IDCANCEL; }
    int Revert(const std::vector<CString>&, lumvcssvn::PathsAnswer&) override { return IDCANCEL; }
    void ShowLog(const CString&) override {}
    void Browse(const CString&) override {}
    int Progress(const lumvcssvn::SvnSession&, const lumvcssvn::ProgressInputs&) override { return 0; }
    int Message(const CString&, UINT) override { return IDOK; }
};

// The redirection is appended to the text of the line, so it would cover only the last command of
// a compound line; each caller passes a single command. Zero means success, which lets calls be
// chained with || until the first failure.
int Shell(const std::string& line)
{
    return std::system((line + " >/dev/null 2>&1").c_str());
}

// Takes its values by copy, so sorting leaves the caller's rounds in the order they were measured.
// The list must not be empty. Seven values give index 3, the fourth smallest; an even count would
// give the upper of the two middle values, not their mean.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    // Text that is not a number reads as 0 and is raised to 1, so there is at least one file in
    // every folder and total is never below 100.
    const int perFolder = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const int folders = 100;
    char scratchName[] = "/tmp/lumvcssvn-bench.XXXXXX";
    // mkdtemp writes the chosen name over the X's, which is why the name is a writable array and
    // is copied to a string only afterwards.
    if (!::mkdtemp(scratchName))
        return 1;
    const std::string scratch = scratchName;
    // Set before the first svn command, because child processes inherit the environment: the
    // client then keeps its configuration under the scratch folder instead of using the account's
    // own.
    setenv("HOME", scratch.c_str(), 1);
    setenv("XDG_CACHE_HOME", (scratch + "/cache").c_str(), 1);
    const std::string seed = scratch + "/seed";
    for (int f = 0; f < folders; ++f) {
        const std::string folder = seed + "/f" + std::to_string(f);
        std::filesystem::create_directories(folder);
        for (int i = 0; i < perFolder; ++i)
            std::ofstream(folder + "/file" + std::to_string(i) + ".js") << "line " << i << "\n";
    }
    const std::string repo = scratch + "/repo";
    const std::string wc = scratch + "/wc";
    // The order matters: the import needs the repository and the checkout needs the imported
    // files. The chain stops at the first command that fails.
    if (Shell("svnadmin create " + repo) || Shell("svn import -q -m seed " + seed + " file://" + repo) ||
        Shell("svn checkout -q file://" + repo + " " + wc)) {
        std::fprintf(stderr, "bench: could not make the working copy\n");
        return 1;
    }
    // 2 % modified, 1 % unversioned, 1 % added.
    std::vector<std::string> files;
    const int total = folders * perFolder;
    // Walks across the folders before going deeper: n = 250 is f50/file2.js. The names must match
    // those written to the seed, where the file number runs from 0 to perFolder - 1.
    for (int n = 0; n < total; ++n) {
        const std::string path =
            wc + "/f" + std::to_string(n % folders) + "/file" + std::to_string(n / folders) + ".js";
        files.push_back(path);
        // With 10,000 files this changes 200. As 50 divides the 100 folders, they all lie in f0
        // and f50, 100 in each, rather than being spread over the tree.
        if (n % 50 == 0)
            std::ofstream(path, std::ios::app) << "changed\n";
    }
    std::string add = "svn add -q";
    // total / 100 equals perFolder, so the default makes 100 of each kind, one pair in each
    // folder, and the list grows from 10,000 to 10,200 paths.
    for (int n = 0; n < total / 100; ++n) {
        const std::string folder = wc + "/f" + std::to_string(n % folders);
        const std::string unversioned = folder + "/new" + std::to_string(n) + ".js";
        const std::string added = folder + "/added" + std::to_string(n) + ".js";
        std::ofstream(unversioned) << "new\n";
        std::ofstream(added) << "added\n";
        files.push_back(unversioned);
        files.push_back(added);
        // The names go into one command line unquoted, which works because the scratch path and
        // the generated names hold no spaces.
        add += " " + added;
    }
    Shell(add);

    lumvcssvn::CSvnProc proc(std::make_unique<BenchDialogs>());
    proc.SetProjectInfo(CString::FromUtf8(scratch), u"wc", CString::FromUtf8(wc));
    if (!proc.ProjectOpen()) {
        std::fprintf(stderr, "bench: the adaptor did not open the working copy\n");
        return 1;
    }
    // Built only after ProjectOpen has succeeded, with the client path taken from the adaptor's
    // session, so the direct run starts the program that session names.
    lumvcs::CommandLine direct(proc.Session().svnPath);
    direct.Add(u"status").Add(u"--verbose").AddQuoted(CString::FromUtf8(wc));
    lumvcs::RunSetup setup;
    const std::string report = scratch + "/direct.txt";

    std::vector<double> client;
    std::vector<double> adaptor;
    std::vector<double> gathering;
    size_t known = 0;
    // Alternating the two roads within a round lets slow changes in machine load or disk caching
    // fall on both alike. An odd number of rounds makes each median a time really measured.
    for (int round = 0; round < 7; ++round) {
        Clock::time_point start = Clock::now();
        lumvcs::RunResult result;
        lumvcs::RunCaptured(direct, setup, report, result);
        client.push_back(Seconds(start));

        start = Clock::now();
        proc.RefreshStatusAll();
        // The clock is not restarted here: the adaptor's time, taken after the loop below,
        // includes this gathering, so the two figures overlap and must not be added.
        gathering.push_back(Seconds(start));
        known = 0;
        for (const std::string& path : files) {
            int word = 0;
            proc.RefreshStatus(CString::FromUtf8(path), &word, 1);
            // A word of -1 becomes 0xFFFFFFFF as unsigned and counts as not found; any other word
            // adds one. The count restarts in each round, so the figure printed is that of the
            // last.
            known += unsigned(word) != 0xFFFFFFFFu;
        }
        adaptor.push_back(Seconds(start));
    }
    Clock::time_point start = Clock::now();
    // Spreads the 100 samples evenly over the list. With 10,200 paths the step is 102, so the
    // indexes run 0, 102, up to 10,098; the last falls among the appended paths and is an
    // unversioned file. Rounding the step down keeps the index in range.
    for (size_t i = 0; i < 100 && i < files.size(); ++i) {
        int word = 0;
        proc.RefreshStatus(CString::FromUtf8(files[i * (files.size() / 100)]), &word, 0);
    }
    const double single = Seconds(start);

    const double c = Median(client);
    const double a = Median(adaptor);
    std::printf("files %zu (found in the cache %zu)\n", files.size(), known);
    std::printf("svn status --verbose, direct   median %.3f s\n", c);
    std::printf("RefreshStatusAll + bulk each   median %.3f s\n", a);
    std::printf("  of which RefreshStatusAll    median %.3f s\n", Median(gathering));
    // The goal is only printed: a higher ratio does not change the exit code.
    std::printf("ratio %.2f (goal <= 1.20)\n", a / c);
    std::printf("single-file refresh of 100     %.3f s\n", single);
    std::filesystem::remove_all(scratch);
    return 0;
}
