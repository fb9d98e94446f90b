// The CVS adaptor's bulk status beside cvs itself: a module of 10,000
// files (100 folders of 100) in a scratch repository, 100 of them changed;
// then, interleaved, seven runs of each:
//   direct   "cvs -Q status <work>" started here, its output written to a
//            file (its fastest road) and read whole, the modified files
//            counted;
//   adaptor  RefreshStatusAll (the same run through the adaptor's runner,
//            and the index filled) and RefreshStatus of every file from
//            the cache.
// Both must find the 100 modified files. It prints both medians and their
// ratio (the goal: at most 1.2).
//
//   lumvcscvs_status_bench [FILES]
#include "core/CCvsProc.h"

#include "lumstrings/strings/CString.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int Shell(const std::string& line)
{
    return std::system(line.c_str());
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int files = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    char folder[] = "/tmp/lumvcscvs-bench.XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string top = folder;
    setenv("HOME", top.c_str(), 1);
    setenv("XDG_CACHE_HOME", (top + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", top.c_str(), 1);
    const std::string root = top + "/cvsroot";
    std::filesystem::create_directories(top + "/import");
    std::vector<std::string> names;
    for (int i = 0; i < files; ++i) {
        const std::string relative = "f" + std::to_string(i / 100) + "/file" + std::to_string(i) + ".js";
        std::filesystem::create_directories(std::filesystem::path(top + "/import/" + relative).parent_path());
        std::ofstream(top + "/import/" + relative) << "line " << i << "\n";
        names.push_back(relative);
    }
    std::printf("making a module of %d files...\n", files);
    if (Shell("cvs -d " + root + " init") || Shell("cd " + top + "/import && cvs -Q -d " + root +
                                                   " import -m start mod vendor start") ||
        Shell("cd " + top + " && cvs -Q -d " + root + " checkout -d work mod"))
        return 1;
    for (int i = 0; i < files; i += files / 100)
        std::ofstream(top + "/work/" + names[size_t(i)], std::ios::app) << "changed\n";

    lumcvs::CCvsProc proc;
    proc.SetProjectInfo(CString::FromUtf8(top), u"bench", CString::FromUtf8(top + "/work"));
    proc.ProjectOpen();
    std::vector<CString> paths;
    for (const std::string& name : names)
        paths.push_back(CString::FromUtf8(top + "/work/" + name));
    const std::string report = top + "/direct.txt";
    const std::string direct = "cd " + top + " && cvs -Q -d " + root + " status work > " + report + " 2>&1";
    std::vector<double> directTimes;
    std::vector<double> adaptorTimes;
    std::vector<double> fillTimes;
    int modified = 0;
    int directModified = 0;
    for (int round = 0; round < 7; ++round) {
        auto start = Clock::now();
        Shell(direct);
        std::ifstream read(report, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
        directModified = 0;
        for (size_t at = text.find("Status: Locally Modified"); at != std::string::npos;
             at = text.find("Status: Locally Modified", at + 1))
            ++directModified;
        directTimes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        start = Clock::now();
        proc.RefreshStatusAll();
        fillTimes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        modified = 0;
        for (const CString& path : paths) {
            int word = 0;
            proc.RefreshStatus(path, &word, TRUE);
            modified += lumcvs::StatusNumber(word) == lumcvs::kStatusModified;
        }
        adaptorTimes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    // The index alone, over the last run's output.
    std::vector<double> indexTimes;
    for (int round = 0; round < 7; ++round) {
        const auto start = Clock::now();
        lumcvs::CvsStatusIndex index;
        index.Fill(proc.m_strStatusCache);
        indexTimes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (modified != 100 || directModified != 100) {
        std::fprintf(stderr, "modified files found: adaptor %d, direct %d (100 changed)\n", modified, directModified);
        return 1;
    }
    const double a = Median(directTimes);
    const double b = Median(adaptorTimes);
    std::printf("files %d, modified found %d\ndirect  median %.3f s\nadaptor median %.3f s (of it the run and "
                "the index %.3f s, the index alone %.3f s)\nratio %.3f\n",
                files, modified, a, b, Median(fillTimes), Median(indexTimes), b / a);
    std::error_code ignored;
    std::filesystem::remove_all(top, ignored);
    return 0;
}
